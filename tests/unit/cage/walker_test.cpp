#include <gtest/gtest.h>

#include <utility>

#include "unit/cage/cage_rig.h"

namespace pikorino::cage_test {
namespace {

using Point = std::pair<int, int>;

// Walks until Timer3 switches itself off or the tick budget runs out; returns the ticks used.
int WalkTo(CageRig& rig, Point from, Point to, int budget = 200) {
    rig.pet.PosX = static_cast<std::int16_t>(from.first);
    rig.pet.PosY = static_cast<std::int16_t>(from.second);
    rig.pet.DestX = static_cast<std::int16_t>(to.first);
    rig.pet.DestY = static_cast<std::int16_t>(to.second);
    rig.OnlyTimers({3});
    int ticks = 0;
    while (rig.engine.TimerEnabled(3) && ticks < budget) {
        rig.engine.Timer3_Tick();
        ++ticks;
    }
    return ticks;
}

TEST(Walker, EveryWalkFromWhereAnActionLeavesTheHamsterArrives) {
    const std::vector<Point> starts = {{64, 144}, {160, 168}, {128, 176}};
    const std::vector<Point> targets = {{192, 160}, {224, 160}, {208, 144}, {48, 176},  {96, 96},
                                        {160, 144}, {64, 192},  {48, 144},  {240, 144}, {224, 144}};
    for (int slot : {1, 2}) {
        for (const Point& from : starts) {
            for (const Point& to : targets) {
                for (int axis : {0, 1}) {
                    SCOPED_TRACE(testing::Message()
                                 << "slot " << slot << " from " << from.first << "," << from.second
                                 << " to " << to.first << "," << to.second << " axis " << axis);
                    CageRig rig(slot);
                    rig.pet.Action = 5;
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

TEST(Walker, ZigzagsInHalfStepsAlternatingTheAxes) {
    CageRig rig;
    rig.pet.Action = 8;
    const int ticks = WalkTo(rig, {64, 144}, {96, 176});
    EXPECT_EQ(ticks, 9);  // four full steps and the arrival
    EXPECT_EQ(rig.Events(), (std::vector<std::string>{"draw 3/1 at 72,144", "draw 3/2 at 80,144",
                                                      "draw 0/1 at 80,152", "draw 0/2 at 80,160",
                                                      "draw 3/1 at 88,160", "draw 3/2 at 96,160",
                                                      "draw 0/1 at 96,168", "draw 0/2 at 96,176"}));
    EXPECT_EQ(rig.engine.WalkAxis, 0);
    EXPECT_EQ(rig.Timers(), (std::vector<bool>{false, true, false, false, false, false}));
}

TEST(Walker, AnAxisAlignedAfterHalfAStepSkipsTheSecondHalf) {
    CageRig rig;
    rig.pet.Action = 5;
    rig.engine.WalkAxis = 1;
    const int ticks = WalkTo(rig, {64, 144}, {96, 152});
    EXPECT_EQ(ticks, 7);
    EXPECT_EQ(rig.Events(), (std::vector<std::string>{"draw 0/1 at 64,152", "draw 3/1 at 72,152",
                                                      "draw 3/2 at 80,152", "draw 3/1 at 88,152",
                                                      "draw 3/2 at 96,152"}));
    EXPECT_EQ(rig.engine.WalkHalf, 0);
}

TEST(Walker, ArrivalForSleepTakesTheHamsterInAndCountsDownOnlyAFullSleep) {
    for (int count : {1500, 0}) {
        SCOPED_TRACE(count);
        CageRig rig;
        rig.pet.Action = 10;
        rig.pet.ActionCount = static_cast<std::int16_t>(count);
        rig.engine.HouseLeaving = 1;
        WalkTo(rig, {208, 144}, {208, 144});
        EXPECT_EQ(rig.engine.HouseLeaving, 0);
        EXPECT_EQ(rig.Timers(), (std::vector<bool>{false, count != 0, false, true, false, false}));
    }
}

TEST(Walker, PlacesOnlyWanderingReachesCanTrapTheWalk) {
    struct Case {
        const char* name;
        Point from, to;
        int axis;
        Point trappedAt;
    };
    const std::vector<Case> cases = {
        {"in the house door", {208, 112}, {64, 144}, 0, {208, 112}},
        {"higher in the door", {200, 96}, {48, 176}, 1, {200, 112}},
        {"to the wheel, into the house", {216, 152}, {96, 96}, 1, {200, 96}},
        {"at the rim of the dish", {208, 184}, {64, 192}, 1, {208, 192}},
        {"beside the dish", {232, 192}, {64, 192}, 0, {232, 192}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CageRig rig;
        rig.pet.Action = 8;
        rig.engine.WalkAxis = static_cast<std::int16_t>(c.axis);
        WalkTo(rig, c.from, c.to, 100);
        EXPECT_EQ(Point(rig.pet.PosX, rig.pet.PosY), c.trappedAt);
        // Standing still, trying at every tick.
        rig.Events();
        for (int i = 0; i < 10; ++i) {
            rig.engine.Timer3_Tick();
        }
        EXPECT_EQ(rig.Events(), std::vector<std::string>{});
        EXPECT_EQ(rig.Timers(), (std::vector<bool>{false, false, true, false, false, false}));
    }
}

}  // namespace
}  // namespace pikorino::cage_test
