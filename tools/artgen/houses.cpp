// SPDX-License-Identifier: MIT
#include "houses.h"

#include "bedding.h"
#include "layout.h"
#include "raster.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace artgen {

namespace {

// The ink colour for the outlines of the gabled house.
const QColor kLine(96, 62, 40);

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// An arched doorway standing on the foot line.
QPainterPath Doorway(double left, double right, double top, double foot) {
    // Straight jambs run from the foot up to top + r. Then a half circle, starting at 180 degrees
    // and sweeping -180, crosses over the top. For example, left 30, right 54, top 88 give r 12,
    // with the jambs starting at y 100.
    const double r = (right - left) / 2;
    QPainterPath door;
    door.moveTo(left, foot);
    door.lineTo(left, top + r);
    door.arcTo(QRectF(left, top, 2 * r, 2 * r), 180, -180);
    door.lineTo(right, foot);
    door.closeSubpath();
    return door;
}

void PaintInside(QPainter& p, const QPainterPath& door) {
    const QRectF box = door.boundingRect();
    // The opening darkens towards its top, over the door's own bounds.
    QLinearGradient dark(0, box.top(), 0, box.bottom());
    dark.setColorAt(0, QColor(40, 24, 18));
    dark.setColorAt(1, QColor(86, 58, 38));
    p.fillPath(door, dark);
}

struct Shape {
    QPainterPath walls;               // everything of the house itself
    std::vector<QPainterPath> doors;  // openings the hamster passes
    // Foot, left and right feed HeapPath and StripPath, which shape the bedding from them.
    double foot;                      // y where the walls meet the floor
    double left, right;               // extent of the foot
};

Shape PaintGabled(QPainter& p) {
    // All coordinates are in the house picture's own pixels, with the walls standing on y 123.
    const QPainterPath front = Polygon({{8, 123}, {8, 61}, {47, 17}, {86, 61}, {86, 123}});
    const QPainterPath side = Polygon({{86, 61}, {108, 51}, {108, 113}, {86, 123}});
    const QPainterPath roof = Polygon({{47, 15}, {70, 5}, {112, 51}, {90, 63}});
    QLinearGradient wood(0, 20, 0, 123);
    wood.setColorAt(0, QColor(226, 170, 112));
    wood.setColorAt(1, QColor(200, 138, 84));
    p.fillPath(front, wood);
    p.fillPath(side, QColor(176, 116, 70));
    p.setPen(QPen(QColor(170, 110, 66), 0.9));
    // The side-wall planks drop 10 pixels over 20, matching the side wall's slope from (86, 61) to
    // (108, 51).
    for (double y = 69; y < 122; y += 8) {
        p.drawLine(QPointF(9, y), QPointF(85, y));
        p.drawLine(QPointF(87, y - 1), QPointF(107, y - 11));
    }
    p.drawLine(QPointF(30, 45), QPointF(64, 45));
    p.drawLine(QPointF(22, 53), QPointF(72, 53));
    p.strokePath(front, QPen(kLine, 1.3));
    p.strokePath(side, QPen(kLine, 1.3));
    QLinearGradient shingles(70, 5, 90, 63);
    shingles.setColorAt(0, QColor(214, 104, 84));
    shingles.setColorAt(1, QColor(176, 72, 60));
    p.fillPath(roof, shingles);
    p.setPen(QPen(QColor(150, 58, 48), 0.9));
    for (double t = 0.2; t < 1.0; t += 0.2) {
        // Each shingle line joins the matching points on the roof's front edge, (47, 15) to (90,
        // 63), and its back edge, (70, 5) to (112, 51).
        p.drawLine(QPointF(47 + 43 * t, 15 + 48 * t), QPointF(70 + 42 * t, 5 + 46 * t));
    }
    p.strokePath(roof, QPen(kLine, 1.3));
    // Barge boards along the gable.
    QPainterPath barge;
    barge.moveTo(3, 66);
    barge.lineTo(47, 17);
    barge.lineTo(91, 66);
    // A wide dark stroke with a narrower coloured one on top draws the board with an inked edge.
    // The door frame below uses the same method.
    p.strokePath(barge, QPen(kLine, 5.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(barge, QPen(QColor(196, 88, 70), 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Round window in the gable.
    p.setPen(QPen(kLine, 1.6));
    p.setBrush(QColor(120, 170, 200));
    p.drawEllipse(QPointF(47, 45), 7, 7);
    p.setPen(QPen(QColor(240, 226, 196), 1.4));
    p.drawLine(QPointF(47, 38.5), QPointF(47, 51.5));
    p.drawLine(QPointF(40.5, 45), QPointF(53.5, 45));
    // The rim is stroked again after the cross so that the cross's ends end under it.
    p.setPen(QPen(kLine, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(47, 45), 7, 7);
    // The door edges are shared scene positions. Subtracting slot 1's house position puts them in
    // this picture's coordinates.
    const double doorLeft = kDoorLeft - HouseAt(1).x(), doorRight = kDoorRight - HouseAt(1).x();
    const QPainterPath door = Doorway(doorLeft, doorRight, 88, 123);
    p.strokePath(door, QPen(kLine, 4.6));
    p.strokePath(door, QPen(QColor(240, 196, 140), 2.6));
    // The barge is an open path, so it is added rather than united.
    QPainterPath walls = front.united(side).united(roof);
    walls.addPath(barge);
    return {walls, {door}, 123, 4, 110};
}

Shape PaintCheese(QPainter& p) {
    const QPainterPath front = Polygon({{3, 102}, {3, 72}, {104, 40}, {104, 102}});
    const QPainterPath top = Polygon({{3, 72}, {104, 40}, {111, 31}, {11, 63}});
    const QPainterPath end = Polygon({{104, 40}, {111, 31}, {111, 93}, {104, 102}});
    QLinearGradient face(0, 40, 0, 102);
    face.setColorAt(0, QColor(255, 230, 128));
    face.setColorAt(1, QColor(250, 206, 96));
    p.fillPath(front, face);
    p.fillPath(top, QColor(255, 196, 72));
    p.fillPath(end, QColor(236, 184, 80));
    p.save();
    // The holes are clipped to the whole wedge, so the ones at x 106 show only on the end face.
    p.setClipPath(front.united(top).united(end));
    p.setPen(QPen(QColor(214, 156, 54), 0.9));
    p.setBrush(QColor(236, 180, 74));
    for (const QRectF hole :
         {QRectF(10, 80, 9, 7), QRectF(24, 70, 6, 5), QRectF(68, 58, 8, 7), QRectF(90, 54, 7, 8),
          QRectF(18, 91, 6, 6), QRectF(62, 88, 5, 5), QRectF(55, 50, 9, 3.5), QRectF(30, 62, 8, 3),
          QRectF(106, 60, 3, 8), QRectF(106, 78, 3, 6)}) {
        p.drawEllipse(hole);
    }
    p.restore();
    for (const QPainterPath* part : {&front, &top, &end}) {
        p.strokePath(*part,
                     QPen(QColor(176, 120, 40), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    const double x0 = HouseAt(2).x();
    // The cheese has two openings: the entry door from the shared door edges, and a 24-pixel-wide
    // exit hole centred from slot 2's exit position. Both are made local by subtracting the house
    // position.
    const QPainterPath door = Doorway(kDoorLeft - x0, kDoorRight - x0, 74, 102);
    const double exit = HouseExitAt(2).x() + 19.5 - x0;
    const QPainterPath hole = Doorway(exit - 12, exit + 12, 70, 102);
    for (const QPainterPath& d : {door, hole}) {
        p.strokePath(d, QPen(QColor(176, 120, 40), 3.2));
        p.strokePath(d, QPen(QColor(255, 214, 110), 1.4));
    }
    return {front.united(top).united(end), {door, hole}, 102, 2, 112};
}

// A drift of shavings against the foot, highest at `peak`, deep enough to bury the doors.
QPainterPath HeapPath(const Shape& s, double peak, double height) {
    QPainterPath heap;
    // The heap starts and ends 6 pixels below the foot, 2 pixels outside the walls, and rises to
    // `height` above the foot at x = peak. For the gabled house (foot 123, height 36) the top is
    // at y 87, above its door arch at 88.
    const double y = s.foot + 6;
    heap.moveTo(s.left - 2, y);
    heap.cubicTo(s.left + 2, s.foot - height * 0.55, peak - 30, s.foot - height, peak,
                 s.foot - height);
    heap.cubicTo(peak + 26, s.foot - height, s.right - 2, s.foot - height * 0.6, s.right + 2, y);
    heap.closeSubpath();
    return heap;
}

QPainterPath StripPath(const Shape& s) {
    QPainterPath strip;
    // This is a low scalloped band of bedding along the foot. Starting at the left, a bump with
    // its control 6 pixels above the foot is added every 8 pixels. The bottom edge lies 5 pixels
    // below the foot.
    strip.moveTo(s.left - 1, s.foot + 5);
    strip.lineTo(s.left - 1, s.foot - 2);
    for (double x = s.left; x < s.right; x += 8) {
        strip.quadTo(x + 4, s.foot - 6, x + 8, s.foot - 2);
    }
    strip.lineTo(s.right + 1, s.foot + 5);
    strip.closeSubpath();
    return strip;
}

}  // namespace

QImage HousePicture(int slot, HouseRow row, bool withInside) {
    const QSize cell = HouseCell(slot);
    QImage canvas = MakeCanvas(cell.width(), cell.height());
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    // Slot 1 is the gabled house; any other slot draws the cheese.
    const Shape shape = slot == 1 ? PaintGabled(p) : PaintCheese(p);
    // Doors are erased to transparency, so whatever lies behind the picture shows through. This
    // happens only when they are neither buried nor asked to show their dark inside. The
    // composition mode is put back right after, so later painting blends normally.
    const bool doorOpen = row != HouseRow::Heaped && !withInside;
    for (const QPainterPath& door : shape.doors) {
        if (doorOpen) {
            p.setCompositionMode(QPainter::CompositionMode_Clear);
            p.fillPath(door, Qt::transparent);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        } else {
            PaintInside(p, door);
        }
    }
    // Only the Heaped and Strip rows get bedding. The number passed to PaintBeddingHeap differs
    // between those two rows and between slots 1 and 2.
    if (row == HouseRow::Heaped) {
        const double peak = slot == 1 ? 52 : 70;
        PaintBeddingHeap(p, HeapPath(shape, peak, slot == 1 ? 36 : 34), 4100u + slot);
    } else if (row == HouseRow::Strip) {
        PaintBeddingHeap(p, StripPath(shape), 4200u + slot);
    }
    return canvas;
}

}  // namespace artgen
