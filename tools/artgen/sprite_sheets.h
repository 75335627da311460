#pragma once

#include "poses.h"

#include <QImage>
#include <QSize>

#include <array>
#include <vector>

namespace artgen {

// One sprite sheet: its cell and frame count on each slot (a zero cell: not on that slot).
struct SheetLayout {
    int number;
    std::array<QSize, 2> cell;
    std::array<int, 2> frames;
    PoseFn draw;
};
const std::vector<SheetLayout>& SpriteSheets();
const SheetLayout& Sheet(int number);

// Frame `frame` (1-based) of a sheet for a slot, as a transparent canvas.
QImage SpriteCanvas(const SheetLayout& sheet, int slot, int frame);
// The sheet picture: frames in the top row, each frame's mask below it.
QImage SpriteSheet(const SheetLayout& sheet, int slot);
// The ten desktop frames of a slot, on pure green.
std::vector<QImage> RoamingFrames(int slot);

}  // namespace artgen
