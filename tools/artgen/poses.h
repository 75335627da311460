// SPDX-License-Identifier: MIT
#pragma once

#include "hamster.h"

#include <QPainter>
#include <QSizeF>

namespace artgen {

// One of the two hamsters: its colours, its slot and the head radius of its usual poses.
struct Character {
    Coat coat;
    int slot;
    double r;
};
Character Hamster(int slot);

// Draws frame `frame` (1-based) of a pose into a transparent cell of the given size.
using PoseFn = void (*)(QPainter& p, const Character& c, QSizeF cell, int frame);

// Shared body plans, in cell coordinates.
// Side view facing left; stride -1..1 moves the near legs forward (+) or back (-).
Figure SideView(QPointF bodyCentre, double r, double stretch, double stride);
// Sitting on its haunches facing the viewer; height 0 crouches, 1 sits up, 1.5 stands up.
Figure Sitting(QPointF feet, double r, double height, double turn, double pitch);
// The same seen from behind.
Figure SittingBack(QPointF feet, double r, double height, double turn);
// Total height of Sitting above its feet, in head radii.
double SittingHeight(double height);
void MirrorX(QPainter& p, double width);

void WalkDown(QPainter& p, const Character& c, QSizeF cell, int frame);
void WalkUp(QPainter& p, const Character& c, QSizeF cell, int frame);
void WalkLeft(QPainter& p, const Character& c, QSizeF cell, int frame);
void WalkRight(QPainter& p, const Character& c, QSizeF cell, int frame);
void RunInWheel(QPainter& p, const Character& c, QSizeF cell, int frame);

void Eat(QPainter& p, const Character& c, QSizeF cell, int frame);
void OnToilet(QPainter& p, const Character& c, QSizeF cell, int frame);
void LookAround(QPainter& p, const Character& c, QSizeF cell, int frame);
void WashFace(QPainter& p, const Character& c, QSizeF cell, int frame);
void Stretch(QPainter& p, const Character& c, QSizeF cell, int frame);
void LookUp(QPainter& p, const Character& c, QSizeF cell, int frame);
void StandBack(QPainter& p, const Character& c, QSizeF cell, int frame);
void DigSand(QPainter& p, const Character& c, QSizeF cell, int frame);
void Groom(QPainter& p, const Character& c, QSizeF cell, int frame);

void Burrow(QPainter& p, const Character& c, QSizeF cell, int frame);
void BarrelPlay(QPainter& p, const Character& c, QSizeF cell, int frame);
void ComeOut(QPainter& p, const Character& c, QSizeF cell, int frame);
void HangByTeeth(QPainter& p, const Character& c, QSizeF cell, int frame);
void FallAndLand(QPainter& p, const Character& c, QSizeF cell, int frame);

}  // namespace artgen
