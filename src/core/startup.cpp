// SPDX-License-Identifier: MIT
#include "core/startup.h"

#include "core/date.h"
#include "core/load_pet.h"
#include "core/save_pets.h"
#include "core/store_keys.h"
#include "core/text_forms.h"

namespace pikorino {
namespace {

// An unreadable flag is told by what the section holds: a named hamster is kept. Written back,
// so that the next start reads it plainly.
bool ReadKept(SettingsStore& store, int slot) {
    const char* s = SectionOf(slot);
    try {
        return ReadFlag(store, s, keys::kFlgGame, false);
    } catch (const StoreReadError&) {
        const bool kept = !StoreGet(store, s, keys::kHamName, "").empty();
        StorePut(store, s, keys::kFlgGame, FlagText(kept));
        return kept;
    }
}

}  // namespace

bool StartPets(Context& ctx, Shell& shell) {
    PetState& pet1 = ctx.state.Pet(1);
    PetState& pet2 = ctx.state.Pet(2);
    pet1.flg_Game = ReadKept(ctx.store, 1);
    pet2.flg_Game = ReadKept(ctx.store, 2);

    if (!pet1.flg_Game && !pet2.flg_Game) {
        shell.ShowNamingDialog();
        // Written whatever the user named: the adoption date of a hamster named now.
        for (int slot : {1, 2}) {
            PetState& pet = ctx.state.Pet(slot);
            pet.Lastdate = ctx.clock.Now();
            StorePut(ctx.store, SectionOf(slot), keys::kLastdate, RegionalDateText(pet.Lastdate));
        }
    }
    if (pet1.flg_Game && !LoadPet(ctx, shell, 1, pet2.flg_Game)) {
        return false;
    }
    if (pet2.flg_Game && !LoadPet(ctx, shell, 2)) {
        return false;
    }
    SavePets(ctx, shell);
    return true;
}

}  // namespace pikorino
