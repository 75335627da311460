// SPDX-License-Identifier: MIT
#include "icons.h"

#include "hamster.h"
#include "raster.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace artgen {

namespace {

const QColor kInk(70, 66, 80);

// Builds the opaque 60 x 60 ground that each treatment icon starts from. The radial glow fades
// from the given colour back to the same off-white as the fill at radius 30. Because of that, the
// 29 x 27 ellipse around (30, 32) melts into the ground with no visible rim. Format_RGB32 has no
// alpha channel, which is what makes the buttons opaque.
QImage Tile(QColor glow) {
    QImage image(60, 60, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(0, 0, 60, 60, QColor(250, 248, 244));
    QRadialGradient g(30, 32, 30);
    g.setColorAt(0, glow);
    g.setColorAt(1, QColor(250, 248, 244));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(30, 32), 29, 27);
    return image;
}

// Round caps and joins soften the corners of the short strokes. The default width is 1.3, and
// finer details pass 1.0 or 1.1.
QPen Ink(double width = 1.3) {
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

// Draws in back-to-front layers. The glass body and the water go first, then the orange drops on
// the water, then the glass outline and its white highlight. The dropper is drawn in its own
// rotated frame, and the falling drop comes last in plain icon coordinates.
QImage VitaminIcon() {
    QImage image = Tile(QColor(255, 226, 168));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A glass of water.
    QPainterPath glass;
    glass.moveTo(14, 26);
    glass.lineTo(18, 54);
    glass.lineTo(40, 54);
    glass.lineTo(44, 26);
    glass.closeSubpath();
    // The water's corners sit just inside the glass sides. The left glass side runs from x 14 to
    // 18 over y 26 to 54, so at y 34 it is at about x 15.1, and the water starts at 15.2. The
    // water therefore fills the lower glass under the outline.
    QPainterPath water;
    water.moveTo(15.2, 34);
    water.lineTo(18.4, 53);
    water.lineTo(39.6, 53);
    water.lineTo(42.8, 34);
    water.closeSubpath();
    p.fillPath(glass, QColor(240, 250, 255));
    QLinearGradient blue(0, 34, 0, 54);
    blue.setColorAt(0, QColor(150, 212, 246));
    blue.setColorAt(1, QColor(96, 170, 226));
    p.fillPath(water, blue);
    // Orange drops spreading in it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 186, 70, 210));
    p.drawEllipse(QPointF(31, 36.5), 5, 1.8);
    p.setBrush(QColor(255, 200, 110, 150));
    p.drawEllipse(QPointF(30, 41), 3.5, 2.5);
    // The glass is stroked after the drops so its outline stays on top of them. The highlight is
    // drawn after the outline so it crosses it.
    p.strokePath(glass, Ink());
    p.setPen(QPen(QColor(255, 255, 255, 220), 2));
    p.drawLine(QPointF(18, 31), QPointF(20.5, 49));
    // The dropper above it.
    p.save();
    p.translate(37, 17);
    p.rotate(22);
    QPainterPath tube;
    tube.moveTo(-3.2, -2);
    tube.lineTo(-1.2, 9);
    tube.lineTo(1.2, 9);
    tube.lineTo(3.2, -2);
    tube.closeSubpath();
    p.fillPath(tube, QColor(240, 248, 255));
    // The nested save limits the clip to the orange liquid band. The clip is lifted before the
    // tube is stroked, because a clipped stroke would lose the outer half of its pen.
    p.save();
    p.setClipPath(tube);
    p.fillRect(QRectF(-4, 3, 8, 6), QColor(255, 160, 60));
    p.restore();
    p.strokePath(tube, Ink(1.1));
    QPainterPath bulb;
    bulb.addRoundedRect(QRectF(-5.5, -14, 11, 13), 5.5, 5.5);
    QLinearGradient rubber(-5.5, 0, 5.5, 0);
    rubber.setColorAt(0, QColor(255, 130, 120));
    rubber.setColorAt(1, QColor(210, 70, 70));
    p.fillPath(bulb, rubber);
    p.strokePath(bulb, Ink());
    p.setPen(QPen(QColor(255, 200, 190), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-2.5, -11), QPointF(-2.5, -5));
    p.restore();
    // Drawn in untransformed coordinates. The drop spans y 26 to 32.5 at x 31, so it hangs just
    // above the water surface at y 34.
    QPainterPath drop;
    drop.moveTo(31, 26);
    drop.cubicTo(34, 30, 33.2, 32.5, 31, 32.5);
    drop.cubicTo(28.8, 32.5, 28, 30, 31, 26);
    p.fillPath(drop, QColor(255, 150, 40));
    p.strokePath(drop, Ink(1.0));
    return image;
}

QImage YogurtIcon() {
    QImage image = Tile(QColor(255, 206, 222));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath cup;
    cup.moveTo(10, 28);
    cup.lineTo(15, 54);
    cup.lineTo(39, 54);
    cup.lineTo(44, 28);
    cup.closeSubpath();
    QLinearGradient side(10, 0, 44, 0);
    side.setColorAt(0, QColor(255, 255, 255));
    side.setColorAt(1, QColor(226, 226, 236));
    p.fillPath(cup, side);
    QPainterPath label;
    // The label rectangle (x 8 to 48) is wider than the cup (x 10 to 44). Clipping it to the cup
    // gives it the cup's slanted sides.
    label.addRect(QRectF(8, 36, 40, 10));
    p.save();
    p.setClipPath(cup);
    p.fillPath(label, QColor(246, 140, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 226, 236));
    p.drawEllipse(QPointF(27, 41), 4, 3);
    p.restore();
    p.strokePath(cup, Ink());
    p.setPen(Ink());
    p.setBrush(QColor(255, 252, 246));
    // The rim ellipse is drawn after the cup outline, so its filled top covers the upper edge of
    // that outline.
    p.drawEllipse(QRectF(9, 24, 36, 8));
    // The spoon with a dollop.
    p.save();
    // The spoon is built around the origin and then turned -35 degrees about (40, 26), near the
    // right end of the rim.
    p.translate(40, 26);
    p.rotate(-35);
    QPainterPath handle;
    handle.addRoundedRect(QRectF(-1.6, -24, 3.2, 22), 1.6, 1.6);
    p.fillPath(handle, QColor(200, 206, 216));
    p.strokePath(handle, Ink(1.0));
    QPainterPath bowl;
    bowl.addEllipse(QPointF(0, 2), 5.5, 7);
    p.fillPath(bowl, QColor(214, 220, 230));
    p.strokePath(bowl, Ink(1.0));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, 0.5), 4, 4.5);
    p.restore();
    return image;
}

