// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace pikorino {

// SIGTERM, SIGINT and SIGHUP (a logout, a kill, Ctrl+C) reach the event loop through a pipe,
// so that the program can save like a normal close instead of dying mid-run.
class TerminationWatch final : public QObject {
  public:
    explicit TerminationWatch(std::function<void()> onTerminate);
    ~TerminationWatch() override;

  private:
    std::function<void()> onTerminate_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace pikorino
