// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>

#include "cage/mouse_timer.h"
#include "core/naming.h"
#include "core/qt/settings_store.h"
#include "core/save_pets.h"
#include "core/startup.h"
#include "fakes/fake_shell.h"
#include "fakes/fixed_clock.h"
#include "fakes/null_cage_view.h"
#include "fakes/recording_sound.h"
#include "fakes/scripted_random.h"
#include "house/care.h"
#include "widgets/file_replacements.h"

namespace pikorino {
namespace {

// A hamster left slot 2 behind: a later adoption there starts clean.
const QByteArray kLeftBehind =
    "[setting2]\nham_Name=Old\nval_Love=3\ncnt_Move=7\ncnt_Click=8\nflg_Food=True\n"
    "Wleft=100\nWtop=100\nval_State=2\n";

// One row of the table below: a label shown in failure traces, the action to perform, and how many
// whole-file replacements the flush after it must cause.
struct Event {
    const char* what;
    std::function<void()> run;
    int writes;
};

// Every event of the program ends with one flush; how many times the file was replaced tells
// how many whole-file writes the event cost.
TEST(StoreWrites, EachEventWritesTheFileOnceWhenItChangedSomethingAndNeverOtherwise) {
    QTemporaryDir root;
    // Points user-scope INI settings at the temporary directory, so Pikorino/Pikorino.ini under it
    // is the file seeded here, watched for replacements and read back at the end.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root.path());
    QDir().mkpath(root.filePath("Pikorino"));
    {
        // The left-behind slot 2 is on disk before the store is constructed.
        QFile file(root.filePath("Pikorino/Pikorino.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kLeftBehind);
    }
    QtSettingsStore store;
    ProgramState state;
    fakes::FixedClock clock;
    fakes::ScriptedRandom random;
    // The same mid value for up to 1000 draws keeps every event's outcome repeatable.
    random.values.assign(1000, 0.5);
    fakes::RecordingSound sound;
    fakes::FakeShell shell;
    fakes::NullCageView view;
    Context ctx{state, clock, random, store, sound};
    // When start-up opens the naming dialog, it is answered with Momo for the first name and an
    // empty second one.
    shell.onNamingDialog = [&] { ApplyNaming(ctx, "Momo", ""); };
    PlayCaption caption = PlayCaption::Play;
    const auto tick = [&](ScreenPoint cursor) { MouseTimerTick(ctx, 1, cursor, caption); };
    // The clock counts in days, so 10 seconds adds 10/86400 of a day, and 86400 seconds adds
    // exactly one day.
    const auto afterSeconds = [&](double seconds) { clock.now += seconds / 86400; };

    // The events run in order and each depends on the state left by those before it; for example,
    // the "cursor still" tick repeats the position the previous tick stored.
    const Event events[] = {
        {"the start-up of a first run", [&] { StartPets(ctx, shell); }, 1},
        {"a mouse-timer tick with the cursor where it was", [&] { tick(state.CursorLast); }, 0},
        {"a mouse-timer tick after the cursor moved",
         [&] {
             tick({4000, 3000});
         },
         1},
        {"ten seconds later, the cursor still",
         [&] {
             afterSeconds(10);
             tick({4000, 3000});
         },
         0},
        {"a feeding", [&] { Care(ctx, 1, 0, view); }, 1},
        {"a second feeding in the same second", [&] { Care(ctx, 1, 0, view); }, 0},
        {"a close after the window was moved",
         [&] {
             shell.positions[0] = {1500, 1500};
             SavePets(ctx, shell);
         },
         1},
        {"a save that finds everything as stored", [&] { SavePets(ctx, shell); }, 0},
        {"a tick a day later: the health's day",
         [&] {
             afterSeconds(86400);
             tick({4000, 3000});
         },
         1},
        {"adopting a second hamster where one was left behind",
         [&] { ApplyNaming(ctx, "", "Kun"); }, 1},
    };
    // Created after the seed file was written, so that write is not counted; each Take is compared
    // with a single event's expected count.
    FileReplacements replacements(root.filePath("Pikorino"), "Pikorino.ini");
    for (const Event& event : events) {
        SCOPED_TRACE(event.what);
        event.run();
        // Flushing after every event ties each observed replacement to the event just run.
        store.Flush();
        EXPECT_EQ(replacements.Take(), event.writes);
    }
    // After the adoption, the old hamster's keys are gone from the store as well as from the file,
    // and the new name is on disk.
    EXPECT_EQ(store.Get("setting2", "val_Love"), std::nullopt);
    QSettings written(root.filePath("Pikorino/Pikorino.ini"), QSettings::IniFormat);
    EXPECT_EQ(written.value("setting2/ham_Name").toString(), "Kun");
    EXPECT_EQ(written.value("setting2/val_State"), QVariant()) << "the old hamster's keys are gone";
}

}  // namespace
}  // namespace pikorino
