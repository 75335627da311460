#include "dialogs/health.h"

#include "core/date.h"
#include "core/health_update.h"
#include "core/store_keys.h"

namespace pikorino {
namespace {

constexpr const char* kSentences[4][3] = {
    {"元気一杯です", "問題は無いようです", "いつもと変わらないようです"},
    {"ちょっと元気がありません", "ちょっとバテ気味です", "毛づやがよくありません"},
    {"おなかの調子が悪いみたいです", "下痢気味です", "お尻が汚れています"},
    {"毛が少し抜けているようです", "耳の後ろがハゲています", "かゆがっています"},
};

}  // namespace

HealthLook OpenHealthLook(Context& ctx) {
    UpdateHealth(ctx);
    const int slot = ctx.state.DialogSlot;
    PetState& pet = ctx.state.Pet(slot);
    StorePut(ctx.store, SectionOf(slot), keys::kLastdate4, RegionalDateText(pet.Lastdate4));

    HealthLook look;
    const int k = ctx.random.F(3);
    // Unknown codes read as well.
    const int row = (pet.val_State >= 1 && pet.val_State <= 3) ? pet.val_State : 0;
    look.sentence = kSentences[row][k];
    look.photo = ctx.random.F(slot == 1 ? 6 : 5) + 1;
    look.caption = pet.ham_Name + "の様子";
    return look;
}

void Treat(Context& ctx) {
    const int slot = ctx.state.DialogSlot;
    ctx.state.Pet(slot).val_State = 0;
    StorePut(ctx.store, SectionOf(slot), keys::kValState, "0");
}

}  // namespace pikorino
