#pragma once

#include "core/context.h"

namespace pikorino {

// Advances the health condition of both slots: more than half a day after the stored health
// look, a day tick makes a well hamster ill by chance or costs a sick one 2 friendliness.
void UpdateHealth(Context& ctx);

}  // namespace pikorino
