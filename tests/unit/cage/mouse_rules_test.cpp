// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "cage/meters.h"
#include "cage/mouse_timer.h"
#include "core/date.h"
#include "core/store_keys.h"
#include "unit/cage/cage_rig.h"

namespace pikorino::cage_test {
namespace {

TEST(MouseMove, DestinationFollowsTheCursorOnlyDuringPlay) {
    struct Case {
        PlayCaption caption;
        double x, y;
        int destX, destY, mouseX, mouseY;
    };
    const std::vector<Case> cases = {
        {PlayCaption::Stop, 100.5, 101.5, 100, 102, 100, 102},
        {PlayCaption::Stop, -3.5, 250.5, -4, 250, -4, 250},
        {PlayCaption::Play, 100.5, 101.5, 7, 9, 100, 102},
        {PlayCaption::LetOut, 10, 20, 7, 9, 10, 20},
        {PlayCaption::BringBack, 10, 20, 7, 9, 10, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(CaptionText(c.caption)));
        CageRig rig;
        rig.pet.DestX = 7;
        rig.pet.DestY = 9;
        rig.engine.SetCommand4Caption(c.caption);
        rig.engine.MouseMove(c.x, c.y);
        EXPECT_EQ(rig.pet.DestX, c.destX);
        EXPECT_EQ(rig.pet.DestY, c.destY);
        EXPECT_EQ(rig.engine.MouseX, c.mouseX);
        EXPECT_EQ(rig.engine.MouseY, c.mouseY);
    }
}

TEST(Meters, BarsShowTheirValueWithinOneToTwoHundredPixels) {
    struct Case {
        const char* name;
        std::int32_t value;
        std::int32_t width;
    };
    // Values above 200 are capped at 200, zero shows as 0 and a negative value as 1.
    const std::vector<Case> appetite = {
        {"negative", -5, 1}, {"zero", 0, 0}, {"full", 200, 200}, {"over", 350, 200}};
    for (const Case& c : appetite) {
        EXPECT_EQ(AppetiteMeterWidth(c.value), c.width) << c.name;
    }
    // The value is divided by 200 with halves rounded to even: 300 gives 1.5 and then 2, 500 gives
    // 2.5 and then 2, 700 gives 3.5 and then 4. The negatives come out as listed, and 50000 is
    // capped at 200.
    const std::vector<Case> exercise = {{"1.5", 300, 2},     {"2.5", 500, 2},   {"3.5", 700, 4},
                                        {"tiny", -1, 0},     {"-0.5", -100, 0}, {"-1.5", -300, 1},
                                        {"over", 50000, 200}};
    for (const Case& c : exercise) {
        EXPECT_EQ(ExerciseMeterWidth(c.value), c.width) << c.name;
    }
    // The vigour is divided by the second argument and the fraction dropped: 39999 / 200 is 199
    // and 40000 / 200 is 200.
    EXPECT_EQ(VigourMeterWidth(39999, 200), 199);
    EXPECT_EQ(VigourMeterWidth(40000, 200), 200);
    EXPECT_EQ(VigourMeterWidth(19999, 100), 199);
    EXPECT_EQ(VigourMeterWidth(20000, 100), 200);
    EXPECT_EQ(VigourMeterWidth(-1, 200), 1);
    EXPECT_EQ(VigourMeterWidth(199, 200), 0);
}

TEST(Meters, TheFormOffersLettingOutOnlyFromThePlayCaption) {
    struct Case {
        std::int32_t vigour;
        PlayCaption before, after;
        std::int32_t width;
    };
    const std::vector<Case> cases = {
        {39999, PlayCaption::Play, PlayCaption::Play, 199},
        {40000, PlayCaption::Play, PlayCaption::LetOut, 200},
        {90000, PlayCaption::Play, PlayCaption::LetOut, 200},
        {40000, PlayCaption::Stop, PlayCaption::Stop, 200},
        {40000, PlayCaption::BringBack, PlayCaption::BringBack, 200},
    };
    for (const Case& c : cases) {
        PetState pet;
        pet.Vigour = c.vigour;
        pet.Exercise = 700;
        pet.Needs = {-5, 0, 0};
        PlayCaption caption = c.before;
        // The caption is changed in place, and only a full vigour bar of 200 under Play turns it
        // into LetOut. An exercise of 700 gives 4 and needs of -5 give an appetite of 1, whatever
        // the caption.
        const Meters m = SetFormMeters(pet, caption);
        EXPECT_EQ(caption, c.after) << c.vigour;
        EXPECT_EQ(m.vigour, c.width);
        EXPECT_EQ(m.exercise, 4);
        EXPECT_EQ(m.appetite, 1);
    }
}

// The travel is the x distance plus the y distance from the last sample. Half of it, with the
// fraction dropped, is added to Vigour, and one point of NeedsGain for every 200 pixels. For
// example, (500, 300) travels 800 and gives 400 and 4.
TEST(MouseTimer, TravelTurnsIntoVigourAndNeedsGain) {
    struct Case {
        ScreenPoint cursor;
        std::int32_t vigour, needsGain;
    };
    // The first sample measures from the top-left corner of the screen.
    const std::vector<Case> cases = {
        {{199, 0}, 99, 0},  {{200, 0}, 100, 1},   {{0, 201}, 100, 1},
        {{399, 0}, 199, 1}, {{500, 300}, 400, 4}, {{0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        CageRig rig;
        PlayCaption caption = PlayCaption::Play;
        const MouseTimerShown shown = MouseTimerTick(rig.ctx, 1, c.cursor, caption);
        EXPECT_EQ(rig.pet.Vigour, c.vigour) << c.cursor.x << "," << c.cursor.y;
        EXPECT_EQ(rig.pet.NeedsGain, c.needsGain);
        // In slot 1 the bar shows the vigour divided by 100.
        EXPECT_EQ(shown.meters.vigour, c.vigour / 100);
        EXPECT_EQ(rig.state.CursorLast.x, c.cursor.x);
        EXPECT_EQ(rig.state.CursorLast.y, c.cursor.y);
    }
}

// Both slots sample the one shared CursorLast, so each window's travel is measured from wherever
// the other one last sampled.
TEST(MouseTimer, BothWindowsShareTheSamples) {
    CageRig rig;
    PlayCaption caption = PlayCaption::Play;
    MouseTimerTick(rig.ctx, 1, {300, 0}, caption);
    MouseTimerTick(rig.ctx, 2, {420, 0}, caption);
    MouseTimerTick(rig.ctx, 1, {420, 0}, caption);
    // Slot 1 moves 0 → 300 for 150, and its later sample at 420 finds the cursor where slot 2 left
    // it, so it adds nothing.
    EXPECT_EQ(rig.state.Pet(1).Vigour, 150);
    // Slot 2 moves 300 → 420, 120 pixels, for 60.
    EXPECT_EQ(rig.state.Pet(2).Vigour, 60);
}

TEST(MouseTimer, StoresTheTotalsAStartWouldReadBack) {
    CageRig rig(2);
    rig.pet.Exercise = 1000;
    rig.pet.Vigour = 50;
    rig.pet.Needs = {100, 50, 31};
    rig.pet.NeedsGain = 2;
    PlayCaption caption = PlayCaption::Play;
    MouseTimerTick(rig.ctx, 2, {500, 300}, caption);
    // Slot 2 writes its totals to "setting2" and nothing to slot 1's "setting".
    EXPECT_EQ(rig.store.Get("setting2", keys::kCntMove), "1450");
    EXPECT_EQ(rig.store.Get("setting2", keys::kCntClick), "66");
    EXPECT_FALSE(rig.store.Has("setting", keys::kCntMove));

    // Not moved: the same totals are written again.
    rig.store.sections.clear();
    MouseTimerTick(rig.ctx, 2, {500, 300}, caption);
    EXPECT_EQ(rig.store.Get("setting2", keys::kCntMove), "1450");
    EXPECT_EQ(rig.store.Get("setting2", keys::kCntClick), "66");
}

TEST(MouseTimer, AFullVigourBarOffersLettingOutOnceTheCaptionIsPlay) {
    for (PlayCaption before :
         {PlayCaption::Play, PlayCaption::Stop, PlayCaption::BringBack, PlayCaption::LetOut}) {
        CageRig rig;
        rig.pet.Vigour = 19999;
        rig.state.CursorLast = {10, 10};
        PlayCaption caption = before;
        // A move of 2 pixels adds 1 vigour: 19999 becomes 20000, which fills the bar at 200.
        const MouseTimerShown shown = MouseTimerTick(rig.ctx, 1, {12, 10}, caption);
        EXPECT_EQ(shown.meters.vigour, 200);
        EXPECT_EQ(caption, before == PlayCaption::Play ? PlayCaption::LetOut : before);
    }
    // 19997 plus 1 is 19998, which shows as 199, so the caption stays Play.
    CageRig rig;
    rig.pet.Vigour = 19997;
    PlayCaption caption = PlayCaption::Play;
    rig.state.CursorLast = {10, 10};
    EXPECT_EQ(MouseTimerTick(rig.ctx, 1, {12, 10}, caption).meters.vigour, 199);
    EXPECT_EQ(caption, PlayCaption::Play);
}

TEST(MouseTimer, ShowsFriendlinessAsItStoodBeforeTheHealthUpdate) {
    CageRig rig;
    rig.pet.val_Love = 40;
    rig.pet.Exercise = 300;
    rig.pet.Needs = {350, 0, 0};
    // A sick hamster whose last health look lies two days back loses 2 at this tick.
    rig.store.Put("setting", keys::kLastdate4, RegionalDateText(rig.clock.now - 2));
    rig.store.Put("setting", keys::kValState, "1");
    PlayCaption caption = PlayCaption::Play;
    const MouseTimerShown shown = MouseTimerTick(rig.ctx, 1, {0, 0}, caption);
    EXPECT_EQ(shown.love, 40);
    EXPECT_EQ(rig.pet.val_Love, 38);
    // An exercise of 300 gives 1.5, which rounds to 2; an appetite of 350 is capped at 200.
    EXPECT_EQ(shown.meters.exercise, 2);
    EXPECT_EQ(shown.meters.appetite, 200);
}

}  // namespace
}  // namespace pikorino::cage_test
