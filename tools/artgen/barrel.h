// SPDX-License-Identifier: MIT
#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QPointF>

namespace artgen {

// A wooden barrel lying with its open end towards the viewer, placed in a slot's barrel cell.
struct Barrel {
    QPointF front;  // centre of the open end
    QPointF back;   // centre of the closed end, higher up because the floor is seen from above
    double radius;
};
Barrel BarrelIn(int slot);

// Staves, hoops and the rim of the opening; the opening's inside is painted dark.
void PaintBarrel(QPainter& p, const Barrel& barrel);
QPainterPath BarrelOpening(const Barrel& barrel);

}  // namespace artgen
