// SPDX-License-Identifier: MIT
#include "cage_case.h"

#include "bedding.h"
#include "houses.h"
#include "layout.h"
#include "props.h"
#include "raster.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

namespace artgen {

namespace {

const QColor kRoom(238, 244, 242);
const QColor kBar(176, 198, 206);
const QColor kTray(104, 192, 184);
const QColor kTrayLight(150, 216, 208);
const QColor kTrayDark(70, 154, 150);
// The y of the back tray rim; the bars are drawn down to 2 pixels below it.
constexpr int kRimTop = 44;

// The room colour fills everything down to the front of the floor; the tray and floor painted
// later cover its lower part. Bars are every 11 pixels from x 5.
void PaintBars(QPainter& p) {
    p.fillRect(0, 0, kCageSize.width(), kFloorFront, kRoom);
    QLinearGradient haze(0, 0, 0, kRimTop);
    haze.setColorAt(0, QColor(226, 238, 240));
    haze.setColorAt(1, QColor(244, 248, 246));
    p.fillRect(0, 0, kCageSize.width(), kRimTop + 4, haze);
    p.setPen(QPen(kBar, 1.4));
    for (int x = 5; x < kCageSize.width(); x += 11) {
        p.drawLine(QPointF(x, 0), QPointF(x, kRimTop + 2));
    }
    p.setPen(QPen(kBar.darker(108), 2.0));
    p.drawLine(QPointF(0, 8), QPointF(kCageSize.width(), 8));
    // A thin white highlight half a pixel left of each bar, drawn after the cross rail so it lies
    // over it.
    p.setPen(QPen(QColor(255, 255, 255, 150), 0.8));
    for (int x = 5; x < kCageSize.width(); x += 11) {
        p.drawLine(QPointF(x - 0.5, 0), QPointF(x - 0.5, kRimTop + 2));
    }
}

// The back wall spans the two back corners from the rim to the back of the floor. Each side wall
// starts 10 above the rim at the image edge and slants in to a back corner. A front band runs from
// the floor's front edge to the bottom.
void PaintTray(QPainter& p) {
    const double w = kCageSize.width(), h = kCageSize.height();
    QLinearGradient back(0, kRimTop, 0, kFloorBack);
    back.setColorAt(0, kTrayLight);
    back.setColorAt(1, kTray);
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawPolygon(QPolygonF({QPointF(kLeftBackX, kRimTop), QPointF(kRightBackX, kRimTop),
                             QPointF(kRightBackX, kFloorBack), QPointF(kLeftBackX, kFloorBack)}));
    QLinearGradient left(0, 0, kLeftBackX, 0);
    left.setColorAt(0, kTrayLight);
    left.setColorAt(1, kTray);
    p.setBrush(left);
    p.drawPolygon(QPolygonF({QPointF(0, kRimTop - 10), QPointF(kLeftBackX, kRimTop),
                             QPointF(kLeftBackX, kFloorBack), QPointF(kLeftFrontX, kFloorFront),
                             QPointF(0, kFloorFront)}));
    QLinearGradient right(kRightBackX, 0, w, 0);
    right.setColorAt(0, kTray);
    right.setColorAt(1, kTrayDark);
    p.setBrush(right);
    p.drawPolygon(QPolygonF({QPointF(w, kRimTop - 10), QPointF(kRightBackX, kRimTop),
                             QPointF(kRightBackX, kFloorBack), QPointF(kRightFrontX, kFloorFront),
                             QPointF(w, kFloorFront)}));
    // The rim along the top of the tray walls catches the light.
    p.setPen(QPen(QColor(214, 244, 238), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(0, kRimTop - 10), QPointF(kLeftBackX, kRimTop),
                              QPointF(kRightBackX, kRimTop), QPointF(w, kRimTop - 10)}));
    p.setPen(QPen(kTrayDark, 1.0));
    p.drawLine(QPointF(kLeftBackX, kRimTop + 1.5), QPointF(kLeftBackX, kFloorBack));
    p.drawLine(QPointF(kRightBackX, kRimTop + 1.5), QPointF(kRightBackX, kFloorBack));
    QLinearGradient front(0, kFloorFront, 0, h);
    front.setColorAt(0, QColor(200, 240, 232));
    front.setColorAt(0.25, kTrayLight);
    front.setColorAt(1, kTray);
    p.fillRect(QRectF(0, kFloorFront, w, h - kFloorFront), front);
}

void PaintFloor(QPainter& p) {
    QPainterPath floor;
    floor.addPolygon(
        QPolygonF({QPointF(kLeftBackX, kFloorBack), QPointF(kRightBackX, kFloorBack),
                   QPointF(kRightFrontX, kFloorFront + 1), QPointF(kLeftFrontX, kFloorFront + 1)}));
    floor.closeSubpath();
    // A fixed seed makes every call lay the same shavings. CageCase builds two backgrounds, and
    // the toilet cells cut from the second must match the first.
    PaintBedding(p, floor, 20240611u);
    p.save();
    p.setClipPath(floor);
    // Shadow where the bedding meets the walls, so the floor reads as a hollow.
    QLinearGradient back(0, kFloorBack, 0, kFloorBack + 26);
    back.setColorAt(0, QColor(120, 96, 60, 70));
    back.setColorAt(1, QColor(120, 96, 60, 0));
    // Three shadows, each fading to transparent: 26 pixels in from the back edge and 22 pixels in
    // from each side's back corner.
    p.fillRect(floor.boundingRect(), back);
    QLinearGradient left(kLeftFrontX, 0, kLeftBackX + 22, 0);
    left.setColorAt(0, QColor(120, 96, 60, 55));
    left.setColorAt(1, QColor(120, 96, 60, 0));
    p.fillRect(floor.boundingRect(), left);
    QLinearGradient right(kRightFrontX, 0, kRightBackX - 22, 0);
    right.setColorAt(0, QColor(120, 96, 60, 55));
    right.setColorAt(1, QColor(120, 96, 60, 0));
    p.fillRect(floor.boundingRect(), right);
    p.restore();
}

}  // namespace

QImage CageBackground() {
    // An opaque format with no alpha; bars, tray and floor each paint over the one before.
    QImage image(kCageSize, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    PaintBars(p);
    PaintTray(p);
    PaintFloor(p);
    return image;
}

QImage CageCase(int slot) {
    QImage image = CageBackground();
    QPainter p(&image);
    // Only the first toilet cell, at the sheet's origin, is copied; ToiletCells is handed a fresh
    // background of its own.
    p.drawImage(kToiletAt, ToiletCells(CageBackground()), QRect(QPoint(0, 0), kToiletCell));
    p.drawImage(HouseAt(slot), HousePicture(slot, HouseRow::Open, true));
    p.drawImage(kBottleAt, BottleCanvas(true));
    p.drawImage(kDishAt, DishCanvas(false));
    return image;
}

}  // namespace artgen
