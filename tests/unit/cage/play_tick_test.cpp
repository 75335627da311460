// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "unit/cage/cage_rig.h"

namespace pikorino::cage_test {
namespace {

// Writes the hamster's position and the hand's position as the 16-bit fields the engine reads, so
// a case can give plain ints.
void Place(CageRig& rig, int x, int y, int destX, int destY) {
    rig.pet.PosX = static_cast<std::int16_t>(x);
    rig.pet.PosY = static_cast<std::int16_t>(y);
    rig.pet.DestX = static_cast<std::int16_t>(destX);
    rig.pet.DestY = static_cast<std::int16_t>(destY);
}

// One stepping case: the hamster's start, the hand's position, the axis value preset before the
// tick, and the direction of the expected 8-pixel step, or None when no step is taken.
struct StepCase {
    const char* name;
    int x, y, destX, destY;
    int axis;  // tried first: 1 vertical, 0 horizontal
    Direction dir;
};

// Follow and flee share the stepping; only the choice of direction differs.
void CheckSteps(bool follow, const std::vector<StepCase>& cases) {
    // Each case gets a fresh rig, so one case's axis, half flag and log cannot leak into the next.
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        CageRig rig;
        rig.engine.SetCommand4Caption(PlayCaption::Stop);
        Place(rig, c.x, c.y, c.destX, c.destY);
        // A reference into the engine's own field, so the preset below reaches the engine and the
        // check after the tick reads the engine's update.
        std::int16_t& axis = follow ? rig.engine.PlayAxis : rig.engine.FleeAxis;
        axis = static_cast<std::int16_t>(c.axis);
        if (follow) {
            // Timer 5 drives following the hand and timer 6 drives fleeing from it.
            rig.engine.Timer5_Tick();
        } else {
            rig.engine.Timer6_Tick();
        }
        // Each half of a step moves 8 pixels. For example, Left from x 100 expects 92 and leaves y
        // unchanged.
        const int dx = c.dir == Direction::Left ? -8 : c.dir == Direction::Right ? 8 : 0;
        const int dy = c.dir == Direction::Up ? -8 : c.dir == Direction::Down ? 8 : 0;
        EXPECT_EQ(rig.pet.PosX, c.x + dx);
        EXPECT_EQ(rig.pet.PosY, c.y + dy);
        // The half flag is 1 once the first half of a step is taken, and stays 0 when the hamster
        // is boxed in.
        const std::int16_t half = follow ? rig.engine.PlayHalf : rig.engine.FleeHalf;
        EXPECT_EQ(half, c.dir == Direction::None ? 0 : 1);
        // With no step there is no direction to record and no second half to check.
        if (c.dir == Direction::None) {
            continue;
        }
        if (follow) {
            // Follow mode keeps the chosen direction in PlayState as its 16-bit value. Flee mode
            // keeps it in FleeDir.
            EXPECT_EQ(rig.engine.PlayState, static_cast<std::int16_t>(c.dir));
        } else {
            EXPECT_EQ(rig.engine.FleeDir, c.dir);
        }
        // After a step the axis value flips. A vertical step leaves 0 and a horizontal one leaves
        // 1, so the next choice starts with the other axis.
        EXPECT_EQ(axis, IsVertical(c.dir) ? 0 : 1);
        // The second half is always taken, even once the axis is aligned.
        rig.pet.DestX = rig.pet.PosX;
        rig.pet.DestY = rig.pet.PosY;
        rig.Events();
        if (follow) {
            rig.engine.Timer5_Tick();
        } else {
            rig.engine.Timer6_Tick();
        }
        // The second half repeats the direction. For example, Down from y 144 ends at 144 + 2 × 8
        // = 160.
        EXPECT_EQ(rig.pet.PosX, c.x + 2 * dx);
        EXPECT_EQ(rig.pet.PosY, c.y + 2 * dy);
        // Draw strings end in the frame number, so this checks that the second half shows frame 2.
        EXPECT_EQ(rig.Draws().back().back(), '2');
    }
}

// Example: at the bottom edge (y 200) with the hand lower at 215, the vertical-first choice turns
// Up. In "blocked ahead", at 48,144 with the hand to the left at x 20 and horizontal tried first,
// the step goes Down instead.
TEST(PlayMode, TheFriendlyHamsterStepsTowardTheHandTurningOnlyAtTheEdges) {
    CheckSteps(true, {
                         {"hand lower", 100, 144, 100, 180, 1, Direction::Down},
                         {"hand lower, at the bottom edge", 100, 200, 130, 215, 1, Direction::Up},
                         {"hand higher", 100, 144, 100, 100, 1, Direction::Up},
                         {"hand higher, at the top edge", 100, 8, 140, 0, 1, Direction::Down},
                         {"same height: the other axis", 100, 144, 140, 144, 1, Direction::Right},
                         {"hand right", 100, 144, 140, 150, 0, Direction::Right},
                         {"hand right, at the right edge", 248, 144, 270, 144, 0, Direction::Left},
                         {"hand left", 100, 144, 60, 144, 0, Direction::Left},
                         {"hand left, at the left edge", 8, 20, 0, 60, 0, Direction::Right},
                         {"same column: the other axis", 100, 144, 100, 100, 0, Direction::Up},
                         {"blocked ahead: the other axis", 48, 144, 20, 176, 0, Direction::Down},
                     });
}

// Fleeing picks the direction away from the hand. A hand at the same height still gives Up with
// vertical first. At 8,100 with the hand at 100,100 no direction is open, so nothing moves and the
// half flag stays 0.
TEST(PlayMode, TheShyHamsterStepsAwayFromTheHandTurningOnlyAtTheEdges) {
    CheckSteps(false,
               {
                   {"hand lower", 100, 144, 100, 180, 1, Direction::Up},
                   {"hand lower, at the top edge", 100, 8, 100, 100, 1, Direction::Down},
                   {"same height", 100, 144, 100, 144, 1, Direction::Up},
                   {"hand higher", 100, 144, 100, 100, 1, Direction::Down},
                   {"hand higher, at the bottom edge", 100, 200, 100, 20, 1, Direction::Up},
                   {"hand right", 100, 144, 140, 144, 0, Direction::Left},
                   {"hand right, at the left edge", 8, 20, 140, 20, 0, Direction::Right},
                   {"same column", 100, 144, 100, 144, 0, Direction::Left},
                   {"hand left", 100, 144, 60, 144, 0, Direction::Right},
                   {"hand left, at the right edge", 248, 144, 20, 144, 0, Direction::Left},
                   {"blocked at the wall: the other axis", 48, 144, 100, 144, 0, Direction::Up},
                   {"boxed in", 8, 100, 100, 100, 0, Direction::None},
               });
}

// The hand is 16 pixels below, with no Stop caption set. The pointer shows hand0, and one tick
// draws sheet 0 frame 1 halfway down, at y 152, instead of a reaction.
TEST(PlayMode, TheFriendlyHamsterFarFromTheHandShowsTheOpenHand) {
    CageRig rig;
    Place(rig, 100, 144, 100, 160);
    rig.engine.PlayAxis = 1;
    rig.engine.Timer5_Tick();
    EXPECT_EQ(rig.Events(), (std::vector<std::string>{"pointer hand0", "draw 0/1 at 100,152"}));
}

// One reaction case: the rig's slot, PlayState before the tick, the hand's y (its x is 110), the
// draws queued for the random source, the expected state, and the draws seen on the first and
// second ticks.
struct ReactionCase {
    const char* name;
    int slot;
    int stateBefore;
    int destY;  // the hamster stands at y 144
    std::vector<double> draws;
    int state;
    std::vector<std::string> nowDrawn;
    std::vector<std::string> nextDrawn;
};

// Example: with the hand above at y 140, the draw UF(10, 3) is followed by UF(2, ·), choosing
// look-up (9) or stand-up (10). With the hand below at y 150, the same first draw instead takes a
// second UF(10, ·) draw, and the hamster only looks (7).
TEST(PlayMode, CloseToTheHandTheFriendlyHamsterReacts) {
    const std::vector<ReactionCase> cases = {
        {"eats from the hand", 1, 0, 144, {UF(10, 0)}, 5, {}, {"4/2"}},
        {"looks", 1, 0, 144, {UF(10, 1)}, 7, {}, {"7/2"}},
        {"washes", 2, 0, 144, {UF(10, 2)}, 8, {}, {"8/2"}},
        {"looks up, hand above", 1, 0, 140, {UF(10, 3), UF(2, 0)}, 9, {}, {"10/2"}},
        {"stands up, hand above", 2, 0, 140, {UF(10, 3), UF(2, 1)}, 10, {}, {"11/2"}},
        {"no looking up with the hand below", 1, 0, 150, {UF(10, 3), UF(10, 1)}, 7, {}, {"7/2"}},
        {"grooms, slot 1", 1, 0, 144, {UF(10, 4)}, 11, {}, {"15/3"}},
        {"grooms, slot 2", 2, 0, 144, {UF(10, 4)}, 11, {}, {"15/2"}},
        {"slot 1 repeats on a six", 1, 8, 144, {UF(10, 5)}, 8, {"8/1"}, {"8/2"}},
        {"slot 2 bites on a six", 2, 8, 144, {UF(10, 5)}, 12, {}, {}},
        {"repeats the grooming", 1, 11, 144, {UF(10, 9)}, 11, {"15/2"}, {"15/3"}},
        {"repeats a look-up", 2, 10, 144, {UF(10, 6)}, 10, {"11/1"}, {"11/2"}},
        {"a step is no reaction to repeat: eats", 1, 3, 144, {UF(10, 7)}, 5, {"4/1"}, {"4/2"}},
    };
    for (const ReactionCase& c : cases) {
        SCOPED_TRACE(c.name);
        CageRig rig(c.slot);
        rig.engine.SetCommand4Caption(PlayCaption::Stop);
        // The hand is 10 pixels to the right of the hamster at 100,144.
        Place(rig, 100, 144, 110, c.destY);
        rig.engine.PlayState = static_cast<std::int16_t>(c.stateBefore);
        rig.random.values.assign(c.draws.begin(), c.draws.end());
        rig.engine.Timer5_Tick();
        // Each case must use exactly the draws it queued, no more and no fewer.
        EXPECT_TRUE(rig.random.values.empty());
        EXPECT_EQ(rig.engine.PlayState, c.state);
        EXPECT_EQ(rig.engine.PlayHalf, 1);
        const auto events = rig.log.events;
        ASSERT_FALSE(events.empty());
        // Close to the hand the pointer switches to hand1 before anything else is logged.
        EXPECT_EQ(events.front(), "pointer hand1");
        EXPECT_EQ(rig.Draws(), c.nowDrawn);
        // State 12, the slot-2 bite, draws nothing on this tick, and its later ticks are covered
        // by the hanging test.
        if (c.state == 12) {
            continue;
        }
        rig.engine.Timer5_Tick();
        EXPECT_EQ(rig.Draws(), c.nextDrawn);
        // The second tick finishes the reaction and clears the half flag.
        EXPECT_EQ(rig.engine.PlayHalf, 0);
    }
}

// Two ticks of eating from the hand take appetite to 95. Only the pointer change and one draw are
// logged, with no sound.
TEST(PlayMode, EatingFromTheHandSpendsAppetiteSilently) {
    CageRig rig;
    rig.engine.SetCommand4Caption(PlayCaption::Stop);
    Place(rig, 100, 144, 100, 144);
    rig.random.values = {UF(10, 0)};
    rig.engine.Timer5_Tick();
    rig.engine.Timer5_Tick();
    EXPECT_EQ(rig.pet.Needs[0], 95);
    EXPECT_EQ(rig.Events(), (std::vector<std::string>{"pointer hand1", "draw 4/2 at 100,144"}));
}

// Hanging 48 below a hand at 102,62, the hamster is drawn at 102,110 on sheet 17 for three ticks.
// It then lands on the back wall at 104,88 and plays sheet 18's three frames. All three queued
// draws are used, and friendliness ends at 9.
TEST(PlayMode, SlotTwoHangsFromTheHandByItsTeethThenFalls) {
    CageRig rig(2);
    rig.engine.SetCommand4Caption(PlayCaption::Stop);
    Place(rig, 100, 144, 102, 62);
    rig.engine.PlayState = 12;
    rig.engine.PlayHalf = 1;
    rig.random.values = {UF(5, 1), UF(5, 3), UF(5, 0)};
    for (int i = 0; i < 6; ++i) {
        rig.engine.Timer5_Tick();
    }
    EXPECT_TRUE(rig.random.values.empty());
    EXPECT_EQ(rig.Events(),
              (std::vector<std::string>{"draw 17/1 at 102,110", "draw 17/2 at 102,110",
                                        "draw 17/1 at 102,110", "draw 18/1 at 104,88",
                                        "draw 18/2 at 104,88", "draw 18/3 at 104,88"}));
    EXPECT_EQ(rig.engine.PlayHalf, 0);
    EXPECT_EQ(rig.pet.val_Love, 9);
}

// A hand at 102,62 leaves the hamster hanging at 102,110. Two ticks from state 13 end in state 15,
// with the hamster at the expected landing cell.
TEST(PlayMode, ADroppedHamsterLandsOnTheFloorOrOverABlockedPlaceOnTheNearestFloorCell) {
    struct Case {
        const char* name;
        int handX, handY;  // the hamster hangs 48 below the hand
        int x, y;
    };
    // Of equally near floor cells the lower one takes the fall. The floor is where a walk onto
    // it starts: not the bars above the back wall, but the house door's rows that step out.
    const std::vector<Case> cases = {
        {"snapped onto the back wall", 102, 62, 104, 88},
        {"between snap points in x, on the wall", 100, 62, 96, 88},
        {"between snap points in y: a free cell", 102, 60, 80, 160},
        {"over the floor", 150, 150, 80, 160},
        {"beyond the right edge of the map, above the back wall", 300, 62, 216, 88},
        {"below the front wall, outside the map", 150, 230, 152, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CageRig rig(2);
        Place(rig, 100, 144, c.handX, c.handY);
        rig.engine.PlayState = 13;
        rig.engine.PlayHalf = 1;
        rig.random.values = {UF(5, 0)};
        rig.engine.Timer5_Tick();
        rig.engine.Timer5_Tick();
        EXPECT_EQ(rig.engine.PlayState, 15);
        EXPECT_EQ(rig.pet.PosX, c.x);
        EXPECT_EQ(rig.pet.PosY, c.y);
    }
}

// At one loss per ten ticks, slot 1's 19 means three seconds hold 10 to 19 of its ticks, and slot
// 2's 17 means 30 to 39 of its ticks. The hamster is boxed in, so no step is drawn.
TEST(PlayMode, FleeingCostsOneFriendlinessEveryTenTicks) {
    for (int slot : {1, 2}) {
        SCOPED_TRACE(slot);
        CageRig rig(slot);
        rig.pet.val_Love = 20;
        Place(rig, 8, 100, 100, 100);  // boxed in: only the count goes on
        // Three seconds of play.
        const int ticks = 3000 / rig.engine.TimerInterval(6);
        for (int i = 0; i < ticks; ++i) {
            rig.engine.Timer6_Tick();
        }
        EXPECT_EQ(rig.pet.val_Love, slot == 1 ? 19 : 17);
        const std::vector<std::string> shown =
            slot == 1 ? std::vector<std::string>{"love 19"}
                      : std::vector<std::string>{"love 19", "love 18", "love 17"};
        // Each loss of friendliness is logged as its new value, and nothing else is logged.
        EXPECT_EQ(rig.Events(), shown);
    }
}

}  // namespace
}  // namespace pikorino::cage_test
