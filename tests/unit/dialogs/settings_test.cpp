#include "dialogs/settings.h"

#include <gtest/gtest.h>

#include "core/naming.h"
#include "core/store_keys.h"
#include "fakes/test_world.h"

namespace pikorino {
namespace {

using fakes::TestWorld;

TEST(SettingsDialog, ShowsTheStoredOptionsAndOffersAdoptionWhileASlotIsFree) {
    const struct {
        const char* wpos;
        std::int16_t sound;
        bool kept1, kept2;
        bool keepOnTop, soundOn, canAdopt;
    } cases[] = {
        {"1", 1, true, false, true, true, true},
        {"0", 0, false, true, false, false, true},
        {"2", 2, true, true, false, false, false},
        {"junk", 1, true, true, false, true, false},
    };
    for (const auto& c : cases) {
        TestWorld w;
        w.store.Put("setting", keys::kWpos, c.wpos);
        w.state.flg_Sound = c.sound;
        w.state.Pet(1).flg_Game = c.kept1;
        w.state.Pet(2).flg_Game = c.kept2;
        const SettingsChoices choices = ReadSettingsChoices(w.ctx);
        EXPECT_EQ(choices.keepOnTop, c.keepOnTop) << c.wpos;
        EXPECT_EQ(choices.sound, c.soundOn) << c.wpos;
        EXPECT_EQ(choices.canAdopt, c.canAdopt) << c.wpos;
    }
}

TEST(SettingsDialog, OkStoresBothOptionsInTheFirstSection) {
    TestWorld w;
    w.state.flg_Sound = 1;
    EXPECT_EQ(StoreSettings(w.ctx, true, false), 1);
    EXPECT_EQ(w.store.Get("setting", keys::kWpos), "1");
    EXPECT_EQ(w.store.Get("setting", keys::kFlgSound), "0");
    EXPECT_EQ(w.state.flg_Sound, 0);
    EXPECT_EQ(w.store.sections.count("setting2"), 0u);
}

TEST(SettingsDialog, ASecondHamsterGoesIntoTheFreeSlotAndOpensItsWindow) {
    for (const int kept : {1, 2}) {
        TestWorld w;
        const int free = kept == 1 ? 2 : 1;
        w.state.Pet(kept).flg_Game = true;
        w.state.Pet(kept).ham_Name = "先住";
        w.shell.onNamingDialog = [&] {
            ApplyNaming(w.ctx, free == 1 ? "新入り" : "", free == 2 ? "新入り" : "");
        };

        ASSERT_TRUE(AdoptSecondHamster(w.ctx, w.shell));

        EXPECT_EQ(w.state.DialogSlot, free);
        EXPECT_TRUE(w.state.Pet(free).flg_Game);
        EXPECT_TRUE(w.store.Has(SectionOf(free), keys::kLastdate));
        EXPECT_EQ(w.shell.events,
                  (std::vector<std::string>{"naming", "open " + std::to_string(free)}));
    }
}

TEST(SettingsDialog, ClosingTheNamingDialogStillDatesAndLoadsTheFreeSlotWithoutAWindow) {
    TestWorld w;
    w.state.Pet(1).flg_Game = true;
    ASSERT_TRUE(AdoptSecondHamster(w.ctx, w.shell));
    EXPECT_EQ(w.shell.events, (std::vector<std::string>{"naming"}));
    EXPECT_TRUE(w.store.Has("setting2", keys::kLastdate));
    EXPECT_TRUE(w.store.Has("setting2", keys::kLastdate2));
}

}  // namespace
}  // namespace pikorino
