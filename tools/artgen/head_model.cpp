// SPDX-License-Identifier: MIT
#include "head_model.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace artgen {

namespace {
// Degrees-to-radians factor, used for every angle the model takes.
constexpr double kDeg = std::numbers::pi / 180.0;
}

// The three semi-axes make the head ellipsoid. The turn and pitch sines and cosines are computed
// once here for every later rotation.
HeadModel::HeadModel(QPointF centre, double radius, double turn, double pitch)
    : centre_(centre),
      radius_(radius),
      turn_(turn),
      // Wider than tall, with a little snout that shows in the side view.
      ax_(radius * 1.08),
      ay_(radius * 0.94),
      az_(radius * 0.97),
      cosT_(std::cos(turn * kDeg)),
      sinT_(std::sin(turn * kDeg)),
      cosP_(std::cos(pitch * kDeg)),
      sinP_(std::sin(pitch * kDeg)) {}

HeadModel::Vec HeadModel::Rotate(Vec v) const {
    // The model first turns about the vertical axis, then pitches about the horizontal one. Model
    // y is up and z points at the viewer. At turn 90 the nose direction (0, 0, 1) becomes (1, 0,
    // 0): on the viewer's right, on the rim.
    const double x = v.x * cosT_ + v.z * sinT_;
    const double z = -v.x * sinT_ + v.z * cosT_;
    return {x, v.y * cosP_ + z * sinP_, -v.y * sinP_ + z * cosP_};
}

HeadModel::Spot HeadModel::At(double lon, double lat, double lift) const {
    const double cl = std::cos(lat * kDeg);
    // Longitude 0, latitude 0 gives (0, 0, 1), the nose.
    const Vec unit{std::sin(lon * kDeg) * cl, std::sin(lat * kDeg), std::cos(lon * kDeg) * cl};
    // The surface point is the unit direction scaled by the semi-axes and by lift. Facing is taken
    // from the rotated unit direction, so 1 means pointing straight at the viewer.
    const Vec surface = Rotate({unit.x * ax_ * lift, unit.y * ay_ * lift, unit.z * az_ * lift});
    const Vec normal = Rotate(unit);
    // Model y is up and screen y is down, so y is negated both for the point and for the angle
    // given by atan2.
    return {centre_ + QPointF(surface.x, -surface.y), normal.z, std::atan2(-normal.y, normal.x)};
}

QPointF HeadModel::SnoutCentre() const {
    // The snout ball sits 0.24 radius below the centre and 0.74 of the depth forwards, then turns
    // with the head.
    const Vec c = Rotate({0, -0.24 * radius_, 0.74 * az_});
    return centre_ + QPointF(c.x, -c.y);
}

bool HeadModel::SnoutShows() const {
    // The snout counts as shown only while its direction ends strictly in front of the centre
    // plane. At zero pitch that means turns under 90 degrees: turn 60 gives z 0.33.
    return Rotate({0, -0.24, 0.66}).z > 0;
}

HeadModel::Spot HeadModel::SnoutAt(double x, double y, double z) const {
    // The direction need not be of unit length; it is normalised here before being placed on the
    // snout ball.
    const double len = std::sqrt(x * x + y * y + z * z);
    const Vec n = Rotate({x / len, y / len, z / len});
    const QPointF at = SnoutCentre() + QPointF(n.x, -n.y) * SnoutRadius();
    return {at, n.z, std::atan2(-n.y, n.x)};
}

QRectF HeadModel::Silhouette() const {
    // These are the half-extents of the turned and pitched ellipsoid's outline. At turn 0 and
    // pitch 0 the box is 1.08 r wide and 0.94 r tall either side of the centre. At turn 90 the
    // half-width becomes 0.97 r.
    const double w = std::sqrt(ax_ * ax_ * cosT_ * cosT_ + az_ * az_ * sinT_ * sinT_);
    const double depth = std::sqrt(ax_ * ax_ * sinT_ * sinT_ + az_ * az_ * cosT_ * cosT_);
    const double h = std::sqrt(ay_ * ay_ * cosP_ * cosP_ + depth * depth * sinP_ * sinP_);
    return {centre_.x() - w, centre_.y() - h, 2 * w, 2 * h};
}

HeadModel::Vec HeadModel::Unrotate(Vec v) const {
    // This is the inverse of Rotate: it undoes the pitch first, then the turn.
    const double y = v.y * cosP_ - v.z * sinP_;
    const double z = v.y * sinP_ + v.z * cosP_;
    return {v.x * cosT_ - z * sinT_, y, v.x * sinT_ + z * cosT_};
}

QPointF HeadModel::Project(Vec unit) const {
    // A unit-sphere direction is mapped onto the ellipsoid's surface and then onto the screen.
    const Vec s = Rotate({unit.x * ax_, unit.y * ay_, unit.z * az_});
    return centre_ + QPointF(s.x, -s.y);
}

