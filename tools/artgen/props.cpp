// SPDX-License-Identifier: MIT
#include "props.h"

#include "layout.h"
#include "raster.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace artgen {

namespace {

// Dark outline colour: BottleCanvas and WheelCanvas stroke a wide pass in it and then a narrower
// coloured pass on top, leaving a thin dark edge.
const QColor kLine(90, 86, 96);

// Fills area with a vertical sand gradient over its bounding box, then scatters speckles drawn
// from that whole box; the clip keeps them inside the rounded shape.
void PaintSand(QPainter& p, const QPainterPath& area, bool soiled) {
    QLinearGradient sand(0, area.boundingRect().top(), 0, area.boundingRect().bottom());
    sand.setColorAt(0, QColor(196, 176, 142));
    sand.setColorAt(0.35, QColor(222, 204, 168));
    sand.setColorAt(1, QColor(232, 216, 184));
    p.save();
    p.setClipPath(area);
    p.fillPath(area, sand);
    // The fixed seed gives the same speckles on every run and in both toilet cells, so the clean
    // and soiled cells differ only in the marks added below.
    Rng rng(777u);
    const QRectF box = area.boundingRect();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 260; ++i) {
        const QPointF at(rng.Range(box.left(), box.right()), rng.Range(box.top(), box.bottom()));
        // tone runs from -30 to 20 and shifts green fully but red only by half, so red stays
        // within 195..220 while green spans 160..210 and blue 120..170.
        const int tone = static_cast<int>(rng.Range(-30, 20));
        p.setBrush(QColor(210 + tone / 2, 190 + tone, 150 + tone));
        p.drawEllipse(at, 0.7, 0.7);
    }
    if (soiled) {
        // Damp patches and a few droppings.
        p.setBrush(QColor(206, 184, 128, 150));
        // These coordinates are in the tray cell and fall inside the inner rectangle (8, 6, 82,
        // 22) that PaintToilet passes, so the clip keeps them on the sand.
        p.drawEllipse(QPointF(30, 17), 11, 5);
        p.drawEllipse(QPointF(63, 20), 8, 4);
        p.setBrush(QColor(104, 72, 52));
        p.setPen(QPen(QColor(70, 46, 34), 0.6));
        for (const QPointF at : {QPointF(24, 15), QPointF(29, 19), QPointF(35, 16), QPointF(60, 21),
                                 QPointF(66, 18), QPointF(47, 24), QPointF(78, 14)}) {
            p.drawEllipse(at, 2.0, 1.2);
        }
    }
    // Restoring drops the clip, pen and brush, so the outlines and lip that PaintToilet draws
    // afterwards are not clipped to the sand.
    p.restore();
}

// The sand tray in its own cell coordinates.
void PaintToilet(QPainter& p, bool soiled) {
    // The tray spans x 3..95 and y 3..33.5 of the cell.
    const QRectF outer(3, 3, 92, 30.5);
    QPainterPath tray;
    tray.addRoundedRect(outer, 7, 7);
    QLinearGradient plastic(0, outer.top(), 0, outer.bottom());
    plastic.setColorAt(0, QColor(248, 200, 220));
    plastic.setColorAt(1, QColor(222, 148, 182));
    p.fillPath(tray, plastic);
    p.strokePath(tray, QPen(QColor(168, 108, 136), 1.2));
    QPainterPath inner;
    inner.addRoundedRect(QRectF(8, 6, 82, 22), 5, 5);
    PaintSand(p, inner, soiled);
    // The outline is stroked after the sand so it covers the clipped sand edge.
    p.strokePath(inner, QPen(QColor(196, 132, 160), 1.0));
    // Light on the front lip.
    p.setPen(QPen(QColor(255, 238, 246), 1.2));
    // The lip line sits between the sand's bottom (y 28) and the tray's bottom (y 33.5).
    p.drawLine(QPointF(12, 30.5), QPointF(86, 30.5));
}

}  // namespace

// Paints the tray twice, clean then soiled, each time over a copy of the background at the
// toilet's place, so the cells need no mask; ComposeScene picks column 0 for clean and the second
// column for soiled.
QImage ToiletCells(const QImage& background) {
    std::vector<QImage> cells;
    for (bool soiled : {false, true}) {
        QImage cell = background.copy(QRect(kToiletAt, kToiletCell));
        QPainter p(&cell);
        p.setRenderHint(QPainter::Antialiasing);
        PaintToilet(p, soiled);
        cells.push_back(cell);
    }
    return Row(cells);
}

