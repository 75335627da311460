// SPDX-License-Identifier: MIT
#include "core/startup.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/date.h"
#include "core/naming.h"
#include "core/save_pets.h"
#include "core/store_keys.h"
#include "fakes/test_world.h"

namespace pikorino {
namespace {

using fakes::TestWorld;

TEST(StartPets, FirstRunNamingOnlySlotTwoAdoptsItAloneAndDatesBothSections) {
    TestWorld w;
    // The fake dialog answers as OK would, with an empty first box and a name in the second, so
    // only slot two is adopted.
    w.shell.onNamingDialog = [&] { ApplyNaming(w.ctx, "", "チビ"); };

    ASSERT_TRUE(StartPets(w.ctx, w.shell));

    EXPECT_EQ(w.shell.events, (std::vector<std::string>{"naming", "open 2"}));
    // Slot one's section still gets a date stamp but no game flag or counters. Slot two gets the
    // defaults 1000, 100 and 6870, the same ones a missing cnt_Move, cnt_Click or Wleft loads as.
    EXPECT_TRUE(w.store.Has("setting", keys::kLastdate));
    EXPECT_FALSE(w.store.Has("setting", keys::kFlgGame));
    EXPECT_FALSE(w.store.Has("setting", keys::kCntMove));
    EXPECT_EQ(w.store.Get("setting2", keys::kFlgGame), "True");
    EXPECT_EQ(w.store.Get("setting2", keys::kHamName), "チビ");
    EXPECT_EQ(w.store.Get("setting2", keys::kCntMove), "1000");
    EXPECT_EQ(w.store.Get("setting2", keys::kCntClick), "100");
    EXPECT_EQ(w.store.Get("setting2", keys::kWleft), "6870");
    EXPECT_EQ(w.store.Get("setting2", keys::kFlgToilet), "True");
}

TEST(StartPets, ClosingTheNamingDialogWithoutANameLoadsNothing) {
    TestWorld w;
    // No onNamingDialog hook is set, so the dialog closes unnamed. Nothing opens, yet both
    // sections are still dated.
    ASSERT_TRUE(StartPets(w.ctx, w.shell));
    EXPECT_EQ(w.shell.events, (std::vector<std::string>{"naming"}));
    EXPECT_TRUE(w.store.Has("setting", keys::kLastdate));
    EXPECT_TRUE(w.store.Has("setting2", keys::kLastdate));
}

TEST(StartPets, AHamsterNamedOnAFirstRunPaysNothingForWhatAnEarlierOneLeftInItsSlot) {
    TestWorld w;
    const std::string monthAgo = RegionalDateText(w.clock.now - 30);
    // Slot one's section holds leftovers from an earlier hamster: dates a month old, no food, love
    // 2 and state 3. The new hamster must not be charged for them.
    for (const char* key : {keys::kLastdate2, keys::kLastdate3[0], keys::kLastdate4}) {
        w.store.Put("setting", key, monthAgo);
    }
    w.store.Put("setting", keys::kFlgFood, "False");
    w.store.Put("setting", keys::kValLove, "2");
    w.store.Put("setting", keys::kValState, "3");
    w.store.Put("setting", keys::kWpos, "1");
    w.shell.onNamingDialog = [&] { ApplyNaming(w.ctx, "ハム", ""); };
    w.random.values = {0.5};

    ASSERT_TRUE(StartPets(w.ctx, w.shell));

    EXPECT_EQ(w.shell.events, (std::vector<std::string>{"naming", "open 1"}));
    // Love comes out at the default 10 rather than the stale 2 minus charges. ValState is reset to
    // 0, while Wpos, a program-wide option kept in the same section, survives.
    EXPECT_EQ(w.state.Pet(1).val_Love, 10);
    EXPECT_EQ(w.store.Get("setting", keys::kValState), "0");
    EXPECT_EQ(w.store.Get("setting", keys::kWpos), "1");
}

TEST(StartPets, BothSlotsAfterMoreThanHalfADayGetOneDayTickEach) {
    TestWorld w;
    for (int slot : {1, 2}) {
        w.store.Put(SectionOf(slot), keys::kFlgGame, "True");
        w.store.Put(SectionOf(slot), keys::kLastdate4, RegionalDateText(w.clock.now - 1));
    }
    // Exactly two draws, both well; a third day tick would run the source dry.
    w.random.values = {0.5, 0.5};

    ASSERT_TRUE(StartPets(w.ctx, w.shell));

    // An empty source shows both draws were taken, one per slot, so neither slot skipped its day
    // tick.
    EXPECT_TRUE(w.random.values.empty());
    EXPECT_EQ(w.shell.events, (std::vector<std::string>{"open 1", "open 2"}));
}

TEST(StartPets, BothSickHamstersPayTheirDayTickOutOfTheirLoadedFriendliness) {
    TestWorld w;
    for (int slot : {1, 2}) {
        w.store.Put(SectionOf(slot), keys::kFlgGame, "True");
        w.store.Put(SectionOf(slot), keys::kValLove, "20");
        w.store.Put(SectionOf(slot), keys::kValState, "2");
        w.store.Put(SectionOf(slot), keys::kLastdate4, RegionalDateText(w.clock.now - 1));
    }

    ASSERT_TRUE(StartPets(w.ctx, w.shell));

    for (int slot : {1, 2}) {
        // Each slot pays out of its own loaded love: 20 becomes 18 in both. Slot two is therefore
        // not charged slot one's loss a second time.
        EXPECT_EQ(w.store.Get(SectionOf(slot), keys::kValLove), "18") << "slot " << slot;
        EXPECT_EQ(w.store.Get(SectionOf(slot), keys::kValState), "2") << "slot " << slot;
    }
}

TEST(StartPets, AfterSlotOneRunsAwayItGoesOnWithSlotTwo) {
    TestWorld w;
    for (int slot : {1, 2}) {
        w.store.Put(SectionOf(slot), keys::kFlgGame, "True");
    }
    // Love of -1 makes slot one run away. The dialog hook forgets it, and start-up must still go
    // on to open slot two.
    w.store.Put("setting", keys::kValLove, "-1");
    w.store.Put("setting", keys::kWpos, "1");
    w.shell.onRanAwayDialog = [&](int) { ForgetRanAwayPet(w.ctx); };

    ASSERT_TRUE(StartPets(w.ctx, w.shell));

    EXPECT_EQ(w.shell.events, (std::vector<std::string>{"ranaway 1", "open 2"}));
    // Slot 1's section went, program-wide options with it; only UpdateHealth wrote back.
    EXPECT_FALSE(w.store.Has("setting", keys::kWpos));
    EXPECT_FALSE(w.store.Has("setting", keys::kFlgGame));
}

TEST(SavePets, StoresTheRoundedDownMeanOfTheNeedsAndSaturatesTheSums) {
    const struct {
        std::array<std::int32_t, 3> needs;
        std::int32_t exercise, vigour, gain;
        const char* cntMove;
        const char* cntClick;
    } cases[] = {
        {{10, 10, 11}, 1000, 0, 0, "1000", "10"},
        {{-1, 0, 0}, 5, 7, 2, "12", "1"},
        {{2147483647, 2147483647, 2147483647}, 2147483647, 1, 1, "2147483647", "2147483647"},
        {{-2147483647 - 1, 0, 0},
         -2147483647 - 1,
         -1,
         -2147483647 - 1,
         "-2147483648",
         "-2147483648"},
    };
    // In these cases cnt_Move is Exercise plus Vigour and cnt_Click is the floored mean of Needs
    // plus NeedsGain, both clamped to 32 bits. Case two: 5+7 gives 12, and floor(-1/3) = -1 plus 2
    // gives 1. Case three saturates at 2147483647, and case four at -2147483648.
    for (const auto& c : cases) {
        TestWorld w;
        PetState& pet = w.state.Pet(1);
        pet.flg_Game = true;
        pet.Needs = c.needs;
        pet.Exercise = c.exercise;
        pet.Vigour = c.vigour;
        pet.NeedsGain = c.gain;
        SavePets(w.ctx, w.shell);
        EXPECT_EQ(w.store.Get("setting", keys::kCntMove), c.cntMove);
        EXPECT_EQ(w.store.Get("setting", keys::kCntClick), c.cntClick);
        // Saving reports Vigour into cnt_Move without changing the pet's own Vigour.
        EXPECT_EQ(pet.Vigour, c.vigour);
    }
}

TEST(SavePets, LeavesAFreeSlotAloneAndWritesTheSameTextsTwice) {
    TestWorld w;
    w.state.Pet(1).flg_Game = true;
    w.state.Pet(1).val_Love = 33;
    // The second coordinate of a position is stored as Wtop, and its fraction is kept in the text.
    w.shell.positions[0] = {1500, 1234.5};
    SavePets(w.ctx, w.shell);
    const auto first = w.store.sections;
    SavePets(w.ctx, w.shell);
    // Saving twice produces identical sections. Slot two, with no game running, gets no section at
    // all.
    EXPECT_EQ(w.store.sections, first);
    EXPECT_EQ(first.count("setting2"), 0u);
    EXPECT_EQ(w.store.Get("setting", keys::kWtop), "1234.5");
    EXPECT_EQ(w.store.Get("setting", keys::kValLove), "33");
}

TEST(NamingDialog, OkIsOfferedWhileEitherBoxHoldsText) {
    EXPECT_FALSE(NamingOkEnabled("", ""));
    // A lone space counts as text, so the boxes are not trimmed before this check.
    EXPECT_TRUE(NamingOkEnabled(" ", ""));
    EXPECT_TRUE(NamingOkEnabled("", "チビ"));
    EXPECT_TRUE(NamingOkEnabled("a", "b"));
}

TEST(NamingDialog, OkAdoptsEveryNamedSlotWithTheNameUnchanged) {
    TestWorld w;
    // Names are stored exactly as typed, with spaces and markup kept. Adopting a slot sets both
    // the in-memory flg_Game and the stored "True".
    ApplyNaming(w.ctx, " ", "<b>x</b>");
    EXPECT_EQ(w.store.Get("setting", keys::kHamName), " ");
    EXPECT_EQ(w.store.Get("setting2", keys::kHamName), "<b>x</b>");
    EXPECT_TRUE(w.state.Pet(1).flg_Game);
    EXPECT_TRUE(w.state.Pet(2).flg_Game);
    EXPECT_EQ(w.store.Get("setting2", keys::kFlgGame), "True");
}

}  // namespace
}  // namespace pikorino
