// SPDX-License-Identifier: MIT
#include "dialogs/health.h"

#include "core/date.h"
#include "core/health_update.h"
#include "core/store_keys.h"

namespace pikorino {

HealthLook OpenHealthLook(Context& ctx) {
    // The condition is advanced before val_State is read, so the sentence matches the state after
    // this update.
    UpdateHealth(ctx);
    const int slot = ctx.state.DialogSlot;
    PetState& pet = ctx.state.Pet(slot);
    StorePut(ctx.store, SectionOf(slot), keys::kLastdate4, RegionalDateText(pet.Lastdate4));

    HealthLook look;
    // k is the column in kHealthSentences, which holds three sentences for each condition row.
    const int k = ctx.random.F(3);
    // Unknown codes read as well.
    const int row = (pet.val_State >= 1 && pet.val_State <= 3) ? pet.val_State : 0;
    look.sentence = kHealthSentences[row][k];
    // Slot 1 draws from the six-photo set and any other slot from the five-photo set, matching the
    // image files the dialog loads.
    look.photo = ctx.random.F(slot == 1 ? 6 : 5) + 1;
    return look;
}

void Treat(Context& ctx) {
    const int slot = ctx.state.DialogSlot;
    // The cure is written to the store at once, as well as to memory.
    ctx.state.Pet(slot).val_State = 0;
    StorePut(ctx.store, SectionOf(slot), keys::kValState, "0");
}

}  // namespace pikorino
