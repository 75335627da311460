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

QImage Draw(const QPainterPath& shape, bool filled) {
    QImage canvas = MakeCanvas(32, 32);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    if (filled) {
        p.fillPath(shape, Qt::white);
    }
    p.strokePath(shape, QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return canvas;
}

void FingerLines(QPainter& p) {
    p.setPen(QPen(QColor(170, 170, 184), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17.4, 17), QPointF(17.5, 21));
    p.drawLine(QPointF(22.5, 17), QPointF(22.4, 21));
    p.drawLine(QPointF(26.8, 19), QPointF(26.5, 22));
}

}  // namespace

QImage OpenHandCursor() {
    QImage canvas = Draw(OpenHand(), true);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    FingerLines(p);
    return canvas;
}

QImage OutlineHandCursor() {
    return Draw(OpenHand(), false);
}

QImage SeedHandCursor() {
    // A hand closed round a seed, reaching in from the upper right; the seed's tip is at (8, 27).
    QPainterPath fist;
    fist.addRoundedRect(QRectF(13, 5, 16, 14), 6.5, 6.5);
    fist = fist.united(Finger(QPointF(27.5, 3.5), QPointF(24, 9), 5.0));
    fist = fist.united(Finger(QPointF(12.5, 19), QPointF(18, 14), 5.2));
    fist = fist.simplified();
    QImage canvas = MakeCanvas(32, 32);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    p.translate(11.2, 22.8);
    p.rotate(38);
    QPainterPath seed;
    seed.moveTo(0, 5.8);
    seed.cubicTo(3.4, 2.5, 3.4, -4, 0, -6);
    seed.cubicTo(-3.4, -4, -3.4, 2.5, 0, 5.8);
    p.fillPath(seed, QColor(70, 66, 78));
    p.strokePath(seed, QPen(kInk, 1.2));
    p.setPen(QPen(QColor(236, 232, 224), 1.0));
    p.drawLine(QPointF(0, -4.2), QPointF(0, 3.8));
    p.restore();
    p.fillPath(fist, Qt::white);
    p.strokePath(fist, QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Folded fingers.
    p.setPen(QPen(QColor(150, 150, 166), 1.0, Qt::SolidLine, Qt::RoundCap));
    for (double y : {9.0, 12.5, 16.0}) {
        p.drawLine(QPointF(19, y), QPointF(24.5, y - 0.5));
    }
    return canvas;
}

}  // namespace artgen
