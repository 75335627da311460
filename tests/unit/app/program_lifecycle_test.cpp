// SPDX-License-Identifier: MIT
#include "app/program_lifecycle.h"

#include <gtest/gtest.h>

#include "core/naming.h"
#include "core/store_keys.h"
#include "fakes/case_fakes.h"
#include "fakes/test_world.h"

namespace pikorino {
namespace {

using Events = std::vector<std::string>;

// The case-file and message fakes log into shell.events, so one log shows their order against the
// shell's. They are declared before lifecycle, which is built from them.
struct LifecycleWorld : fakes::TestWorld {
    fakes::MemoryCaseFile file{shell.events};
    fakes::RecordingMessages messages{shell.events};
    ProgramLifecycle lifecycle{ctx, shell, file, messages};

    // Seeds the store so that start-up finds the slot kept and already named.
    void Keep(int slot) {
        store.Put(SectionOf(slot), keys::kFlgGame, "True");
        store.Put(SectionOf(slot), keys::kHamName, "Hamu");
    }
    // Marks both hamsters loaded and their windows open without running a start-up.
    void OpenBoth() {
        for (int slot : {1, 2}) {
            state.Pet(slot).flg_Game = true;
            shell.open[slot - 1] = true;
        }
    }
};

TEST(StartupTick, LoadsTheKeptHamstersAndATickFromInsideTheNamingDialogDoesNothing) {
    LifecycleWorld w;
    // The nested StartupTick runs while the first is still inside the naming dialog, and the
    // expected log shows it adds nothing.
    w.shell.onNamingDialog = [&] {
        w.lifecycle.StartupTick();
        ApplyNaming(w.ctx, "ハム", "");
    };
    w.lifecycle.StartupTick();
    // An empty store asks for a name, then opens only window 1.
    EXPECT_EQ(w.shell.events, (Events{"naming", "open 1"}));

    LifecycleWorld kept;
    kept.Keep(1);
    kept.Keep(2);
    kept.lifecycle.StartupTick();
    EXPECT_EQ(kept.shell.events, (Events{"open 1", "open 2"}));
}

TEST(StartupTick, StopsAtTheStepThatEndedTheProgram) {
    LifecycleWorld w;
    w.Keep(1);
    w.Keep(2);
    // With both slots kept, an unreadable date takes the failure path and no window opens.
    w.store.Put("setting", keys::kLastdate, "someday");
    w.lifecycle.StartupTick();
    EXPECT_EQ(w.shell.events, (Events{"failure", "end"}));

    // A carrying case with a blank line cannot be read: reported, and the start-up goes on.
    LifecycleWorld unreadable;
    unreadable.Keep(1);
    unreadable.file.bytes = "\r\n";
    unreadable.lifecycle.StartupTick();
    ASSERT_EQ(unreadable.shell.events.size(), 2u);
    // rfind from position 0 tests only the prefix, whatever the message text.
    EXPECT_EQ(unreadable.shell.events[0].rfind("critical ", 0), 0u);
    EXPECT_EQ(unreadable.shell.events[1], "open 1");
}

TEST(ClosingAHouseWindow, BringsBothWindowsBackSavesAndEndsOnce) {
    LifecycleWorld w;
    w.OpenBoth();
    w.lifecycle.CloseHouseWindow(2);
    w.lifecycle.CloseHouseWindow(1);
    // Each close restores its own window, but the program ends once, and slot 2's values are in
    // the store.
    EXPECT_EQ(w.shell.events, (Events{"restore 2", "restore 1", "end"}));
    EXPECT_TRUE(w.store.Has("setting2", keys::kCntMove));
}

TEST(ClosingAHouseWindow, ASignalSavesThroughTheFirstOpenWindowOrJustEnds) {
    LifecycleWorld none;
    // With no window open, the log holds nothing but the end.
    none.lifecycle.SaveAndEnd();
    EXPECT_EQ(none.shell.events, (Events{"end"}));

    LifecycleWorld second;
    second.state.Pet(2).flg_Game = true;
    second.shell.open[1] = true;
    second.lifecycle.SaveAndEnd();
    EXPECT_EQ(second.shell.events, (Events{"restore 2", "end"}));
    // Only slot 2 is open, so the save goes through it and writes its section.
    EXPECT_TRUE(second.store.Has("setting2", keys::kLastdate3[0]));
}

TEST(ClosingAHouseWindow, TheSessionManagersSaveWaitsForEveryKeptWindowAndEndsNothing) {
    LifecycleWorld w;
    w.OpenBoth();
    w.shell.open[1] = false;
    // While slot 2 is kept but its window is closed, nothing at all is written.
    w.lifecycle.SaveNow();
    EXPECT_TRUE(w.store.sections.empty());

    w.shell.open[1] = true;
    w.lifecycle.SaveNow();
    EXPECT_TRUE(w.store.Has("setting", keys::kCntMove) && w.store.Has("setting2", keys::kCntMove));
    EXPECT_FALSE(w.shell.ended);
}

TEST(MovingToAnotherComputer,
     HoldsTheMouseTimersWhileTheStoreIsEmptiedAndResumesThemAfterAFailure) {
    LifecycleWorld w;
    w.OpenBoth();
    w.lifecycle.MoveToAnotherComputer();
    ASSERT_GE(w.shell.events.size(), 3u);
    // Both hamsters' mouse timers are held before the case file is written.
    EXPECT_EQ(Events(w.shell.events.begin(), w.shell.events.begin() + 3),
              (Events{"hold 1", "hold 2", "write"}));
    EXPECT_EQ(w.shell.events.back(), "end");

    LifecycleWorld failed;
    failed.OpenBoth();
    failed.file.writable = false;
    // A failed write is reported, then both timers resume and the program is not ended: six
    // events, none of them "end".
    failed.lifecycle.MoveToAnotherComputer();
    ASSERT_EQ(failed.shell.events.size(), 6u);
    EXPECT_EQ(failed.shell.events[2], "write");
    EXPECT_EQ(failed.shell.events[3].rfind("critical ", 0), 0u);
    EXPECT_EQ(Events(failed.shell.events.begin() + 4, failed.shell.events.end()),
              (Events{"resume 1", "resume 2"}));
}

}  // namespace
}  // namespace pikorino
