// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "core/date.h"
#include "unit/cage/cage_rig.h"

namespace pikorino::cage_test {
namespace {

const double kSummer = DateFromParts({2027, 7, 10, 14, 0, 0});
const double kWinter = DateFromParts({2027, 1, 5, 10, 0, 0});

// Runs Timer4 until it switches itself off.
int RunHouse(CageRig& rig, int leaving) {
    // A HouseLeaving of 0 plays going in and 1 plays coming out, as the tests below use it; only
    // Timer4 is left running so no other timer's tick can interleave.
    rig.engine.HouseLeaving = static_cast<std::int16_t>(leaving);
    rig.OnlyTimers({4});
    int ticks = 0;
    // The loop stops on the tick where Timer4 turns itself off, and that tick is counted. The cap
    // of 50 ends the loop if Timer4 never switches off, so a failing test fails instead of
    // hanging.
    while (rig.engine.TimerEnabled(4) && ticks < 50) {
        rig.engine.Timer4_Tick();
        ++ticks;
    }
    return ticks;
}

// Puts one "sound hide" before each of the first soundedSteps draws. For example, draws {a, b, c}
// with soundedSteps 2 gives {sound hide, a, sound hide, b, c}; a count of 0 leaves the draws as
// they are.
std::vector<std::string> WithSounds(std::vector<std::string> draws, int soundedSteps) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        if (static_cast<int>(i) < soundedSteps) {
            out.push_back("sound hide");
        }
        out.push_back(draws[i]);
    }
    return out;
}

// Starting from 208,144, each step moves the hamster up 8 pixels, from 136 to 104, with frames
// alternating 1 and 2. The last frame is -1, drawn once it is inside.
const std::vector<std::string> kGoingIn = {"draw 1/1 at 208,136", "draw 1/2 at 208,128",
                                           "draw 1/1 at 208,120", "draw 1/2 at 208,112",
                                           "draw 1/-1 at 208,104"};

TEST(House, GoingInTakesFiveStepsUpAndHidesTheHamster) {
    // At kSummer going in is silent; at kWinter every one of the five steps plays a sound first.
    for (const auto& [now, sounded] : {std::pair{kSummer, 0}, std::pair{kWinter, 5}}) {
        CageRig rig;
        rig.clock.now = now;
        rig.pet.PosX = 208;
        rig.pet.PosY = 144;
        EXPECT_EQ(RunHouse(rig, 0), 5);
        EXPECT_EQ(rig.Events(), WithSounds(kGoingIn, sounded));
        // Once inside, HouseStep is back at 0, the play button stays disabled and all six timers
        // are off, so nothing moves the hamster until the run is reversed.
        EXPECT_EQ(rig.engine.HouseStep, 0);
        EXPECT_FALSE(rig.engine.Command4Enabled());
        EXPECT_EQ(rig.Timers(), (std::vector<bool>{false, false, false, false, false, false}));
    }
}

TEST(House, GoingInDisablesThePlayButtonAtItsFirstAndThirdSteps) {
    // Each step is tried alone by setting HouseStep directly, so only the tick at that step
    // decides the button. The button ends disabled after the ticks at steps 0 and 2 and enabled
    // after steps 1, 3 and 4.
    for (int step = 0; step <= 4; ++step) {
        CageRig rig;
        rig.clock.now = kSummer;
        rig.engine.HouseStep = static_cast<std::int16_t>(step);
        rig.engine.Timer4_Tick();
        EXPECT_EQ(rig.engine.Command4Enabled(), step != 0 && step != 2) << "step " << step;
    }
}

// Walking out takes five steps down 8 pixels each, from 112 to 144, then six draws of frame 9 at
// 144, which is eleven ticks.
const std::vector<std::string> kWalkOut = {
    "draw 0/1 at 208,112", "draw 0/2 at 208,120", "draw 0/1 at 208,128", "draw 0/2 at 208,136",
    "draw 0/1 at 208,144", "draw 9/2 at 208,144", "draw 9/2 at 208,144", "draw 9/2 at 208,144",
    "draw 9/2 at 208,144", "draw 9/2 at 208,144", "draw 9/1 at 208,144"};
// Creeping out head-first holds frames 16/1 to 16/3 for two ticks each while still at 104, then
// jumps to frame 9 at 144, which is twelve ticks. It ends with the same 9/1 draw as walking out.
const std::vector<std::string> kHeadFirst = {
    "draw 16/1 at 208,104", "draw 16/1 at 208,104", "draw 16/2 at 208,104", "draw 16/2 at 208,104",
    "draw 16/3 at 208,104", "draw 16/3 at 208,104", "draw 16/4 at 208,104", "draw 9/2 at 208,144",
    "draw 9/2 at 208,144",  "draw 9/2 at 208,144",  "draw 9/2 at 208,144",  "draw 9/1 at 208,144"};

