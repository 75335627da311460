// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "unit/cage/cage_rig.h"

namespace pikorino::cage_test {
namespace {

// The click stops Timer2 and starts a play timer chosen by friendliness: Timer6 below 31, Timer5
// from 31 up.
TEST(PlayButton, PlayStopsTheCageAndStartsTheFriendlyOrTheShyPlay) {
    for (int love : {30, 31}) {
        SCOPED_TRACE(love);
        CageRig rig;
        rig.pet.val_Love = love;
        rig.OnlyTimers({2});
        rig.engine.AnimStep = 1;
        rig.engine.WalkHalf = 1;
        rig.engine.Command4_Click();
        EXPECT_EQ(rig.Events(), (std::vector<std::string>{"pointer hand0", "centre cursor"}));
        const bool shy = love < 31;
        // Only the chosen play timer is left on; Timer1 stays off during play.
        EXPECT_EQ(rig.Timers(), (std::vector<bool>{false, false, false, false, !shy, shy}));
        EXPECT_EQ(rig.engine.Command4Caption(), PlayCaption::Stop);
        // The cut-off action leaves neither its phase nor half a step to the next one.
        EXPECT_EQ(rig.engine.AnimStep, 0);
        EXPECT_EQ(rig.engine.WalkHalf, 0);
    }
}

TEST(PlayButton, StopEndsPlayAndHandsBackToTheDecision) {
    CageRig rig;
    rig.engine.Command4_Click();
    rig.Events();
    rig.engine.Command4_Click();
    // Stopping only restores the pointer; no cell is drawn because the hamster is already on a
    // free cell.
    EXPECT_EQ(rig.Events(), std::vector<std::string>{"pointer default"});
    EXPECT_EQ(rig.Timers(), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_EQ(rig.engine.Command4Caption(), PlayCaption::Play);
}

TEST(PlayButton, LettingOutTakesTheHamsterOutOfTheCageAndBackIn) {
    CageRig rig;
    // Vigour and NeedsGain are cleared when the hamster is let out.
    rig.pet.Vigour = 20000;
    rig.pet.NeedsGain = 7;
    rig.engine.SetCommand4Caption(PlayCaption::LetOut);
    rig.OnlyTimers({3});
    rig.engine.WalkHalf = 1;
    rig.engine.Command4_Click();
    // The hamster is drawn at 64,136 as it leaves, and every timer and the second button are off
    // while it is out.
    EXPECT_EQ(rig.Events(),
              (std::vector<std::string>{"pointer default", "draw 1/-1 at 64,136", "open roam"}));
    EXPECT_EQ(rig.engine.WalkHalf, 0);
    EXPECT_EQ(rig.engine.Command4Caption(), PlayCaption::BringBack);
    EXPECT_FALSE(rig.engine.Command5Enabled());
    EXPECT_EQ(rig.pet.Vigour, 0);
    EXPECT_EQ(rig.pet.NeedsGain, 0);
    EXPECT_EQ(rig.Timers(), (std::vector<bool>{false, false, false, false, false, false}));

    // Clicking BringBack closes the outside window and hands back to Timer1, with the hamster
    // still at 136.
    rig.engine.Command4_Click();
    EXPECT_EQ(rig.Events(), std::vector<std::string>{"close roam"});
    EXPECT_EQ(rig.engine.Command4Caption(), PlayCaption::Play);
    EXPECT_TRUE(rig.engine.Command5Enabled());
    EXPECT_EQ(rig.Timers(), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_EQ(rig.pet.PosY, 136);
}

// Either click before Timer4's first tick cancels going in, so the hamster never enters the house.
TEST(PlayButton, AClickBeforeTheHamsterStartsGoingInKeepsItOutOfTheHouse) {
    for (PlayCaption caption : {PlayCaption::Play, PlayCaption::LetOut}) {
        SCOPED_TRACE(std::string(CaptionText(caption)));
        CageRig rig;
        rig.pet.val_Love = 50;
        rig.pet.Action = Action::Sleep;
        rig.pet.ActionCount = 1200;
        rig.pet.PosX = rig.pet.DestX = 208;
        rig.pet.PosY = rig.pet.DestY = 144;
        rig.OnlyTimers({3});
        rig.engine.Timer3_Tick();  // arrival: going in is due at the next tick of Timer4
        rig.engine.SetCommand4Caption(caption);
        rig.engine.Command4_Click();
        // Play and LetOut both cancel going in.
        EXPECT_FALSE(rig.engine.TimerEnabled(4));
        rig.engine.Command4_Click();  // stop playing, or bring it back
        EXPECT_TRUE(rig.engine.Command4Enabled());
        EXPECT_EQ(rig.Timers(), (std::vector<bool>{true, false, false, false, false, false}));
    }
}

// CameHome draws and closes nothing itself but leaves the same state as a BringBack click: caption
// Play, second button on, Timer1 running.
TEST(PlayButton, AHamsterComingHomeByItselfEndsUpAsIfBroughtBack) {
    CageRig rig;
    rig.engine.SetCommand4Caption(PlayCaption::LetOut);
    rig.engine.Command4_Click();
    rig.Events();
    rig.engine.CameHome();
    EXPECT_EQ(rig.Events(), std::vector<std::string>{});
    EXPECT_EQ(rig.engine.Command4Caption(), PlayCaption::Play);
    EXPECT_TRUE(rig.engine.Command5Enabled());
    EXPECT_TRUE(rig.engine.TimerEnabled(1));
}

// When the hamster is off the free cells at the click, it is redrawn at the nearest one: (102,
// 250) below the picture lands at (104, 200), and the house front at y 128 and the dish rim at y
// 192 move 8 down. When it is already on the floor, nothing is drawn.
TEST(PlayButton, BackInTheCageOffTheFreeCellsTheHamsterIsSetOnTheNearestOne) {
    struct Case {
        const char* name;
        PlayCaption caption;  // before the click that brings the hamster back
        int x, y;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"stopped while hanging below the picture",
         PlayCaption::Stop,
         102,
         250,
         {"pointer default", "draw 1/1 at 104,200"}},
        {"stopped mid-step on the front edge of the house",
         PlayCaption::Stop,
         208,
         128,
         {"pointer default", "draw 0/1 at 208,136"}},
        {"stopped mid-step on the rim of the dish",
         PlayCaption::Stop,
         208,
         192,
         {"pointer default", "draw 0/1 at 208,200"}},
        {"brought back on the rim of the dish",
         PlayCaption::BringBack,
         208,
         192,
         {"close roam", "draw 0/1 at 208,200"}},
        {"brought back on the floor: not drawn until it steps",
         PlayCaption::BringBack,
         64,
         136,
         {"close roam"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CageRig rig(2);
        rig.engine.SetCommand4Caption(c.caption);
        // All timers are off before the click, so Timer1 can only be running afterwards because of
        // the click.
        rig.OnlyTimers({});
        rig.pet.PosX = static_cast<std::int16_t>(c.x);
        rig.pet.PosY = static_cast<std::int16_t>(c.y);
        rig.engine.Command4_Click();
        EXPECT_EQ(rig.Events(), c.events);
        EXPECT_TRUE(rig.OnFreeCell());
        EXPECT_EQ(rig.Timers(), (std::vector<bool>{true, false, false, false, false, false}));
    }
}

// A disabled button ignores the click completely: no events, the caption unchanged and Timer4
// still running.
TEST(PlayButton, ADisabledButtonDoesNothing) {
    CageRig rig;
    rig.pet.PosX = 208;
    rig.pet.PosY = 144;
    rig.OnlyTimers({4});
    rig.engine.Timer4_Tick();  // going into the house disables it
    rig.Events();
    rig.engine.Command4_Click();
    EXPECT_EQ(rig.Events(), std::vector<std::string>{});
    EXPECT_EQ(rig.engine.Command4Caption(), PlayCaption::Play);
    EXPECT_EQ(rig.Timers(), (std::vector<bool>{false, false, false, true, false, false}));
}

// controlsChanged goes up only on a real change. Setting the caption or a timer to the value it
// already has sends nothing.
TEST(PlayButton, TheWindowHearsOfEveryChangeOfTimersAndButtons) {
    CageRig rig;
    int before = rig.view.controlsChanged;
    rig.engine.Command4_Click();
    EXPECT_GT(rig.view.controlsChanged, before);
    before = rig.view.controlsChanged;
    rig.engine.SetCommand4Caption(PlayCaption::Stop);  // unchanged
    rig.engine.SetTimerEnabled(6, true);               // unchanged
    EXPECT_EQ(rig.view.controlsChanged, before);
}

// Intervals are in milliseconds, as the month test uses them. Slot 2 runs Timers 2, 3 and 6
// faster, and the others match slot 1.
TEST(PlayButton, TimerIntervalsFollowTheSlot) {
    CageRig one(1);
    CageRig two(2);
    std::vector<int> intervals1, intervals2;
    for (int t = 1; t <= 6; ++t) {
        intervals1.push_back(one.engine.TimerInterval(t));
        intervals2.push_back(two.engine.TimerInterval(t));
    }
    EXPECT_EQ(intervals1, (std::vector<int>{500, 300, 300, 300, 300, 300}));
    EXPECT_EQ(intervals2, (std::vector<int>{500, 200, 200, 300, 300, 100}));
    // A new rig starts with only Timer1 on, both buttons enabled and the caption Play.
    EXPECT_EQ(one.Timers(), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_TRUE(one.engine.Command4Enabled());
    EXPECT_TRUE(one.engine.Command5Enabled());
    EXPECT_EQ(one.engine.Command4Caption(), PlayCaption::Play);
}

// Each caption has its own label, compared exactly.
TEST(PlayButton, CaptionsReadAsTheButtonShowsThem) {
    EXPECT_EQ(CaptionText(PlayCaption::Play), "遊ぶ");
    EXPECT_EQ(CaptionText(PlayCaption::Stop), "やめる");
    EXPECT_EQ(CaptionText(PlayCaption::LetOut), "外で遊ばせる");
    EXPECT_EQ(CaptionText(PlayCaption::BringBack), "ゲージに戻す");
}

// Open reseeds the random source once and draws frame 0/1 at 64,144 whatever position the hamster
// had before.
TEST(PlayButton, OpeningPutsTheHamsterAtItsStartFacingTheViewer) {
    CageRig rig;
    rig.pet.PosX = 0;
    rig.pet.PosY = 0;
    rig.engine.Open();
    EXPECT_EQ(rig.random.reseeds, 1);
    EXPECT_EQ(rig.Events(), std::vector<std::string>{"draw 0/1 at 64,144"});
}

}  // namespace
}  // namespace pikorino::cage_test
