// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QRectF>

namespace artgen {

// A hamster head as an ellipsoid that turns and nods, so one set of feature positions serves
// the front, three-quarter, side and back views. Longitude 0 is the nose, positive towards the
// viewer's right in the front view; latitude is positive upwards. Angles are in degrees.
class HeadModel {
  public:
    HeadModel(QPointF centre, double radius, double turn, double pitch = 0);

    struct Spot {
        QPointF at;
        double facing;       // 1 looks straight at the viewer, 0 on the rim, < 0 hidden
        double normalAngle;  // screen direction of the surface normal, radians
    };
    // lift > 1 places the point outside the surface (ear tips, whisker ends).
    Spot At(double lon, double lat, double lift = 1.0) const;
    // The outline of a round patch of fur (centre and angular radius), as seen; empty when the
    // patch lies wholly on the far side.
    QPolygonF Cap(double lon, double lat, double radius) const;
    QRectF Silhouette() const;
    // The muzzle: a small ball at the front of the skull that turns with it, so the side view
    // gets a snout. A point on it is given by a direction (x right, y up, z forwards).
    QPointF SnoutCentre() const;
    double SnoutRadius() const { return radius_ * 0.46; }
    bool SnoutShows() const;
    Spot SnoutAt(double x, double y, double z) const;
    QPointF Centre() const { return centre_; }
    double Radius() const { return radius_; }
    double Turn() const { return turn_; }

  private:
    struct Vec {
        double x, y, z;
    };
    Vec Rotate(Vec v) const;
    Vec Unrotate(Vec v) const;
    QPointF Project(Vec unit) const;

    QPointF centre_;
    double radius_;
    double turn_;
    double ax_, ay_, az_;
    double cosT_, sinT_, cosP_, sinP_;
};

}  // namespace artgen
