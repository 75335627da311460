// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QScreen>
#include <functional>

namespace pikorino {

// Calls back once the monitors have changed: one went away, or one's place or size changed.
// A monitor plugged in calls nothing by itself.
class ScreenWatch final : public QObject {
  public:
    explicit ScreenWatch(std::function<void()> changed);

  private:
    void Watch(QScreen* screen);
    void Later();

    std::function<void()> changed_;
};

}  // namespace pikorino
