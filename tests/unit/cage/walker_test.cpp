// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <utility>

#include "unit/cage/cage_rig.h"

namespace pikorino::cage_test {
namespace {

using Point = std::pair<int, int>;

// Every place the decision sends the hamster to.
const std::vector<Point> kTargets = {{192, 160}, {224, 160}, {208, 144}, {48, 176},  {96, 96},
                                     {160, 144}, {64, 192},  {48, 144},  {240, 144}, {224, 144}};

// Walks until Timer3 switches itself off or the tick budget runs out; returns the ticks used.
int WalkTo(CageRig& rig, Point from, Point to, int budget = 200) {
    rig.pet.PosX = static_cast<std::int16_t>(from.first);
    rig.pet.PosY = static_cast<std::int16_t>(from.second);
    rig.pet.DestX = static_cast<std::int16_t>(to.first);
    rig.pet.DestY = static_cast<std::int16_t>(to.second);
    // Leaves timer 3 as the only timer on, so the loop drives the walk alone and any timer found
    // on afterwards was switched on by the arrival.
    rig.OnlyTimers({3});
    int ticks = 0;
    // Each call is one tick. The walk ends when Timer3_Tick disables timer 3 itself, and the
    // budget stops a walk that never arrives from looping forever.
    while (rig.engine.TimerEnabled(3) && ticks < budget) {
        rig.engine.Timer3_Tick();
        ++ticks;
    }
    return ticks;
}

// Two slots, three starts, ten targets and two first axes make 120 walks. Each must stop exactly
// on its target with timer 3 off and timer 2 on, the hand-over an Eat arrival gives.
TEST(Walker, EveryWalkFromWhereAnActionLeavesTheHamsterArrives) {
    const std::vector<Point> starts = {{64, 144}, {160, 168}, {128, 176}};
    for (int slot : {1, 2}) {
        for (const Point& from : starts) {
            for (const Point& to : kTargets) {
                for (int axis : {0, 1}) {
                    SCOPED_TRACE(testing::Message()
                                 << "slot " << slot << " from " << from.first << "," << from.second
                                 << " to " << to.first << "," << to.second << " axis " << axis);
                    CageRig rig(slot);
                    rig.pet.Action = Action::Eat;
                    // WalkAxis chooses which axis takes the first step; both are tried.
                    rig.engine.WalkAxis = static_cast<std::int16_t>(axis);
                    WalkTo(rig, from, to);
                    EXPECT_FALSE(rig.engine.TimerEnabled(3));
                    EXPECT_EQ(rig.pet.PosX, to.first);
                    EXPECT_EQ(rig.pet.PosY, to.second);
                    EXPECT_TRUE(rig.engine.TimerEnabled(2));
                }
            }
        }
    }
}

// From (64, 144) to (96, 176) each tick moves 8 pixels, and two ticks, frames 1 and 2, make a full
// step of 16 on one axis before the axis alternates: right with pose 3, then down with pose 0,
// twice over.
TEST(Walker, ZigzagsInHalfStepsAlternatingTheAxes) {
    CageRig rig;
    rig.pet.Action = Action::RunInWheel;
    const int ticks = WalkTo(rig, {64, 144}, {96, 176});
    EXPECT_EQ(ticks, 9);  // four full steps and the arrival
    EXPECT_EQ(rig.Events(), (std::vector<std::string>{"draw 3/1 at 72,144", "draw 3/2 at 80,144",
                                                      "draw 0/1 at 80,152", "draw 0/2 at 80,160",
                                                      "draw 3/1 at 88,160", "draw 3/2 at 96,160",
                                                      "draw 0/1 at 96,168", "draw 0/2 at 96,176"}));
    // Four full steps starting on axis 0 alternate it back to 0.
    EXPECT_EQ(rig.engine.WalkAxis, 0);
    // Only the second timer is left on after the arrival, matching the TimerEnabled(2) checks
    // elsewhere.
    EXPECT_EQ(rig.Timers(), (std::vector<bool>{false, true, false, false, false, false}));
}

// Starting on axis 1, the first half step down from 144 already reaches y 152, so the walk turns
// to x without a second half. Two full steps then take x from 64 to 96.
TEST(Walker, AnAxisAlignedAfterHalfAStepSkipsTheSecondHalf) {
    CageRig rig;
    rig.pet.Action = Action::Eat;
    rig.engine.WalkAxis = 1;
    const int ticks = WalkTo(rig, {64, 144}, {96, 152});
    // Seven ticks for five draws: two of the ticks, the arrival among them, draw nothing.
    EXPECT_EQ(ticks, 7);
    EXPECT_EQ(rig.Events(), (std::vector<std::string>{"draw 0/1 at 64,152", "draw 3/1 at 72,152",
                                                      "draw 3/2 at 80,152", "draw 3/1 at 88,152",
                                                      "draw 3/2 at 96,152"}));
    EXPECT_EQ(rig.engine.WalkHalf, 0);
}

// A zero-length walk at (208, 144). Arrival for Sleep clears HouseLeaving and switches on the
// fourth timer, and it switches on the second timer only when ActionCount is nonzero.
TEST(Walker, ArrivalForSleepTakesTheHamsterInAndCountsDownOnlyAFullSleep) {
    for (int count : {1500, 0}) {
        SCOPED_TRACE(count);
        CageRig rig;
        rig.pet.Action = Action::Sleep;
        rig.pet.ActionCount = static_cast<std::int16_t>(count);
        rig.engine.HouseLeaving = 1;
        WalkTo(rig, {208, 144}, {208, 144});
        EXPECT_EQ(rig.engine.HouseLeaving, 0);
        EXPECT_EQ(rig.Timers(), (std::vector<bool>{false, count != 0, false, true, false, false}));
    }
}

struct Walk {
    int ticks = 0;
    bool arrived = false;
    // Ticks that ended with no half-step pending and the hamster off the free cells.
    int offFloor = 0;
};

// Sets the action to RunInWheel and the start and target, then ticks as WalkTo does. It checks the
// hamster's cell only on ticks that end with no half step pending, since a position halfway
// through a step need not be a free cell.
Walk WalkChecked(CageRig& rig, Point from, Point to) {
    rig.pet.Action = Action::RunInWheel;
    rig.pet.PosX = static_cast<std::int16_t>(from.first);
    rig.pet.PosY = static_cast<std::int16_t>(from.second);
    rig.pet.DestX = static_cast<std::int16_t>(to.first);
    rig.pet.DestY = static_cast<std::int16_t>(to.second);
    rig.OnlyTimers({3});
    Walk walk;
    // Well past the bound, so that a walk that overruns it still shows how far it got.
    while (rig.engine.TimerEnabled(3) && walk.ticks < 10 * kWalkTicks) {
        rig.engine.Timer3_Tick();
        ++walk.ticks;
        if (rig.engine.WalkHalf == 0 && !rig.OnFreeCell()) {
            ++walk.offFloor;
        }
    }
    // A walk counts as arrived only when all four hold: timer 3 off, timer 2 on and both
    // coordinates exact. A walk stopped by the tick cap still has timer 3 on, so it fails.
    walk.arrived = !rig.engine.TimerEnabled(3) && rig.engine.TimerEnabled(2) &&
                   rig.pet.PosX == to.first && rig.pet.PosY == to.second;
    return walk;
}

// Sixteen awkward starts, each under both slots and both first axes, make 64 walks. They start
// inside walls and the house, on the dish rim, outside the picture and off the 8-pixel lattice,
// such as (83, 157). Each must arrive within kWalkTicks and never rest off the floor.
TEST(Walker, FromEveryTrapTheWalkArrivesWithinTheBound) {
    struct Case {
        const char* name;
        Point from, to;
    };
    const std::vector<Case> cases = {
        {"in the house door", {208, 112}, {64, 144}},
        {"higher in the door", {200, 96}, {48, 176}},
        {"below the house, to the wheel", {216, 152}, {96, 96}},
        {"on the floor right of the house, to the wheel", {240, 168}, {96, 96}},
        {"by the rim of the dish, to the sand bath", {208, 184}, {64, 192}},
        {"on the rim of the dish", {232, 192}, {64, 192}},
        {"on the front edge of the house", {208, 128}, {48, 144}},
        {"inside the left wall", {16, 120}, {48, 144}},
        {"inside the back wall", {120, 64}, {96, 96}},
        {"inside the house", {240, 104}, {208, 144}},
        {"above the back wall", {100, 20}, {160, 144}},
        {"right of the picture", {300, 100}, {192, 160}},
        {"below the picture", {150, 250}, {64, 192}},
        {"far outside", {-500, 4000}, {224, 144}},
        {"off the lattice", {83, 157}, {64, 144}},
        {"off the lattice on one axis", {64, 149}, {48, 176}},
    };
    for (int slot : {1, 2}) {
        for (const Case& c : cases) {
            for (int axis : {0, 1}) {
                SCOPED_TRACE(testing::Message()
                             << c.name << ", slot " << slot << ", axis " << axis);
                CageRig rig(slot);
                rig.engine.WalkAxis = static_cast<std::int16_t>(axis);
                const Walk walk = WalkChecked(rig, c.from, c.to);
                EXPECT_TRUE(walk.arrived);
                EXPECT_LE(walk.ticks, kWalkTicks);
                EXPECT_EQ(walk.offFloor, 0);
            }
        }
    }
}

// Starts every 8 pixels from x -16 to 288 and y -16 to 240, 39 by 33 = 1287 cells, toward each of
// the ten targets: 12870 walks in all. One rig per target is reused, with WalkChecked resetting
// the action, position, target and timers for every walk.
TEST(Walker, FromEveryCellInAndAroundThePictureEveryWalkArrivesWithinTheBound) {
    for (const Point& to : kTargets) {
        CageRig rig;
        for (int y = -16; y <= 240; y += 8) {
            for (int x = -16; x <= 288; x += 8) {
                const Walk walk = WalkChecked(rig, {x, y}, to);
                // Reads and drops this walk's events before the next walk on the same rig.
                rig.Events();
                // ADD_FAILURE keeps the loops going and reports the start, the target and all
                // three measures in one line per bad walk.
                if (!walk.arrived || walk.ticks > kWalkTicks || walk.offFloor != 0) {
                    ADD_FAILURE() << "from " << x << "," << y << " to " << to.first << ","
                                  << to.second << ": " << walk.ticks << " ticks, arrived "
                                  << walk.arrived << ", off the floor " << walk.offFloor;
                }
            }
        }
    }
}

// From a cell that no walk leaves, the first tick only moves the hamster onto a cell that has one.
// It draws that single move and leaves no half step pending: (208, 112) goes 8 down with pose 0,
// (208, 192) goes 8 up with pose 1, and (300, 100) goes left to (248, 136) with pose 2.
TEST(Walker, WhereNoWalkLeadsOnTheHamsterIsFirstSetOnTheNearestCellThatHasOne) {
    struct Case {
        const char* name;
        Point from, to;
        std::string drawn;
    };
    // Equally near cells go to the one with the shorter walk.
    const std::vector<Case> cases = {
        {"in the house door, stepping out", {208, 112}, {64, 144}, "draw 0/1 at 208,120"},
        {"on the rim of the dish", {208, 192}, {224, 160}, "draw 1/1 at 208,184"},
        {"right of the picture", {300, 100}, {192, 160}, "draw 2/1 at 248,136"},
        {"off the lattice", {83, 157}, {64, 144}, "draw 0/1 at 80,160"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CageRig rig;
        rig.pet.PosX = static_cast<std::int16_t>(c.from.first);
        rig.pet.PosY = static_cast<std::int16_t>(c.from.second);
        rig.pet.DestX = static_cast<std::int16_t>(c.to.first);
        rig.pet.DestY = static_cast<std::int16_t>(c.to.second);
        rig.OnlyTimers({3});
        // A single tick is enough. From (83, 157), the lattice point (80, 160) is 3 away on both
        // axes, nearer than any other.
        rig.engine.Timer3_Tick();
        EXPECT_EQ(rig.Events(), std::vector<std::string>{c.drawn});
        EXPECT_EQ(rig.engine.WalkHalf, 0);
    }
}

// After two full steps left to x 176 and the half step down to y 192, seven full steps of 16 take
// x from 176 to 64. The 19 draws and two ticks that draw nothing give 21.
TEST(Walker, GoesRoundTheRimOfTheDishTheShortestWay) {
    CageRig rig;
    rig.engine.WalkAxis = 1;
    // Ten steps: two left, half a step down beside the rim, seven left.
    const Walk walk = WalkChecked(rig, {208, 184}, {64, 192});
    EXPECT_TRUE(walk.arrived);
    EXPECT_EQ(walk.ticks, 21);
    const std::vector<std::string> events = rig.Events();
    // Stops the test before the slice if fewer than five events came, since begin() + 5 would run
    // past the end.
    ASSERT_GE(events.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 5),
              (std::vector<std::string>{"draw 2/1 at 200,184", "draw 2/2 at 192,184",
                                        "draw 2/1 at 184,184", "draw 2/2 at 176,184",
                                        "draw 0/1 at 176,192"}));
}

}  // namespace
}  // namespace pikorino::cage_test
