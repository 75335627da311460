// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "unit/cage/cage_rig.h"

namespace pikorino::cage_test {
namespace {

using Routine = void (CageEngine::*)(std::int16_t);

// One row of the table: a step routine reached through a member pointer, the single frame number
// it is called with, and what a fresh rig must show afterwards.
struct StepCase {
    const char* name;
    Routine routine;
    std::int16_t frame;
    std::vector<std::string> events;  // from (64, 144)
    // How far each of the three Needs entries should fall from its starting 100; rows that give {}
    // value-initialise the array to zeros and so expect no change.
    std::array<int, 3> needsSpent;
    int posX;
    int posY;  // after the call
};

// The rows show a step of 8 pixels from (64, 144): up to y 136, down to 152, left to x 56 and
// right to 72. Move_Down2 keeps its place on frame 3 and jumps 40 down to 184 on frame 4. The car
// rows expect the frame halved and rounded up, with poses 5 and 2 taking turns: frames 1 to 4 draw
// 5/1, 2/1, 5/2 and 2/2, and frames 0 and 5 only sound. Food, water and toilet each spend 5 of
// their own need.
TEST(StepRoutines, EachMovesDrawsSoundsAndSpendsAsItsKindRequires) {
    const std::vector<StepCase> cases = {
        {"up", &CageEngine::Move_Up, 1, {"draw 1/1 at 64,136"}, {}, 64, 136},
        {"up out of sight", &CageEngine::Move_Up, -1, {"draw 1/-1 at 64,136"}, {}, 64, 136},
        {"down", &CageEngine::Move_Down, 2, {"draw 0/2 at 64,152"}, {}, 64, 152},
        {"down2 head", &CageEngine::Move_Down2, 3, {"draw 16/3 at 64,144"}, {}, 64, 144},
        {"down2 out", &CageEngine::Move_Down2, 4, {"draw 16/4 at 64,144"}, {}, 64, 184},
        {"left", &CageEngine::Move_Left, 1, {"draw 2/1 at 56,144"}, {}, 56, 144},
        {"right", &CageEngine::Move_Right, 2, {"draw 3/2 at 72,144"}, {}, 72, 144},
        {"gari", &CageEngine::Move_Gari, 2, {"draw 2/2 at 64,144"}, {}, 64, 144},
        {"food",
         &CageEngine::Move_Food,
         2,
         {"sound food", "draw 4/2 at 64,144"},
         {5, 0, 0},
         64,
         144},
        {"water",
         &CageEngine::Move_Water,
         1,
         {"sound water", "draw 3/1 at 64,144"},
         {0, 5, 0},
         64,
         144},
        {"toilet",
         &CageEngine::Move_Toilet,
         2,
         {"sound toilet", "draw 6/2 at 64,144"},
         {0, 0, 5},
         64,
         144},
        {"sand", &CageEngine::Move_Sand, 1, {"sound toilet", "draw 14/1 at 64,144"}, {}, 64, 144},
        {"look", &CageEngine::Move_Look, 2, {"draw 7/2 at 64,144"}, {}, 64, 144},
        {"tleat", &CageEngine::Move_Tleat, 1, {"draw 8/1 at 64,144"}, {}, 64, 144},
        {"tleat2", &CageEngine::Move_Tleat2, 3, {"draw 15/3 at 64,144"}, {}, 64, 144},
        {"streach", &CageEngine::Move_Streach, 2, {"draw 9/2 at 64,144"}, {}, 64, 144},
        {"lookup1", &CageEngine::Move_Lookup1, 1, {"draw 10/1 at 64,144"}, {}, 64, 144},
        {"lookup2", &CageEngine::Move_Lookup2, 2, {"draw 11/2 at 64,144"}, {}, 64, 144},
        {"hide rustles",
         &CageEngine::Move_Hide,
         2,
         {"sound hide", "draw 12/2 at 64,144"},
         {},
         64,
         144},
        {"hide deep is silent", &CageEngine::Move_Hide, 3, {"draw 12/3 at 64,144"}, {}, 64, 144},
        {"taru", &CageEngine::Move_Taru, 4, {"draw 13/4 at 64,144"}, {}, 64, 144},
        {"car 1", &CageEngine::Move_Car, 1, {"sound car", "draw 5/1 at 64,144"}, {}, 64, 144},
        {"car 2", &CageEngine::Move_Car, 2, {"sound car", "draw 2/1 at 64,144"}, {}, 64, 144},
        {"car 3", &CageEngine::Move_Car, 3, {"sound car", "draw 5/2 at 64,144"}, {}, 64, 144},
        {"car 4", &CageEngine::Move_Car, 4, {"sound car", "draw 2/2 at 64,144"}, {}, 64, 144},
        {"car 5 draws nothing", &CageEngine::Move_Car, 5, {"sound car"}, {}, 64, 144},
        {"car 0 draws nothing", &CageEngine::Move_Car, 0, {"sound car"}, {}, 64, 144},
        {"bite", &CageEngine::Move_Bite, 2, {"draw 17/2 at 64,144"}, {}, 64, 144},
        {"fall", &CageEngine::Move_Fall, 3, {"draw 18/3 at 64,144"}, {}, 64, 144},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each row, built with 2 as its argument, so no row inherits position,
        // needs or events from the one before.
        CageRig rig(2);
        (rig.engine.*c.routine)(c.frame);
        EXPECT_EQ(rig.Events(), c.events);
        // The fresh rig starts every need at 100, so the expectation is 100 less the row's spend.
        EXPECT_EQ(rig.pet.Needs[0], 100 - c.needsSpent[0]);
        EXPECT_EQ(rig.pet.Needs[1], 100 - c.needsSpent[1]);
        EXPECT_EQ(rig.pet.Needs[2], 100 - c.needsSpent[2]);
        EXPECT_EQ(rig.pet.PosX, c.posX);
        EXPECT_EQ(rig.pet.PosY, c.posY);
    }
}

// Spending is plain subtraction of 5 from each routine's own entry: 2 goes to -3, 0 to -5 and -7
// to -12, and nothing is held at zero.
TEST(StepRoutines, NeedsGoBelowZeroWithoutClamping) {
    CageRig rig;
    rig.pet.Needs = {2, 0, -7};
    rig.engine.Move_Food(1);
    rig.engine.Move_Water(1);
    rig.engine.Move_Toilet(1);
    EXPECT_EQ(rig.pet.Needs, (std::array<std::int32_t, 3>{-3, -5, -12}));
}

// Only the Play and LetOut captions let the eating sound through. Under Stop and BringBack the
// pose is still drawn and the food need still falls from 100 to 95.
TEST(StepRoutines, EatingIsHeardOnlyWhileTheHamsterIsInItsCageAndNotPlayedWith) {
    const std::vector<std::pair<PlayCaption, bool>> cases = {
        {PlayCaption::Play, true},
        {PlayCaption::LetOut, true},
        {PlayCaption::Stop, false},
        {PlayCaption::BringBack, false},
    };
    for (const auto& [caption, heard] : cases) {
        SCOPED_TRACE(std::string(CaptionText(caption)));
        CageRig rig;
        rig.engine.SetCommand4Caption(caption);
        rig.engine.Move_Food(1);
        const std::vector<std::string> expected =
            heard ? std::vector<std::string>{"sound food", "draw 4/1 at 64,144"}
                  : std::vector<std::string>{"draw 4/1 at 64,144"};
        EXPECT_EQ(rig.Events(), expected);
        EXPECT_EQ(rig.pet.Needs[0], 95);
    }
}

// With flg_Sound at 0 no routine plays its sound. Draws() lists only pose/frame pairs, and the car
// on frame 1 still draws pose 5.
TEST(StepRoutines, SoundSwitchedOffSilencesEveryRoutine) {
    CageRig rig;
    rig.state.flg_Sound = 0;
    rig.engine.Move_Food(1);
    rig.engine.Move_Car(1);
    rig.engine.Move_Hide(1);
    EXPECT_EQ(rig.Draws(), (std::vector<std::string>{"4/1", "5/1", "12/1"}));
}

// Move_Down draws pose 13 instead of 0 inside a region judged by the position before the move. At
// y 152 and 176, x from 128 to 176 inclusive is inside, and 127 and 177 are outside. At x 160, y
// 167 draws frame 2 and y 168 to 183 frame 3, while y 144 and 184 are outside.
TEST(StepRoutines, WalkingDownPastTheBarrelShowsTheHamsterInsideIt) {
    struct Case {
        int x, y;  // before the move
        std::string drawn;
    };
    const std::vector<Case> cases = {
        {127, 152, "0/1"}, {128, 152, "13/2"}, {176, 152, "13/2"}, {177, 152, "0/1"},
        {160, 144, "0/1"}, {160, 167, "13/2"}, {160, 168, "13/3"}, {160, 183, "13/3"},
        {160, 184, "0/1"}, {128, 176, "13/3"}, {177, 176, "0/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        CageRig rig;
        rig.pet.PosX = static_cast<std::int16_t>(c.x);
        rig.pet.PosY = static_cast<std::int16_t>(c.y);
        rig.engine.Move_Down(1);
        EXPECT_EQ(rig.Draws(), std::vector<std::string>{c.drawn});
        // The move itself is always 8 down, whichever pose is drawn.
        EXPECT_EQ(rig.pet.PosY, c.y + 8);
    }
}

}  // namespace
}  // namespace pikorino::cage_test
