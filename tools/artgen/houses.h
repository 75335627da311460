// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace artgen {

// The three rows of the house picture.
enum class HouseRow { Open = 0, Heaped = 1, Strip = 2 };

// One house cell as a canvas: slot 1 the gabled wooden house, slot 2 the cheese wedge. The door
// is left transparent so the hamster shows through it, unless withInside paints its dark inside
// (for the cage background under the layers).
QImage HousePicture(int slot, HouseRow row, bool withInside);

}  // namespace artgen
