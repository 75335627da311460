// SPDX-License-Identifier: MIT
#include "poses.h"

#include <algorithm>
#include <cmath>

namespace artgen {

// Builds a left-facing side-on figure around body centre c: x offsets multiplied by stretch
// lengthen the body, while vertical offsets scale with r alone. With r = 10 and stride 1, s = 3.2,
// so the hind pair spreads 3.2 px outwards at each end and the front pair closes 3.2 px inwards;
// stride -1 reverses both, and 0 leaves every paw at its rest spot.
Figure SideView(QPointF c, double r, double stretch, double stride) {
    Figure f(Head(HeadModel(c + QPointF(-1.5 * r * stretch, -0.3 * r), r, -72, 0)));
    f.mergeHead = true;
    f.body = {{c, 1.7 * r * stretch, 1.0 * r},
              {c + QPointF(0.8 * r * stretch, 0.02 * r), 1.1 * r, 1.02 * r}};
    f.belly = {{c + QPointF(-0.3 * r, 0.95 * r), 1.7 * r * stretch, 0.42 * r}};
    // Paws stand on this line; paw() subtracts lift, so a larger lift raises the paw because y
    // grows downwards.
    const double ground = c.y() + 1.08 * r;
    const double s = stride * 0.32 * r;
    const auto paw = [&](double x, double lift) {
        return Blob{QPointF(c.x() + x * r * stretch, ground - lift), 0.32 * r, 0.19 * r};
    };
    f.hindPaws = {paw(-0.65, 0.08 * r), paw(1.3, 0.08 * r)};
    f.hindPaws[0].c.rx() -= s;
    f.hindPaws[1].c.rx() += s;
    f.frontPaws = {paw(-1.0, 0), paw(1.0, 0)};
    f.frontPaws[0].c.rx() += s;
    f.frontPaws[1].c.rx() -= s;
    f.tail = {{c + QPointF(1.9 * r * stretch, -0.05 * r), 0.24 * r, 0.17 * r}};
    f.spine = {c + QPointF(-0.9 * r * stretch, -0.95 * r),
               c + QPointF(0.4 * r * stretch, -1.02 * r), c + QPointF(1.5 * r * stretch, -0.7 * r)};
    return f;
}

namespace {

// Fits the side view into a cell: returns the body centre, head radius and stretch.
struct SideFit {
    QPointF centre;
    double r;
    double stretch;
};
// Worked example: c.r = 20 in an 80 x 40 cell gives r = min(20, 37.5 / 2.9) ≈ 12.93 and stretch =
// (73.6 / 12.93 - 2.3) / 3.9 ≈ 0.87, clamped to 0.9. Then left = 2.4r ≈ 31.0 and right = 1.95r ≈
// 25.2, so x ≈ 42.9 and the centre y = 40 - 1.6 - 15.5 ≈ 22.9.
SideFit FitSide(const Character& c, QSizeF cell) {
    const double r = std::min(c.r, (cell.height() - 2.5) / 2.9);
    const double stretch = std::clamp((cell.width() * 0.92 / r - 2.3) / 3.9, 0.9, 1.35);
    // left and right are the figure's reach on either side of the centre as these coefficients
    // model it; x centres that whole span in the cell, not the body centre itself.
    const double left = (1.5 * stretch + 1.05) * r, right = (2.0 * stretch + 0.15) * r;
    const double x = (cell.width() - left - right) / 2 + left;
    return {QPointF(x, cell.height() - 1.6 - 1.2 * r), r, stretch};
}

}  // namespace

void WalkLeft(QPainter& p, const Character& c, QSizeF cell, int frame) {
    const SideFit fit = FitSide(c, cell);
    // Frame 1 takes stride +1 and every other frame -1, so alternate frames swap which paw pair
    // spreads and which closes.
    Figure f = SideView(fit.centre, fit.r, fit.stretch, frame == 1 ? 1.0 : -1.0);
    // The body bobs a pixel as the legs change over.
    if (frame == 2) {
        // Only f.body is moved, so belly, paws, tail and head stay where SideView put them.
        for (Blob& b : f.body) {
            b.c.ry() -= 0.6;
        }
    }
    DrawFigure(p, c.coat, f);
}

void WalkRight(QPainter& p, const Character& c, QSizeF cell, int frame) {
    // The left-facing pose is reused after MirrorX(p, cell.width()), so both directions share
    // every coordinate and frame rule.
    MirrorX(p, cell.width());
    WalkLeft(p, c, cell, frame);
}

void RunInWheel(QPainter& p, const Character& c, QSizeF cell, int frame) {
    SideFit fit = FitSide(c, cell);
    // The body is longer for running, capped at 1.4: a fitted 1.35 would give 1.458 and is cut to
    // 1.4, while 0.9 becomes 0.972.
    fit.stretch = std::min(fit.stretch * 1.08, 1.4);
    // Stride 0 is enough because both branches below replace all four paws; ground uses the same
    // formula as SideView.
    Figure f = SideView(fit.centre, fit.r, fit.stretch, 0);
    const double r = fit.r;
    const QPointF ce = fit.centre;
    const double ground = ce.y() + 1.08 * r;
    if (frame == 1) {
        // Stretched out: front paws reaching, hind paws pushing off.
        f.frontPaws = {
            {QPointF(ce.x() - 2.0 * r * fit.stretch, ground - 0.2 * r), 0.34 * r, 0.18 * r, -20},
            {QPointF(ce.x() + 1.9 * r * fit.stretch, ground - 0.05 * r), 0.34 * r, 0.18 * r, 15}};
        f.hindPaws = {
            {QPointF(ce.x() - 1.6 * r * fit.stretch, ground - 0.35 * r), 0.3 * r, 0.17 * r, -30},
            {QPointF(ce.x() + 2.2 * r * fit.stretch, ground - 0.25 * r), 0.3 * r, 0.17 * r, 25}};
        f.head.model = HeadModel(f.head.model.Centre() + QPointF(-0.1 * r, 0.1 * r), r, -74, -8);
    } else {
        // Gathered: all four paws under the body, back arched.
        f.frontPaws = {{QPointF(ce.x() - 0.3 * r, ground), 0.34 * r, 0.18 * r},
                       {QPointF(ce.x() + 0.5 * r, ground), 0.34 * r, 0.18 * r}};
        f.hindPaws = {{QPointF(ce.x() - 0.6 * r, ground - 0.1 * r), 0.3 * r, 0.17 * r},
                      {QPointF(ce.x() + 0.9 * r, ground - 0.1 * r), 0.3 * r, 0.17 * r}};
        // In the gathered pose the second body blob rises a further 0.25r and the first grows 4%
        // taller, then the whole body lifts 0.15r.
        f.body[1].c.ry() -= 0.25 * r;
        f.body[0].ry *= 1.04;
        for (Blob& b : f.body) {
            b.c.ry() -= 0.15 * r;
        }
    }
    // This is set after both branches, so the eyes are open in either frame.
    f.head.eyes = Eyes::Open;
    DrawFigure(p, c.coat, f);
}

void WalkDown(QPainter& p, const Character& c, QSizeF cell, int frame) {
    const double w = cell.width(), h = cell.height();
    // r is capped to fit the cell: a 48 x 60 cell gives min(c.r, 16, 14.3). The head sits at the
    // bottom of the cell and the body 1.4r above it.
    const double r = std::min({c.r, w / 3.0, h / 4.2});
    const double x = w / 2;
    const QPointF headAt(x, h - 1.15 * r - 1.5);
    // The pair by the head moves half a step in opposite directions and the pair by the body a
    // full step; left-front and right-rear share a sign, so diagonal paws move together.
    const double step = (frame == 1 ? 1 : -1) * 0.28 * r;
    Figure f(Head(HeadModel(headAt, r, 0, -24)));
    // Short whiskers keep clear of the front paws just below them.
    f.head.whiskerLength = 0.8;
    const QPointF bodyAt(x, headAt.y() - 1.4 * r);
    f.body = {{bodyAt, 1.2 * r, 1.35 * r}};
    f.spine = {bodyAt + QPointF(0, -1.4 * r), bodyAt + QPointF(0, 1.0 * r)};
    // Seen from above only the tips of the paws show beside the head and the body.
    f.hindPaws = {{QPointF(x - 0.42 * r, headAt.y() + 0.98 * r + step * 0.5), 0.28 * r, 0.2 * r},
                  {QPointF(x + 0.42 * r, headAt.y() + 0.98 * r - step * 0.5), 0.28 * r, 0.2 * r},
                  {QPointF(x - 1.2 * r, bodyAt.y() - 0.55 * r - step), 0.28 * r, 0.2 * r},
                  {QPointF(x + 1.2 * r, bodyAt.y() - 0.55 * r + step), 0.28 * r, 0.2 * r}};
    DrawFigure(p, c.coat, f);
}

void WalkUp(QPainter& p, const Character& c, QSizeF cell, int frame) {
    const double w = cell.width(), h = cell.height();
    const double r = std::min({c.r, w / 3.1, h / 4.6});
    const double x = w / 2;
    // In frame 1 step is positive, which lifts the left sole by 0.33r; in other frames the right
    // sole lifts. The paws beside the body shift by step in opposite directions.
    const double step = (frame == 1 ? 1 : -1) * 0.22 * r;
    const QPointF bodyAt(x, h - 1.4 * r - 2.5);
    Figure f(Head(HeadModel(QPointF(x, bodyAt.y() - 1.5 * r), r, 180, 12)));
    f.headBehind = true;
    f.tailInFront = true;
    f.body = {{bodyAt, 1.3 * r, 1.4 * r}};
    f.spine = {bodyAt + QPointF(0, -1.4 * r), bodyAt + QPointF(0, 0.6 * r)};
    f.tail = {{bodyAt + QPointF(0, 1.05 * r), 0.2 * r, 0.17 * r}};
    // Soles of the hind feet, one lifted as it steps away.
    f.frontPaws = {{QPointF(x - 0.6 * r, h - 2.2 - std::max(0.0, step) * 1.5), 0.3 * r, 0.2 * r},
                   {QPointF(x + 0.6 * r, h - 2.2 - std::max(0.0, -step) * 1.5), 0.3 * r, 0.2 * r}};
    f.hindPaws = {{QPointF(x - 1.2 * r, bodyAt.y() - 0.9 * r + step), 0.26 * r, 0.2 * r},
                  {QPointF(x + 1.2 * r, bodyAt.y() - 0.9 * r - step), 0.26 * r, 0.2 * r}};
    DrawFigure(p, c.coat, f);
}

}  // namespace artgen
