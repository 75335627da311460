// SPDX-License-Identifier: MIT
#include "cage/quiet_sleep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "unit/cage/cage_rig.h"

namespace pikorino::cage_test {
namespace {

// Both hamsters asleep in their houses, sharing the program's one random source; slot 1 counts
// down every 300 ms, slot 2 every 200 ms.
template <typename Draws>
struct TwoSleepers {
    explicit TwoSleepers(std::array<std::int16_t, 2> counts) {
        state.flg_Sound = 1;
        for (int slot = 1; slot <= 2; ++slot) {
            PetState& pet = state.Pet(slot);
            pet.Action = Action::Sleep;
            pet.ActionCount = counts[static_cast<std::size_t>(slot - 1)];
            CageEngine& engine = Engine(slot);
            engine.SetTimerEnabled(DecisionTimer, false);
            engine.SetTimerEnabled(AnimationTimer, true);
        }
        log.Take();
    }

    CageEngine& Engine(int slot) { return slot == 1 ? engine1 : engine2; }
    void Tick(int slot, std::int64_t due) {
        log.events.push_back(std::to_string(due) + " tick " + std::to_string(slot));
        Engine(slot).Timer2_Tick();
    }

    ProgramState state;
    fakes::FixedClock clock;
    Draws random;
    fakes::MemoryStore store;
    EventLog log;
    LoggingSound sound{log};
    Context ctx{state, clock, random, store, sound};
    RecordingView view1{log, state.Pet(1)};
    RecordingView view2{log, state.Pet(2)};
    CageEngine engine1{1, ctx, view1, BuiltCageMap()};
    CageEngine engine2{2, ctx, view2, BuiltCageMap()};
};

TEST(QuietSleep, HeldCountdownsRunTheSameTicksInTheSameOrderAsTimersWould) {
    // Each timer ticking on its own, until both sleeps end.
    TwoSleepers<StdRandom> timers({700, 900});
    timers.random.Reseed(46'000.5);
    std::array<std::int64_t, 2> due{300, 200};
    const std::array<std::int64_t, 2> interval{300, 200};
    while (timers.engine1.QuietlyAsleep() || timers.engine2.QuietlyAsleep()) {
        const int i =
            !timers.engine2.QuietlyAsleep() || (timers.engine1.QuietlyAsleep() && due[0] <= due[1])
                ? 0
                : 1;
        timers.Tick(i + 1, due[i]);
        due[i] += interval[i];
    }
    const std::vector<std::string> expected = timers.log.Take();

    // Held, waking only when a tick is due that makes a sound or ends a sleep.
    TwoSleepers<StdRandom> held({700, 900});
    held.random.Reseed(46'000.5);
    QuietSleep sleep(held.random);
    sleep.Hold(held.engine1, 300, 300);
    sleep.Hold(held.engine2, 200, 200);
    std::vector<CageEngine*> released;
    int wakeUps = 0;
    while (const std::optional<std::int64_t> wake = sleep.NextWake()) {
        ++wakeUps;
        const std::size_t before = held.log.events.size();
        for (const QuietSleep::Released& r : sleep.CatchUp(*wake, [&](int slot, std::int64_t due) {
                 held.log.events.push_back(std::to_string(due) + " tick " + std::to_string(slot));
             })) {
            released.push_back(r.engine);
            EXPECT_EQ(r.due, *wake + r.engine->TimerInterval(AnimationTimer));
        }
        // Woken for a tick that was heard or ended a sleep (the pointer is reset then).
        const std::vector<std::string> run(held.log.events.begin() + before, held.log.events.end());
        EXPECT_TRUE(std::any_of(run.begin(), run.end(), [](const std::string& e) {
            return e.starts_with("sound ") || e.starts_with("pointer ");
        })) << *wake;
    }
    EXPECT_EQ(held.log.Take(), expected);
    // 900 ticks of 200 ms end before 700 of 300 ms.
    EXPECT_EQ(released, (std::vector<CageEngine*>{&held.engine2, &held.engine1}));
    EXPECT_LT(wakeUps * 10, 700 + 900);
}

TEST(QuietSleep, NextWakeIsTheFirstTickThatSoundsOrEndsTheSleep) {
    const double quiet = UR(100, 50);
    const double snore = UR(100, 0);   // hide.wav
    const double rustle = UR(100, 1);  // food.wav
    struct Case {
        const char* name;
        std::int16_t count;
        std::vector<double> draws;
        std::int64_t wake;
    };
    const Case cases[] = {
        {"a sound on the third tick", 50, {quiet, quiet, snore}, 100 + 2 * 300},
        {"the other sound", 50, {rustle}, 100},
        {"the sleep ends on the second tick", 2, {quiet, quiet}, 100 + 300},
        // In for good, the count goes on down through the 16-bit range.
        {"in for good", 0, {quiet, quiet, rustle}, 100 + 2 * 300},
    };
    for (const Case& c : cases) {
        TwoSleepers<fakes::ScriptedRandom> world({c.count, 10});
        world.random.values.assign(c.draws.begin(), c.draws.end());
        QuietSleep sleep(world.random);
        EXPECT_EQ(sleep.NextWake(), std::nullopt) << c.name;
        sleep.Hold(world.engine1, 100, 300);
        EXPECT_EQ(sleep.NextWake(), c.wake) << c.name;
        // Looking ahead draws nothing from the program's source.
        EXPECT_EQ(world.random.values.size(), c.draws.size()) << c.name;
    }
}

TEST(QuietSleep, AnEngineWokenOtherwiseIsLetGoWithItsNextTickDue) {
    TwoSleepers<fakes::ScriptedRandom> world({50, 50});
    world.random.values = {UR(100, 50), UR(100, 50)};
    QuietSleep sleep(world.random);
    sleep.Hold(world.engine1, 100, 300);
    sleep.Hold(world.engine2, 50, 200);
    EXPECT_TRUE(sleep.CatchUp(120).empty());
    EXPECT_EQ(world.state.Pet(1).ActionCount, 49);
    EXPECT_EQ(world.state.Pet(2).ActionCount, 49);
    EXPECT_TRUE(sleep.LetGoAwake().empty());

    // The play button of a hamster on its way out, say: no longer a quiet sleep.
    world.engine2.SetTimerEnabled(HouseTimer, true);
    const std::vector<QuietSleep::Released> released = sleep.LetGoAwake();
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0].engine, &world.engine2);
    EXPECT_EQ(released[0].due, 250);
    EXPECT_TRUE(sleep.Holds(world.engine1));
    EXPECT_FALSE(sleep.Holds(world.engine2));
}

}  // namespace
}  // namespace pikorino::cage_test
