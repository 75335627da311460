// SPDX-License-Identifier: MIT
#pragma once

#include "core/context.h"

namespace pikorino {

// Advances the health condition of both slots: more than half a day after the stored health
// look, a day tick makes a well hamster ill by chance or costs a sick one 2 friendliness.
void UpdateHealth(Context& ctx);
// The same inside the load of slot, except that the other slot, when its own load follows in the
// same start-up, is left to that load, which would overwrite what its day tick cost.
void UpdateHealthWhileLoading(Context& ctx, int slot, bool otherSlotLoadsNext);

}  // namespace pikorino
