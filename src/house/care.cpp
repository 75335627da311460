// SPDX-License-Identifier: MIT
#include "house/care.h"

#include "core/date.h"
#include "core/store_keys.h"
#include "core/text_forms.h"

namespace pikorino {

void Care(Context& ctx, int slot, int item, CageView& view) {
    static constexpr const char* kFlagKeys[3] = {keys::kFlgFood, keys::kFlgWater, keys::kFlgToilet};
    static constexpr const char* kSounds[3] = {"\\sound\\food0.wav", "\\sound\\water0.wav",
                                               "\\sound\\toilet0.wav"};
    PetState& pet = ctx.state.Pet(slot);
    bool* const flags[3] = {&pet.flg_Food, &pet.flg_Water, &pet.flg_Toilet};
    ctx.PlaySound(kSounds[item]);
    *flags[item] = true;
    view.BBfun_Sub();
    pet.Lastdate3[item] = ctx.clock.Now();
    StorePut(ctx.store, SectionOf(slot), keys::kLastdate3[item],
             RegionalDateText(pet.Lastdate3[item]));
    // Stored at once as well: after a crash or a kill the next start must not find the dish
    // the user just filled still empty and charge for it.
    StorePut(ctx.store, SectionOf(slot), kFlagKeys[item], FlagText(true));
}

}  // namespace pikorino
