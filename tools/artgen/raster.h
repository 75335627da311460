// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <random>
#include <vector>

namespace artgen {

inline const QColor kKeyGreen(0, 255, 0);

// A transparent canvas to paint one picture on, before it is flattened.
QImage MakeCanvas(int width, int height);

// A sprite cell and its mask: opaque where alpha >= 128 (keeping the colour), pure white
// elsewhere; the mask is black exactly where the cell is opaque.
struct MaskedCell {
    QImage image;
    QImage mask;
};
MaskedCell Flatten(const QImage& canvas);

// The same cut against pure green, for the desktop frames; an opaque pure green is nudged off it.
QImage FlattenOnGreen(const QImage& canvas);

// An opaque picture over a plain background colour.
QImage FlattenOn(const QImage& canvas, const QColor& background);

// Writes a PNG without gamma or time chunks, creating the folders; false on failure.
bool SavePng(const QImage& image, const QString& path);

// Draws a seeded sequence, so every run paints the same pixels.
class Rng {
  public:
    explicit Rng(std::uint32_t seed) : engine_(seed) {}
    double Next() { return engine_() / 4294967296.0; }
    double Range(double low, double high) { return low + (high - low) * Next(); }

  private:
    std::mt19937 engine_;
};

// Several cells that share one mask (the union of where they are opaque), laid out in a row
// followed by the mask: the layout of the bottle, the dish and the wheel.
QImage CellsWithSharedMask(const std::vector<QImage>& canvases);

// Places pictures of equal size side by side.
QImage Row(const std::vector<QImage>& cells);

}  // namespace artgen
