// SPDX-License-Identifier: MIT
#include "roam/roam_walk.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>

#include "fakes/scripted_random.h"
#include "unit/cage/code_printers.h"

namespace pikorino {
namespace {

using fakes::ScriptedRandom;

// A 1280 x 1024 pixel screen, and a second one of that size to its right.
constexpr RoamScreen kScreen{{0, 0}, {19200, 15360}};
// 1280 x 1024 pixels at 15 twips a pixel give 19200 x 15360 twips; this second screen starts where
// the first ends.
constexpr RoamScreen kRightScreen{{19200, 0}, {19200, 15360}};
// u values that draw a brisk step, keep the direction, or choose afresh.
constexpr double kFast = 0.9;
// With kSlow, 10u is below 2.5, so the pace test below gives a 1000 ms interval and a 40-twip
// step.
constexpr double kSlow = 0.1;
constexpr double kKeep = 0.5;
// A draw of 0.1 makes the walk choose a direction afresh, while kKeep (0.5) keeps the current one.
constexpr double kChoose = 0.1;

// Builds the letters of the directions Allowed accepts, always in the order U, D, L, R, T, for a
// fresh walk whose step is set directly.
std::string AllowedAt(TwipsPoint at, std::int16_t step, const RoamScreen& screen) {
    RoamWalk walk;
    walk.RoamStep = step;
    std::string allowed;
    const std::pair<Direction, char> names[] = {{Direction::Up, 'U'},
                                                {Direction::Down, 'D'},
                                                {Direction::Left, 'L'},
                                                {Direction::Right, 'R'},
                                                {Direction::InPlace, 'T'}};
    for (const auto& [dir, name] : names) {
        if (walk.Allowed(dir, at, screen)) {
            allowed += name;
        }
    }
    return allowed;
}

struct EdgeCase {
    const char* where;
    TwipsPoint at;
    std::int16_t step;
    const char* allowed;
    RoamScreen screen = kScreen;
};

// By the cases, a move is refused when one step would reach or pass the screen's edge: at y 160
// with step 160 "up" lands on 0 and is refused, at 161 it is allowed; at y 15200 "down" reaches
// 15360 and is refused. "In place" (T) is never refused, even off screen.
TEST(RoamWalk, RefusesAStepOnlyWhenItsCornerWouldReachTheEdgeOfItsScreen) {
    const EdgeCase cases[] = {
        {"mid-screen", {9600, 7680}, 160, "UDLRT"},
        {"top edge, exactly one step down", {9600, 160}, 160, "DLRT"},
        {"top edge, one twip more", {9600, 161}, 160, "UDLRT"},
        {"top edge at a slow pace", {9600, 40}, 40, "DLRT"},
        {"left edge, exactly one step in", {160, 7680}, 160, "UDRT"},
        {"dragged past the top-left corner", {-500, -500}, 160, "DRT"},
        {"bottom edge, one twip short", {9600, 15199}, 160, "UDLRT"},
        {"bottom edge, a step would touch it", {9600, 15200}, 160, "ULRT"},
        {"right edge, one twip short", {19039, 7680}, 160, "UDLRT"},
        {"right edge, a step would touch it", {19040, 7680}, 160, "UDLT"},
        {"dragged beyond the right edge", {25000, 7680}, 40, "UDLT"},
        {"second screen, its left edge one step in", {19360, 7680}, 160, "UDRT", kRightScreen},
        {"second screen, one twip more", {19361, 7680}, 160, "UDLRT", kRightScreen},
        {"second screen, dragged onto the first", {19000, 7680}, 160, "UDRT", kRightScreen},
        {"second screen, its right edge", {38240, 7680}, 160, "UDLT", kRightScreen},
        {"second screen, its top edge", {28800, 100}, 160, "DLRT", kRightScreen},
    };
    for (const EdgeCase& c : cases) {
        EXPECT_EQ(AllowedAt(c.at, c.step, c.screen), c.allowed) << c.where;
    }
}

// The creation frame is the centre of the screen with frame 0: 19200 / 2 = 9600 and 15360 / 2 =
// 7680, and on the right screen 19200 + 9600 = 28800.
TEST(RoamWalk, FirstOutingWaitsTwoQuietTicksUntilAFreshChoice) {
    RoamWalk walk;
    const RoamFrame start = RoamCreationFrame(kScreen);
    EXPECT_EQ(start, (RoamFrame{{9600, 7680}, 0}));
    EXPECT_EQ(RoamCreationFrame(kRightScreen), (RoamFrame{{28800, 7680}, 0}));
    ScriptedRandom random{kFast, kKeep, kSlow, kChoose, 0.5};

    // The two quiet ticks show nothing: the first asks for a 200 ms interval and the second for an
    // interval of 0.
    const RoamTick first = walk.Timer1_Tick(random, start.position, kScreen);
    EXPECT_FALSE(first.show);
    EXPECT_EQ(first.interval, 200);
    const RoamTick second = walk.Timer1_Tick(random, start.position, kScreen);
    EXPECT_FALSE(second.show);
    EXPECT_FALSE(second.interval);

    const RoamTick chosen = walk.Timer1_Tick(random, start.position, kScreen);
    EXPECT_EQ(walk.RoamDir, Direction::Left);
    EXPECT_EQ(chosen.interval, 1000);
    // A slow step of 40 to the left from 9600 gives 9560, shown in frame 4, the first left frame.
    EXPECT_EQ(chosen.show, (RoamFrame{{9560, 7680}, 4}));
    // Every scripted value must have been drawn by the three ticks, no more and no fewer.
    EXPECT_TRUE(random.values.empty());
}

// 19200 - 161 = 19039 passes the edge check, since 19039 + 160 = 19199 stays inside the screen.
TEST(RoamWalk, StepRightJustInsideTheEdgeEndsBeyondIt) {
    RoamWalk walk;
    walk.RoamDir = Direction::Right;
    ScriptedRandom random{kFast, kKeep};
    const TwipsPoint start{kScreen.size.width - 161, 3000};

    const RoamTick first = walk.Timer1_Tick(random, start, kScreen);
    ASSERT_TRUE(first.show);
    EXPECT_EQ(*first.show, (RoamFrame{{19199, 3000}, 6}));
    // The second frame of a step is taken from 19199 to 19359, past the edge, without any check,
    // and it ends the step pair with RoamPhase back at 0.
    const RoamTick second = walk.Timer1_Tick(random, first.show->position, kScreen);

    EXPECT_EQ(second.show, (RoamFrame{{19359, 3000}, 7}));
    EXPECT_EQ(walk.RoamPhase, 0);
    EXPECT_TRUE(random.values.empty()) << "the second frame draws nothing";
}

// At {-80, 20000}, off the screen, the hamster still grooms in place, showing frames 8 and 9 in
// turn at the same position; each first-frame tick draws two values and each second-frame tick
// none.
TEST(RoamWalk, GroomingStaysInPlaceAndAlternatesItsTwoFrames) {
    RoamWalk walk;
    walk.RoamDir = Direction::InPlace;
    ScriptedRandom random{kSlow, kKeep, kFast, kKeep};
    const TwipsPoint at{-80, 20000};
    for (int step = 0; step < 2; ++step) {
        EXPECT_EQ(walk.Timer1_Tick(random, at, kScreen).show, (RoamFrame{at, 8}));
        EXPECT_EQ(walk.Timer1_Tick(random, at, kScreen).show, (RoamFrame{at, 9}));
    }
}

// A draw of 0.0 gives "up" and 0.65 gives "right"; a brisk step of 160 from x 5000 lands on 5160,
// shown in frame 6.
TEST(RoamWalk, BlockedDirectionIsRedrawnUntilOneIsAllowed) {
    RoamWalk walk;
    walk.RoamDir = Direction::Up;
    // Kept "up" is refused at the top; a fresh "up" is refused again, then "right" is taken.
    ScriptedRandom random{kFast, kKeep, 0.0, 0.65};
    const RoamTick tick = walk.Timer1_Tick(random, {5000, 100}, kScreen);
    EXPECT_EQ(walk.RoamDir, Direction::Right);
    EXPECT_EQ(tick.show, (RoamFrame{{5160, 100}, 6}));
    EXPECT_TRUE(random.values.empty());
}

// At a slow pace each direction moves 40 twips per tick and shows its pair of frames: down 0 and
// 1, up 2 and 3, left 4 and 5, right 6 and 7, in place 8 and 9.
TEST(RoamWalk, EveryDirectionMovesByTheStepAndShowsItsFrames) {
    struct MoveCase {
        Direction dir;
        TwipsPoint first;
        std::int16_t frames[2];
    };
    const MoveCase cases[] = {
        {Direction::Up, {5000, 4960}, {2, 3}},      {Direction::Down, {5000, 5040}, {0, 1}},
        {Direction::Left, {4960, 5000}, {4, 5}},    {Direction::Right, {5040, 5000}, {6, 7}},
        {Direction::InPlace, {5000, 5000}, {8, 9}},
    };
    for (const MoveCase& c : cases) {
        RoamWalk walk;
        walk.RoamDir = c.dir;
        ScriptedRandom random{kSlow, kKeep};
        const RoamTick first = walk.Timer1_Tick(random, {5000, 5000}, kScreen);
        const RoamTick second = walk.Timer1_Tick(random, c.first, kScreen);
        // The second tick repeats the move of the first: for "up" the first lands on 4960, so it
        // ends on 2 * 4960 - 5000 = 4920.
        const TwipsPoint end{2 * c.first.x - 5000, 2 * c.first.y - 5000};
        EXPECT_EQ(first.show, (RoamFrame{c.first, c.frames[0]})) << "direction " << c.dir;
        EXPECT_EQ(second.show, (RoamFrame{end, c.frames[1]})) << "direction " << c.dir;
    }
}

// The boundary is strict: u 0.25 makes 10u exactly 2.5, which is still slow (1000 ms, step 40); a
// hair above it is brisk (200 ms, step 160).
TEST(RoamWalk, PaceIsBriskExactlyWhenTenUExceedsTwoAndAHalf) {
    struct PaceCase {
        double u;
        int interval;
        std::int16_t step;
    };
    const PaceCase cases[] = {
        {0.0, 1000, 40},          {0.2, 1000, 40},  {0.25, 1000, 40},
        {0.2500000001, 200, 160}, {0.35, 200, 160}, {0.999, 200, 160},
    };
    for (const PaceCase& c : cases) {
        RoamWalk walk;
        walk.RoamDir = Direction::InPlace;
        ScriptedRandom random{c.u, kKeep};
        EXPECT_EQ(walk.Timer1_Tick(random, {5000, 5000}, kScreen).interval, c.interval) << c.u;
        EXPECT_EQ(walk.RoamStep, c.step) << c.u;
    }
}

// Timer2_Tick sends the hamster home exactly when its single draw is below 0.2.
TEST(RoamWalk, GoesHomeOnOneMinuteInFive) {
    const std::pair<double, bool> cases[] = {
        {0.0, true}, {0.1999, true}, {0.2, false}, {0.5, false}, {0.9999, false},
    };
    for (const auto& [u, home] : cases) {
        ScriptedRandom random{u};
        EXPECT_EQ(RoamWalk::Timer2_Tick(random), home) << u;
    }
}

// Ten presses take 15 down to 15 - 20 = -5, so love may go negative; one press from INT32_MIN + 1
// must stop at INT32_MIN rather than wrap round to a large positive value.
TEST(ChargeDrag, EveryPressCostsTwoWithoutWrappingAround) {
    PetState pet;
    pet.val_Love = 15;
    for (int press = 0; press < 10; ++press) {
        ChargeDrag(pet);
    }
    EXPECT_EQ(pet.val_Love, -5);
    pet.val_Love = INT32_MIN + 1;
    ChargeDrag(pet);
    EXPECT_EQ(pet.val_Love, INT32_MIN);
}

}  // namespace
}  // namespace pikorino