TEST(House, ComingOutWalksOrCreepsHeadFirstBySlotAndSeason) {
    struct Case {
        const char* name;
        int slot;
        double now;
        std::vector<std::string> events;
    };
    // Only slot 1 in summer walks out. Winter in either slot, and slot 2 in any season, creep out
    // head-first; in winter the first seven of its twelve steps are sounded.
    const std::vector<Case> cases = {
        {"slot 1 in summer walks out", 1, kSummer, kWalkOut},
        {"slot 1 in winter", 1, kWinter, WithSounds(kHeadFirst, 7)},
        {"slot 2 in summer", 2, kSummer, kHeadFirst},
        {"slot 2 in winter", 2, kWinter, WithSounds(kHeadFirst, 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CageRig rig(c.slot);
        rig.clock.now = c.now;
        rig.pet.PosX = 208;
        rig.pet.PosY = 144;
        RunHouse(rig, 0);
        // Events() hands back what has been recorded and empties it, so this call drops the
        // going-in events and only the coming-out ones are compared.
        rig.Events();
        RunHouse(rig, 1);
        EXPECT_EQ(rig.Events(), c.events);
        EXPECT_EQ(rig.engine.HouseStep, 0);
        EXPECT_TRUE(rig.engine.Command4Enabled());
        // After coming out, Timer1 alone runs and the play button is enabled again.
        EXPECT_EQ(rig.Timers(), (std::vector<bool>{true, false, false, false, false, false}));
    }
}

TEST(House, ARunAcrossTheEndOfOctoberSwitchesSequenceWithTheStepCountGoingOn) {
    CageRig rig;
    rig.pet.PosX = 208;
    rig.pet.PosY = 104;
    rig.engine.HouseLeaving = 1;
    rig.OnlyTimers({4});
    // Walking out is chosen here, two seconds before November, and its first three steps bring the
    // hamster from 104 down to 128.
    rig.clock.now = DateFromParts({2027, 10, 31, 23, 59, 58});
    for (int i = 0; i < 3; ++i) {
        rig.engine.Timer4_Tick();
    }
    // From November on, each tick follows the head-first sequence at the step it has reached. Step
    // 3 of that sequence is 16/2, so the run continues from there without restarting.
    rig.clock.now = DateFromParts({2027, 11, 1, 0, 0, 1});
    int ticks = 3;
    while (rig.engine.TimerEnabled(4) && ticks < 50) {
        rig.engine.Timer4_Tick();
        ++ticks;
    }
    // 3 walk-out ticks plus the 9 head-first steps from index 3 to index 11 make 12. Head-first
    // drops 40 pixels from where it stands, so it lands at 128 + 40 = 168 instead of 144.
    EXPECT_EQ(ticks, 12);
    EXPECT_EQ(rig.Events(),
              (std::vector<std::string>{
                  "draw 0/1 at 208,112", "draw 0/2 at 208,120", "draw 0/1 at 208,128", "sound hide",
                  "draw 16/2 at 208,128", "sound hide", "draw 16/3 at 208,128", "sound hide",
                  "draw 16/3 at 208,128", "sound hide", "draw 16/4 at 208,128",
                  "draw 9/2 at 208,168", "draw 9/2 at 208,168", "draw 9/2 at 208,168",
                  "draw 9/2 at 208,168", "draw 9/1 at 208,168"}));
    EXPECT_TRUE(rig.engine.TimerEnabled(1));
}

// Whether a step sounds is decided anew at each tick. The two ticks in October are silent and the
// three in November each play "sound hide".
TEST(House, GoingInStartsToRustleWhenNovemberBeginsMidway) {
    CageRig rig;
    rig.pet.PosX = 208;
    rig.pet.PosY = 144;
    rig.OnlyTimers({4});
    rig.clock.now = DateFromParts({2027, 10, 31, 23, 59, 59});
    rig.engine.Timer4_Tick();
    rig.engine.Timer4_Tick();
    rig.clock.now = DateFromParts({2027, 11, 1, 0, 0, 0});
    rig.engine.Timer4_Tick();
    rig.engine.Timer4_Tick();
    rig.engine.Timer4_Tick();
    EXPECT_EQ(rig.Events(),
              (std::vector<std::string>{"draw 1/1 at 208,136", "draw 1/2 at 208,128", "sound hide",
                                        "draw 1/1 at 208,120", "sound hide", "draw 1/2 at 208,112",
                                        "sound hide", "draw 1/-1 at 208,104"}));
}

TEST(House, AHeadFirstRunThatMeetsMayAtItsLastStepStillFinishes) {
    CageRig rig;
    rig.pet.PosX = 208;
    rig.pet.PosY = 104;
    rig.engine.HouseLeaving = 1;
    rig.OnlyTimers({4});
    // April gives the head-first sequence. Eleven ticks leave only its last step, which is then
    // run on the first of May.
    rig.clock.now = DateFromParts({2027, 4, 30, 23, 59, 50});
    for (int i = 0; i < 11; ++i) {
        rig.engine.Timer4_Tick();
    }
    rig.Events();
    rig.clock.now = DateFromParts({2027, 5, 1, 0, 0, 0});
    rig.engine.Timer4_Tick();
    // The last step still draws its final frame and hands back to Timer1, even though May would
    // pick walking out.
    EXPECT_EQ(rig.Events(), std::vector<std::string>{"draw 9/1 at 208,144"});
    EXPECT_EQ(rig.Timers(), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_TRUE(rig.engine.Command4Enabled());
    EXPECT_EQ(rig.engine.HouseStep, 0);
}

}  // namespace
}  // namespace pikorino::cage_test
