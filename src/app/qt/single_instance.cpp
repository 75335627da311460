#include "app/qt/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace pikorino {
namespace {

constexpr char kRequest[] = "front\n";

}  // namespace

SingleInstance::SingleInstance(std::function<void()> bringToFront)
    : bringToFront_(std::move(bringToFront)),
      folder_(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)) {
    QObject::connect(&server_, &QLocalServer::newConnection, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket,
                             &QLocalSocket::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                if (socket->readAll().contains('\n')) {
                    bringToFront_();
                }
            });
        }
    });
}

SingleInstance::~SingleInstance() {
    if (lockFd_ >= 0) {
        close(lockFd_);
    }
}

bool SingleInstance::Claim() {
    // flock rather than a lock file holding a process id: the kernel lets go of it when its
    // holder dies, so a killed copy never stops a later start.
    const QByteArray lockPath = QFile::encodeName(folder_ + "/pikorino.lock");
    lockFd_ = open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd_ < 0) {
        // No runtime folder to lock in: run rather than refuse to start.
        return true;
    }
    if (flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        AskRunningCopy();
        return false;
    }
    const QString socketPath = folder_ + "/pikorino.socket";
    // A socket left by a killed copy would make listening fail.
    QLocalServer::removeServer(socketPath);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(socketPath);
    return true;
}

void SingleInstance::AskRunningCopy() const {
    // The running copy takes its lock a moment before it listens.
    for (int attempt = 0; attempt < 20; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(folder_ + "/pikorino.socket");
        if (socket.waitForConnected(500)) {
            socket.write(kRequest);
            socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            return;
        }
        QThread::msleep(100);
    }
}

}  // namespace pikorino
