// SPDX-License-Identifier: MIT
#include "app/qt/screen_watch.h"

#include <QGuiApplication>
#include <QTimer>

namespace pikorino {

ScreenWatch::ScreenWatch(std::function<void()> changed) : changed_(std::move(changed)) {
    for (QScreen* screen : QGuiApplication::screens()) {
        Watch(screen);
    }
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &ScreenWatch::Watch);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ScreenWatch::Later);
}

void ScreenWatch::Watch(QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, this, &ScreenWatch::Later);
}

void ScreenWatch::Later() {
    // Qt hands the windows of a removed screen to another one only after it has said so.
    QTimer::singleShot(0, this, changed_);
}

}  // namespace pikorino
