// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <limits>

#include "case_fixtures.h"
#include "dialogs/carrying_case.h"
#include "fakes/case_fakes.h"
#include "fakes/test_world.h"

namespace pikorino {
namespace {

using fixtures::At;

// The message event as RecordingMessages records it: kind, title, then the text with CRLF line
// breaks.
const std::string kExported =
    "information ピコリノ2: ハムスターの引越し準備が整いました\r\n"
    "フォルダ内にある「キャリングケース」というファイルを、\r\n"
    "引越し先のコンピュータのピコリノのフォルダに入れてください";

// The store starts with a setting section, so the tests can see when the export empties it.
struct ExportWorld : fakes::TestWorld {
    fakes::MemoryCaseFile file{shell.events};
    fakes::RecordingMessages messages{shell.events};

    ExportWorld() { store.sections["setting"] = {{"flg_Game", "True"}, {"Wpos", "1"}}; }
    bool Export() { return ExportCarryingCase(ctx, shell, file, messages); }
};

// Slot 1 in memory as the fixture's line 1 was written from it.
void KeepHamChan(PetState& pet) {
    pet.flg_Game = true;
    pet.ham_Name = "ハムちゃん";
    pet.Exercise = 1000;
    pet.Vigour = 500;
    pet.Needs = {100, 101, 102};
    pet.NeedsGain = 19;
    pet.val_Age = 42;
    pet.Lastdate = At(2026, 11, 24, 9, 15, 0);
    pet.Lastdate2 = At(2027, 1, 4, 21, 30, 5);
    pet.Lastdate3 = {At(2027, 1, 5), At(2027, 1, 4, 23, 59, 59), At(2027, 1, 5, 8, 0, 0)};
    pet.flg_Food = true;
    pet.flg_Toilet = true;
    pet.val_Love = 37;
}

TEST(CarryingCaseExport, WritesAFreeSlotBlankWhateverItStillHoldsInMemory) {
    ExportWorld w;
    KeepHamChan(w.state.Pet(1));
    // A hamster that ran away this run leaves its values behind.
    PetState& gone = w.state.Pet(2);
    gone.ham_Name = "ハムくん";
    gone.val_Love = -3;
    gone.Lastdate = At(2027, 1, 5, 10, 0, 0);

    EXPECT_TRUE(w.Export());

    EXPECT_EQ(w.file.bytes, fixtures::ReadCaseFixture("only_slot_1_kept.txt"));
}

TEST(CarryingCaseExport, WritesTheFileThenEmptiesTheStoreThenSaysSoAndEndsTheProgram) {
    ExportWorld w;
    KeepHamChan(w.state.Pet(1));
    bool storeFullAtWrite = false;
    bool storeEmptyAtMessage = false;
    // The hooks capture the store at the moment of writing and at the moment of the message,
    // checking that clearing happens between them.
    w.file.onWrite = [&] { storeFullAtWrite = !w.store.sections.empty(); };
    w.messages.onShow = [&] { storeEmptyAtMessage = w.store.sections.empty(); };

    EXPECT_TRUE(w.Export());

    EXPECT_EQ(w.shell.events, (std::vector<std::string>{"write", kExported, "end"}));
    EXPECT_TRUE(storeFullAtWrite);
    EXPECT_TRUE(storeEmptyAtMessage);
    EXPECT_TRUE(w.shell.ended);
}

// Exercise kMax plus Vigour 5 would overflow int32_t; the total is expected clamped to kMax, and
// kMin plus -1 clamped to kMin.
TEST(CarryingCaseExport, SaturatesTheTotalsAtThe32BitLimits) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    ExportWorld w;
    PetState& pet = w.state.Pet(2);
    pet.flg_Game = true;
    pet.Exercise = kMax;
    pet.Vigour = 5;
    pet.Needs = {kMin, kMin, kMin};
    pet.NeedsGain = -1;

    w.Export();

    const auto slots = DecodeCarryingCase(*w.file.bytes);
    ASSERT_TRUE(slots);
    EXPECT_EQ((*slots)[1].cnt_Move, kMax);
    EXPECT_EQ((*slots)[1].cnt_Click, kMin);
}

// On a failed write the critical message names the path, the store is unchanged and the program
// does not end.
TEST(CarryingCaseExport, ReportsAFileItCannotWriteAndDeletesNothing) {
    ExportWorld w;
    KeepHamChan(w.state.Pet(1));
    w.file.writable = false;
    const auto before = w.store.sections;

    EXPECT_FALSE(w.Export());

    EXPECT_EQ(w.shell.events,
              (std::vector<std::string>{"write",
                                        "critical ピコリノ2: キャリングケースを作れません"
                                        "でした\r\n/opt/pikorino/キャリングケース"}));
    EXPECT_EQ(w.store.sections, before);
    EXPECT_FALSE(w.shell.ended);
}

// Exports from one world and imports the same bytes into a fresh one; cnt_Move must equal Exercise
// plus Vigour, for example 80 plus 0 for the second hamster.
TEST(CarryingCaseMove, BringsBothHamstersToTheOtherComputer) {
    ExportWorld oldComputer;
    KeepHamChan(oldComputer.state.Pet(1));
    PetState& second = oldComputer.state.Pet(2);
    second.flg_Game = true;
    second.ham_Name = "🐹くん";
    second.Exercise = 80;
    second.Lastdate = At(2027, 1, 3, 7, 0, 0);
    oldComputer.Export();

    ExportWorld newComputer;
    newComputer.file.bytes = oldComputer.file.bytes;
    ImportCarryingCase(newComputer.ctx, newComputer.shell, newComputer.file, newComputer.messages);

    for (int slot : {1, 2}) {
        SCOPED_TRACE(slot);
        const auto& section = newComputer.store.sections[SectionOf(slot)];
        const PetState& pet = oldComputer.state.Pet(slot);
        EXPECT_EQ(section.at("flg_Game"), "True");
        EXPECT_EQ(section.at("ham_Name"), pet.ham_Name);
        EXPECT_EQ(section.at("Lastdate"), RegionalDateText(pet.Lastdate));
        EXPECT_EQ(section.at("cnt_Move"), std::to_string(pet.Exercise + pet.Vigour));
    }
}

}  // namespace
}  // namespace pikorino
