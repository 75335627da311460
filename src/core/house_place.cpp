// SPDX-License-Identifier: MIT
#include "core/house_place.h"

#include <algorithm>

namespace pikorino {
namespace {

constexpr double kGripWidth = 32.0 * kTwipsPerPixel;
constexpr double kGripHeight = 16.0 * kTwipsPerPixel;

// The length of [a0, a0 + a) that lies inside [b0, b0 + b); not a number counts as none.
double Overlap(double a0, double a, double b0, double b) {
    const double length = std::min(a0 + a, b0 + b) - std::max(a0, b0);
    return length > 0 ? length : 0;
}

}  // namespace

bool TitleBarOnAScreen(Twips topLeft, Twips windowSize, const std::vector<ScreenRect>& screens) {
    return std::any_of(screens.begin(), screens.end(), [&](const ScreenRect& screen) {
        return Overlap(topLeft.x, windowSize.x, screen.origin.x, screen.size.x) >= kGripWidth &&
               Overlap(topLeft.y, kGripHeight, screen.origin.y, screen.size.y) >= kGripHeight;
    });
}

Twips ReachableHouseWindowPlace(const Shell& shell, Twips topLeft) {
    if (TitleBarOnAScreen(topLeft, shell.HouseWindowSize(), shell.Screens())) {
        return topLeft;
    }
    return CentredHouseWindow(shell);
}

}  // namespace pikorino
