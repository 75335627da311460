// SPDX-License-Identifier: MIT
#pragma once

#include "core/context.h"
#include "core/shell.h"

namespace pikorino {

// The totals stored for the next start: exercise plus vigour, and the rounded-down mean of the
// needs plus their gain (both saturating at the 32-bit limits).
std::int32_t StoredExercise(const PetState& pet);
std::int32_t StoredNeeds(const PetState& pet);

// Writes every kept slot; a free slot is left untouched in the store.
void SavePets(Context& ctx, Shell& shell);

}  // namespace pikorino
