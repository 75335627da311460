// SPDX-License-Identifier: MIT
#pragma once

#include "house/scene_layout.h"
#include "poses.h"

#include <QImage>

#include <vector>

namespace artgen {

// Frame `frame` (1-based) of a sheet for a slot, as a transparent canvas.
QImage SpriteCanvas(pikorino::Sheet sheet, int slot, int frame);
// The sheet picture: frames in the top row, each frame's mask below it.
QImage SpriteSheet(pikorino::Sheet sheet, int slot);
// The ten desktop frames of a slot, on pure green.
std::vector<QImage> RoamingFrames(int slot);

}  // namespace artgen
