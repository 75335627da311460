// SPDX-License-Identifier: MIT
#include "app/qt/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

namespace pikorino {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kRequest = 'F';  // come to the front
constexpr char kAnswer = 'K';   // done
// A running copy that has not answered by then is stopped or hung; waiting longer would only
// leave the user with a launch that does nothing.
constexpr auto kPatience = std::chrono::seconds(2);
// The running copy takes its lock a moment before it listens.
constexpr auto kRetry = std::chrono::milliseconds(50);

// A plain Unix socket rather than QLocalServer: Qt's network module would cost a running pet
// more than a megabyte of memory for one connection a week. None when the path does not fit:
// a shortened name could be another file.
std::optional<sockaddr_un> AddressOf(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (static_cast<std::size_t>(name.size()) >= sizeof(address.sun_path)) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    return address;
}

int NewSocket() {
    return socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

// Sends the request on a connected socket and waits for the answer until the deadline.
bool Exchange(int fd, Clock::time_point deadline) {
    if (send(fd, &kRequest, 1, MSG_NOSIGNAL) != 1) {
        return false;
    }
    pollfd answer{fd, POLLIN, 0};
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        const int ready = poll(&answer, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        char byte = 0;
        return ready > 0 && recv(fd, &byte, 1, 0) == 1 && byte == kAnswer;
    }
}

// Connects without blocking: a stopped copy's full backlog refuses at once rather than
// holding the launch. Tries again until the deadline while nobody listens yet.
bool AskToComeForward(const sockaddr_un& address, Clock::time_point deadline) {
    for (;;) {
        const int fd = NewSocket();
        if (fd < 0) {
            return false;
        }
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
            const bool answered = Exchange(fd, deadline);
            close(fd);
            return answered;
        }
        close(fd);
        if (Clock::now() + kRetry >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(kRetry);
    }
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

SingleInstance::Launch SingleInstance::Claim() {
    // flock rather than a process id alone: the kernel lets go of it when its holder dies, so a
    // killed copy never stops a later start. The id is only there to be named.
    const QByteArray lockPath = QFile::encodeName(folder_ + "/pikorino.lock");
    lockFd_ = open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd_ < 0) {
        // No runtime folder to lock in: run rather than refuse to start.
        return Launch::First;
    }
    if (flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        return AskRunningCopy();
    }
    WriteProcessId();
    Listen();
    return Launch::First;
}

void SingleInstance::WriteProcessId() const {
    const std::string id = std::to_string(getpid()) + "\n";
    // Without it a later launch that finds this copy stopped names no process; no harm.
    if (ftruncate(lockFd_, 0) == 0) {
        [[maybe_unused]] const ssize_t written = pwrite(lockFd_, id.data(), id.size(), 0);
    }
}

void SingleInstance::Listen() {
    const auto address = AddressOf(folder_ + "/pikorino.socket");
    if (!address) {
        std::fputs(
            "pikorino: the runtime folder's path is too long for a socket; a later launch "
            "cannot bring this program to the front\n",
            stderr);
        return;
    }
    // A socket left by a killed copy would make binding fail; the lock says it is not in use.
    unlink(address->sun_path);
    listenFd_ = NewSocket();
    if (listenFd_ < 0 ||
        bind(listenFd_, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0 ||
        listen(listenFd_, 4) != 0) {
        return;
    }
    requests_ = std::make_unique<QSocketNotifier>(listenFd_, QSocketNotifier::Read);
    QObject::connect(requests_.get(), &QSocketNotifier::activated, [this] { TakeRequests(); });
}

void SingleInstance::TakeRequests() {
    for (int client;
         (client = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;) {
        // The request byte may still be on its way: read it when it arrives, never wait here.
        auto* request = new QSocketNotifier(client, QSocketNotifier::Read, &clients_);
        QObject::connect(request, &QObject::destroyed, [client] { close(client); });
        QObject::connect(request, &QSocketNotifier::activated,
                         [this, request, client] { Answer(*request, client); });
    }
}

void SingleInstance::Answer(QSocketNotifier& request, int client) {
    char byte = 0;
    const ssize_t got = recv(client, &byte, 1, 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) {
        return;
    }
    request.setEnabled(false);
    request.deleteLater();
    // A launch that gave up waiting, while this copy was stopped, has told its user so and
    // hung up; coming forward for it now would only surprise.
    char more = 0;
    const bool waiting = recv(client, &more, 1, MSG_PEEK) != 0;
    if (got == 1 && byte == kRequest && waiting) {
        bringToFront_();
        send(client, &kAnswer, 1, MSG_NOSIGNAL);
    }
}

SingleInstance::Launch SingleInstance::AskRunningCopy() const {
    const auto address = AddressOf(folder_ + "/pikorino.socket");
    if (!address) {
        std::fprintf(stderr,
                     "pikorino: already running (%s), but the runtime folder's path is too long "
                     "to reach it\n",
                     Holder().constData());
        return Launch::Unanswered;
    }
    if (AskToComeForward(*address, Clock::now() + kPatience)) {
        return Launch::Forwarded;
    }
    std::fprintf(stderr, "pikorino: already running (%s), but it does not answer\n",
                 Holder().constData());
    return Launch::Unanswered;
}

QByteArray SingleInstance::Holder() const {
    char text[32] = {};
    const ssize_t got = pread(lockFd_, text, sizeof(text) - 1, 0);
    const QByteArray id = QByteArray(text, got > 0 ? static_cast<qsizetype>(got) : 0).trimmed();
    bool number = false;
    id.toLong(&number);
    return number ? "process " + id : QByteArray("process id not yet written");
}

}  // namespace pikorino