QImage BottleCanvas(bool water) {
    QImage canvas = MakeCanvas(kBottleCell.width(), kBottleCell.height());
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    // Spout: a metal tube from the cap down and to the left, towards the hamster.
    QPainterPath spout;
    spout.moveTo(24, 70);
    spout.lineTo(3, 80);
    // A dark wide stroke and then a lighter 3.4 px stroke leave 0.9 px of outline on each side;
    // the spout is drawn first so the cap and body cover its top end.
    p.strokePath(spout, QPen(kLine, 5.2, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(spout, QPen(QColor(196, 200, 208), 3.4, Qt::SolidLine, Qt::RoundCap));
    p.setPen(QPen(QColor(240, 242, 246), 1.0));
    p.drawLine(QPointF(22, 69.2), QPointF(5, 77.4));
    // Cap.
    QPainterPath cap;
    cap.addRoundedRect(QRectF(16, 58, 17, 14), 3, 3);
    QLinearGradient capShade(16, 0, 33, 0);
    capShade.setColorAt(0, QColor(120, 196, 236));
    capShade.setColorAt(1, QColor(62, 136, 196));
    p.fillPath(cap, capShade);
    p.strokePath(cap, QPen(kLine, 1.1));
    // Bottle body.
    QPainterPath body;
    body.addRoundedRect(QRectF(12, 4, 25, 57), 9, 9);
    // Alpha 235 is above the 128 cut used when flattening, so the glass counts as opaque.
    p.fillPath(body, QColor(236, 246, 252, 235));
    if (water) {
        QPainterPath level;
        // The water rectangle is clipped to the rounded body, so its lower corners follow the
        // bottle's shape; y 18 is the water level.
        level.addRect(QRectF(12, 18, 25, 44));
        QLinearGradient blue(12, 0, 37, 0);
        blue.setColorAt(0, QColor(150, 210, 246));
        blue.setColorAt(0.5, QColor(176, 226, 252));
        blue.setColorAt(1, QColor(110, 180, 232));
        p.save();
        p.setClipPath(body);
        p.fillPath(level, blue);
        p.setPen(QPen(QColor(232, 248, 255), 1.2));
        p.drawLine(QPointF(13, 18.5), QPointF(36, 18.5));
        p.restore();
    }
    p.setPen(QPen(QColor(255, 255, 255, 220), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17, 10), QPointF(17, 52));
    // The outline is stroked after the water and the highlight so it stays on top of both.
    p.strokePath(body, QPen(kLine, 1.2));
    // Wire holder round the bottle, hooked to the wall on the right.
    p.setPen(QPen(QColor(150, 156, 166), 1.6, Qt::SolidLine, Qt::RoundCap));
    // The holder is drawn last, so it crosses in front of the bottle.
    p.drawLine(QPointF(11, 22), QPointF(43, 14));
    p.drawLine(QPointF(11, 46), QPointF(43, 38));
    p.setPen(QPen(QColor(150, 156, 166), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(42, 8), QPointF(42, 44));
    return canvas;
}

QImage DishCanvas(bool food) {
    QImage canvas = MakeCanvas(kDishCell.width(), kDishCell.height());
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF rim(3, 7, 62, 20);
    QPainterPath bowl;
    bowl.moveTo(rim.left(), rim.center().y());
    bowl.cubicTo(5, 33, 14, 39, 34, 39);
    bowl.cubicTo(54, 39, 63, 33, rim.right(), rim.center().y());
    // arcTo starts at angle 0, the rim's right midpoint where the second curve ended, and sweeps
    // 180 degrees over the top to the left midpoint. This closes the bowl with the upper half of
    // the rim.
    bowl.arcTo(rim, 0, 180);
    bowl.closeSubpath();
    QLinearGradient glaze(0, 0, kDishCell.width(), 0);
    glaze.setColorAt(0, QColor(255, 196, 150));
    glaze.setColorAt(0.4, QColor(255, 218, 180));
    glaze.setColorAt(1, QColor(236, 160, 118));
    p.fillPath(bowl, glaze);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.4));
    p.drawLine(QPointF(12, 29), QPointF(20, 33));
    p.strokePath(bowl, QPen(QColor(150, 88, 64), 1.2));
    QPainterPath inside;
    // The hollow is the rim ellipse inset 3 px at the sides and 2.5 px at top and bottom.
    inside.addEllipse(rim.adjusted(3, 2.5, -3, -2.5));
    QLinearGradient hollow(0, rim.top(), 0, rim.bottom());
    hollow.setColorAt(0, QColor(216, 150, 112));
    hollow.setColorAt(1, QColor(255, 238, 222));
    p.fillPath(inside, hollow);
    if (food) {
        p.save();
        p.setClipPath(inside);
        // Each piece draws from rng in a fixed order (angle, distance, turn, kind), so adding or
        // reordering a draw changes every later piece.
        Rng rng(99u);
        for (int i = 0; i < 60; ++i) {
            const double a = rng.Range(0, 2 * std::numbers::pi);
            // The square root spreads pieces evenly by area over the ellipse of radii 26 and 7
            // around the rim centre (34, 17), instead of crowding them in the middle.
            const double d = std::sqrt(rng.Next());
            const QPointF at(34 + std::cos(a) * d * 26, 17 + std::sin(a) * d * 7);
            const double turn = rng.Range(-60, 60);
            // The matching restore undoes each piece's translate and rotate, so they do not add up
            // from piece to piece.
            p.save();
            p.translate(at);
            p.rotate(turn);
            const double kind = rng.Next();
            // The three kinds take about 50%, 35% and 15% of the pieces.
            if (kind < 0.5) {
                // Sunflower seed: dark with pale stripes.
                p.setPen(QPen(QColor(40, 36, 40), 0.5));
                p.setBrush(QColor(70, 66, 72));
                p.drawEllipse(QPointF(0, 0), 3.2, 1.6);
                p.setPen(QPen(QColor(230, 226, 220), 0.6));
                p.drawLine(QPointF(-2.2, 0), QPointF(2.2, 0));
            } else if (kind < 0.85) {
                p.setPen(QPen(QColor(120, 78, 40), 0.5));
                p.setBrush(QColor(196, 140, 78));
                p.drawEllipse(QPointF(0, 0), 2.3, 2.0);
            } else {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(120, 190, 90));
                p.drawEllipse(QPointF(0, 0), 2.0, 1.3);
            }
            p.restore();
        }
        p.restore();
    }
    p.strokePath(inside, QPen(QColor(196, 120, 88), 0.9));
    p.setPen(QPen(QColor(255, 250, 240), 1.6));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: 200 to 340 degrees covers the lower front edge of the
    // rim.
    p.drawArc(rim, 200 * 16, 140 * 16);
    return canvas;
}

