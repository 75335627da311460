// SPDX-License-Identifier: MIT
#pragma once

#include "core/context.h"
#include "core/shell.h"

namespace pikorino {

// Fills a slot from the store, advances it by the time away, lets a neglected hamster run away
// and places its house window. Returns false when the program has been ended (a failed load,
// or the last kept hamster ran away); the caller then stops at once. otherSlotLoadsNext: the
// other slot's own load follows in the same start-up, so this load leaves its day tick to it.
bool LoadPet(Context& ctx, Shell& shell, int slot, bool otherSlotLoadsNext = false);

// The catch-up of a load on values already read: absence, then food, water and toilet neglect.
// now is the moment of the load and previousLoad the stored moment of the load before.
void ApplyCatchUp(PetState& pet, double now, double previousLoad);

}  // namespace pikorino
