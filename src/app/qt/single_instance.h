// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <functional>
#include <memory>

namespace pikorino {

// One program per user. The first copy holds a lock, with its process id in the lock file, and
// listens on a local socket in the user's runtime folder; a later launch asks it over the socket
// to come to the front, waits a bounded time for its answer, and ends.
class SingleInstance final {
  public:
    enum class Launch {
        First,       // this is the only copy: run
        Forwarded,   // the running copy came to the front
        Unanswered,  // the running copy could not be reached; said on stderr
    };

    // bringToFront runs in the first copy whenever a later launch asks.
    explicit SingleInstance(std::function<void()> bringToFront);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    Launch Claim();

  private:
    void WriteProcessId() const;
    void Listen();
    void TakeRequests();
    void Answer(QSocketNotifier& request, int client);
    Launch AskRunningCopy() const;
    // "process <id>" from the lock file, or a stand-in while the holder has not written it yet.
    QByteArray Holder() const;

    std::function<void()> bringToFront_;
    QString folder_;
    int lockFd_ = -1;
    int listenFd_ = -1;
    std::unique_ptr<QSocketNotifier> requests_;
    // Owns one notifier per connected launch until its request is read.
    QObject clients_;
};

}  // namespace pikorino
