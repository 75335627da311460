// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

#include "cage/quiet_sleep.h"
#include "house/qt/house_window.h"

namespace pikorino {

// Takes the countdowns of quietly sleeping hamsters from their house windows before the program
// waits, runs them late before any event that could draw from the random source or show a
// hamster, and wakes the program only for a tick that makes a sound or ends a sleep.
class SleepWatch final : public QObject {
  public:
    // window: a slot's house window, or null while it has none.
    SleepWatch(Random& random, std::function<HouseWindow*(int slot)> window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CatchUp();
    void BeforeWaiting();
    void GiveBack(const std::vector<QuietSleep::Released>& released);

    QuietSleep sleep_;
    std::function<HouseWindow*(int)> window_;
    QElapsedTimer clock_;
    QTimer wake_;
    std::optional<std::int64_t> armed_;
    bool catchingUp_ = false;
};

}  // namespace pikorino