QImage WheelCanvas() {
    QImage canvas = MakeCanvas(kWheelCell.width(), kWheelCell.height());
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF hub(57, 60);
    const double outer = 53;
    // The drum is seen a little from the right, so its back rim sits up and to the right.
    const QPointF back = hub + QPointF(9, -5);
    const QColor rim(255, 196, 84), rimDark(226, 152, 52), stand(120, 170, 210);
    const QColor rung(200, 204, 214);
    // Each stand leg is drawn twice, wide and dark then narrow and coloured, giving an outlined
    // tube from the back axle to each foot.
    p.setPen(QPen(kLine, 5.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(back, QPointF(26, 117));
    p.drawLine(back, QPointF(100, 117));
    p.setPen(QPen(stand, 3.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(back, QPointF(26, 117));
    p.drawLine(back, QPointF(100, 117));
    // Back rim and its spokes.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kLine, 4.4));
    p.drawEllipse(back, outer, outer);
    p.setPen(QPen(rimDark, 2.6));
    p.drawEllipse(back, outer, outer);
    for (int i = 0; i < 6; ++i) {
        // Six spokes 60 degrees apart, turned by 0.3 rad, each reaching 1 px short of the rim's
        // centre line.
        const double a = i * std::numbers::pi / 3 + 0.3;
        const QPointF tip = back + QPointF(std::cos(a), std::sin(a)) * (outer - 1);
        p.setPen(QPen(kLine, 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(back, tip);
        p.setPen(QPen(rimDark, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(back, tip);
    }
    p.setPen(QPen(kLine, 1.2));
    p.setBrush(rimDark);
    p.drawEllipse(back, 4.5, 4.5);
    // Rungs of the running surface between the rims, shaded darker where they face away.
    for (int i = 0; i < 40; ++i) {
        // Forty rungs, one every 9 degrees, each joining the same angle on the front and back
        // rims.
        const double a = i * 2 * std::numbers::pi / 40;
        const QPointF u(std::cos(a), std::sin(a));
        // lit is 1 at the bottom (a = 90 degrees, since y grows downwards) and 0 at the top, so
        // darker() gets 100 (colour unchanged) at the bottom and 130 at the top.
        const double lit = 0.5 + 0.5 * std::sin(a);
        p.setPen(QPen(QColor(90, 92, 104), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(hub + u * outer, back + u * outer);
        p.setPen(
            QPen(rung.darker(static_cast<int>(130 - 30 * lit)), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(hub + u * outer, back + u * outer);
    }
    // Front rim.
    p.setBrush(Qt::NoBrush);
    // The front rim is drawn after the rungs so it covers their front ends.
    p.setPen(QPen(kLine, 6.0));
    p.drawEllipse(hub, outer, outer);
    p.setPen(QPen(rim, 4.0));
    p.drawEllipse(hub, outer, outer);
    p.setPen(QPen(QColor(255, 238, 186), 1.2));
    // A highlight along 70 to 150 degrees of the front rim, on its upper left.
    p.drawArc(QRectF(hub.x() - outer, hub.y() - outer, 2 * outer, 2 * outer), 70 * 16, 80 * 16);
    // Feet of the stand.
    p.setPen(QPen(kLine, 1.2));
    p.setBrush(stand);
    // The feet are centred on x 26 and x 100, where the stand legs end.
    p.drawRoundedRect(QRectF(15, 114.5, 22, 6), 3, 3);
    p.drawRoundedRect(QRectF(89, 114.5, 22, 6), 3, 3);
    return canvas;
}

}  // namespace artgen
