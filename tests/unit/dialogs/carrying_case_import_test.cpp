// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "case_fixtures.h"
#include "core/startup.h"
#include "core/text_forms.h"
#include "dialogs/carrying_case.h"
#include "fakes/case_fakes.h"
#include "fakes/test_world.h"

namespace pikorino {
namespace {

using fixtures::At;

// The success message as RecordingMessages records it.
const std::string kImported =
    "information ピコリノ2: ハムスターをキャリングケースから移し替えました";

// The file and messages record into shell.events, so one list shows the order of opening, removal
// and messages.
struct ImportWorld : fakes::TestWorld {
    fakes::MemoryCaseFile file{shell.events};
    fakes::RecordingMessages messages{shell.events};

    void Import() { ImportCarryingCase(ctx, shell, file, messages); }
    // "<missing>" tells an absent key apart from an empty value.
    std::string Stored(const std::string& section, const std::string& key) const {
        return store.Get(section, key).value_or("<missing>");
    }
};

// This computer already keeps a hamster in each slot.
void KeepTwoHamsters(fakes::MemoryStore& store) {
    // Besides the carried keys, the store holds keys the file does not carry (val_State,
    // flg_Sound) and window positions.
    store.sections["setting"] = {{"flg_Game", "True"}, {"ham_Name", "古株"}, {"Wleft", "15"},
                                 {"Wtop", "30"},       {"val_State", "1"},   {"flg_Sound", "0"}};
    store.sections["setting2"] = {{"flg_Game", "True"},
                                  {"ham_Name", "ハムくん"},
                                  {"Lastdate", "01/01/27 08:00:00"},
                                  {"Lastdate2", "01/04/27 08:00:00"},
                                  {"cnt_Move", "900"},
                                  {"val_State", "2"},
                                  {"Wleft", "45"},
                                  {"Wtop", "60"}};
}

// positions[0] is the start position for slot 1's window, so Wleft and Wtop are expected as 7005
// and 4500, not the stored 15 and 30.
TEST(CarryingCaseImport, TakesTheKeptSlotOverAndStoresItsWindowAtTheStartPosition) {
    ImportWorld w;
    KeepTwoHamsters(w.store);
    w.file.bytes = fixtures::ReadCaseFixture("only_slot_1_kept.txt");
    w.shell.positions[0] = {7005, 4500};

    w.Import();

    const CarriedSlot carried = fixtures::HamChan();
    const std::map<std::string, std::string> expected = {
        {"flg_Game", "True"},
        {"ham_Name", "ハムちゃん"},
        {"Lastdate", RegionalDateText(carried.Lastdate)},
        {"Lastdate2", RegionalDateText(carried.Lastdate2)},
        {"cnt_Move", "1500"},
        {"cnt_Click", "120"},
        {"val_Age", "42"},
        {"Lastdate3-1", RegionalDateText(carried.Lastdate3[0])},
        {"Lastdate3-2", RegionalDateText(carried.Lastdate3[1])},
        {"Lastdate3-3", RegionalDateText(carried.Lastdate3[2])},
        {"flg_Food", "True"},
        {"flg_Water", "False"},
        {"flg_Toilet", "True"},
        {"val_Love", "37"},
        {"Wleft", "7005"},
        {"Wtop", "4500"},
        // Not carried: this computer's values stay.
        {"val_State", "1"},
        {"flg_Sound", "0"},
    };
    EXPECT_EQ(w.store.sections["setting"], expected);
    // The house window opens while saving, before the message; the file is gone by then.
    EXPECT_EQ(w.shell.events, (std::vector<std::string>{"open 1", "remove", kImported}));
    EXPECT_FALSE(w.file.Exists());
    EXPECT_FALSE(w.shell.ended);
}

// The freed slot keeps cnt_Move, val_State and its window position but loses its Lastdate and
// Lastdate2 keys, and its name becomes empty.
TEST(CarryingCaseImport, GivesUpASlotTheFileLeavesFreeButKeepsItsOtherKeys) {
    ImportWorld w;
    KeepTwoHamsters(w.store);
    w.file.bytes = fixtures::ReadCaseFixture("only_slot_1_kept.txt");

    w.Import();

    const std::map<std::string, std::string> expected = {{"flg_Game", "False"}, {"ham_Name", ""},
                                                         {"cnt_Move", "900"},   {"val_State", "2"},
                                                         {"Wleft", "45"},       {"Wtop", "60"}};
    EXPECT_EQ(w.store.sections["setting2"], expected);
    EXPECT_FALSE(w.shell.IsHouseWindowOpen(2));
}

// StartPets after the import must leave the totals at the carried 1500 and 120.
TEST(CarryingCaseImport, StoresTheCarriedTotalsOnceThroughTheWholeStartUp) {
    ImportWorld w;
    w.file.bytes = fixtures::ReadCaseFixture("only_slot_1_kept.txt");

    w.Import();
    ASSERT_TRUE(StartPets(w.ctx, w.shell));

    EXPECT_EQ(w.Stored("setting", "cnt_Move"), "1500");
    EXPECT_EQ(w.Stored("setting", "cnt_Click"), "120");
    EXPECT_EQ(w.state.Pet(1).ham_Name, "ハムちゃん");
    EXPECT_EQ(w.Stored("setting2", "flg_Game"), "False");
    EXPECT_FALSE(w.shell.IsHouseWindowOpen(2));
}

// The slot 2 fixture checks a comma inside a name, a negative total and a time on the zero day.
TEST(CarryingCaseImport, KeepsTheHamsterInSlot2WhenOnlySlot2Travelled) {
    ImportWorld w;
    w.file.bytes = fixtures::ReadCaseFixture("only_slot_2_kept.txt");

    w.Import();

    EXPECT_EQ(w.Stored("setting", "flg_Game"), "False");
    EXPECT_EQ(w.Stored("setting2", "flg_Game"), "True");
    EXPECT_EQ(w.Stored("setting2", "ham_Name"), "ハム,くん");
    EXPECT_EQ(w.Stored("setting2", "cnt_Move"), "-25");
    EXPECT_EQ(w.Stored("setting2", "Lastdate3-1"), RegionalDateText(At(1899, 12, 30, 12, 34, 56)));
    EXPECT_EQ(w.shell.events, (std::vector<std::string>{"open 2", "remove", kImported}));
}

// Three failures (an unreadable file, one line, bytes cut inside a name) all give the same
// critical message and touch neither store nor file.
TEST(CarryingCaseImport, ReportsAFileItCannotReadInFullAndLeavesFileAndStoreAlone) {
    const std::string complete = fixtures::ReadCaseFixture("only_slot_1_kept.txt");
    struct Unreadable {
        const char* what;
        std::optional<std::string> bytes;
    };
    const Unreadable cases[] = {
        {"cannot be read", std::nullopt},
        {"one line", complete.substr(0, complete.find("\r\n") + 2)},
        {"cut inside a name", complete.substr(0, 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ImportWorld w;
        KeepTwoHamsters(w.store);
        const auto before = w.store.sections;
        // For the unreadable case the file still holds complete bytes but refuses to read, so the
        // failure comes from reading and not from the content.
        w.file.bytes = c.bytes.value_or(complete);
        w.file.readable = c.bytes.has_value();

        w.Import();

        EXPECT_EQ(w.shell.events,
                  (std::vector<std::string>{"critical ピコリノ2: キャリングケースを読み込めません"
                                            "でした\r\n/opt/pikorino/キャリングケース"}));
        EXPECT_EQ(w.store.sections, before);
        EXPECT_TRUE(w.file.Exists());
        EXPECT_FALSE(w.shell.ended);
    }
}

// Without a file the import shows nothing and changes nothing.
TEST(CarryingCaseImport, DoesNothingWithoutAFile) {
    ImportWorld w;
    KeepTwoHamsters(w.store);
    const auto before = w.store.sections;

    w.Import();

    EXPECT_TRUE(w.shell.events.empty());
    EXPECT_EQ(w.store.sections, before);
}

// A file that cannot be removed still leaves the store written and the success message shown.
TEST(CarryingCaseImport, StillSaysSoWhenTheFileCannotBeDeleted) {
    ImportWorld w;
    w.file.bytes = fixtures::ReadCaseFixture("only_slot_2_kept.txt");
    w.file.removable = false;

    w.Import();

    EXPECT_EQ(w.shell.events, (std::vector<std::string>{"open 2", "remove", kImported}));
    EXPECT_TRUE(w.file.Exists());
    EXPECT_EQ(w.Stored("setting2", "flg_Game"), "True");
}

// Fails every step that writes, with the one failure a store step may raise.
class RefusingStore final : public SettingsStore {
  public:
    std::optional<std::string> Get(std::string_view, std::string_view) const override {
        return std::nullopt;
    }
    void Put(std::string_view, std::string_view, std::string_view) override {
        throw StoreReadError("store refused the step");
    }
    void Delete(std::string_view, std::string_view) override {}
    void DeleteSection(std::string_view) override {}
    void DeleteAll() override {}
};

TEST(CarryingCaseImport, GoesOnPastAStepThatFailsOnceTheFileIsRead) {
    ImportWorld w;
    RefusingStore refusing;
    // The same world but with the refusing store in the Context.
    Context ctx{w.state, w.clock, w.random, refusing, w.sound};
    w.file.bytes = fixtures::ReadCaseFixture("only_slot_1_kept.txt");

    ImportCarryingCase(ctx, w.shell, w.file, w.messages);

    // Despite every Put failing, removal and the success message still follow, and Vigour and
    // NeedsGain end at 0.
    EXPECT_EQ(w.shell.events, (std::vector<std::string>{"remove", kImported}));
    EXPECT_EQ(w.state.Pet(1).Vigour, 0);
    EXPECT_EQ(w.state.Pet(1).NeedsGain, 0);
}

}  // namespace
}  // namespace pikorino