QImage OintmentIcon() {
    QImage image = Tile(QColor(200, 232, 214));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The tube, crimp, neck and cap all use this frame, centred at (30, 31) and rotated -35
    // degrees.
    p.translate(30, 31);
    p.rotate(-35);
    QPainterPath tube;
    tube.moveTo(-20, -9);
    tube.lineTo(12, -7);
    tube.lineTo(12, 7);
    tube.lineTo(-20, 9);
    tube.closeSubpath();
    QLinearGradient shine(0, -9, 0, 9);
    shine.setColorAt(0, QColor(255, 255, 255));
    shine.setColorAt(0.5, QColor(236, 242, 250));
    shine.setColorAt(1, QColor(196, 206, 222));
    p.fillPath(tube, shine);
    p.save();
    // Clipping keeps the blue label and the white cross inside the tube's tapered outline.
    p.setClipPath(tube);
    p.fillRect(QRectF(-12, -9, 14, 18), QColor(96, 164, 226));
    p.setPen(QPen(Qt::white, 2.2));
    p.drawLine(QPointF(-5, -4), QPointF(-5, 4));
    p.drawLine(QPointF(-9, 0), QPointF(-1, 0));
    p.restore();
    p.strokePath(tube, Ink());
    // Crimped end and the cap.
    QPainterPath crimp;
    crimp.addRect(QRectF(-24, -10, 4.5, 20));
    p.fillPath(crimp, QColor(210, 216, 226));
    p.strokePath(crimp, Ink(1.1));
    QPainterPath neck;
    neck.addRect(QRectF(12, -4, 4, 8));
    p.fillPath(neck, QColor(230, 234, 240));
    p.strokePath(neck, Ink(1.1));
    QPainterPath cap;
    cap.addRoundedRect(QRectF(16, -5, 8, 10), 2, 2);
    p.fillPath(cap, QColor(246, 130, 150));
    p.strokePath(cap, Ink(1.1));
    // A curl of ointment squeezed out beside the tube.
    p.resetTransform();
    QPainterPath dab;
    dab.moveTo(38, 48);
    dab.cubicTo(40, 40, 52, 41, 50, 47);
    dab.cubicTo(49, 51, 42, 52, 38, 48);
    p.fillPath(dab, QColor(255, 252, 240));
    p.strokePath(dab, Ink(1.0));
    return image;
}

QImage AppIcon(int size) {
    QImage canvas = MakeCanvas(size, size);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    // The head is scaled to the requested size. At size 32, the centre is (16, 17.92) and the
    // radius is 11.84. Whiskers are drawn only from size 48 up.
    Head head{HeadModel(QPointF(size * 0.5, size * 0.56), size * 0.37, 0, 0)};
    head.whiskers = size >= 48;
    head.earScale = 1.05;
    // At the smallest sizes the eyes need to be larger than life to show at all.
    head.eyeScale = size < 24 ? 1.5 : size < 40 ? 1.15 : 1.0;
    DrawHead(p, GreyCoat(), head);
    return canvas;
}

}  // namespace artgen
