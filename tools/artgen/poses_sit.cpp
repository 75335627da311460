// SPDX-License-Identifier: MIT
#include "poses.h"

#include "raster.h"

#include <algorithm>
#include <cmath>

namespace artgen {

// 1.75 + 0.85 * height is the head centre's height above the feet in radii, the same offset
// Sitting uses. The extra 1.5 radii allow for the head above its centre. Height 1 gives 4.1 radii,
// so this must stay in step with Sitting.
double SittingHeight(double height) {
    return 1.75 + 0.85 * height + 1.5;
}

// Every part is placed from the feet as a multiple of r, and moves linearly with the height t. At
// t 0 the head is 1.75r above the feet, and at t 1.5 it is 3.025r. Paws 0 and 1 are the feet on
// the ground at ±0.62r. Paws 2 and 3 are the raised chest paws, which callers move.
Figure Sitting(QPointF feet, double r, double height, double turn, double pitch) {
    const double t = height;
    // The turn tilts the upper parts sideways. A 28-degree turn gives sin 28° × 0.12 ≈ 0.056r: the
    // head moves the full amount, the upper body half of it, and the belly 1.5 times it.
    const double lean = std::sin(turn * M_PI / 180) * 0.12 * r;
    Figure f(Head(HeadModel(feet + QPointF(lean, -(1.75 + 0.85 * t) * r), r, turn, pitch)));
    f.body = {
        {feet + QPointF(0, -(0.85 + 0.15 * t) * r), (1.35 - 0.15 * t) * r, (0.9 + 0.15 * t) * r},
        {feet + QPointF(lean * 0.5, -(0.85 + 0.9 * t) * r), (1.15 - 0.15 * t) * r, 0.82 * r}};
    f.belly = {{feet + QPointF(lean * 1.5, -(0.85 + 0.5 * t) * r), (0.95 - 0.1 * t) * r,
                (0.72 + 0.35 * t) * r}};
    f.frontPaws = {{feet + QPointF(-0.62 * r, -0.14 * r), 0.34 * r, 0.2 * r},
                   {feet + QPointF(0.62 * r, -0.14 * r), 0.34 * r, 0.2 * r},
                   {feet + QPointF(lean - 0.3 * r, -(1.35 + 0.55 * t) * r), 0.2 * r, 0.17 * r},
                   {feet + QPointF(lean + 0.3 * r, -(1.35 + 0.55 * t) * r), 0.2 * r, 0.17 * r}};
    return f;
}

// Reuses the front pose turned 180 degrees with pitch 8, then reworks it for the back view. The
// paws are cut down to the ground pair before being copied to hindPaws, so only the feet become
// hind paws. The front list is cleared after the copy.
Figure SittingBack(QPointF feet, double r, double height, double turn) {
    Figure f = Sitting(feet, r, height, 180 + turn, 8);
    f.headBehind = true;
    f.tailInFront = true;
    f.belly.clear();
    f.frontPaws.resize(2);
    for (Blob& paw : f.frontPaws) {
        paw.ry *= 0.8;
    }
    f.hindPaws = f.frontPaws;
    f.frontPaws.clear();
    f.tail = {{feet + QPointF(0, -0.42 * r), 0.22 * r, 0.18 * r}};
    const QPointF top = f.head.model.Centre();
    f.spine = {top + QPointF(0, 0.4 * r), feet + QPointF(0, -0.75 * r)};
    return f;
}

namespace {

// The head radius that fits a sitting pose into a cell, and where its feet go.
struct SitFit {
    QPointF feet;
    double r;
};
// The radius never grows past the character's own c.r. It also shrinks to fit the cell height and
// a width of widthInRadii radii. For a 60 x 70 cell at height 1.0: 68 / 4.1 = 16.6 and 58 / 2.8 =
// 20.7, so r is 16.6 unless c.r is smaller. The feet sit 1.5 pixels above the bottom centre.
SitFit FitSitting(const Character& c, QSizeF cell, double height, double widthInRadii = 2.8) {
    const double r = std::min(
        {c.r, (cell.height() - 2) / SittingHeight(height), (cell.width() - 2) / widthInRadii});
    return {QPointF(cell.width() / 2, cell.height() - 1.5), r};
}

// A sunflower seed held in the paws.
void Seed(QPainter& p, QPointF at, double r, double angle) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    p.setPen(QPen(QColor(40, 36, 44), 0.8));
    p.setBrush(QColor(74, 70, 80));
    p.drawEllipse(QPointF(0, 0), r * 0.2, r * 0.36);
    p.setPen(QPen(QColor(236, 232, 226), 0.9));
    p.drawLine(QPointF(0, -r * 0.24), QPointF(0, r * 0.24));
    p.restore();
}

}  // namespace

