#pragma once

#include <QLocalServer>
#include <functional>

namespace pikorino {

// One program per user. The first copy holds a lock and listens on a local socket in the
// user's runtime folder; a later launch asks it to come to the front and ends.
class SingleInstance final {
  public:
    // bringToFront runs in the first copy whenever a later launch asks for it.
    explicit SingleInstance(std::function<void()> bringToFront);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True for the first copy. False when another copy runs: it has been asked to come forward.
    bool Claim();

  private:
    void AskRunningCopy() const;

    std::function<void()> bringToFront_;
    QString folder_;
    int lockFd_ = -1;
    QLocalServer server_;
};

}  // namespace pikorino
