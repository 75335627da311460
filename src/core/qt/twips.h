// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "core/shell.h"

namespace pikorino {

// Stored positions are outside input: clamp them to what a window can be moved to.
inline int PixelsFromTwips(double twips) {
    const double pixels = std::trunc(twips / kTwipsPerPixel);
    if (!std::isfinite(pixels)) {
        return 0;
    }
    return static_cast<int>(std::clamp(pixels, -1.0e6, 1.0e6));
}

inline QPoint PixelsFromTwips(Twips t) {
    return {PixelsFromTwips(t.x), PixelsFromTwips(t.y)};
}

inline Twips TwipsFromPixels(QPoint p) {
    return {double(p.x()) * kTwipsPerPixel, double(p.y()) * kTwipsPerPixel};
}

// A screen's part of the desktop, as the stored positions and the desktop walk measure it.
inline ScreenRect ScreenTwips(const QScreen& screen) {
    const QRect rect = screen.geometry();
    return {TwipsFromPixels(rect.topLeft()), TwipsFromPixels(QPoint(rect.width(), rect.height()))};
}

// A layout rectangle given in twips.
inline QRect RectFromTwips(int left, int top, int width, int height) {
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
            height / kTwipsPerPixel};
}

}  // namespace pikorino
