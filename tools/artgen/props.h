// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace artgen {

// Each canvas is one cell of its prop, transparent where the floor shows.
QImage BottleCanvas(bool water);
QImage DishCanvas(bool food);
QImage WheelCanvas();

// The sand tray cut out of the given cage background: [clean | soiled], opaque.
QImage ToiletCells(const QImage& background);

}  // namespace artgen
