// SPDX-License-Identifier: MIT
#include "hamster.h"

#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {

// The ellipse is built at the origin and then mapped. With translate called before rotate,
// QTransform turns each point about the origin first and then moves it, so the blob turns about
// its own centre `c`. Because screen y points down, a positive angle turns it clockwise.
QPainterPath BlobPath(const Blob& blob) {
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), blob.rx, blob.ry);
    QTransform t;
    t.translate(blob.c.x(), blob.c.y());
    t.rotate(blob.angle);
    return t.map(path);
}

// Stroke width grows with head size but is held between 1 and 1.5. For example, radius 8 gives
// 0.8, raised to 1.0; radius 12 gives 1.2; radius 20 gives 2.0, cut to 1.5. DrawHead and
// DrawFigure both call this, so head and body lines match.
double OutlineWidth(double headRadius) {
    return std::clamp(headRadius / 10.0, 1.0, 1.5);
}

void DrawFur(QPainter& p, const Coat& coat, const QPainterPath& shape) {
    // The gradient centre sits 38% across and 32% down the shape's bounds, which puts the light
    // fur up and to the left. Its radius is 0.78 of the longer side. For example, bounds (0, 0,
    // 20, 10) give centre (7.6, 3.2) and radius 15.6.
    const QRectF r = shape.boundingRect();
    QRadialGradient g(r.left() + r.width() * 0.38, r.top() + r.height() * 0.32,
                      std::max(r.width(), r.height()) * 0.78);
    g.setColorAt(0.0, coat.furLight);
    g.setColorAt(0.55, coat.fur);
    g.setColorAt(1.0, coat.furDark);
    p.fillPath(shape, g);
}

