// SPDX-License-Identifier: MIT
#pragma once

#include "cage/cage_view.h"
#include "core/context.h"

namespace pikorino {

// The three care buttons of a house window: 0 fills the dish, 1 changes the water, 2 cleans
// the toilet. They work whatever the hamster is doing, even while it is out on the desktop.
void Care(Context& ctx, int slot, int item, CageView& view);

}  // namespace pikorino
