// SPDX-License-Identifier: MIT
#include "cursors.h"

#include "raster.h"

#include <QPainter>
#include <QPainterPath>

namespace artgen {

namespace {

const QColor kInk(52, 50, 62);

QPainterPath Finger(QPointF tip, QPointF base, double width) {
    QPainterPath f;
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    QPainterPath line(tip);
    line.lineTo(base);
    return stroker.createStroke(line);
}

// An open right hand, palm to the viewer: the middle fingertip's top edge passes (20, 7).
QPainterPath OpenHand() {
    QPainterPath hand;
    hand.addRoundedRect(QRectF(9.5, 15, 19, 15), 6, 6);
    hand = hand.united(Finger(QPointF(20, 9.6), QPointF(20, 18), 5.2));
    hand = hand.united(Finger(QPointF(14.8, 11), QPointF(15, 19), 4.8));
    hand = hand.united(Finger(QPointF(25, 11.5), QPointF(24.8, 19), 4.6));
    hand = hand.united(Finger(QPointF(29, 15.5), QPointF(27.8, 21), 4.0));
    hand = hand.united(Finger(QPointF(5.2, 16.5), QPointF(11.5, 24), 4.6));
    return hand.simplified();
}

// The creases between the fingers, from each gap down into the palm.
void FingerGaps(QPainter& p) {
    p.setPen(QPen(kInk, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17.4, 13), QPointF(17.5, 18));
    p.drawLine(QPointF(22.6, 13), QPointF(22.5, 18));
    p.drawLine(QPointF(27.2, 16), QPointF(26.8, 20));
}

QImage Draw(const QPainterPath& shape, bool filled) {
    QImage canvas = MakeCanvas(32, 32);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    if (filled) {
        p.fillPath(shape, Qt::white);
    }
    p.strokePath(shape, QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    FingerGaps(p);
    return canvas;
}

void Seed(QPainter& p, QPointF centre, double angle) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    QPainterPath seed;
    seed.moveTo(0, 6);
    seed.cubicTo(3.4, 2.5, 3.4, -4, 0, -6);
    seed.cubicTo(-3.4, -4, -3.4, 2.5, 0, 6);
    p.fillPath(seed, QColor(70, 66, 78));
    p.strokePath(seed, QPen(kInk, 1.2));
    p.setPen(QPen(QColor(236, 232, 224), 1.0));
    p.drawLine(QPointF(0, -4.2), QPointF(0, 4));
    p.restore();
}

}  // namespace

QImage OpenHandCursor() {
    return Draw(OpenHand(), true);
}

QImage OutlineHandCursor() {
    return Draw(OpenHand(), false);
}

QImage SeedHandCursor() {
    // The open hand turned to reach down to the left, a seed held out between its fingertips
    // with the seed's tip at the hot spot.
    QImage canvas = MakeCanvas(32, 32);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    Seed(p, QPointF(11.3, 23.7), 45);
    p.translate(20.5, 12.5);
    p.rotate(225);
    p.scale(0.82, 0.82);
    p.translate(-19, -21);
    const QPainterPath hand = OpenHand();
    p.fillPath(hand, Qt::white);
    p.strokePath(hand, QPen(kInk, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    FingerGaps(p);
    return canvas;
}

}  // namespace artgen
