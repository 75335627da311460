// SPDX-License-Identifier: MIT
#include "dialogs/carrying_case_folder_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "fakes/case_fakes.h"
#include "fakes/file_size_limit.h"
#include "fakes/temporary_folder.h"
#include "fakes/test_world.h"

namespace pikorino {
namespace {

// Each test works in its own temporary folder.
class CarryingCaseFolderFileTest : public ::testing::Test {
  protected:
    fakes::TemporaryFolder temporary{"pikorino_case"};
    const std::filesystem::path& folder = temporary.path();

    // directory_iterator order is unspecified; the tests only compare lists of at most one name.
    std::vector<std::string> FilesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
    // Binary mode keeps bytes such as CRLF exactly as given.
    void Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
};

TEST_F(CarryingCaseFolderFileTest, WritesReadsAndRemovesTheFileInTheFolder) {
    CarryingCaseFolderFile file(folder);
    EXPECT_FALSE(file.Exists());
    EXPECT_EQ(file.Read(), std::nullopt);

    // Eleven bytes with a NUL inside, so the length constructor is needed; a plain char pointer
    // would stop at the NUL.
    const std::string bytes = std::string("#TRUE#\r\n\0\x83\x6e", 11);
    // The longer write comes first so the shorter one must replace the file, not overlay its
    // start.
    ASSERT_TRUE(file.Write("an older, longer file"));
    ASSERT_TRUE(file.Write(bytes));

    EXPECT_TRUE(std::filesystem::exists(folder / "キャリングケース"));
    EXPECT_EQ(file.Path(), (folder / "キャリングケース").string());
    EXPECT_EQ(file.Read(), bytes);
    EXPECT_TRUE(file.Remove());
    EXPECT_FALSE(file.Exists());
    // With nothing left to remove, Remove reports false.
    EXPECT_FALSE(file.Remove());
}

// The parent folder does not exist, so the write fails and nothing appears.
TEST_F(CarryingCaseFolderFileTest, FailsToWriteIntoAFolderThatIsNotThere) {
    CarryingCaseFolderFile file(folder / "gone");
    EXPECT_FALSE(file.Write("#TRUE#"));
    EXPECT_FALSE(file.Exists());
}

// A write that does not fit (here under a file-size limit smaller than the case) leaves the
// folder exactly as it was: an older case whole, and no new or half-written file.
TEST_F(CarryingCaseFolderFileTest, AWriteThatDoesNotFitLeavesTheFolderAsItWas) {
    // Runs once into an empty folder and once over an older case that must survive intact.
    const std::optional<std::string> olders[] = {std::nullopt, "#TRUE#,\"Hamu\"\r\n"};
    for (const auto& older : olders) {
        SCOPED_TRACE(older ? "over an older case" : "into an empty folder");
        // Rebuilds the folder so each pass starts without files left by the one before.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        if (older) {
            Put(kCarryingCaseFileName, *older);
        }
        CarryingCaseFolderFile file(folder);
        {
            // The limit lives only in this scope, so the reads and listing below run without it.
            const FileSizeLimit limit(4096);
            EXPECT_FALSE(file.Write(std::string(10000, 'h')));
        }
        EXPECT_EQ(file.Read(), older);
        EXPECT_EQ(FilesInFolder(), older ? std::vector<std::string>{kCarryingCaseFileName}
                                         : std::vector<std::string>{});
    }
}

// A write cut off by a crash leaves its temporary file behind; it must not stop the next one.
TEST_F(CarryingCaseFolderFileTest, WritesPastWhatACrashedWriteLeftBehind) {
    // A leftover ".new" file as a crashed write would leave it; afterwards only the case file may
    // remain.
    Put(std::string(kCarryingCaseFileName) + ".new", "#TRUE#,\"Ha");
    CarryingCaseFolderFile file(folder);
    ASSERT_TRUE(file.Write("#TRUE#"));
    EXPECT_EQ(file.Read(), "#TRUE#");
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{kCarryingCaseFileName});
}

// A 64-byte limit is below the encoded case, so the export must fail with the store unchanged, no
// file and only the critical message.
TEST_F(CarryingCaseFolderFileTest, AnExportThatDoesNotFitLeavesNoFileAndTheStoreAsItWas) {
    fakes::TestWorld w;
    w.state.Pet(1).flg_Game = true;
    w.state.Pet(1).ham_Name = "Hamu";
    w.store.sections["setting"] = {{"flg_Game", "True"}, {"ham_Name", "Hamu"}};
    const auto stored = w.store.sections;
    CarryingCaseFolderFile file(folder);
    fakes::RecordingMessages messages{w.shell.events};

    bool exported = true;
    {
        const FileSizeLimit limit(64);
        exported = ExportCarryingCase(w.ctx, w.shell, file, messages);
    }

    EXPECT_FALSE(exported);
    EXPECT_EQ(w.store.sections, stored);
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{});
    EXPECT_EQ(w.shell.events,
              (std::vector<std::string>{
                  "critical ピコリノ2: キャリングケースを作れませんでした\r\n" + file.Path()}));
}

}  // namespace
}  // namespace pikorino
