// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include <cstdint>

namespace artgen {

inline const QColor kBeddingBase(246, 234, 206);

// Pale wood shavings over an area: a base colour and a seeded scatter of curled strips.
void PaintBedding(QPainter& p, const QPainterPath& area, std::uint32_t seed, double density = 1.0);

// A loose heap of shavings, outlined so it reads against the floor.
void PaintBeddingHeap(QPainter& p, const QPainterPath& heap, std::uint32_t seed);

}  // namespace artgen
