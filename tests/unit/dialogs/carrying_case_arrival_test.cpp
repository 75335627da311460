// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>

#include "cage/mouse_timer.h"
#include "case_fixtures.h"
#include "core/startup.h"
#include "dialogs/carrying_case.h"
#include "fakes/case_fakes.h"
#include "fakes/test_world.h"

namespace pikorino {
namespace {

// The carried hamsters' windows open before the import's message, and their mouse timers go on
// while it waits for the user: 800 pixels of travel add 400 to the exercise and 4 to the needs.
TEST(CarryingCaseArrival, TravelWhileTheMessageWaitsCountsOnceOnTopOfTheCarriedTotals) {
    fakes::TestWorld w;
    fakes::MemoryCaseFile file{w.shell.events};
    fakes::RecordingMessages messages{w.shell.events};
    file.bytes = fixtures::ReadCaseFixture("only_slot_1_kept.txt");
    messages.onShow = [&] {
        PlayCaption caption = PlayCaption::Play;
        MouseTimerTick(w.ctx, 1, {500, 300}, caption);
    };

    ImportCarryingCase(w.ctx, w.shell, file, messages);
    EXPECT_EQ(w.store.Get("setting", "cnt_Move"), "1900");
    EXPECT_EQ(w.store.Get("setting", "cnt_Click"), "124");

    ASSERT_TRUE(StartPets(w.ctx, w.shell));
    EXPECT_EQ(w.state.Pet(1).Exercise, 1900);
    EXPECT_EQ(w.state.Pet(1).Needs, (std::array<std::int32_t, 3>{124, 124, 124}));
    EXPECT_EQ(w.store.Get("setting", "cnt_Move"), "1900");
    EXPECT_EQ(w.store.Get("setting", "cnt_Click"), "124");
    EXPECT_EQ(w.state.Pet(1).Vigour, 0);
}

}  // namespace
}  // namespace pikorino
