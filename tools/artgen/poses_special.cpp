// SPDX-License-Identifier: MIT
#include "poses.h"

#include "barrel.h"
#include "bedding.h"
#include "layout.h"
#include "raster.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// Ten points alternate between the outer radius r and the inner 0.45r, every 36 degrees. The first
// point is straight up, at -π/2.
void Star(QPainter& p, QPointF at, double r) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double d = i % 2 == 0 ? r : r * 0.45;
        star << at + QPointF(std::cos(a) * d, std::sin(a) * d);
    }
    p.setPen(QPen(QColor(200, 150, 30), 0.8));
    p.setBrush(QColor(255, 222, 80));
    p.drawPolygon(star);
}

// A heap of shavings with a lumpy top, standing on `foot`.
QPainterPath Mound(QPointF foot, double halfWidth, double height) {
    QPainterPath mound;
    constexpr int kLumps = 5;
    const auto envelope = [&](double t) {
        const double a = M_PI * (1 - t);
        return foot + QPointF(std::cos(a) * halfWidth, -std::sin(a) * height);
    };
    mound.moveTo(envelope(0));
    for (int i = 0; i < kLumps; ++i) {
        // Each lump bulges out past the smooth outline of the heap.
        const QPointF mid = envelope((i + 0.5) / kLumps);
        mound.quadTo(foot + (mid - foot) * 1.18, envelope(double(i + 1) / kLumps));
    }
    mound.closeSubpath();
    return mound;
}

// Seven 2.5-pixel strokes land within ±spread sideways of from and only above it. Equal seeds give
// the same scatter.
void FlyingShavings(QPainter& p, QPointF from, double spread, std::uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < 7; ++i) {
        const QPointF at = from + QPointF(rng.Range(-spread, spread), rng.Range(-spread, 0));
        p.setPen(QPen(QColor(222, 196, 150), 1.3, Qt::SolidLine, Qt::RoundCap));
        const double a = rng.Range(0, M_PI);
        p.drawLine(at, at + QPointF(std::cos(a) * 2.5, std::sin(a) * 2.5));
    }
}

}  // namespace

// The radius fits 2.9 radii of height. The seed mixes the frame and the slot, so frame 2 of slot 1
// gets 521. Frames 1 and 2 show the side view with a heap of 0.34h and then 0.62h, and frame 3
// shows only the rump.
void Burrow(QPainter& p, const Character& c, QSizeF cell, int frame) {
    const double w = cell.width(), h = cell.height();
    const double r = std::min(c.r, (h - 3) / 2.9);
    const double ground = h - 1.5;
    const std::uint32_t seed = 500u + 10u * static_cast<std::uint32_t>(frame) + c.slot;
    if (frame == 3) {
        // Nearly gone: the rump and tail stick out of the heap.
        Figure rump(Head(HeadModel(QPointF(-100, -100), r, -70)));
        rump.body = {{QPointF(w * 0.68, ground - 0.85 * r), 1.1 * r, 0.95 * r, -12}};
        rump.tail = {{QPointF(w * 0.68 + 1.1 * r, ground - 1.05 * r), 0.24 * r, 0.17 * r}};
        rump.spine = {QPointF(w * 0.55, ground - 1.5 * r), QPointF(w * 0.75, ground - 1.5 * r)};
        rump.hindPaws = {{QPointF(w * 0.68 + 0.7 * r, ground - 0.1 * r), 0.32 * r, 0.19 * r}};
        // Hind paws go under the body, the tail over its outline, and the heap last so it covers
        // the front of the body.
        QPainterPath body = BlobPath(rump.body[0]);
        DrawPaws(p, c.coat, rump.hindPaws);
        DrawFur(p, c.coat, body);
        p.strokePath(body, QPen(c.coat.outline, OutlineWidth(r)));
        DrawPaws(p, c.coat, {rump.tail});
        PaintBeddingHeap(p, Mound(QPointF(w * 0.38, ground + 1), w * 0.31, h * 0.58), seed);
        return;
    }
    // Head down into a growing heap, shavings flying over the back.
    const QPointF body(w * (frame == 1 ? 0.58 : 0.62), ground - 1.15 * r);
    Figure f = SideView(body, r, 1.0, frame == 1 ? 0.6 : -0.6);
    f.head.model = HeadModel(f.head.model.Centre() + QPointF(0.15 * r, 0.5 * r), r, -70, -32);
    f.body[1].c.ry() -= 0.25 * r;
    DrawFigure(p, c.coat, f);
    const double size = frame == 1 ? 0.34 : 0.62;
    PaintBeddingHeap(p,
                     Mound(QPointF(w * (frame == 1 ? 0.2 : 0.3), ground + 1),
                           w * (frame == 1 ? 0.17 : 0.27), h * size),
                     seed);
    FlyingShavings(p, QPointF(w * 0.45, h * 0.3), r * 0.7, seed);
}

