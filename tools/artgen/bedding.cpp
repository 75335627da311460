// SPDX-License-Identifier: MIT
#include "bedding.h"

#include "raster.h"

#include <array>
#include <cmath>

namespace artgen {

void PaintBedding(QPainter& p, const QPainterPath& area, std::uint32_t seed, double density) {
    static const std::array<QColor, 5> kShavings = {QColor(255, 250, 234), QColor(236, 218, 182),
                                                    QColor(226, 204, 162), QColor(250, 240, 216),
                                                    QColor(216, 192, 150)};
    p.save();
    p.setClipPath(area);
    p.fillPath(area, kBeddingBase);
    const QRectF box = area.boundingRect();
    Rng rng(seed);
    // Strip count grows with the bounding box area. A 100 by 50 box at density 1 gives 100 × 50 ×
    // 0.055 = 275 strips, and the same seed gives the same scatter.
    const int count = static_cast<int>(box.width() * box.height() * 0.055 * density);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        // Points are spread over the whole bounding box; the clip set above hides any strip that
        // falls outside the area.
        const QPointF at(rng.Range(box.left(), box.right()), rng.Range(box.top(), box.bottom()));
        const double length = rng.Range(2.5, 7.0);
        const double angle = rng.Range(0, 2 * M_PI);
        const double bend = rng.Range(-2.0, 2.0);
        const QColor& colour = kShavings[static_cast<std::size_t>(rng.Next() * kShavings.size())];
        const QPointF d(std::cos(angle) * length / 2, std::sin(angle) * length / 2);
        // d has length length/2, so scaling by 2/length makes n a perpendicular of length |bend|.
        // The control point then sits up to 2 pixels to the side, which curls the strip.
        const QPointF n(-d.y() / length * 2 * bend, d.x() / length * 2 * bend);
        QPainterPath strip;
        strip.moveTo(at - d);
        strip.quadTo(at + n, at + d);
        p.setPen(QPen(colour, rng.Range(0.8, 1.6), Qt::SolidLine, Qt::RoundCap));
        p.drawPath(strip);
    }
    p.restore();
}

void PaintBeddingHeap(QPainter& p, const QPainterPath& heap, std::uint32_t seed) {
    // Shavings are 1.4 times denser than on the floor. The light-to-dark shading then rounds the
    // heap, and the outline is drawn after restore so the clip does not cut it.
    PaintBedding(p, heap, seed, 1.4);
    p.save();
    p.setClipPath(heap);
    QLinearGradient shade(heap.boundingRect().topLeft(), heap.boundingRect().bottomLeft());
    shade.setColorAt(0, QColor(255, 255, 255, 60));
    shade.setColorAt(1, QColor(150, 120, 80, 50));
    p.fillPath(heap, shade);
    p.restore();
    p.strokePath(heap, QPen(QColor(196, 170, 128), 1.0));
}

}  // namespace artgen
