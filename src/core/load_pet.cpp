// SPDX-License-Identifier: MIT
#include "core/load_pet.h"

#include "core/date.h"
#include "core/health_update.h"
#include "core/house_place.h"
#include "core/rounding.h"
#include "core/store_keys.h"
#include "core/text_forms.h"

namespace pikorino {
namespace {

// A quarter of a day in date-number units.
constexpr double kSixHours = 0.25;

const char* DefaultName(int slot) {
    return slot == 1 ? "ハムちゃん" : "ハムくん";
}

// A key that holds something other than number text is overwritten; a missing key reads as
// "0" and is left alone.
void Repair(SettingsStore& store, const char* s, const char* key, bool whole,
            const std::string& replacement) {
    // The default "0" makes a missing key read as valid number text, so a missing key is never
    // written.
    const std::string text = StoreGet(store, s, key, "0");
    // Counts need whole-number text; window coordinates may be any number.
    const bool ok = whole ? IsWholeNumberText(text) : ParseNumber(text).has_value();
    if (!ok) {
        StorePut(store, s, key, replacement);
    }
}

// After a failed read, clears every stored date key of both slots.
void RemoveStoredDates(SettingsStore& store) {
    for (int slot : {1, 2}) {
        const char* s = SectionOf(slot);
        for (const char* key : {keys::kLastdate, keys::kLastdate2, keys::kLastdate3[0],
                                keys::kLastdate3[1], keys::kLastdate3[2], keys::kLastdate4}) {
            store.Delete(s, key);
        }
    }
}

// Steps up to the run-away test; throws on anything the store cannot give.
void ReadAndAdvance(Context& ctx, const Shell& shell, int slot, bool otherSlotLoadsNext) {
    PetState& pet = ctx.state.Pet(slot);
    SettingsStore& store = ctx.store;
    const char* s = SectionOf(slot);

    // The sound switch is read from the "setting" section and defaults to on (1).
    ctx.state.flg_Sound = ReadWhole16OrRepair(store, "setting", keys::kFlgSound, 1);
    ctx.state.LoadTime = ctx.clock.Now();

    const Twips centred = CentredHouseWindow(shell);
    // Repairs run before the reads below, so ReadWhole32 and ReadNumber meet either number text or
    // a missing key.
    Repair(store, s, keys::kCntClick, true, "100");
    Repair(store, s, keys::kCntMove, true, "1000");
    Repair(store, s, keys::kValLove, true, "10");
    Repair(store, s, keys::kWleft, false, CoordText(centred.x));
    Repair(store, s, keys::kWtop, false, CoordText(centred.y));

    pet.LoadedExercise = ReadWhole32(store, s, keys::kCntMove, 1000);
    pet.LoadedNeeds = ReadWhole32(store, s, keys::kCntClick, 100);
    pet.Exercise = pet.LoadedExercise;
    pet.Needs.fill(pet.LoadedNeeds);
    pet.ham_Name = StoreGet(store, s, keys::kHamName, DefaultName(slot));
    pet.val_Love = ReadWhole32(store, s, keys::kValLove, 10);
    pet.flg_Food = ReadFlagOrRepair(store, s, keys::kFlgFood, false);
    pet.flg_Water = ReadFlagOrRepair(store, s, keys::kFlgWater, false);
    pet.flg_Toilet = ReadFlagOrRepair(store, s, keys::kFlgToilet, true);

    // The stored Lastdate is written straight back, so a missing one becomes the first load's
    // moment.
    pet.Lastdate = ReadDate(store, s, keys::kLastdate, ctx.clock.Now());
    StorePut(store, s, keys::kLastdate, RegionalDateText(pet.Lastdate));
    pet.Lastdate2 = ReadDate(store, s, keys::kLastdate2, ctx.clock.Now());
    // The previous load moment is kept before Lastdate2 is overwritten with now, because
    // ApplyCatchUp measures the time away from it.
    const double previousLoad = pet.Lastdate2;
    pet.Lastdate2 = ctx.clock.Now();
    StorePut(store, s, keys::kLastdate2, RegionalDateText(pet.Lastdate2));
    for (int k = 0; k < 3; ++k) {
        pet.Lastdate3[k] = ReadDate(store, s, keys::kLastdate3[k], ctx.clock.Now());
    }

    ApplyCatchUp(pet, ctx.state.LoadTime, previousLoad);

    UpdateHealthWhileLoading(ctx, slot, otherSlotLoadsNext);
    // UpdateHealthWhileLoading always advances this slot, which sets its Lastdate4 to now.
    StorePut(store, s, keys::kLastdate4, RegionalDateText(pet.Lastdate4));
}

}  // namespace

void ApplyCatchUp(PetState& pet, double now, double previousLoad) {
    // Age is whole days since Lastdate; for example, 2.6 days rounds to 3.
    pet.val_Age = SaturateToInt32(RoundHalfEven(now - pet.Lastdate));
    const double daysAway = RoundHalfEven(now - previousLoad);
    // Away 5 days: love drops by 5. Away 2 days: love gains 1. Under half a day rounds to 0 and
    // changes nothing.
    if (daysAway > 3) {
        pet.val_Love = SaturateToInt32(double(pet.val_Love) - daysAway);
    } else if (daysAway > 0) {
        pet.val_Love = SaturateToInt32(double(pet.val_Love) + 1);
    }
    bool* const cared[3] = {&pet.flg_Food, &pet.flg_Water, &pet.flg_Toilet};
    for (int k = 0; k < 3; ++k) {
        const double d = now - pet.Lastdate3[k];
        if (d > kSixHours) {
            if (!*cared[k]) {
                // The unrounded days are subtracted before rounding; for example, love 10 with d =
                // 1.5 gives 8.5, which rounds half-even to 8.
                pet.val_Love = SaturateToInt32(RoundHalfEven(pet.val_Love - d));
            }
            *cared[k] = false;
        }
    }
}

bool LoadPet(Context& ctx, Shell& shell, int slot, bool otherSlotLoadsNext) {
    // Any slot other than 1 is treated as slot 2.
    slot = slot == 1 ? 1 : 2;
    PetState& pet = ctx.state.Pet(slot);
    try {
        ReadAndAdvance(ctx, shell, slot, otherSlotLoadsNext);
    } catch (const StoreReadError&) {
        shell.ShowLoadFailure();
        RemoveStoredDates(ctx.store);
        shell.EndProgram();
        return false;
    }

    if (pet.val_Love <= 0) {
        // DialogSlot records which slot ran away, for ForgetRanAwayPet.
        ctx.state.DialogSlot = static_cast<std::int16_t>(slot);
        shell.ShowRanAwayDialog(slot);
        pet.flg_Game = false;
        // The program ends only when the other slot is not in play either.
        if (!ctx.state.Pet(OtherSlot(slot)).flg_Game) {
            shell.EndProgram();
            return false;
        }
    }
    if (!pet.flg_Game) {
        return true;
    }

    // The window is opened before its stored place is read. Both coordinates default to the
    // centred place, and ReachableHouseWindowPlace centres the window again when its title bar
    // would lie off every screen.
    shell.OpenHouseWindow(slot);
    const Twips centred = CentredHouseWindow(shell);
    const char* s = SectionOf(slot);
    const Twips stored{ReadNumber(ctx.store, s, keys::kWleft, centred.x),
                       ReadNumber(ctx.store, s, keys::kWtop, centred.y)};
    shell.MoveHouseWindow(slot, ReachableHouseWindowPlace(shell, stored));
    return true;
}

}  // namespace pikorino
