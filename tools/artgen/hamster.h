// SPDX-License-Identifier: MIT
#pragma once

#include "head_model.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace artgen {

// The colours of one character.
struct Coat {
    QColor fur, furLight, furDark;
    QColor belly;
    QColor outline;
    QColor earOuter, earInner;
    QColor nose, paw, pawLine;
    QColor eye;
    QColor whisker;
    QColor blush;
    bool whiteMuzzle;  // the lower face is belly-coloured
    bool backStripe;   // a darker line along the spine
};
Coat GreyCoat();
Coat WhiteCoat();

struct Blob {
    QPointF c;
    double rx, ry;
    double angle = 0;  // degrees, clockwise on screen
};
QPainterPath BlobPath(const Blob& blob);

enum class Eyes { Open, Closed, Happy };

struct Head {
    explicit Head(const HeadModel& m) : model(m) {}
    HeadModel model;
    Eyes eyes = Eyes::Open;
    bool mouthOpen = false;
    bool whiskers = true;
    double earScale = 1.0;
    double eyeScale = 1.0;
    double whiskerLength = 1.0;
    bool softOutline = false;  // where the head grows out of the body, a fur line, not ink
};

struct Figure {
    explicit Figure(const Head& h) : head(h) {}
    std::vector<Blob> body;   // united into one furry shape
    std::vector<Blob> belly;  // drawn inside the body
    std::vector<Blob> hindPaws, frontPaws;
    std::vector<Blob> tail;
    Head head;
    bool headBehind = false;     // seen from behind: the body hides the lower head
    bool tailInFront = false;    // seen from behind the tail lies on the rump
    bool mergeHead = false;      // one outline round head and body together
    std::vector<QPointF> spine;  // the darker back stripe, where the coat has one
};

// Anti-aliased everywhere except the whiskers, which cross the outline as single pixels.
void DrawFigure(QPainter& p, const Coat& coat, const Figure& figure);
void DrawHead(QPainter& p, const Coat& coat, const Head& head);
void DrawWhiskers(QPainter& p, const Coat& coat, const Head& head);
void DrawFur(QPainter& p, const Coat& coat, const QPainterPath& shape);
void DrawPaws(QPainter& p, const Coat& coat, const std::vector<Blob>& paws);
double OutlineWidth(double headRadius);

}  // namespace artgen
