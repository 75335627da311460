// SPDX-License-Identifier: MIT
#include "core/load_pet.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "core/date.h"
#include "core/naming.h"
#include "core/save_pets.h"
#include "core/store_keys.h"
#include "core/text_forms.h"
#include "fakes/test_world.h"

namespace pikorino {
namespace {

using fakes::TestWorld;

// Stored moments as "days before now" keep each fixture readable.
struct DaysAgo {
    // Each field is days before the fake clock's now; zero stores the present moment.
    double adoption = 0, previousLoad = 0, food = 0, water = 0, toilet = 0, health = 0;
};

// Writes a complete kept slot as text, the form the store holds: flags as True or False and each
// moment as regional date text.
void StoreSlot(TestWorld& w, int slot, int love, bool food, bool water, bool toilet,
               const DaysAgo& ago) {
    const char* s = SectionOf(slot);
    const double now = w.clock.now;
    w.store.Put(s, keys::kFlgGame, "True");
    w.store.Put(s, keys::kValLove, std::to_string(love));
    w.store.Put(s, keys::kFlgFood, food ? "True" : "False");
    w.store.Put(s, keys::kFlgWater, water ? "True" : "False");
    w.store.Put(s, keys::kFlgToilet, toilet ? "True" : "False");
    w.store.Put(s, keys::kLastdate, RegionalDateText(now - ago.adoption));
    w.store.Put(s, keys::kLastdate2, RegionalDateText(now - ago.previousLoad));
    w.store.Put(s, keys::kLastdate3[0], RegionalDateText(now - ago.food));
    w.store.Put(s, keys::kLastdate3[1], RegionalDateText(now - ago.water));
    w.store.Put(s, keys::kLastdate3[2], RegionalDateText(now - ago.toilet));
    w.store.Put(s, keys::kLastdate4, RegionalDateText(now - ago.health));
}

TEST(LoadPet, WorkedExampleChargesAbsenceAndAnEmptyDishButNotAFullBottle) {
    TestWorld w;
    StoreSlot(w, 1, 20, false, true, true,
              {.adoption = 10.5, .previousLoad = 5.0, .food = 5.2, .water = 1.0, .toilet = 0.1});
    w.state.Pet(1).flg_Game = true;

    ASSERT_TRUE(LoadPet(w.ctx, w.shell, 1));

    const PetState& pet = w.state.Pet(1);
    EXPECT_EQ(pet.val_Age, 10);
    EXPECT_EQ(pet.val_Love, 10);
    EXPECT_FALSE(pet.flg_Food);
    EXPECT_FALSE(pet.flg_Water);
    EXPECT_TRUE(pet.flg_Toilet);
    EXPECT_TRUE(w.shell.open[0]);
}

struct CatchUpCase {
    const char* what;
    double daysAway;
    int expectedLove;
};

// The cases expect halves to go to the even neighbour: 0.5 to 0, 2.5 to 2, 3.5 to 4. Rounded days
// from 1 to 3 add one, 4 or more subtract the days, and a negative absence changes nothing.
TEST(CatchUp, AbsenceGainsOneAfterOneToThreeDaysAndCostsADayFromFour) {
    const CatchUpCase cases[] = {
        {"a clock set back", -2, 20}, {"0.4 rounds to 0", 0.4, 20}, {"0.5 rounds to 0", 0.5, 20},
        {"0.6 rounds to 1", 0.6, 21}, {"2.5 rounds to 2", 2.5, 21}, {"exactly 3", 3, 21},
        {"3.5 rounds to 4", 3.5, 16}, {"ten days", 10, 10},
    };
    for (const auto& c : cases) {
        PetState pet;
        pet.val_Love = 20;
        pet.flg_Food = pet.flg_Water = pet.flg_Toilet = true;
        const double now = 1000;
        pet.Lastdate = now;
        pet.Lastdate3 = {now, now, now};
        // The third argument is the moment of the previous load. All three items are kept and
        // fresh, so only the absence counts.
        ApplyCatchUp(pet, now, now - c.daysAway);
        EXPECT_EQ(pet.val_Love, c.expectedLove) << c.what;
    }
}

// An empty dish subtracts its empty days and rounds. At 0.6 days, 20 - 0.6 = 19.4 becomes 19,
// while 0.4 gives 19.6, back to 20. The flag stays false throughout.
TEST(CatchUp, NeglectCountsOnlyAfterMoreThanSixHours) {
    const double second = 1.0 / 86400;
    const struct {
        double ago;
        bool flagAfter;
        int love;
    } cases[] = {{0.25, false, 20}, {0.25 + second, false, 20}, {0.4, false, 20}, {0.6, false, 19}};
    for (const auto& c : cases) {
        PetState pet;
        pet.val_Love = 20;
        pet.flg_Food = false;
        pet.flg_Water = pet.flg_Toilet = true;
        const double now = 1000;
        pet.Lastdate = now;
        pet.Lastdate3 = {now - c.ago, now, now};
        ApplyCatchUp(pet, now, now);
        EXPECT_EQ(pet.val_Love, c.love) << c.ago;
        EXPECT_EQ(pet.flg_Food, c.flagAfter) << c.ago;
    }
    // A full dish six hours and a second ago has been eaten up; at exactly six hours it has not.
    for (const auto& [ago, flag] : {std::pair{0.25, true}, std::pair{0.25 + second, false}}) {
        PetState pet;
        pet.val_Love = 20;
        pet.flg_Food = pet.flg_Water = pet.flg_Toilet = true;
        pet.Lastdate = 1000;
        pet.Lastdate3 = {1000 - ago, 1000, 1000};
        ApplyCatchUp(pet, 1000, 1000);
        EXPECT_EQ(pet.flg_Food, flag) << ago;
        EXPECT_EQ(pet.val_Love, 20);
    }
}

TEST(CatchUp, ThreeNeglectedItemsApplyInOrderEachRounded) {
    PetState pet;
    pet.val_Love = 10;
    const double now = 1000;
    pet.Lastdate = now;
    // 10 - 1.5 = 8.5 -> 8; 8 - 1.5 = 6.5 -> 6; 6 - 1.5 = 4.5 -> 4 (rounding once would give 5.5 ->
    // 6).
    pet.Lastdate3 = {now - 1.5, now - 1.5, now - 1.5};
    ApplyCatchUp(pet, now, now);
    EXPECT_EQ(pet.val_Love, 4);
}

// Slot 2 with nothing stored takes every default and leaves the repairable keys unwritten, while
// the three dates it sets are stored.
TEST(LoadPet, FirstLoadOfAFreshSlotTakesEveryDefaultAndWritesNoRepair) {
    TestWorld w;
    ApplyNaming(w.ctx, "", "ポン");

    ASSERT_TRUE(LoadPet(w.ctx, w.shell, 2));

    const PetState& pet = w.state.Pet(2);
    EXPECT_EQ(pet.Exercise, 1000);
    EXPECT_EQ(pet.Needs, (std::array<std::int32_t, 3>{100, 100, 100}));
    EXPECT_EQ(pet.val_Love, 10);
    EXPECT_EQ(pet.val_Age, 0);
    EXPECT_EQ(pet.ham_Name, "ポン");
    EXPECT_FALSE(pet.flg_Food);
    EXPECT_FALSE(pet.flg_Water);
    EXPECT_TRUE(pet.flg_Toilet);
    EXPECT_EQ(w.state.flg_Sound, 1);
    for (const char* key : {keys::kCntClick, keys::kCntMove, keys::kValLove, keys::kWleft}) {
        EXPECT_FALSE(w.store.Has("setting2", key)) << key;
    }
    for (const char* key : {keys::kLastdate, keys::kLastdate2, keys::kLastdate4}) {
        EXPECT_TRUE(w.store.Has("setting2", key)) << key;
    }
    // Opened centred on the screen.
    EXPECT_DOUBLE_EQ(w.shell.positions[1].x, 19200 / 2 - 5460 / 2);
}

// An unreadable Wleft and CntMove and an out-of-range CntClick go back to their defaults and are
// written back. The readable Wtop of 300 is kept.
TEST(LoadPet, RepairsKeysThatHoldNoNumberAndOpensCentred) {
    TestWorld w;
    StoreSlot(w, 1, 20, true, true, true, {});
    w.store.Put("setting", keys::kWleft, "abc");
    w.store.Put("setting", keys::kCntMove, "lots");
    w.store.Put("setting", keys::kCntClick, "99999999999");
    w.store.Put("setting", keys::kWtop, "300");
    w.state.Pet(1).flg_Game = true;

    ASSERT_TRUE(LoadPet(w.ctx, w.shell, 1));

    EXPECT_EQ(w.store.Get("setting", keys::kWleft), "6870");
    EXPECT_EQ(w.store.Get("setting", keys::kCntMove), "1000");
    EXPECT_EQ(w.store.Get("setting", keys::kCntClick), "100");
    EXPECT_DOUBLE_EQ(w.shell.positions[0].x, 6870);
    EXPECT_DOUBLE_EQ(w.shell.positions[0].y, 300);
    EXPECT_EQ(w.state.Pet(1).Exercise, 1000);
}

// Positions are in twips, 15 to a pixel. A window 5460 wide at x -5460 + 480 still shows 32 pixels
// of title bar and is kept, but 31 are not enough. A top at 15360 - 240 leaves 16 rows on screen,
// and 15 are too few. A top one pixel above 0 is refused. A refused place is centred on the
// primary, at 19200 + 9600 - 2730 across and 7680 - 2625 down.
TEST(LoadPet, AStoredPlaceWhoseTitleBarShowsOnNoScreenOpensCentredOnThePrimaryAndIsSavedSo) {
    // The primary monitor on the right, a second one on its left; the window is 5460 x 5250.
    const ScreenRect primary{{19200, 0}, {19200, 15360}};
    const ScreenRect left{{0, 0}, {19200, 15360}};
    const Twips centred{19200 + 9600 - 2730, 7680 - 2625};
    const struct {
        const char* where;
        Twips stored;
        bool kept;
    } cases[] = {
        {"on the second monitor", {3000, 1500}, true},
        {"on the primary", {25000, 1500}, true},
        {"across both", {17000, 0}, true},
        {"32 pixels of the title bar past the left edge", {-5460 + 480, 1500}, true},
        {"31 pixels past the left edge", {-5460 + 465, 1500}, false},
        {"the top 16 rows at the bottom edge", {3000, 15360 - 240}, true},
        {"15 rows at the bottom edge", {3000, 15360 - 225}, false},
        {"one pixel above the top", {3000, -15}, false},
        {"on a monitor that is not there", {40000, 1500}, false},
        {"far off every screen", {-1e308, 1500}, false},
    };
    for (const auto& c : cases) {
        TestWorld w;
        w.shell.screens = {primary, left};
        StoreSlot(w, 1, 20, true, true, true, {});
        w.store.Put("setting", keys::kWleft, CoordText(c.stored.x));
        w.store.Put("setting", keys::kWtop, CoordText(c.stored.y));
        w.state.Pet(1).flg_Game = true;

        ASSERT_TRUE(LoadPet(w.ctx, w.shell, 1)) << c.where;
        // SavePets writes the place back, so the store is checked for the corrected coordinates as
        // well.
        SavePets(w.ctx, w.shell);

        const Twips expected = c.kept ? c.stored : centred;
        EXPECT_DOUBLE_EQ(w.shell.positions[0].x, expected.x) << c.where;
        EXPECT_DOUBLE_EQ(w.shell.positions[0].y, expected.y) << c.where;
        EXPECT_EQ(w.store.Get("setting", keys::kWleft), CoordText(expected.x)) << c.where;
        EXPECT_EQ(w.store.Get("setting", keys::kWtop), CoordText(expected.y)) << c.where;
    }
}

// Friendliness 0 makes the hamster run away, while 1 keeps it. With the other slot still kept the
// program goes on, and the ran-away slot's section is gone from the store.
TEST(LoadPet, FriendlinessOfZeroRunsAwayAndOneStays) {
    for (const int love : {0, 1}) {
        TestWorld w;
        StoreSlot(w, 1, love, true, true, true, {});
        StoreSlot(w, 2, 10, true, true, true, {});
        w.state.Pet(1).flg_Game = w.state.Pet(2).flg_Game = true;
        // The dialog callback calls ForgetRanAwayPet, after which slot 1's section is expected to
        // be gone.
        w.shell.onRanAwayDialog = [&](int) { ForgetRanAwayPet(w.ctx); };

        ASSERT_TRUE(LoadPet(w.ctx, w.shell, 1));

        EXPECT_EQ(w.state.Pet(1).flg_Game, love == 1);
        EXPECT_EQ(w.store.sections.count("setting"), love == 1 ? 1u : 0u);
        EXPECT_EQ(w.shell.events, love == 1 ? std::vector<std::string>{"open 1"}
                                            : std::vector<std::string>{"ranaway 1"});
    }
}

// With slot 2 the only hamster and its friendliness below zero, LoadPet returns false after the
// run-away dialog and the end, and never opens a window.
TEST(LoadPet, TheLastHamsterRunningAwayEndsTheProgramWithoutAWindow) {
    TestWorld w;
    StoreSlot(w, 2, -3, true, true, true, {});
    w.state.Pet(2).flg_Game = true;

    EXPECT_FALSE(LoadPet(w.ctx, w.shell, 2));

    EXPECT_EQ(w.shell.events, (std::vector<std::string>{"ranaway 2", "end"}));
}

// The water date carries a leading weekday, which the date parser refuses. One bad date wipes all
// six dates in both sections and keeps the other keys, then the failure is shown and the program
// ends.
TEST(LoadPet, AnUnreadableDateShowsTheMessageRemovesEveryDateAndEnds) {
    TestWorld w;
    StoreSlot(w, 1, 10, true, true, true, {});
    StoreSlot(w, 2, 10, true, true, true, {});
    w.store.Put("setting", keys::kLastdate3[1], "Tue 01/05/27 10:00:00");
    w.state.Pet(1).flg_Game = w.state.Pet(2).flg_Game = true;

    EXPECT_FALSE(LoadPet(w.ctx, w.shell, 1));

    EXPECT_EQ(w.shell.events, (std::vector<std::string>{"failure", "end"}));
    for (const char* s : {"setting", "setting2"}) {
        for (const char* key : {keys::kLastdate, keys::kLastdate2, keys::kLastdate3[0],
                                keys::kLastdate3[1], keys::kLastdate3[2], keys::kLastdate4}) {
            EXPECT_FALSE(w.store.Has(s, key)) << s << " " << key;
        }
        EXPECT_TRUE(w.store.Has(s, keys::kValLove)) << s;
    }
}

// Each bad text is rewritten to its key's default: food and water False, toilet True, sound 1. The
// load still opens the window as usual.
TEST(LoadPet, RepairsAnUnreadableCareFlagOrSoundOptionToItsDefault) {
    const struct {
        const char* section;
        const char* key;
        const char* text;
        const char* repaired;
    } cases[] = {
        {"setting", keys::kFlgFood, "maybe", "False"},  {"setting", keys::kFlgWater, "", "False"},
        {"setting", keys::kFlgToilet, "1e999", "True"}, {"setting", keys::kFlgSound, "x", "1"},
        {"setting", keys::kFlgSound, "70000", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.text);
        TestWorld w;
        StoreSlot(w, 1, 10, true, true, true, {});
        w.store.Put(c.section, c.key, c.text);
        w.state.Pet(1).flg_Game = true;

        ASSERT_TRUE(LoadPet(w.ctx, w.shell, 1));

        EXPECT_EQ(w.store.Get(c.section, c.key), c.repaired);
        EXPECT_EQ(w.shell.events, (std::vector<std::string>{"open 1"}));
    }
}

// The stored maximum friendliness plus a one-day absence would pass the top. A huge absence and
// neglect starting from the minimum plus 3 would pass the bottom. Both stop at the limit.
TEST(LoadPet, FriendlinessSaturatesAtTheHighestValueInsteadOfWrapping) {
    TestWorld w;
    StoreSlot(w, 1, std::numeric_limits<std::int32_t>::max(), true, true, true,
              {.previousLoad = 1});
    w.state.Pet(1).flg_Game = true;
    ASSERT_TRUE(LoadPet(w.ctx, w.shell, 1));
    EXPECT_EQ(w.state.Pet(1).val_Love, std::numeric_limits<std::int32_t>::max());

    PetState pet;
    pet.val_Love = std::numeric_limits<std::int32_t>::min() + 3;
    pet.Lastdate3 = {0, 0, 0};
    ApplyCatchUp(pet, 1e6, 0);
    EXPECT_EQ(pet.val_Love, std::numeric_limits<std::int32_t>::min());
}

// Reads through to a store and throws a programming error at one key, as a bug would.
class FaultyStore final : public SettingsStore {
  public:
    FaultyStore(SettingsStore& inner, std::string key) : inner_(inner), key_(std::move(key)) {}
    // Throws for the chosen key in any section; every other read goes to the wrapped store
    // unchanged.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const override {
        if (key == key_) {
            throw std::logic_error("injected");
        }
        return inner_.Get(section, key);
    }
    // Writes and deletions pass through, so anything the load changes shows up in the wrapped
    // store's sections.
    void Put(std::string_view section, std::string_view key, std::string_view text) override {
        inner_.Put(section, key, text);
    }
    void Delete(std::string_view section, std::string_view key) override {
        inner_.Delete(section, key);
    }
    void DeleteSection(std::string_view section) override { inner_.DeleteSection(section); }
    void DeleteAll() override { inner_.DeleteAll(); }

  private:
    SettingsStore& inner_;
    std::string key_;
};

// A logic_error thrown while reading sound, friendliness or a care flag must escape LoadPet
// instead of becoming a false return. The store must still equal its snapshot, and the shell must
// show no event.
TEST(LoadPet, AFaultInsideALoadIsNotAFailedLoadAndLeavesTheStoreAsItWas) {
    for (const char* key : {keys::kFlgSound, keys::kValLove, keys::kFlgToilet}) {
        SCOPED_TRACE(key);
        TestWorld w;
        StoreSlot(w, 1, 10, true, true, true, {});
        // Copies the sections before the load for the comparison afterwards.
        const auto before = w.store.sections;
        FaultyStore faulty(w.store, key);
        // A Context like the world's own, but reading and writing through the faulty store.
        Context ctx{w.state, w.clock, w.random, faulty, w.sound};
        w.state.Pet(1).flg_Game = true;

        EXPECT_THROW(LoadPet(ctx, w.shell, 1), std::logic_error);

        EXPECT_EQ(w.store.sections, before);
        EXPECT_TRUE(w.shell.events.empty());
    }
}

}  // namespace
}  // namespace pikorino
