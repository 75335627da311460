#pragma once

#include <QSocketNotifier>
#include <QString>
#include <functional>
#include <memory>

namespace pikorino {

// One program per user. The first copy holds a lock and listens on a local socket in the
// user's runtime folder; a later launch connects to it, which asks it to come to the front, and
// ends.
class SingleInstance final {
  public:
    // bringToFront runs in the first copy whenever a later launch connects.
    explicit SingleInstance(std::function<void()> bringToFront);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True for the first copy. False when another copy runs: it has been asked to come forward.
    bool Claim();

  private:
    void Listen();
    void AskRunningCopy() const;
    void TakeRequests();

    std::function<void()> bringToFront_;
    QString folder_;
    int lockFd_ = -1;
    int listenFd_ = -1;
    std::unique_ptr<QSocketNotifier> requests_;
};

}  // namespace pikorino