// Frame 2 pitches the head further down and lowers the paws and seed by 0.12r to show chewing.
// Paints the body, then the seed, then the paws, then the whiskers. This keeps the seed over the
// face but under the paws and whiskers.
void Eat(QPainter& p, const Character& c, QSizeF cell, int frame) {
    const SitFit fit = FitSitting(c, cell, 0.1);
    const double r = fit.r;
    const double turn = c.slot == 1 ? 28 : 12;
    Figure f = Sitting(fit.feet, r, 0.1, turn, frame == 1 ? -22 : -30);
    const QPointF mouth = f.head.model.SnoutAt(0, -0.8, 0.6).at;
    const double chew = frame == 1 ? 0 : 0.12 * r;
    f.frontPaws[2] = {mouth + QPointF(-0.26 * r, 0.45 * r + chew), 0.2 * r, 0.17 * r};
    f.frontPaws[3] = {mouth + QPointF(0.26 * r, 0.45 * r + chew), 0.2 * r, 0.17 * r};
    // The head is copied before its whiskers are switched off, so DrawWhiskers can still draw them
    // last.
    Head head = f.head;
    f.head.whiskers = false;
    DrawFigure(p, c.coat, f);
    Seed(p, mouth + QPointF(0, 0.3 * r + chew), r, frame == 1 ? 10 : -10);
    DrawPaws(p, c.coat, {f.frontPaws[2], f.frontPaws[3]});
    DrawWhiskers(p, c.coat, head);
}

// Frame 2 lifts the tail by 0.15r and widens the body by 3%, while the sideways turn swings from
// -12 to 12 degrees.
void OnToilet(QPainter& p, const Character& c, QSizeF cell, int frame) {
    const SitFit fit = FitSitting(c, cell, 0.35, 3.0);
    Figure f = SittingBack(fit.feet, fit.r, 0.35, frame == 1 ? -12 : 12);
    if (frame == 2) {
        f.tail[0].c.ry() -= 0.15 * fit.r;
        f.body[0].rx *= 1.03;
    }
    DrawFigure(p, c.coat, f);
}

void LookAround(QPainter& p, const Character& c, QSizeF cell, int frame) {
    const SitFit fit = FitSitting(c, cell, 1.0);
    DrawFigure(p, c.coat, Sitting(fit.feet, fit.r, 1.0, frame == 1 ? -24 : 24, 4));
}

void WashFace(QPainter& p, const Character& c, QSizeF cell, int frame) {
    const SitFit fit = FitSitting(c, cell, 0.55, 3.0);
    const double r = fit.r;
    Figure f = Sitting(fit.feet, r, 0.55, frame == 1 ? -10 : 10, frame == 1 ? 6 : -6);
    f.head.eyes = Eyes::Happy;
    // Paws rub the cheeks, then the muzzle.
    const HeadModel& m = f.head.model;
    // Frame 1 puts the paws beside the cheeks, pushed 0.1r outward. Frame 2 moves them in and up
    // toward the muzzle.
    if (frame == 1) {
        f.frontPaws[2] = {m.At(-42, -10).at + QPointF(-0.1 * r, 0), 0.22 * r, 0.18 * r};
        f.frontPaws[3] = {m.At(42, -10).at + QPointF(0.1 * r, 0), 0.22 * r, 0.18 * r};
    } else {
        f.frontPaws[2] = {m.At(-16, -38).at, 0.22 * r, 0.18 * r};
        f.frontPaws[3] = {m.At(16, -38).at, 0.22 * r, 0.18 * r};
    }
    DrawFigure(p, c.coat, f);
}

void Stretch(QPainter& p, const Character& c, QSizeF cell, int frame) {
    if (frame == 1) {
        const SitFit fit = FitSitting(c, cell, 0.5);
        Figure f = Sitting(fit.feet, fit.r, 0.5, -30, 0);
        f.head.eyes = Eyes::Happy;
        DrawFigure(p, c.coat, f);
        return;
    }
    // A long stretch forward with a yawn: front paws reach out, rump stays up.
    const double r = std::min(c.r, cell.height() / 3.6);
    const double stretch = std::min(1.2, (cell.width() - 4) / (4.1 * r) - 0.35);
    const double left = (1.5 * stretch + 1.25) * r, right = (1.9 * stretch + 0.3) * r;
    const QPointF centre((cell.width() - left - right) / 2 + left, cell.height() - 1.3 * r - 2);
    Figure f = SideView(centre, r, stretch, 0);
    f.body[0].angle = -10;
    f.body[1].c.ry() -= 0.35 * r;
    f.head.model = HeadModel(f.head.model.Centre() + QPointF(-0.1 * r, 0.2 * r), r, -55, 28);
    f.head.eyes = Eyes::Closed;
    f.head.mouthOpen = true;
    const double ground = centre.y() + 1.15 * r;
    f.frontPaws[0] = {QPointF(f.head.model.Centre().x() - 0.9 * r, ground), 0.36 * r, 0.18 * r};
    f.hindPaws[0] = {QPointF(f.head.model.Centre().x() - 0.2 * r, ground), 0.36 * r, 0.18 * r};
    DrawFigure(p, c.coat, f);
}