namespace {

void Stroke(QPainter& p, const QPainterPath& shape, const QColor& colour, double width) {
    // Round caps and joins keep the open strokes (smile, arcs) and sharp path corners from ending
    // square.
    p.strokePath(shape, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Centres a feature of a given pixel diameter so that it covers whole pixels evenly.
double Snap(double v, double diameter) {
    // The diameter is rounded first, so 2.4 counts as even. With an odd diameter the centre goes
    // to a pixel's middle: diameter 3 and v 10.7 give 10.5, and the disc covers pixels 9 to 11.
    // With an even diameter it goes to a pixel corner: diameter 4 gives 11, covering 9 to 12.
    const bool odd = static_cast<int>(std::lround(diameter)) % 2 == 1;
    return odd ? std::floor(v) + 0.5 : std::round(v);
}

QPainterPath SkullPath(const HeadModel& m) {
    // The head outline is the silhouette ellipse, with the snout disc united in only while the
    // snout faces the viewer. DrawHead fills and strokes this path, DrawWhiskers cuts it out of
    // their clip, and DrawFigure unites it with the body for a merged outline.
    QPainterPath skull;
    skull.addEllipse(m.Silhouette());
    if (m.SnoutShows()) {
        QPainterPath snout;
        snout.addEllipse(m.SnoutCentre(), m.SnoutRadius(), m.SnoutRadius());
        skull = skull.united(snout);
    }
    return skull;
}

void DrawEars(QPainter& p, const Coat& coat, const Head& head, double outline) {
    const HeadModel& m = head.model;
    // Ear radius is 0.36 of the head radius, times earScale.
    const double re = m.Radius() * 0.36 * head.earScale;
    for (int side : {-1, 1}) {
        const HeadModel::Spot anchor = m.At(side * 50, 50);
        // The ear is pushed outwards along the screen direction from head centre to anchor. If the
        // anchor lands on the centre (length 0), straight up is used so the division is never by
        // zero.
        QPointF out = anchor.at - m.Centre();
        const double len = std::hypot(out.x(), out.y());
        out = len > 0 ? out / len : QPointF(0, -1);
        const QPointF c = anchor.at + out * re * 0.3;
        QPainterPath ear;
        ear.addEllipse(c, re, re * 1.02);
        // Ears are painted before the skull in DrawHead, so the skull's fill covers their bases.
        p.fillPath(ear, coat.earOuter);
        Stroke(p, ear, coat.outline, outline);
        const HeadModel::Spot face = m.At(side * 32, 28);
        // The inner ear shows only where the face point at longitude 32 faces the viewer by more
        // than 0.12. It is squeezed across by its facing: 1 gives a full circle, 0.2 gives 0.48 of
        // the width. The circle is turned to the surface normal, converted from radians to
        // degrees, and nudged slightly back towards the head.
        if (face.facing > 0.12) {
            const double squeeze = 0.35 + 0.65 * face.facing;
            p.save();
            p.translate(c - out * re * 0.12);
            p.rotate(face.normalAngle * 180 / std::numbers::pi);
            p.scale(squeeze, 1.0);
            p.setPen(Qt::NoPen);
            p.setBrush(coat.earInner);
            p.drawEllipse(QPointF(0, 0), re * 0.62, re * 0.62);
            p.restore();
        }
    }
}

// Snapped to whole pixels so that a small eye stays round, with its highlight up to the left.
void DrawEye(QPainter& p, const Coat& coat, QPointF at, double rx, double ry) {
    // Each axis is snapped with its own diameter, so a 3 x 4 eye is centred on a pixel middle
    // across and on a pixel corner down.
    const QPointF c(Snap(at.x(), 2 * rx), Snap(at.y(), 2 * ry));
    p.setPen(Qt::NoPen);
    p.setBrush(coat.eye);
    p.drawEllipse(c, rx, ry);
    // The highlight keeps a radius of at least 0.75 so it never vanishes. A second, smaller glint
    // at the lower right appears only on eyes at least 3.2 tall.
    const double hr = std::max(0.75, ry * 0.36);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(Snap(c.x() - rx * 0.32, 2 * hr), Snap(c.y() - ry * 0.34, 2 * hr)), hr,
                  hr);
    if (ry >= 3.2) {
        p.drawEllipse(c + QPointF(rx * 0.36, ry * 0.42), ry * 0.14, ry * 0.14);
    }
}

void DrawClosedEye(QPainter& p, const Coat& coat, QPointF at, double r, bool happy) {
    QPainterPath arc;
    // The control point sits 0.7 r above the line for a happy eye, so the arc bows upwards. For a
    // plain closed eye it sits below, so the arc sags. The stroke width never drops under 1.
    const double lift = happy ? -r * 0.7 : r * 0.7;
    arc.moveTo(at.x() - r, at.y());
    arc.quadTo(at.x(), at.y() + lift, at.x() + r, at.y());
    Stroke(p, arc, coat.eye, std::max(1.0, r * 0.45));
}

void DrawFace(QPainter& p, const Coat& coat, const Head& head) {
    const HeadModel& m = head.model;
    const double r = m.Radius();
    p.setPen(Qt::NoPen);
    for (int side : {-1, 1}) {
        // The cheeks are drawn first so the eyes lie over them. Each is skipped unless it faces
        // the viewer by more than 0.2, and it narrows as it turns away.
        const HeadModel::Spot cheek = m.At(side * 52, -20);
        if (cheek.facing > 0.2) {
            p.setBrush(coat.blush);
            p.drawEllipse(cheek.at, r * 0.17 * (0.4 + 0.6 * cheek.facing), r * 0.11);
        }
    }
    // Eyes are at least 1.2 wide whatever the head size. An eye at or past the rim (facing 0.05 or
    // less) is skipped. Otherwise its width shrinks with facing: facing 0.5 gives 0.75 of the full
    // radius. Its height stays 1.12 times the radius.
    const double er = std::max(1.2, r * 0.23 * head.eyeScale);
    for (int side : {-1, 1}) {
        const HeadModel::Spot eye = m.At(side * 34, 6);
        if (eye.facing <= 0.05) {
            continue;
        }
        const double rx = er * (0.5 + 0.5 * eye.facing);
        if (head.eyes == Eyes::Open) {
            DrawEye(p, coat, eye.at, rx, er * 1.12);
        } else {
            DrawClosedEye(p, coat, eye.at, rx, head.eyes == Eyes::Happy);
        }
    }
    const HeadModel::Spot nose = m.SnoutAt(0, 0.3, 1);
    // The nose keeps drawing until its snout direction turns a little away (facing -0.2). Its
    // width, at least 1.6, shrinks with facing. Each axis is snapped with its own size.
    if (nose.facing > -0.2) {
        const double nw = std::max(1.6, r * 0.24 * (0.6 + 0.4 * std::max(0.0, nose.facing)));
        const double nh = std::max(1.2, r * 0.15);
        const QPointF at(Snap(nose.at.x(), nw), Snap(nose.at.y(), nh));
        p.setPen(Qt::NoPen);
        p.setBrush(coat.nose);
        p.drawEllipse(at, nw / 2, nh / 2);
    }
    const HeadModel::Spot mouth = m.SnoutAt(0, -0.4, 1);
    // An open mouth needs the snout point to face the viewer by more than 0.2. Otherwise a smile
    // is drawn only when facing exceeds 0.5 and the head radius is at least 7, so small or turned
    // heads get no mouth. The smile is two quadratic curves meeting at the mouth point, with their
    // ends 2w out and raised 0.4w.
    if (head.mouthOpen && mouth.facing > 0.2) {
        p.setPen(QPen(coat.outline, 0.8));
        p.setBrush(QColor(214, 92, 112));
        p.drawEllipse(mouth.at + QPointF(0, r * 0.1), r * 0.13 * (0.4 + 0.6 * mouth.facing),
                      r * 0.17);
    } else if (mouth.facing > 0.5 && r >= 7) {
        const double w = r * 0.12 * mouth.facing;
        QPainterPath smile;
        const QPointF c = mouth.at;
        smile.moveTo(c + QPointF(-2 * w, -w * 0.4));
        smile.quadTo(c + QPointF(-w, w * 1.2), c);
        smile.quadTo(c + QPointF(w, w * 1.2), c + QPointF(2 * w, -w * 0.4));
        Stroke(p, smile, coat.outline, 0.9);
    }
}

}  // namespace

void DrawHead(QPainter& p, const Coat& coat, const Head& head) {
    const HeadModel& m = head.model;
    // The layering is ears, then skull fur, then muzzle, then outline, then face, then whiskers.
    // Each layer covers the edges of the ones before it.
    const double outline = OutlineWidth(m.Radius());
    DrawEars(p, coat, head, outline);
    const QPainterPath skull = SkullPath(m);
    QPainterPath snout;
    // This snout disc is kept apart from the skull, so the muzzle colour can cover it. When the
    // snout is hidden the path stays empty and the muzzle is the cap alone.
    if (m.SnoutShows()) {
        snout.addEllipse(m.SnoutCentre(), m.SnoutRadius(), m.SnoutRadius());
    }
    DrawFur(p, coat, skull);
    // The belly-coloured muzzle is a fur patch round longitude 0, latitude -48, angular radius 56.
    // It is clipped to the skull so it cannot spill past the head outline.
    if (coat.whiteMuzzle) {
        p.save();
        p.setClipPath(skull);
        QPainterPath muzzle;
        muzzle.addPolygon(m.Cap(0, -48, 56));
        p.fillPath(muzzle.united(snout), coat.belly);
        p.restore();
    }
    // A soft outline is a thinner line in the dark fur colour, so a head merged into its body
    // shows no ink line there.
    if (head.softOutline) {
        Stroke(p, skull, coat.furDark, outline * 0.7);
    } else {
        Stroke(p, skull, coat.outline, outline);
    }
    DrawFace(p, coat, head);
    if (head.whiskers) {
        DrawWhiskers(p, coat, head);
    }
}

void DrawWhiskers(QPainter& p, const Coat& coat, const Head& head) {
    const HeadModel& m = head.model;
    const double r = m.Radius();
    // Turn is converted to radians for the whisker direction.
    const double t = m.Turn() * std::numbers::pi / 180;
    p.save();
    // Whiskers start at the outline of the face rather than crossing it.
    QPainterPath outside;
    // The clip is a rectangle three radii larger than the head on every side, minus the head
    // shape. Whiskers therefore show only outside the face.
    outside.addRect(m.Silhouette().adjusted(-3 * r, -3 * r, 3 * r, 3 * r));
    p.setClipPath(outside.subtracted(SkullPath(m)));
    // With antialiasing off and a zero-width (cosmetic) pen, each whisker is a one-pixel line.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(coat.whisker, 0));
    for (int side : {-1, 1}) {
        // A root that faces away by more than 0.3 is skipped.
        const HeadModel::Spot root = m.SnoutAt(side * 0.8, -0.05, 0.6);
        if (root.facing < -0.3) {
            continue;
        }
        // The whiskers fan sideways and a little forwards, then turn with the head.
        const double dx = side * std::cos(t) + 0.3 * std::sin(t);
        // The horizontal reach shrinks as the side turns away, but never below 0.55 of full. At
        // turn 0, side 1 gives dx 1 and the full reach of 1.25 r. At turn 90, both sides get dx
        // 0.3, which is raised to 0.55, and both fans point right.
        const double reach = r * 1.25 * head.whiskerLength * std::clamp(std::abs(dx), 0.55, 1.0);
        const double dir = dx < 0 ? -1 : 1;
        // Each whisker has its own root, two pixels or more from the next, so that no pocket of
        // background is shut in between two of them.
        const double gap = std::max(2.0, r * 0.12);
        for (int k : {-1, 0, 1}) {
            const QPointF start = root.at + QPointF(0, k * gap);
            // The upper whisker (k -1) rises by 0.24 of its reach, the middle one is level, and
            // the lower one drops by 0.12.
            const QPointF end = start + QPointF(dir * reach, (k < 0 ? 0.24 : 0.12) * k * reach);
            // Both ends are floored and moved by 0.5 so that, with antialiasing off, the lines
            // start and end on pixel centres.
            p.drawLine(QPointF(std::floor(start.x()) + 0.5, std::floor(start.y()) + 0.5),
                       QPointF(std::floor(end.x()) + 0.5, std::floor(end.y()) + 0.5));
        }
    }
    // Restoring here turns antialiasing back on and removes the whisker clip before any later
    // drawing.
    p.restore();
}

void DrawPaws(QPainter& p, const Coat& coat, const std::vector<Blob>& paws) {
    for (const Blob& paw : paws) {
        // Each paw is filled and outlined on its own, so touching paws keep a line between them.
        const QPainterPath path = BlobPath(paw);
        p.fillPath(path, coat.paw);
        Stroke(p, path, coat.pawLine, 0.9);
    }
}

void DrawFigure(QPainter& p, const Coat& coat, const Figure& figure) {
    const double outline = OutlineWidth(figure.head.model.Radius());
    DrawPaws(p, coat, figure.hindPaws);
    // The tail is drawn either before the body or after it, depending on tailInFront.
    const auto drawTail = [&] {
        for (const Blob& tail : figure.tail) {
            const QPainterPath path = BlobPath(tail);
            p.fillPath(path, coat.furLight);
            Stroke(p, path, coat.outline, outline);
        }
    };
    if (!figure.tailInFront) {
        drawTail();
    }
    // A copy of the head is used. Its whiskers are turned off because they are drawn last from
    // figure.head, over paws and body. Its outline goes soft when the head merges, so only the
    // joint outline below stays inked.
    Head head = figure.head;
    head.whiskers = false;
    head.softOutline = figure.mergeHead;
    if (figure.headBehind) {
        DrawHead(p, coat, head);
    }
    QPainterPath body;
    // All body blobs are united so fur and outline treat them as one shape.
    for (const Blob& b : figure.body) {
        body = body.united(BlobPath(b));
    }
    DrawFur(p, coat, body);
    // Belly blobs are clipped to the body so they never extend past its outline.
    if (!figure.belly.empty()) {
        p.save();
        p.setClipPath(body);
        for (const Blob& b : figure.belly) {
            p.fillPath(BlobPath(b), coat.belly);
        }
        p.restore();
    }
    // The stripe needs at least two spine points. It is a half-transparent (alpha 120), slightly
    // darker line, 0.28 of the head radius wide, clipped to the body.
    if (coat.backStripe && figure.spine.size() > 1) {
        p.save();
        p.setClipPath(body);
        QPainterPath spine(figure.spine.front());
        for (std::size_t i = 1; i < figure.spine.size(); ++i) {
            spine.lineTo(figure.spine[i]);
        }
        const double width = figure.head.model.Radius() * 0.28;
        QColor stripe = coat.furDark.darker(115);
        stripe.setAlpha(120);
        p.strokePath(spine, QPen(stripe, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.restore();
    }
    if (!figure.mergeHead) {
        Stroke(p, body, coat.outline, outline);
    }
    if (figure.tailInFront) {
        drawTail();
    }
    if (!figure.headBehind) {
        DrawHead(p, coat, head);
    }
    // A merged figure gets its single ink outline only now, round body and skull together, after
    // both are filled.
    if (figure.mergeHead) {
        Stroke(p, body.united(SkullPath(head.model)), coat.outline, outline);
    }
    DrawPaws(p, coat, figure.frontPaws);
    if (figure.head.whiskers) {
        DrawWhiskers(p, coat, figure.head);
    }
}

}  // namespace artgen
