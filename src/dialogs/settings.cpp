// SPDX-License-Identifier: MIT
#include "dialogs/settings.h"

#include "core/date.h"
#include "core/load_pet.h"
#include "core/options.h"
#include "core/store_keys.h"
#include "core/text_forms.h"

namespace pikorino {

SettingsChoices ReadSettingsChoices(const Context& ctx) {
    SettingsChoices choices;
    // A stored value above 1 shows as clear.
    choices.keepOnTop = ReadWpos(ctx.store) == 1;
    choices.sound = ctx.state.flg_Sound == 1;
    choices.canAdopt = !(ctx.state.Pet(1).flg_Game && ctx.state.Pet(2).flg_Game);
    return choices;
}

int StoreSettings(Context& ctx, bool keepOnTop, bool sound) {
    const int wpos = keepOnTop ? 1 : 0;
    StorePut(ctx.store, "setting", keys::kWpos, WholeText(wpos));
    ctx.state.flg_Sound = sound ? 1 : 0;
    StorePut(ctx.store, "setting", keys::kFlgSound, WholeText(ctx.state.flg_Sound));
    return wpos;
}

bool AdoptSecondHamster(Context& ctx, Shell& shell) {
    const int slot = ctx.state.Pet(1).flg_Game ? 2 : 1;
    ctx.state.DialogSlot = static_cast<std::int16_t>(slot);
    shell.ShowNamingDialog();
    PetState& pet = ctx.state.Pet(slot);
    // A dialog closed without a name leaves the slot free: a load would date it, and a later
    // one could even report a hamster that was never adopted as run away.
    if (!pet.flg_Game) {
        return true;
    }
    pet.Lastdate = ctx.clock.Now();
    StorePut(ctx.store, SectionOf(slot), keys::kLastdate, RegionalDateText(pet.Lastdate));
    return LoadPet(ctx, shell, slot);
}

}  // namespace pikorino
