// SPDX-License-Identifier: MIT
#include "dialogs/settings.h"

#include <gtest/gtest.h>

#include "core/date.h"
#include "core/naming.h"
#include "core/store_keys.h"
#include "fakes/test_world.h"

namespace pikorino {
namespace {

using fakes::TestWorld;

// Only wpos "1" means keep on top, so "0", "2" and unreadable text all read as off. Sound is on
// only for flg_Sound 1, so 2 counts as off. Adoption is offered while either slot's flg_Game is
// false; with both slots kept it is withdrawn.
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

// The arguments are keep on top true and sound false. They are stored as "1" and "0" in section
// "setting" only, and the sound choice is copied into flg_Sound at once.
TEST(SettingsDialog, OkStoresBothOptionsInTheFirstSection) {
    TestWorld w;
    w.state.flg_Sound = 1;
    EXPECT_EQ(StoreSettings(w.ctx, true, false), 1);
    EXPECT_EQ(w.store.Get("setting", keys::kWpos), "1");
    EXPECT_EQ(w.store.Get("setting", keys::kFlgSound), "0");
    EXPECT_EQ(w.state.flg_Sound, 0);
    // No second section is created, even though slot 2 exists.
    EXPECT_EQ(w.store.sections.count("setting2"), 0u);
}

TEST(SettingsDialog, ASecondHamsterGoesIntoTheFreeSlotAndOpensItsWindow) {
    // Runs once with slot 1 kept and once with slot 2 kept, so each slot gets a turn as the free
    // one.
    for (const int kept : {1, 2}) {
        TestWorld w;
        const int free = kept == 1 ? 2 : 1;
        w.state.Pet(kept).flg_Game = true;
        w.state.Pet(kept).ham_Name = "先住";
        // The fake naming dialog finishes the naming, giving the new name in the free slot's
        // argument position only.
        w.shell.onNamingDialog = [&] {
            ApplyNaming(w.ctx, free == 1 ? "新入り" : "", free == 2 ? "新入り" : "");
        };

        ASSERT_TRUE(AdoptSecondHamster(w.ctx, w.shell));

        EXPECT_EQ(w.state.DialogSlot, free);
        EXPECT_TRUE(w.state.Pet(free).flg_Game);
        EXPECT_TRUE(w.store.Has(SectionOf(free), keys::kLastdate));
        // The naming dialog must come first; the free slot's window opens only after the name is
        // applied.
        EXPECT_EQ(w.shell.events,
                  (std::vector<std::string>{"naming", "open " + std::to_string(free)}));
    }
}

// A naming left unfinished must not date the free slot: the next adoption there, days later,
// would count those days as absence and the new hamster would run away at once.
TEST(SettingsDialog, AnAbandonedNamingLeavesTheSlotFreeAndALaterAdoptionStartsClean) {
    // Only slot 1 is kept. Section "setting2" holds thirty-day-old dates and care values from a
    // former hamster, and "setting" holds the shared options that adoption must leave alone.
    TestWorld w;
    w.state.Pet(1).flg_Game = true;
    // Left behind by a hamster that moved out long ago.
    for (const char* key : {keys::kLastdate, keys::kLastdate2, keys::kLastdate4}) {
        w.store.Put("setting2", key, RegionalDateText(w.clock.now - 30));
    }
    w.store.Put("setting2", keys::kFlgFood, "False");
    w.store.Put("setting2", keys::kValLove, "3");
    w.store.Put("setting", keys::kWpos, "1");
    w.store.Put("setting", keys::kFlgSound, "0");

    // No handler is set, so the naming dialog closes without a name. Adoption still reports true,
    // but no window opens and slot 2 keeps its old date.
    ASSERT_TRUE(AdoptSecondHamster(w.ctx, w.shell));
    EXPECT_EQ(w.shell.events, (std::vector<std::string>{"naming"}));
    EXPECT_FALSE(w.state.Pet(2).flg_Game);
    EXPECT_EQ(w.store.Get("setting2", keys::kLastdate2), RegionalDateText(w.clock.now - 30));

    // Fifteen days on, a second adoption is tried. Four middling draws are queued for whatever it
    // draws.
    w.clock.now += 15;
    w.shell.events.clear();
    w.random.values.assign(4, 0.5);
    w.shell.onNamingDialog = [&] { ApplyNaming(w.ctx, "", "新入り"); };
    ASSERT_TRUE(AdoptSecondHamster(w.ctx, w.shell));

    EXPECT_EQ(w.shell.events, (std::vector<std::string>{"naming", "open 2"}));
    const PetState& pet = w.state.Pet(2);
    // The new hamster starts fresh, with love 10, age 0 and today's date, whatever the stale
    // "setting2" values said.
    EXPECT_TRUE(pet.flg_Game);
    EXPECT_EQ(pet.val_Love, 10);
    EXPECT_EQ(pet.val_Age, 0);
    EXPECT_EQ(w.store.Get("setting2", keys::kLastdate), RegionalDateText(w.clock.now));
    // The shared options in "setting" survive the adoption unchanged.
    EXPECT_EQ(w.store.Get("setting", keys::kWpos), "1");
    EXPECT_EQ(w.store.Get("setting", keys::kFlgSound), "0");
}

}  // namespace
}  // namespace pikorino