// The cell size is ignored. Every part is placed from BarrelIn(c.slot), and frame 1 draws only the
// barrel.
void BarrelPlay(QPainter& p, const Character& c, QSizeF, int frame) {
    const Barrel b = BarrelIn(c.slot);
    const double R = b.radius;
    const double r = c.r;
    if (frame == 5) {
        // Climbing down the left side, head first, drawn beside the barrel.
        PaintBarrel(p, b);
        const double rs = r * 0.82;
        // The climbing figure's centre sits left of the barrel but never nearer the left edge than
        // 1.45rs + 1.
        const QPointF centre(std::max(b.front.x() - R - 0.4 * rs, 1.45 * rs + 1),
                             b.front.y() - 0.3 * R);
        p.save();
        p.translate(centre);
        p.rotate(-76);
        Figure f = SideView(QPointF(0, 0), rs, 0.85, 0.8);
        DrawFigure(p, c.coat, f);
        p.restore();
        return;
    }
    PaintBarrel(p, b);
    if (frame == 2) {
        // Deep inside: a dim face and two shining eyes.
        p.save();
        // The clip keeps the head inside the opening. The translucent dark fill over the same
        // opening dims it.
        p.setClipPath(BarrelOpening(b));
        Head head{HeadModel(b.front + QPointF(0, 0.2 * R), r * 0.62, 0, 0)};
        head.whiskers = false;
        DrawHead(p, c.coat, head);
        p.fillPath(BarrelOpening(b), QColor(24, 14, 10, 120));
        p.restore();
    } else if (frame == 3) {
        // Looking out of the opening, paws on its rim.
        Head head{HeadModel(b.front + QPointF(0, 0.42 * R), r * 0.82, 8, 6)};
        DrawHead(p, c.coat, head);
        const double y = b.front.y() + R - 2.5;
        DrawPaws(p, c.coat,
                 {{QPointF(b.front.x() - 0.45 * r, y), 0.26 * r, 0.18 * r},
                  {QPointF(b.front.x() + 0.45 * r, y), 0.26 * r, 0.18 * r}});
    } else if (frame == 4) {
        // The sitting radius fits the space above the barrel's top, back.y() - R + 3, divided by
        // 3.35 radii. The feet go 4 pixels below that top.
        const double rs = std::min(r * 0.85, (b.back.y() - R + 3) / 3.35);
        const QPointF feet(b.back.x() - 2, b.back.y() - R + 4);
        DrawFigure(p, c.coat, Sitting(feet, rs, 0.05, -15, 4));
    }
}

void ComeOut(QPainter& p, const Character& c, QSizeF cell, int frame) {
    // The doorway's centre, in this cell; the house drawn over it hides all but the door.
    const double x =
        c.slot == 1 ? (kDoorLeft + kDoorRight) / 2.0 - HouseExitAt(1).x() : cell.width() / 2;
    const double foot = (c.slot == 1 ? 124.0 : 119.0) - HouseExitAt(c.slot).y();
    const double r = c.r;
    if (frame == 4) {
        // The radius is also capped by (x - 1) / 1.3, so the figure's left side fits between x and
        // the cell edge.
        const double rs = std::min({r, (cell.height() - 1.5) / SittingHeight(0.5), (x - 1) / 1.3});
        Figure f = Sitting(QPointF(x, cell.height() - 1.5), rs, 0.5, 0, 0);
        DrawFigure(p, c.coat, f);
        return;
    }
    // The scale grows 0.70, 0.85 and 1.0 over frames 1 to 3, and the head drops 2 pixels per
    // frame. Frame 1 shows only the head.
    const double scale = 0.55 + 0.15 * frame;
    const double rs = r * scale;
    Head head{HeadModel(QPointF(x, foot - rs * 0.55 + (frame - 1) * 2), rs, 0, 0)};
    if (frame > 1) {
        Figure f(head);
        f.body = {{QPointF(x, foot + rs * 0.6), 1.15 * rs, 1.0 * rs}};
        f.belly = {{QPointF(x, foot + rs * 0.8), 0.8 * rs, 0.75 * rs}};
        f.frontPaws = {{QPointF(x - 0.55 * rs, foot + rs * 0.45), 0.24 * rs, 0.18 * rs},
                       {QPointF(x + 0.55 * rs, foot + rs * 0.45), 0.24 * rs, 0.18 * rs}};
        DrawFigure(p, c.coat, f);
    } else {
        DrawHead(p, c.coat, head);
    }
}