void LookUp(QPainter& p, const Character& c, QSizeF cell, int frame) {
    // Cells taller than 60 get the standing-up height of 1.5, and smaller ones 0.7. The 66 x 96
    // photo cell is taller, so it stands.
    const double height = cell.height() > 60 ? 1.5 : 0.7;
    const SitFit fit = FitSitting(c, cell, height);
    Figure f = Sitting(fit.feet, fit.r, height, frame == 1 ? -12 : 14, 26);
    DrawFigure(p, c.coat, f);
}

void StandBack(QPainter& p, const Character& c, QSizeF cell, int frame) {
    const SitFit fit = FitSitting(c, cell, 1.5);
    Figure f = SittingBack(fit.feet, fit.r, 1.5, frame == 1 ? -18 : 18);
    DrawFigure(p, c.coat, f);
}

// Frame 2 calls MirrorX before anything is drawn, so the figure and the sand grains both go
// through it. Frame 1 is drawn unchanged.
void DigSand(QPainter& p, const Character& c, QSizeF cell, int frame) {
    // A sand bath: rolling on its back, paws in the air, first to one side then the other.
    const double w = cell.width(), h = cell.height();
    const double r = std::min(c.r, (w - 4) / 3.8);
    if (frame == 2) {
        MirrorX(p, w);
    }
    const QPointF centre(w / 2 + 0.45 * r, h - 1.0 * r - 5);
    Figure f(Head(HeadModel(centre + QPointF(-1.2 * r, -0.15 * r), r, -35, 28)));
    f.head.eyes = Eyes::Happy;
    f.body = {{centre, 1.35 * r, 0.95 * r, -12}};
    f.belly = {{centre + QPointF(-0.1 * r, -0.55 * r), 1.1 * r, 0.55 * r, -12}};
    f.tail = {{centre + QPointF(1.35 * r, 0.2 * r), 0.22 * r, 0.17 * r}};
    f.frontPaws = {{centre + QPointF(-0.45 * r, -1.05 * r), 0.22 * r, 0.18 * r},
                   {centre + QPointF(-0.05 * r, -1.15 * r), 0.22 * r, 0.18 * r},
                   {centre + QPointF(0.55 * r, -1.05 * r), 0.3 * r, 0.19 * r, -30},
                   {centre + QPointF(0.95 * r, -0.85 * r), 0.3 * r, 0.19 * r, -40}};
    DrawFigure(p, c.coat, f);
    // A fixed seed per frame gives the same 16 grains on every run. They fall on an arc 1.45 to
    // 1.75r out, at angles kept 0.1 rad off the horizontal. The arc is squashed to 0.8 in height
    // and shifted down 0.6r.
    Rng rng(frame == 1 ? 31u : 57u);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(204, 180, 132));
    for (int i = 0; i < 16; ++i) {
        const double a = rng.Range(0.1, M_PI - 0.1);
        const double d = rng.Range(1.45, 1.75) * r;
        const QPointF at = centre + QPointF(std::cos(a) * d, -std::sin(a) * d * 0.8 + 0.6 * r);
        p.drawEllipse(at, 1.1, 1.1);
    }
}

// The radius fits 2.75 radii of height and 3.3 of width. Frame 2 dips the head by 0.15r and moves
// the paws in opposite directions. Frame 3 turns the head to -40 degrees.
void Groom(QPainter& p, const Character& c, QSizeF cell, int frame) {
    const double r = std::min({c.r, (cell.height() - 3) / 2.75, (cell.width() - 2) / 3.3});
    const QPointF centre(cell.width() / 2 + 0.35 * r, cell.height() - 1.25 * r - 2);
    // Curled into a ball, head bent to the paws; the head dips lower on the second frame.
    const double dip = frame == 2 ? 0.15 * r : 0;
    const double turn = frame == 3 ? -40 : -22;
    Figure f(Head(HeadModel(centre + QPointF(-0.78 * r, 0.08 * r + dip), r, turn, -24 - dip)));
    f.mergeHead = true;
    f.body = {{centre, 1.35 * r, 1.2 * r}};
    f.spine = {centre + QPointF(-0.3 * r, -1.2 * r), centre + QPointF(1.0 * r, -0.8 * r)};
    f.head.eyes = Eyes::Happy;
    f.tail = {{centre + QPointF(1.3 * r, 0.55 * r), 0.2 * r, 0.16 * r}};
    f.hindPaws = {{centre + QPointF(0.55 * r, 1.18 * r), 0.34 * r, 0.19 * r}};
    const QPointF mouth = f.head.model.SnoutAt(0, -0.9, 0.5).at;
    const double lick = frame == 2 ? 0.12 * r : 0;
    f.frontPaws = {{mouth + QPointF(-0.2 * r, 0.18 * r + lick), 0.21 * r, 0.17 * r},
                   {mouth + QPointF(0.22 * r, 0.22 * r - lick), 0.21 * r, 0.17 * r}};
    DrawFigure(p, c.coat, f);
}

}  // namespace artgen
