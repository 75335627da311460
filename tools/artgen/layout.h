// SPDX-License-Identifier: MIT
#pragma once

#include "house/scene_layout.h"

#include <QPoint>
#include <QSize>

namespace artgen {

// The shared table's placements and cells as Qt sees them.
inline constexpr QPoint At(pikorino::ScenePoint point) {
    return {point.x, point.y};
}
inline constexpr QSize Cell(pikorino::CellSize cell) {
    return {cell.width, cell.height};
}

inline constexpr QSize kCageSize = Cell(pikorino::kCaseSize);
inline constexpr QPoint kToiletAt = At(pikorino::kToiletLayout.point);
inline constexpr QSize kToiletCell = Cell(pikorino::kToiletLayout.cell);
inline constexpr QPoint kWheelAt = At(pikorino::kCarLayout.point);
inline constexpr QSize kWheelCell = Cell(pikorino::kCarLayout.cell);
inline constexpr QPoint kBottleAt = At(pikorino::kWaterLayout.point);
inline constexpr QSize kBottleCell = Cell(pikorino::kWaterLayout.cell);
inline constexpr QPoint kDishAt = At(pikorino::kFoodLayout.point);
inline constexpr QSize kDishCell = Cell(pikorino::kFoodLayout.cell);

inline QPoint HouseAt(int slot) {
    return At(pikorino::SceneLayoutOf(slot).housePoint);
}
inline QSize HouseCell(int slot) {
    return Cell(pikorino::SceneLayoutOf(slot).houseCell);
}
inline QPoint BarrelAt(int slot) {
    return At(pikorino::SceneLayoutOf(slot).barrelPoint);
}
inline QPoint HouseExitAt(int slot) {
    return At(pikorino::SceneLayoutOf(slot).houseExitPoint);
}
// A sheet's cell and frame count in a slot; no frames: the slot has no such sheet.
inline const pikorino::SheetLayout& SheetIn(int slot, int sheet) {
    return pikorino::SceneLayoutOf(slot).sheet[static_cast<std::size_t>(sheet)];
}

// The floor seen in perspective: the back wall meets it at kFloorBack, the front rim starts at
// kFloorFront; the side walls lean in from the front corners to the back ones.
inline constexpr int kFloorBack = 74;
inline constexpr int kFloorFront = 209;
inline constexpr double kLeftBackX = 34, kLeftFrontX = 16;
inline constexpr double kRightBackX = 258, kRightFrontX = 276;
// The house door the hamster walks through, in scene x.
inline constexpr int kDoorLeft = 196, kDoorRight = 220;

}  // namespace artgen
