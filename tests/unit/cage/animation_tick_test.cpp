// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>

#include "core/date.h"
#include "core/store_keys.h"
#include "unit/cage/cage_rig.h"

namespace pikorino::cage_test {
namespace {

// Starts an action as the decision would and plays it to its end.
std::vector<std::string> PlayAction(CageRig& rig, Action action, int count) {
    // Sets the action as the decision would, leaves only timer 2 running, and empties the log so
    // that the returned draws start with the action.
    rig.pet.Action = action;
    rig.pet.ActionCount = static_cast<std::int16_t>(count);
    rig.OnlyTimers({2});
    rig.Events();
    // Timer 2 going off marks the end of the action. The 200-tick cap makes an action that never
    // ends fail the test instead of hanging it.
    for (int i = 0; i < 200 && rig.engine.TimerEnabled(2); ++i) {
        rig.engine.Timer2_Tick();
    }
    return rig.Draws();
}

// Cycles through the frames: Repeat({"4/1", "4/2"}, 3) gives 4/1, 4/2, 4/1.
std::vector<std::string> Repeat(const std::vector<std::string>& cycle, int total) {
    std::vector<std::string> out;
    for (int i = 0; i < total; ++i) {
        out.push_back(cycle[static_cast<std::size_t>(i) % cycle.size()]);
    }
    return out;
}

// Frames are sheet/frame as logged, and in every case an action with a count of n draws n frames.
TEST(Animations, FramesOfEachActionFollowTheirCycle) {
    struct Case {
        const char* name;
        int slot;
        Action action;
        int count;
        std::vector<std::string> frames;
    };
    // Burrowing follows no plain cycle, and grooming cycles three frames in slot 1 but two in slot
    // 2.
    const std::vector<Case> cases = {
        {"eating", 1, Action::Eat, 10, Repeat({"4/1", "4/2"}, 10)},
        {"drinking", 2, Action::Drink, 10, Repeat({"3/1", "3/2"}, 10)},
        {"toilet", 1, Action::UseToilet, 10, Repeat({"6/1", "6/2"}, 10)},
        {"wheel", 2, Action::RunInWheel, 50, Repeat({"5/1", "2/1", "5/2", "2/2"}, 50)},
        {"tleat", 1, Action::WashFace, 10, Repeat({"8/1", "8/2"}, 10)},
        {"burrow",
         1,
         Action::Burrow,
         12,
         {"12/1", "12/2", "12/3", "12/2", "12/3", "12/2", "12/3", "12/3", "12/3", "12/3", "12/3",
          "12/2"}},
        {"sand", 2, Action::SandBath, 10, Repeat({"14/1", "14/2"}, 10)},
        {"tleat2, slot 1", 1, Action::Groom, 10, Repeat({"15/1", "15/2", "15/3"}, 10)},
        {"tleat2, slot 2", 2, Action::Groom, 10, Repeat({"15/1", "15/2"}, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CageRig rig(c.slot);
        rig.pet.flg_Food = rig.pet.flg_Water = rig.pet.flg_Toilet = true;
        EXPECT_EQ(PlayAction(rig, c.action, c.count), c.frames);
        // At the end the phase and the count are both back to 0, and only the first of the six
        // timers is on.
        EXPECT_EQ(rig.engine.AnimStep, 0);
        EXPECT_EQ(rig.pet.ActionCount, 0);
        EXPECT_EQ(rig.Timers(), (std::vector<bool>{true, false, false, false, false, false}));
    }
}

// Over three ticks the rustle plays with frames 12/1 and 12/2 but not with 12/3, and the last tick
// puts the pointer back. 64,144 is where the rig starts the hamster.
TEST(Animations, BurrowingRustlesExceptWhenDeepInTheBedding) {
    CageRig rig;
    rig.pet.Action = Action::Burrow;
    rig.pet.ActionCount = 3;
    rig.OnlyTimers({2});
    for (int i = 0; i < 3; ++i) {
        rig.engine.Timer2_Tick();
    }
    EXPECT_EQ(rig.Events(), (std::vector<std::string>{"sound hide", "draw 12/1 at 64,144",
                                                      "sound hide", "draw 12/2 at 64,144",
                                                      "draw 12/3 at 64,144", "pointer default"}));
}

TEST(Animations, EatingSpendsFiveMoreAppetiteAtEveryTick) {
    CageRig rig;
    rig.pet.flg_Food = true;
    PlayAction(rig, Action::Eat, 10);
    // Appetite starts at 100 in the rig, and ten ticks at 5 each leave 50.
    EXPECT_EQ(rig.pet.Needs[0], 50);
}

// Five ticks take three draws: two poses are held for two ticks each, and a third is shown on the
// fifth tick.
TEST(Animations, LookUpHoldsEachRandomPoseForTwoTicks) {
    for (Action action : {Action::LookUp, Action::StandUp}) {
        CageRig rig;
        rig.random.values = {UF(2, 1), UF(2, 0), UF(2, 1)};
        const std::string sheet = action == Action::LookUp ? "10/" : "11/";
        EXPECT_EQ(PlayAction(rig, action, 5),
                  (std::vector<std::string>{sheet + "2", sheet + "2", sheet + "1", sheet + "1",
                                            sheet + "2"}));
        // An empty list means all three draws were taken; a fourth would have thrown in
        // ScriptedRandom.
        EXPECT_TRUE(rig.random.values.empty());
        // The last pose's frame is left in WanderDir, where a wander would take it for down.
        EXPECT_EQ(rig.engine.WanderDir, Direction::Down);
    }
}

// In both slots the hand pointer is set before each gnawing frame, and the gnawing sound comes
// once in the first two ticks.
TEST(Animations, BeggingGnawsWithTheSeedHandAndCostsFriendlinessWhenNobodyFeeds) {
    for (int slot : {1, 2}) {
        SCOPED_TRACE(slot);
        CageRig rig(slot);
        rig.pet.Action = Action::Beg;
        rig.pet.ActionCount = 50;
        rig.OnlyTimers({2});
        rig.engine.Timer2_Tick();
        rig.engine.Timer2_Tick();
        EXPECT_EQ(rig.Events(),
                  (std::vector<std::string>{"pointer hand2", "draw 2/1 at 64,144", "sound gari",
                                            "pointer hand2", "draw 2/2 at 64,144"}));
        for (int i = 2; i < 50; ++i) {
            rig.engine.Timer2_Tick();
        }
        // Fifty unfed ticks end the beg and restore the pointer. Starting from 10, they cost 1
        // friendliness in slot 1 but 5 in slot 2.
        EXPECT_EQ(rig.Events().back(), "pointer default");
        EXPECT_EQ(rig.pet.val_Love, slot == 1 ? 9 : 5);
        EXPECT_EQ(rig.Timers(), (std::vector<bool>{true, false, false, false, false, false}));
    }
}

TEST(Animations, TheOfferBoxEndsBeggingOnlyWithinItsEdges) {
    struct Case {
        double x, y;
        bool offered;
    };
    // Positions are kept rounded half to even: 6.5 becomes 6 and 89.5 becomes 90.
    const std::vector<Case> cases = {
        {6.5, 160, false},  {6.51, 160, true},  {7, 160, true},      {89, 160, true},
        {89.49, 160, true}, {89.5, 160, false}, {48, 139.4, false},  {48, 139.5, true},
        {48, 180, true},    {48, 180.5, true},  {48, 180.51, false}, {0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        CageRig rig;
        rig.engine.MouseMove(c.x, c.y);
        rig.pet.Action = Action::Beg;
        rig.pet.ActionCount = 50;
        rig.OnlyTimers({2});
        rig.engine.Timer2_Tick();
        EXPECT_EQ(rig.pet.Action, c.offered ? Action::Eat : Action::Beg);
        EXPECT_EQ(rig.pet.val_Love, c.offered ? 11 : 10);
        EXPECT_EQ(rig.pet.Needs[0], c.offered ? 99 : 100);
    }
}

TEST(Animations, HandFeedingTurnsBeggingIntoEatingWithoutRestartingThePhase) {
    CageRig rig;
    rig.pet.flg_Food = true;
    rig.pet.Action = Action::Beg;
    rig.pet.ActionCount = 50;
    rig.OnlyTimers({2});
    // The offer arrives after one gnawing tick. The second tick still draws 2/2, then switches to
    // eating with a count of 10 and the phase at 0, with timer 2 still running.
    rig.engine.Timer2_Tick();
    rig.engine.MouseMove(48, 160);
    rig.engine.Timer2_Tick();
    EXPECT_EQ(rig.pet.Action, Action::Eat);
    EXPECT_EQ(rig.pet.ActionCount, 10);
    EXPECT_EQ(rig.engine.AnimStep, 0);
    EXPECT_TRUE(rig.engine.TimerEnabled(2));
    EXPECT_EQ(rig.Events(),
              (std::vector<std::string>{"pointer hand2", "draw 2/1 at 64,144", "sound gari",
                                        "pointer hand2", "draw 2/2 at 64,144", "pointer default"}));

    // An offer made on a first gnawing tick leaves the phase at 1: eating starts with frame 2.
    CageRig early;
    early.engine.MouseMove(48, 160);
    early.pet.Action = Action::Beg;
    early.pet.ActionCount = 50;
    early.OnlyTimers({2});
    // Here the offer is already in place on the first tick, so the switch leaves the phase at 1.
    early.engine.Timer2_Tick();
    EXPECT_EQ(early.engine.AnimStep, 1);
    early.Events();
    early.engine.Timer2_Tick();
    EXPECT_EQ(early.Draws(), std::vector<std::string>{"4/2"});
}

// state is the phase before the tick, u is the one draw the tick takes, drawn is the frame logged
// and next is the phase after.
struct BarrelCase {
    int slot;
    int state;
    double u;
    std::string drawn;
    int next;
};

// The frame follows from the phase alone: 13/2, 13/3 or 13/4 for phases 0, 1 and 2. The draw and
// the slot pick the next phase, and slots 1 and 2 split their draws differently.
TEST(Animations, BarrelStatesMoveOnWithTheDrawsOfTheirSlot) {
    const std::vector<BarrelCase> cases = {
        {1, 0, UF(2, 0), "13/2", 1},  {1, 0, UF(2, 1), "13/2", 2},   {2, 0, UF(5, 0), "13/2", 1},
        {2, 0, UF(5, 1), "13/2", 2},  {2, 0, UF(5, 2), "13/2", 0},   {2, 0, UF(5, 4), "13/2", 0},
        {1, 1, UR(10, 0), "13/3", 3}, {1, 1, UR(10, 7), "13/3", 1},  {1, 1, UR(10, 8), "13/3", 0},
        {1, 2, UR(10, 0), "13/4", 4}, {1, 2, UR(10, 7), "13/4", 2},  {1, 2, UR(10, 10), "13/4", 0},
        {2, 1, UR(15, 0), "13/3", 3}, {2, 1, UR(15, 7), "13/3", 1},  {2, 1, UR(15, 8), "13/3", 0},
        {2, 2, UR(15, 0), "13/4", 4}, {2, 2, UR(15, 11), "13/4", 2}, {2, 2, UR(15, 12), "13/4", 0},
    };
    for (const BarrelCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "slot " << c.slot << " state " << c.state << " u " << c.u);
        CageRig rig(c.slot);
        rig.pet.PosX = 160;
        rig.pet.PosY = 144;
        rig.pet.Action = Action::PlayInBarrel;
        rig.pet.ActionCount = 50;
        rig.engine.AnimStep = static_cast<std::int16_t>(c.state);
        rig.random.values = {c.u};
        // ScriptedRandom throws on a second draw, so this shows that each tick takes exactly one.
        rig.engine.Timer2_Tick();
        EXPECT_TRUE(rig.random.values.empty());
        EXPECT_EQ(rig.Draws(), std::vector<std::string>{c.drawn});
        EXPECT_EQ(rig.engine.AnimStep, c.next);
    }
}

// Slot 1 comes out below: it is drawn with 0/1 at 160,152 and left at 160,168. Slot 2 leaves by
// frame 13/5 and is left at 128,176.
TEST(Animations, TheBarrelLetsTheHamsterOutBelowOrDownTheSide) {
    struct Case {
        int slot;
        std::vector<double> draws;
        std::vector<std::string> events;
        int x, y;
    };
    const std::vector<Case> cases = {
        {1,
         {UF(2, 0), UR(10, 0)},
         {"draw 13/2 at 160,144", "draw 13/3 at 160,144", "draw 0/1 at 160,152"},
         160,
         168},
        {2,
         {UF(5, 1), UR(15, 0)},
         {"draw 13/2 at 160,144", "draw 13/4 at 160,144", "draw 13/5 at 160,144"},
         128,
         176},
    };
    for (const Case& c : cases) {
        CageRig rig(c.slot);
        rig.pet.PosX = 160;
        rig.pet.PosY = 144;
        rig.random.values.assign(c.draws.begin(), c.draws.end());
        rig.pet.Action = Action::PlayInBarrel;
        rig.pet.ActionCount = 50;
        rig.OnlyTimers({2});
        for (int i = 0; i < 3; ++i) {
            rig.engine.Timer2_Tick();
        }
        std::vector<std::string> expected = c.events;
        expected.push_back("pointer default");
        EXPECT_EQ(rig.Events(), expected);
        EXPECT_EQ(rig.pet.PosX, c.x);
        EXPECT_EQ(rig.pet.PosY, c.y);
        // Each tick took one from the count, and the exit ends the animation with only the first
        // timer on.
        EXPECT_EQ(rig.pet.ActionCount, 47);
        EXPECT_EQ(rig.engine.AnimStep, 0);
        EXPECT_EQ(rig.Timers(), (std::vector<bool>{true, false, false, false, false, false}));
    }
}

// With a count of 1 in phase 1, the action runs out inside the barrel: the hamster stays at
// 160,144 and timer 1 is back on.
TEST(Animations, ABarrelActionRunningOutOfTicksLeavesTheHamsterAtTheBarrel) {
    CageRig rig;
    rig.pet.PosX = 160;
    rig.pet.PosY = 144;
    rig.pet.Action = Action::PlayInBarrel;
    rig.pet.ActionCount = 1;
    rig.engine.AnimStep = 1;
    rig.random.values = {UR(10, 4)};
    rig.engine.Timer2_Tick();
    EXPECT_EQ(rig.pet.PosX, 160);
    EXPECT_EQ(rig.pet.PosY, 144);
    EXPECT_EQ(rig.engine.AnimStep, 0);
    EXPECT_TRUE(rig.engine.TimerEnabled(1));
}

// In these expectations each step is 8 px: right twice from 64 to 80, then down from 48,144 to
// 48,160, then right to 56,160.
TEST(Animations, WanderingKeepsItsDirectionUntilItIsBlocked) {
    CageRig rig;
    rig.pet.Action = Action::Wander;
    rig.pet.ActionCount = 10;
    rig.engine.WanderDir = Direction::Right;
    rig.OnlyTimers({2});
    // Kept while free; blocked at the left wall; a fresh direction on a draw of k = 1.
    rig.random.values = {UR(5, 3), UR(5, 1), UR(4, 2), UR(4, 1), UR(5, 0), UR(4, 3)};
    rig.engine.Timer2_Tick();
    rig.engine.Timer2_Tick();
    rig.pet.PosX = 48;
    rig.engine.WanderDir = Direction::Left;
    rig.engine.Timer2_Tick();  // left is blocked: d = 3 is blocked too, then d = 2
    rig.engine.Timer2_Tick();
    rig.engine.Timer2_Tick();  // k = 1: d = 4
    // All six draws were used, and the direction picked last is kept.
    EXPECT_TRUE(rig.random.values.empty());
    EXPECT_EQ(rig.Events(), (std::vector<std::string>{"draw 3/1 at 72,144", "draw 3/2 at 80,144",
                                                      "draw 0/1 at 48,152", "draw 0/2 at 48,160",
                                                      "draw 3/1 at 56,160"}));
    EXPECT_EQ(rig.engine.WanderDir, Direction::Right);
}

// After a tick whose draws give no step, the next tick takes no draw. In both cases the phase
// stays 0 and the direction stays left.
TEST(Animations, AWanderDrawThatTakesNoStepRestsTwoTicksWithoutMoving) {
    struct Case {
        const char* name;
        int x, y;
        std::vector<double> draws;  // the first tick's, then the third's
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        // Inside the wall every direction is blocked until a draw of five.
        {"boxed in",
         8,
         100,
         {UR(5, 2), UR(4, 0), UR(4, 1), UR(4, 2), UR(4, 3), UR(4, 4), UR(5, 0), UR(4, 4)},
         {}},
        {"free, after a draw of five",
         64,
         144,
         {UR(5, 0), UR(4, 4), UR(5, 3)},
         {"draw 2/1 at 56,144", "draw 2/2 at 48,144"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CageRig rig;
        rig.pet.PosX = static_cast<std::int16_t>(c.x);
        rig.pet.PosY = static_cast<std::int16_t>(c.y);
        rig.pet.Action = Action::Wander;
        rig.pet.ActionCount = 10;
        rig.engine.WanderDir = Direction::Left;
        rig.OnlyTimers({2});
        rig.random.values.assign(c.draws.begin(), c.draws.end());
        // Ticks 2 and 4 take no draw, which is why the list holds values for the first and third
        // ticks only.
        for (int i = 0; i < 4; ++i) {
            rig.engine.Timer2_Tick();
        }
        EXPECT_TRUE(rig.random.values.empty());
        EXPECT_EQ(rig.Events(), c.events);
        EXPECT_EQ(rig.engine.AnimStep, 0);
        EXPECT_EQ(rig.engine.WanderDir, Direction::Left);
    }
}

// The seeded generator makes every run the same. 40000 values are queued for the 10000 ticks, and
// a count of 20000 keeps the wander from ending.
TEST(Animations, ALongWanderEndsEveryStepOnAFreeCell) {
    std::mt19937 draws(11);
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{64, 144}, {40, 88}, {208, 104}, {248, 200}, {8, 100}}) {
        SCOPED_TRACE(testing::Message() << "from " << x << "," << y);
        CageRig rig;
        rig.pet.PosX = static_cast<std::int16_t>(x);
        rig.pet.PosY = static_cast<std::int16_t>(y);
        // Each start is checked against its own state, so a boxed-in start has to stay boxed in.
        const bool startedFree = rig.OnFreeCell();
        rig.pet.Action = Action::Wander;
        rig.pet.ActionCount = 20000;
        rig.OnlyTimers({2});
        for (int i = 0; i < 40000; ++i) {
            rig.random.values.push_back(std::generate_canonical<double, 53>(draws));
        }
        std::set<std::pair<int, int>> visited;
        for (int tick = 0; tick < 10000; ++tick) {
            rig.engine.Timer2_Tick();
            // Ticks that leave the phase above 0 are skipped, so only positions reached at phase 0
            // are checked.
            if (rig.engine.AnimStep != 0) {
                continue;
            }
            visited.insert({rig.pet.PosX, rig.pet.PosY});
            ASSERT_EQ(rig.OnFreeCell(), startedFree)
                << "at " << rig.pet.PosX << "," << rig.pet.PosY << " after " << tick;
        }
        rig.Events();
        // Free to roam, the hamster gets about; boxed in, it stays put.
        EXPECT_EQ(visited.size() > 50, startedFree);
    }
}

// With only timer 2 on, a sleep tick takes one draw: one value gives the hide sound, another the
// food sound and a third silence. With timer 4 on as well, no draw is taken at all.
TEST(Animations, SleepMakesItsSoundsOnlyInsideTheHouse) {
    struct Case {
        std::vector<int> timers;
        std::vector<double> draws;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {{2}, {UR(100, 0)}, {"sound hide"}},
        {{2}, {UR(100, 1)}, {"sound food"}},
        {{2}, {UR(100, 2)}, {}},
        {{2, 4}, {}, {}},  // going in: no draw at all
    };
    for (const Case& c : cases) {
        CageRig rig;
        rig.pet.Action = Action::Sleep;
        rig.pet.ActionCount = 1000;
        rig.OnlyTimers({});
        for (int t : c.timers) {
            rig.engine.SetTimerEnabled(t, true);
        }
        rig.random.values.assign(c.draws.begin(), c.draws.end());
        rig.engine.Timer2_Tick();
        EXPECT_TRUE(rig.random.values.empty());
        EXPECT_EQ(rig.Events(), c.events);
    }
}

// The last sleep tick takes one draw, sets the house leaving to step 1 and leaves only the fourth
// timer on.
TEST(Animations, TheEndOfASleepSendsTheHamsterOutOfTheHouse) {
    CageRig rig;
    rig.pet.Action = Action::Sleep;
    rig.pet.ActionCount = 1;
    rig.OnlyTimers({2});
    rig.random.values = {UR(100, 50)};
    rig.engine.Timer2_Tick();
    EXPECT_EQ(rig.engine.HouseLeaving, 1);
    EXPECT_EQ(rig.Timers(), (std::vector<bool>{false, false, false, true, false, false}));
}

struct UseUpCase {
    const char* name;
    double daysSinceCare;  // nullopt-like: negative means nothing stored
    bool flagBefore;
    bool flagAfter;
    int love;
    bool redrawn;
};

// Eating, drinking and the toilet are each tried in both slots. The flag survives exactly six
// hours after care and clears one second later, with a redraw.
TEST(Animations, AnItemIsUsedUpOnlySixHoursAfterTheUserCaredForIt) {
    const std::vector<UseUpCase> cases = {
        {"nothing stored", -1, true, true, 10, false},
        {"exactly six hours", 0.25, true, true, 10, false},
        {"a second more", 0.25 + 1.0 / 86400, true, false, 10, true},
        {"already used up, 0.4 days", 0.4, false, false, 10, true},
        {"already used up, 0.6 days", 0.6, false, false, 9, true},
        {"already used up, 1.5 days", 1.5, false, false, 8, true},
        {"already used up, 2.5 days", 2.5, false, false, 8, true},
        {"used up within six hours", 0.25, false, false, 10, false},
    };
    // For an item already used up, friendliness is unchanged at 0.4 days, down 1 at 0.6, and down
    // 2 at both 1.5 and 2.5. A redraw comes whenever the care is more than six hours old.
    const double now = DateFromParts({2027, 1, 5, 12, 0, 0});
    const Action actions[] = {Action::Eat, Action::Drink, Action::UseToilet};
    for (int k = 0; k < 3; ++k) {
        const Action action = actions[k];
        for (int slot : {1, 2}) {
            for (const UseUpCase& c : cases) {
                SCOPED_TRACE(testing::Message()
                             << c.name << ", action " << action << ", slot " << slot);
                CageRig rig(slot);
                rig.clock.now = now;
                bool* flags[] = {&rig.pet.flg_Food, &rig.pet.flg_Water, &rig.pet.flg_Toilet};
                *flags[k] = c.flagBefore;
                if (c.daysSinceCare >= 0) {
                    // The other slot's section must not be read.
                    rig.store.Put(SectionOf(slot), keys::kLastdate3[k],
                                  RegionalDateText(now - c.daysSinceCare));
                    // The other slot's care is dated thirty days back, far enough that reading it
                    // would show in the results.
                    rig.store.Put(SectionOf(3 - slot), keys::kLastdate3[k],
                                  RegionalDateText(now - 30));
                }
                rig.pet.Action = action;
                rig.pet.ActionCount = 1;
                rig.OnlyTimers({2});
                rig.engine.Timer2_Tick();
                EXPECT_EQ(*flags[k], c.flagAfter);
                EXPECT_EQ(rig.pet.val_Love, c.love);
                // The hamster's care date becomes the stored one, or now when nothing is stored.
                EXPECT_DOUBLE_EQ(rig.pet.Lastdate3[static_cast<std::size_t>(k)],
                                 now - std::max(c.daysSinceCare, 0.0));
                const auto events = rig.Events();
                // A redraw shows as BBfun_Sub's "sub" being the last event.
                EXPECT_EQ(events.back() == "sub", c.redrawn);
            }
        }
    }
}

// A sand bath's last tick leaves the food flag and friendliness alone, even with care three days
// old.
TEST(Animations, OtherActionsLeaveTheItemsAlone) {
    const double now = DateFromParts({2027, 1, 5, 12, 0, 0});
    CageRig rig;
    rig.clock.now = now;
    rig.pet.flg_Food = true;
    rig.store.Put("setting", keys::kLastdate3[0], RegionalDateText(now - 3));
    rig.pet.Action = Action::SandBath;
    rig.pet.ActionCount = 1;
    rig.engine.Timer2_Tick();
    EXPECT_TRUE(rig.pet.flg_Food);
    EXPECT_EQ(rig.pet.val_Love, 10);
}

}  // namespace
}  // namespace pikorino::cage_test
