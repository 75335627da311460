#include "app/qt/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QStandardPaths>
#include <cstring>
#include <thread>

namespace pikorino {
namespace {

// A plain Unix socket rather than QLocalServer: Qt's network module would cost a running pet
// more than a megabyte of memory for one connection a week.
sockaddr_un AddressOf(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::strncpy(address.sun_path, name.constData(), sizeof(address.sun_path) - 1);
    return address;
}

int NewSocket() {
    return socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

}  // namespace

SingleInstance::SingleInstance(std::function<void()> bringToFront)
    : bringToFront_(std::move(bringToFront)),
      folder_(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)) {}

SingleInstance::~SingleInstance() {
    requests_.reset();
    for (const int fd : {listenFd_, lockFd_}) {
        if (fd >= 0) {
            close(fd);
        }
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
    Listen();
    return true;
}

void SingleInstance::Listen() {
    const sockaddr_un address = AddressOf(folder_ + "/pikorino.socket");
    // A socket left by a killed copy would make binding fail; the lock says it is not in use.
    unlink(address.sun_path);
    listenFd_ = NewSocket();
    if (listenFd_ < 0 ||
        bind(listenFd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(listenFd_, 4) != 0) {
        return;
    }
    requests_ = std::make_unique<QSocketNotifier>(listenFd_, QSocketNotifier::Read);
    QObject::connect(requests_.get(), &QSocketNotifier::activated, [this] { TakeRequests(); });
}

void SingleInstance::TakeRequests() {
    bool asked = false;
    for (int client; (client = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        close(client);
        asked = true;
    }
    if (asked) {
        bringToFront_();
    }
}

void SingleInstance::AskRunningCopy() const {
    const sockaddr_un address = AddressOf(folder_ + "/pikorino.socket");
    // The running copy takes its lock a moment before it listens.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool connected = fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address),
                                                  sizeof(address)) == 0;
        if (fd >= 0) {
            close(fd);
        }
        if (connected) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

}  // namespace pikorino
