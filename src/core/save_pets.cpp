// SPDX-License-Identifier: MIT
#include "core/save_pets.h"

#include "core/date.h"
#include "core/rounding.h"
#include "core/store_keys.h"
#include "core/text_forms.h"

namespace pikorino {

std::int32_t StoredExercise(const PetState& pet) {
    // Summed in 64 bits so the addition cannot wrap before saturating: 2,000,000,000 plus
    // 500,000,000 stores 2,147,483,647.
    return SaturateToInt32(std::int64_t{pet.Exercise} + pet.Vigour);
}

std::int32_t StoredNeeds(const PetState& pet) {
    const std::int64_t sum = std::int64_t{pet.Needs[0]} + pet.Needs[1] + pet.Needs[2];
    // FloorDiv rounds down for negative sums too: needs of 1, 2 and 4 give 7/3 = 2, and a sum of
    // -4 gives -2.
    return SaturateToInt32(FloorDiv(sum, 3) + pet.NeedsGain);
}

void SavePets(Context& ctx, Shell& shell) {
    for (int slot : {1, 2}) {
        const PetState& pet = ctx.state.Pet(slot);
        // A slot with no pet is skipped and keeps whatever the store holds.
        if (!pet.flg_Game) {
            continue;
        }
        const char* s = SectionOf(slot);
        StorePut(ctx.store, s, keys::kCntMove, WholeText(StoredExercise(pet)));
        StorePut(ctx.store, s, keys::kCntClick, WholeText(StoredNeeds(pet)));
        StorePut(ctx.store, s, keys::kValAge, WholeText(pet.val_Age));
        for (int k = 0; k < 3; ++k) {
            // Each of the three last dates is stored in the regional date form.
            StorePut(ctx.store, s, keys::kLastdate3[k], RegionalDateText(pet.Lastdate3[k]));
        }
        StorePut(ctx.store, s, keys::kFlgFood, FlagText(pet.flg_Food));
        StorePut(ctx.store, s, keys::kFlgWater, FlagText(pet.flg_Water));
        StorePut(ctx.store, s, keys::kFlgToilet, FlagText(pet.flg_Toilet));
        StorePut(ctx.store, s, keys::kValLove, WholeText(pet.val_Love));
        // Asking a window for its position opens it (the carrying-case import saves before
        // any house window exists).
        shell.OpenHouseWindow(slot);
        // The position is stored in twips, as the window was opened just above.
        const Twips position = shell.HouseWindowPosition(slot);
        StorePut(ctx.store, s, keys::kWleft, CoordText(position.x));
        StorePut(ctx.store, s, keys::kWtop, CoordText(position.y));
    }
}

}  // namespace pikorino
