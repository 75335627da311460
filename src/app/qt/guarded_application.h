// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <functional>

namespace pikorino {

// Every event, timer tick and slot of the program is delivered here, so a fault anywhere in
// them ends the program in one place (see fault.h), and what an event changed is settled in one
// place once its handling is over.
class GuardedApplication final : public QApplication {
  public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;

    // Runs after each outermost event and whenever an event loop is about to wait, a dialog's
    // among them: the events handled inside a dialog settle before the user sees it wait.
    void WhenEventHandled(std::function<void()> settle);

  private:
    std::function<void()> settle_;
    int depth_ = 0;
};

}  // namespace pikorino
