// SPDX-License-Identifier: MIT
#include "barrel.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace artgen {

namespace {
const QColor kLine(96, 58, 36);
}

Barrel BarrelIn(int slot) {
    // Both barrels have the closed end 15 above the open one. Slot 2's barrel sits 16 further left
    // and 6 lower than slot 1's.
    return slot == 1 ? Barrel{{58, 72}, {58, 57}, 22} : Barrel{{42, 78}, {42, 63}, 22};
}

QPainterPath BarrelOpening(const Barrel& b) {
    QPainterPath opening;
    // Inset by 3.5 from the radius, which leaves a ring around the opening that PaintBarrel fills
    // as the rim.
    opening.addEllipse(b.front, b.radius - 3.5, b.radius - 3.5);
    return opening;
}

// Painted in layers: body, staves, hoops, outline, rim, then the dark opening on top.
void PaintBarrel(QPainter& p, const Barrel& b) {
    const double r = b.radius;
    // The body bulges a little between its ends.
    QPainterPath body;
    body.addEllipse(b.back, r, r);
    QPainterPath middle;
    const QPointF mid = (b.front + b.back) / 2;
    // The body is the union of three circles: the back, the front, and a midpoint circle 7% wider
    // across. That wider middle circle gives the bulge.
    middle.addEllipse(mid, r * 1.07, r);
    QPainterPath front;
    front.addEllipse(b.front, r, r);
    body = body.united(middle).united(front);
    QLinearGradient wood(b.front.x() - r, 0, b.front.x() + r, 0);
    wood.setColorAt(0, QColor(190, 124, 70));
    wood.setColorAt(0.4, QColor(228, 168, 104));
    wood.setColorAt(1, QColor(164, 100, 56));
    p.fillPath(body, wood);
    p.save();
    // Clipping out the front disc keeps staves and hoops off the rim, which is painted afterwards.
    p.setClipPath(body.subtracted(front));
    p.setPen(QPen(QColor(150, 92, 52), 0.9));
    for (int i = 1; i < 8; ++i) {
        // Angles from pi to 2pi have negative sines, so with i from 1 to 7 the seven stave lines
        // run along the upper half of the body.
        const double a = std::numbers::pi + i * std::numbers::pi / 8;
        const QPointF u(std::cos(a) * r * 1.05, std::sin(a) * r);
        p.drawLine(b.back + u, b.front + u);
    }
    // Iron hoops.
    p.setPen(QPen(QColor(96, 92, 100), 2.4));
    p.setBrush(Qt::NoBrush);
    for (double t : {0.3, 0.72}) {
        const QPointF c = b.back + (b.front - b.back) * t;
        // A 180-degree arc (Qt counts in sixteenths of a degree) across the upper half, placed 30%
        // and 72% of the way from back to front.
        p.drawArc(QRectF(c.x() - r * 1.07, c.y() - r, 2 * r * 1.07, 2 * r), 0, 180 * 16);
    }
    p.restore();
    p.strokePath(body, QPen(kLine, 1.3));
    // Rim of the opening.
    QRadialGradient rim(b.front, r);
    rim.setColorAt(0.8, QColor(206, 150, 94));
    rim.setColorAt(1, QColor(236, 186, 128));
    p.fillPath(front, rim);
    p.strokePath(front, QPen(kLine, 1.3));
    const QPainterPath opening = BarrelOpening(b);
    QRadialGradient dark(b.front + QPointF(0, -r * 0.3), r);
    dark.setColorAt(0, QColor(30, 18, 14));
    dark.setColorAt(1, QColor(84, 52, 34));
    p.fillPath(opening, dark);
    p.strokePath(opening, QPen(kLine, 1.0));
}

}  // namespace artgen
