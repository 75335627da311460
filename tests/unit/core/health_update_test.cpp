// SPDX-License-Identifier: MIT
#include "core/health_update.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/date.h"
#include "core/store_keys.h"
#include "fakes/test_world.h"

namespace pikorino {
namespace {

using fakes::TestWorld;

constexpr double kSecond = 1.0 / 86400;

void StoreHealth(TestWorld& w, int slot, double daysAgo, const char* state) {
    w.store.Put(SectionOf(slot), keys::kLastdate4, RegionalDateText(w.clock.now - daysAgo));
    w.store.Put(SectionOf(slot), keys::kValState, state);
}

TEST(UpdateHealth, ADayTickNeedsMoreThanHalfADayAndCountsOnlyOnce) {
    const struct {
        const char* what;
        double daysAgo;
        bool dayTick;
    } cases[] = {
        {"12 h exactly", 0.5, false},
        {"12 h and a second", 0.5 + kSecond, true},
        {"ten days", 10, true},
        {"a clock set back", -3, false},
    };
    for (const auto& c : cases) {
        TestWorld w;
        StoreHealth(w, 1, c.daysAgo, "0");
        StoreHealth(w, 2, 0, "0");
        w.state.Pet(1).val_Love = 10;
        // One draw of 0.05 makes a well hamster ill (x = 1); a second draw would run out.
        w.random.values = {0.05};

        UpdateHealth(w.ctx);

        EXPECT_EQ(w.state.Pet(1).val_State, c.dayTick ? 1 : 0) << c.what;
        EXPECT_EQ(w.random.values.size(), c.dayTick ? 0u : 1u) << c.what;
        EXPECT_EQ(w.store.Get("setting", keys::kValState), c.dayTick ? "1" : "0") << c.what;
        EXPECT_EQ(w.state.Pet(1).val_Love, 10) << c.what;
    }
}

TEST(UpdateHealth, AStoredBadConditionStaysAndCostsTwoWithoutADraw) {
    for (const char* stored : {"2", "5"}) {
        TestWorld w;
        StoreHealth(w, 1, 2, stored);
        StoreHealth(w, 2, 0, "0");
        w.state.Pet(1).val_Love = 10;

        UpdateHealth(w.ctx);

        EXPECT_EQ(w.state.Pet(1).val_State, std::stoi(stored));
        EXPECT_EQ(w.state.Pet(1).val_Love, 8);
        EXPECT_EQ(w.store.Get("setting", keys::kValState), stored);
    }
}

TEST(UpdateHealth, DrawsEachConditionWithATenthAndStaysWellOtherwise) {
    const struct {
        double u;
        int state;
    } cases[] = {{0.0, 1}, {0.15, 2}, {0.25, 3}, {0.3, 0}, {0.99, 0}};
    for (const auto& c : cases) {
        TestWorld w;
        StoreHealth(w, 1, 1, "0");
        StoreHealth(w, 2, 0, "0");
        w.random.values = {c.u};
        UpdateHealth(w.ctx);
        EXPECT_EQ(w.state.Pet(1).val_State, c.state) << c.u;
    }
}

TEST(UpdateHealth, WorksOnBothSlotsAndWritesStateIntoAFreeSlot) {
    TestWorld w;
    StoreHealth(w, 1, 0, "0");
    w.state.Pet(2).val_State = 0;

    UpdateHealth(w.ctx);

    // Slot 2 has no Lastdate4: the default is now, so no day tick, but val_State is written.
    EXPECT_EQ(w.store.Get("setting2", keys::kValState), "0");
    EXPECT_FALSE(w.store.Has("setting2", keys::kLastdate4));
    EXPECT_EQ(w.state.Pet(1).Lastdate4, w.clock.now);
    EXPECT_EQ(w.state.Pet(2).Lastdate4, w.clock.now);
}

TEST(UpdateHealth, ADayTickRenewsTheStoredHealthLookSoASickHamsterIsNotDrainedEveryCall) {
    TestWorld w;
    StoreHealth(w, 1, 3, "2");
    StoreHealth(w, 2, 0, "0");
    w.state.Pet(1).val_Love = 10;

    UpdateHealth(w.ctx);
    // Every ten seconds for most of a day: no further day tick.
    for (int i = 0; i < 4000; ++i) {
        w.clock.now += 10 * kSecond;
        UpdateHealth(w.ctx);
    }
    EXPECT_EQ(w.state.Pet(1).val_Love, 8);

    w.clock.now += 0.1;       // now more than half a day after the tick
    w.random.values = {0.5};  // slot 2's first day tick: stays well
    UpdateHealth(w.ctx);
    EXPECT_EQ(w.state.Pet(1).val_Love, 6);
}

TEST(UpdateHealth, AnUnreadableStoredConditionIsRepairedToWellAndAnUnreadableDateFails) {
    for (const char* text : {"bad", "70000"}) {
        TestWorld w;
        StoreHealth(w, 1, 2, text);
        StoreHealth(w, 2, 0, "0");
        w.store.Put("setting", keys::kValLove, "20");
        w.random.values = {0.5};
        UpdateHealth(w.ctx);
        EXPECT_EQ(w.store.Get("setting", keys::kValState), "0") << text;
        EXPECT_EQ(w.state.Pet(1).val_State, 0) << text;
    }
    TestWorld w;
    StoreHealth(w, 1, 2, "0");
    w.store.Put("setting", keys::kLastdate4, "someday");
    EXPECT_THROW(UpdateHealth(w.ctx), StoreReadError);
}

TEST(UpdateHealth, ASickHamsterAtTheLowestFriendlinessStaysThere) {
    TestWorld w;
    StoreHealth(w, 1, 2, "1");
    StoreHealth(w, 2, 0, "0");
    w.state.Pet(1).val_Love = std::numeric_limits<std::int32_t>::min() + 1;
    UpdateHealth(w.ctx);
    EXPECT_EQ(w.state.Pet(1).val_Love, std::numeric_limits<std::int32_t>::min());
}

// The other slot's day tick is left to its own load only when that load follows in the same
// start-up; a slot adopted later must not skip a kept hamster's day tick.
TEST(UpdateHealth, WhileLoadingSkipsTheOtherSlotOnlyWhenItsOwnLoadFollows) {
    for (bool follows : {true, false}) {
        TestWorld w;
        StoreHealth(w, 1, 0, "0");
        StoreHealth(w, 2, 2, "1");
        w.state.Pet(2).flg_Game = true;
        w.state.Pet(2).val_Love = 20;
        UpdateHealthWhileLoading(w.ctx, 1, follows);
        EXPECT_EQ(w.state.Pet(2).val_Love, follows ? 20 : 18) << follows;
        EXPECT_EQ(w.store.Get("setting2", keys::kLastdate4) == RegionalDateText(w.clock.now),
                  !follows);
    }
}

}  // namespace
}  // namespace pikorino
