#include "core/startup.h"

#include "core/date.h"
#include "core/load_pet.h"
#include "core/save_pets.h"
#include "core/store_keys.h"

namespace pikorino {

bool StartPets(Context& ctx, Shell& shell) {
    PetState& pet1 = ctx.state.Pet(1);
    PetState& pet2 = ctx.state.Pet(2);
    // Both read before either is set: an unreadable second flag must not leave the first slot
    // marked kept without a load, or its window would open on an empty hamster.
    const bool kept1 = ReadFlag(ctx.store, SectionOf(1), keys::kFlgGame, false);
    const bool kept2 = ReadFlag(ctx.store, SectionOf(2), keys::kFlgGame, false);
    pet1.flg_Game = kept1;
    pet2.flg_Game = kept2;

    if (!pet1.flg_Game && !pet2.flg_Game) {
        shell.ShowNamingDialog();
        // Written whatever the user named: the adoption date of a hamster named now.
        for (int slot : {1, 2}) {
            PetState& pet = ctx.state.Pet(slot);
            pet.Lastdate = ctx.clock.Now();
            StorePut(ctx.store, SectionOf(slot), keys::kLastdate, RegionalDateText(pet.Lastdate));
        }
    }
    for (int slot : {1, 2}) {
        if (ctx.state.Pet(slot).flg_Game && !LoadPet(ctx, shell, slot)) {
            return false;
        }
    }
    SavePets(ctx, shell);
    return true;
}

}  // namespace pikorino