namespace {

struct V3 {
    double x, y, z;
};
double Dot(V3 a, V3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
V3 Cross(V3 a, V3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
V3 Unit(V3 a) {
    const double l = std::sqrt(Dot(a, a));
    return {a.x / l, a.y / l, a.z / l};
}
V3 Mix(V3 a, double ka, V3 b, double kb, V3 c, double kc) {
    return {a.x * ka + b.x * kb + c.x * kc, a.y * ka + b.y * kb + c.y * kc,
            a.z * ka + b.z * kb + c.z * kc};
}
// Two unit vectors perpendicular to n and to each other.
std::pair<V3, V3> Basis(V3 n) {
    // The helper axis is switched when n is nearly vertical, so the cross product never comes near
    // zero length.
    const V3 helper = std::abs(n.y) < 0.9 ? V3{0, 1, 0} : V3{1, 0, 0};
    const V3 e1 = Unit(Cross(helper, n));
    return {e1, Cross(n, e1)};
}
// Walks from angle a0 to a1 the way that passes through `middleOk`.
template <typename Ok>
double Sweep(double a0, double a1, Ok middleOk) {
    // std::remainder gives the shorter signed span, within plus or minus pi. If the midpoint fails
    // the test, the span goes the long way instead. For example, from 0 to pi/2, with a failing
    // midpoint, the span becomes -3pi/2.
    double span = std::remainder(a1 - a0, 2 * std::numbers::pi);
    if (!middleOk(a0 + span / 2)) {
        span += span > 0 ? -2 * std::numbers::pi : 2 * std::numbers::pi;
    }
    return span;
}

}  // namespace

QPolygonF HeadModel::Cap(double lon, double lat, double radius) const {
    // On the unit sphere the patch is a circle and the visible half is bounded by a great
    // circle (the outline); the patch as seen is bounded by parts of both.
    const double c0 = std::cos(lat * kDeg);
    const V3 axis{std::sin(lon * kDeg) * c0, std::sin(lat * kDeg), std::cos(lon * kDeg) * c0};
    // Scaling the view direction by the inverse semi-axes turns the ellipsoid's visible half into
    // a hemisphere of the unit sphere. Every d with Dot(d, h) > 0 shows, and Dot = 0 is the
    // outline.
    const Vec back = Unrotate({0, 0, 1});
    const V3 h = Unit({back.x / ax_, back.y / ay_, back.z / az_});
    const auto [u, w] = Basis(axis);
    const double cr = std::cos(radius * kDeg), sr = std::sin(radius * kDeg);
    const auto rim = [&](double a) {
        return Mix(axis, cr, u, std::cos(a) * sr, w, std::sin(a) * sr);
    };
    const auto show = [&](V3 d) { return QPointF(Project({d.x, d.y, d.z})); };
    constexpr int kSteps = 64;
    QPolygonF polygon;
    // Along the patch rim, Dot(rim(a), h) = C + M cos(a - phase). The rim crosses the outline only
    // when M exceeds |C|.
    const double A = sr * Dot(u, h), B = sr * Dot(w, h), C = cr * Dot(axis, h);
    const double M = std::hypot(A, B);
    if (M <= std::abs(C)) {
        // The patch's edge never crosses the outline: all of it shows, or none of it, or it
        // covers everything we see.
        if (C > 0) {
            for (int i = 0; i < kSteps; ++i) {
                polygon << show(rim(2 * std::numbers::pi * i / kSteps));
            }
        } else if (Dot(axis, h) > cr) {
            const auto [e1, e2] = Basis(h);
            for (int i = 0; i < kSteps; ++i) {
                const double a = 2 * std::numbers::pi * i / kSteps;
                polygon << show(Mix(e1, std::cos(a), e2, std::sin(a), h, 0));
            }
        }
        return polygon;
    }
    // These are the two rim angles where the patch edge meets the outline: phase plus or minus
    // acos(-C/M).
    const double phase = std::atan2(B, A), spread = std::acos(-C / M);
    const double a0 = phase - spread, a1 = phase + spread;
    const double edgeSpan = Sweep(a0, a1, [&](double a) { return Dot(rim(a), h) > 0; });
    // The visible part of the patch edge is sampled with 65 points, ends included.
    for (int i = 0; i <= kSteps; ++i) {
        polygon << show(rim(a0 + edgeSpan * i / kSteps));
    }
    const auto [e1, e2] = Basis(h);
    const auto around = [&](double a) { return Mix(e1, std::cos(a), e2, std::sin(a), h, 0); };
    const auto angleOf = [&](V3 d) { return std::atan2(Dot(d, e2), Dot(d, e1)); };
    // From where the edge arc ends, the path follows the outline back to where it began, going the
    // way that stays inside the patch. The ends are left out because the rim arc already placed
    // them.
    const double b0 = angleOf(rim(a1)), b1 = angleOf(rim(a0));
    const double outlineSpan = Sweep(b0, b1, [&](double a) { return Dot(around(a), axis) > cr; });
    for (int i = 1; i < kSteps; ++i) {
        polygon << show(around(b0 + outlineSpan * i / kSteps));
    }
    return polygon;
}

}  // namespace artgen
