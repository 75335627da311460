// SPDX-License-Identifier: MIT
#include "house/qt/cage_picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace pikorino {
namespace {

// Width of the sunken frame, and so the offset between widget and cage coordinates on both axes.
constexpr int kBorder = 2;
constexpr QSize kCageSize(290, 217);

}  // namespace

CagePicture::CagePicture(QWidget* parent, std::function<void()> beforePaint,
                         std::function<void(double, double)> onMouseMove)
    : QFrame(parent), beforePaint_(std::move(beforePaint)), onMouseMove_(std::move(onMouseMove)) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorder);
    setMouseTracking(true);
    // The scene image covers the whole cage, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CagePicture::UpdateCage(const QRect& part) {
    // Cage pixels are shifted by the border, so cage (0, 0) repaints widget pixel (2, 2).
    update(part.translated(kBorder, kBorder));
}

void CagePicture::paintEvent(QPaintEvent* event) {
    // The owner composes any pending drawing into the shared buffer before it is copied to the
    // screen.
    beforePaint_();
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(QPoint(kBorder, kBorder), scene_, QRect(QPoint(0, 0), kCageSize));
}

void CagePicture::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = event->position() - QPointF(kBorder, kBorder);
    // Moves over the border are dropped; widget (1, 1) becomes cage (-1, -1) and is not reported.
    if (p.x() >= 0 && p.y() >= 0 && p.x() < kCageSize.width() && p.y() < kCageSize.height()) {
        onMouseMove_(p.x(), p.y());
    }
}

}  // namespace pikorino