void HangByTeeth(QPainter& p, const Character& c, QSizeF cell, int frame) {
    const double r = c.r;
    const double x = cell.width() / 2;
    // Translates to the top centre and rotates ±7 degrees, so the body swings about the point it
    // hangs from. Below it, the head is 1.05r down and the tail 4.35r down.
    p.translate(x, 2);
    p.rotate(frame == 1 ? -7 : 7);
    const QPointF top(0, 0);
    Figure f(Head(HeadModel(top + QPointF(0, 1.05 * r), r, 0, 34)));
    f.head.mouthOpen = true;
    f.head.eyes = frame == 1 ? Eyes::Open : Eyes::Closed;
    f.body = {{top + QPointF(0, 2.6 * r), 1.05 * r, 1.4 * r},
              {top + QPointF(0, 3.4 * r), 0.95 * r, 0.95 * r}};
    f.belly = {{top + QPointF(0, 3.0 * r), 0.72 * r, 1.1 * r}};
    f.tail = {{top + QPointF(0, 4.35 * r), 0.18 * r, 0.24 * r}};
    f.frontPaws = {{top + QPointF(-0.78 * r, 2.2 * r), 0.2 * r, 0.26 * r},
                   {top + QPointF(0.78 * r, 2.2 * r), 0.2 * r, 0.26 * r},
                   {top + QPointF(-0.5 * r, 4.25 * r), 0.22 * r, 0.34 * r},
                   {top + QPointF(0.5 * r, 4.25 * r), 0.22 * r, 0.34 * r}};
    DrawFigure(p, c.coat, f);
}

void FallAndLand(QPainter& p, const Character& c, QSizeF cell, int frame) {
    const double w = cell.width(), h = cell.height();
    // The radius fits 4.1 radii of height. Frame 1 turns the pose 160 degrees about the cell
    // centre. The feet are placed 1.6r below that centre, so the tumbling figure stays roughly
    // centred on it.
    const double r = std::min(c.r, h / 4.1);
    if (frame == 1) {
        // Tumbling through the air, paws spread.
        p.translate(w / 2, h / 2);
        p.rotate(160);
        Figure f = Sitting(QPointF(0, 1.6 * r), r, 0.4, 0, 0);
        f.frontPaws[2].c += QPointF(-0.7 * r, -0.4 * r);
        f.frontPaws[3].c += QPointF(0.7 * r, -0.4 * r);
        f.frontPaws[0].c += QPointF(-0.4 * r, 0.3 * r);
        f.frontPaws[1].c += QPointF(0.4 * r, 0.3 * r);
        DrawFigure(p, c.coat, f);
        return;
    }
    const QPointF feet(w / 2, h - 1.5);
    if (frame == 2) {
        // Squashed flat on landing, with a puff of dust.
        p.save();
        p.translate(feet);
        // The squash is applied about the feet, so the body flattens and widens while staying on
        // the ground line.
        p.scale(1.22, 0.72);
        Figure f = Sitting(QPointF(0, 0), r, 0.1, 0, -6);
        f.head.eyes = Eyes::Closed;
        f.frontPaws[2].c += QPointF(-0.5 * r, 0.5 * r);
        f.frontPaws[3].c += QPointF(0.5 * r, 0.5 * r);
        DrawFigure(p, c.coat, f);
        p.restore();
        p.setPen(QPen(QColor(200, 190, 170), 1.2));
        p.setBrush(QColor(240, 234, 222));
        // Two dust puffs go on each side, 5 and 10 pixels in from the cell edges.
        for (double side : {-1.0, 1.0}) {
            p.drawEllipse(feet + QPointF(side * (w / 2 - 5), -4), 4, 3);
            p.drawEllipse(feet + QPointF(side * (w / 2 - 10), -9), 3, 2.4);
        }
        return;
    }
    // The 8 pixels of headroom leave space for the stars, drawn 1.25rs above the head centre.
    const double rs = std::min(r, (h - 8) / SittingHeight(0.4));
    Figure f = Sitting(feet, rs, 0.4, 10, 8);
    f.head.eyes = Eyes::Closed;
    DrawFigure(p, c.coat, f);
    const QPointF crown = f.head.model.Centre() + QPointF(0, -rs * 1.25);
    Star(p, crown + QPointF(-rs * 1.1, -2), 3.2);
    Star(p, crown + QPointF(rs * 1.15, 0), 2.8);
}

}  // namespace artgen
