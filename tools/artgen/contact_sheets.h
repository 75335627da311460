// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace artgen {

// Review pictures at three times the size: every sprite frame through its mask over the cage
// floor, the desktop frames, photos, icons and cursors; and one composed cage scene per slot.
bool WriteContactSheets(const QString& dir);

}  // namespace artgen
