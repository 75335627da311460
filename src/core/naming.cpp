// SPDX-License-Identifier: MIT
#include "core/naming.h"

#include "core/store_keys.h"
#include "core/text_forms.h"

namespace pikorino {

bool NamingOkEnabled(const std::string& name1, const std::string& name2) {
    return !name1.empty() || !name2.empty();
}

namespace {

// A hamster that once lived in a free slot (ran away, moved out, or a naming left unfinished)
// leaves dates and flags behind; a new hamster must not pay for its neglect.
void ClearSlot(Context& ctx, int slot) {
    for (const char* key : keys::kPerSlot) {
        ctx.store.Delete(SectionOf(slot), key);
    }
    ctx.state.Pet(slot) = PetState{};
}

}  // namespace

void ApplyNaming(Context& ctx, const std::string& name1, const std::string& name2) {
    const std::string* names[2] = {&name1, &name2};
    for (int slot : {1, 2}) {
        const std::string& name = *names[slot - 1];
        if (name.empty()) {
            continue;
        }
        PetState& pet = ctx.state.Pet(slot);
        if (!pet.flg_Game) {
            ClearSlot(ctx, slot);
        }
        pet.ham_Name = name;
        StorePut(ctx.store, SectionOf(slot), keys::kHamName, name);
        pet.flg_Game = true;
        StorePut(ctx.store, SectionOf(slot), keys::kFlgGame, FlagText(true));
    }
}

void ForgetRanAwayPet(Context& ctx) {
    ctx.store.DeleteSection(SectionOf(ctx.state.DialogSlot));
}

}  // namespace pikorino
