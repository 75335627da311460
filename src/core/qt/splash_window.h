// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace pikorino {

// The caption-less window shown while the program starts; its timer runs the start-up tick
// every 3 s until a house window opens and closes it.
class SplashWindow final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(SplashWindow)

  public:
    explicit SplashWindow(const std::function<void()>& tick);
    // The first house window closes the splash, which stops its timer.
    void Dismiss();

  private:
    QTimer Timer1;
};

}  // namespace pikorino
