// SPDX-License-Identifier: MIT
#include "core/health_update.h"

#include "core/date.h"
#include "core/rounding.h"
#include "core/store_keys.h"
#include "core/text_forms.h"

namespace pikorino {
namespace {

void AdvanceSlot(Context& ctx, int slot, double t) {
    PetState& pet = ctx.state.Pet(slot);
    const char* s = SectionOf(slot);
    pet.Lastdate4 = ReadDate(ctx.store, s, keys::kLastdate4, ctx.clock.Now());
    const double days = RoundHalfEven(t - pet.Lastdate4);
    pet.Lastdate4 = ctx.clock.Now();
    if (days >= 1) {
        pet.val_State = ReadWhole16OrRepair(ctx.store, s, keys::kValState, 0);
        if (pet.val_State > 0) {
            pet.val_Love = SaturateToInt32(double(pet.val_Love) - 2);
        } else {
            const int x = ctx.random.F(10) + 1;
            pet.val_State = x <= 3 ? static_cast<std::int16_t>(x) : 0;
        }
        // The next day tick needs another half day; without this, every later call would be
        // a day tick and a sick hamster would lose 2 friendliness every few seconds.
        StorePut(ctx.store, s, keys::kLastdate4, RegionalDateText(pet.Lastdate4));
    }
    StorePut(ctx.store, s, keys::kValState, WholeText(pet.val_State));
}

// Reads the date the day tick of slot would read and changes nothing, so that an unreadable
// date still fails the load under way.
void CheckSlot(const Context& ctx, int slot, double t) {
    ReadDate(ctx.store, SectionOf(slot), keys::kLastdate4, t);
}

}  // namespace

void UpdateHealth(Context& ctx) {
    const double t = ctx.clock.Now();
    for (int slot : {1, 2}) {
        AdvanceSlot(ctx, slot, t);
    }
}

void UpdateHealthWhileLoading(Context& ctx, int slot, bool otherSlotLoadsNext) {
    const double t = ctx.clock.Now();
    for (int other : {1, 2}) {
        if (other != slot && otherSlotLoadsNext) {
            CheckSlot(ctx, other, t);
        } else {
            AdvanceSlot(ctx, other, t);
        }
    }
}

}  // namespace pikorino
