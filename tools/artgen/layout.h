#pragma once

#include <QPoint>
#include <QSize>

namespace artgen {

// Where the scene lays each picture on the 290 x 217 cage, and the cells it cuts them into.
inline constexpr QSize kCageSize(290, 217);
inline constexpr QPoint kToiletAt(30, 183);
inline constexpr QSize kToiletCell(98, 33);
inline constexpr QPoint kWheelAt(35, 0);
inline constexpr QSize kWheelCell(118, 122);
inline constexpr QPoint kBottleAt(245, 59);
inline constexpr QSize kBottleCell(44, 94);
inline constexpr QPoint kDishAt(193, 173);
inline constexpr QSize kDishCell(68, 41);

inline QPoint HouseAt(int slot) {
    return slot == 1 ? QPoint(158, 1) : QPoint(156, 16);
}
inline QSize HouseCell(int slot) {
    return slot == 1 ? QSize(114, 130) : QSize(113, 105);
}
inline QPoint BarrelAt(int slot) {
    return slot == 1 ? QPoint(96, 112) : QPoint(128, 112);
}
inline QPoint HouseExitAt(int slot) {
    return slot == 1 ? QPoint(190, 88) : QPoint(220, 88);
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
