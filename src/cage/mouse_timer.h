// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "cage/meters.h"
#include "cage/play_caption.h"
#include "core/context.h"

namespace pikorino {

// What the house window shows after a mouse-timer tick.
struct MouseTimerShown {
    Meters meters;
    // lbl_love, as it stood before the health update.
    std::int32_t love = 0;
};

// The mouse timer of the house window of slot: turns the cursor travel since the latest sample
// of either window into vigour and needs gain, stores the totals, updates the meters (a full
// vigour bar may change caption) and advances the health condition.
MouseTimerShown MouseTimerTick(Context& ctx, int slot, ScreenPoint cursor, PlayCaption& caption);

}  // namespace pikorino
