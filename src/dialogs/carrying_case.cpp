// SPDX-License-Identifier: MIT
#include "dialogs/carrying_case.h"

#include "core/date.h"
#include "core/product.h"
#include "core/save_pets.h"
#include "core/shown_text.h"
#include "core/store_keys.h"
#include "core/text_forms.h"
#include "dialogs/carrying_case_codec.h"

namespace pikorino {
namespace {

constexpr std::string_view kTitle = kProductName;
constexpr std::string_view kImported =
    SHOWN_TEXT("Shown", "ハムスターをキャリングケースから移し替えました");
constexpr std::string_view kExported =
    SHOWN_TEXT("Shown",
               "ハムスターの引越し準備が整いました\r\n"
               "フォルダ内にある「キャリングケース」というファイルを、\r\n"
               "引越し先のコンピュータのピコリノのフォルダに入れてください");
constexpr std::string_view kUnreadable =
    SHOWN_TEXT("Shown", "キャリングケースを読み込めませんでした");
constexpr std::string_view kUnwritable = SHOWN_TEXT("Shown", "キャリングケースを作れませんでした");

// A free slot travels blank, whatever a hamster that left it still has in memory.
CarriedSlot CarriedFrom(const PetState& pet) {
    if (!pet.flg_Game) {
        return {};
    }
    return {pet.flg_Game, pet.ham_Name,  StoredExercise(pet), StoredNeeds(pet),
            pet.val_Age,  pet.Lastdate,  pet.Lastdate2,       pet.Lastdate3,
            pet.flg_Food, pet.flg_Water, pet.flg_Toilet,      pet.val_Love};
}

void TakeOver(PetState& pet, const CarriedSlot& carried) {
    pet.flg_Game = carried.flg_Game;
    pet.ham_Name = carried.ham_Name;
    pet.Vigour = carried.cnt_Move;
    pet.NeedsGain = carried.cnt_Click;
    pet.val_Age = carried.val_Age;
    pet.Lastdate = carried.Lastdate;
    pet.Lastdate2 = carried.Lastdate2;
    pet.Lastdate3 = carried.Lastdate3;
    pet.flg_Food = carried.flg_Food;
    pet.flg_Water = carried.flg_Water;
    pet.flg_Toilet = carried.flg_Toilet;
    pet.val_Love = carried.val_Love;
}

void StoreCarriedKeys(SettingsStore& store, const ProgramState& state) {
    for (int slot : {1, 2}) {
        const PetState& pet = state.Pet(slot);
        const char* s = SectionOf(slot);
        StorePut(store, s, keys::kFlgGame, FlagText(pet.flg_Game));
        if (pet.flg_Game) {
            StorePut(store, s, keys::kLastdate, RegionalDateText(pet.Lastdate));
            StorePut(store, s, keys::kLastdate2, RegionalDateText(pet.Lastdate2));
            StorePut(store, s, keys::kHamName, pet.ham_Name);
        } else {
            // Zero dates left here would make a hamster adopted into this slot later look as if
            // it had last been loaded a century ago.
            store.Delete(s, keys::kLastdate);
            store.Delete(s, keys::kLastdate2);
            StorePut(store, s, keys::kHamName, "");
        }
    }
}

// The totals are stored: hold them as the load will read them back, so that no later save adds
// Vigour and NeedsGain a second time.
void FoldGains(ProgramState& state) {
    for (PetState& pet : state.pets) {
        pet.Exercise = StoredExercise(pet);
        pet.Needs.fill(StoredNeeds(pet));
        pet.Vigour = 0;
        pet.NeedsGain = 0;
    }
}

// Once the file has been read in full, a step that fails is skipped and the import goes on.
template <typename Step>
void Attempt(Step step) {
    try {
        step();
    } catch (const StoreReadError&) {
    }
}

}  // namespace

bool ExportCarryingCase(Context& ctx, Shell& shell, CarryingCaseFile& file,
                        CarryingCaseMessages& messages) {
    const CarriedSlots slots = {CarriedFrom(ctx.state.Pet(1)), CarriedFrom(ctx.state.Pet(2))};
    if (!file.Write(EncodeCarryingCase(slots))) {
        messages.ShowCritical(kTitle, kUnwritable, file.Path());
        return false;
    }
    ctx.store.DeleteAll();
    messages.ShowInformation(kTitle, kExported);
    shell.EndProgram();
    return true;
}

void ImportCarryingCase(Context& ctx, Shell& shell, CarryingCaseFile& file,
                        CarryingCaseMessages& messages) {
    if (!file.Exists()) {
        return;
    }
    const std::optional<std::string> bytes = file.Read();
    const std::optional<CarriedSlots> slots =
        bytes ? DecodeCarryingCase(*bytes) : std::optional<CarriedSlots>();
    if (!slots) {
        messages.ShowCritical(kTitle, kUnreadable, file.Path());
        return;
    }
    for (int slot : {1, 2}) {
        TakeOver(ctx.state.Pet(slot), (*slots)[slot - 1]);
    }
    Attempt([&] { StoreCarriedKeys(ctx.store, ctx.state); });
    Attempt([&] { SavePets(ctx, shell); });
    FoldGains(ctx.state);
    // A file that cannot be deleted is taken in again at the next start; the user is told anyway.
    file.Remove();
    messages.ShowInformation(kTitle, kImported);
    // The mouse timers of the windows that SavePets opened have stored new totals meanwhile.
    FoldGains(ctx.state);
}

}  // namespace pikorino
