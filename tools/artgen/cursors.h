// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPoint>

namespace artgen {

// The hand pointers of play mode and the gnawing action, 32 x 32 with a transparent surround.
QImage OpenHandCursor();     // hot spot (20, 7): the middle finger's tip
QImage OutlineHandCursor();  // the same hand, outline only
QImage SeedHandCursor();     // hot spot (8, 27): the tip of the seed

}  // namespace artgen
