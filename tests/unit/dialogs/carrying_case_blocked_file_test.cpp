// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "dialogs/carrying_case.h"
#include "dialogs/carrying_case_folder_file.h"
#include "fakes/case_fakes.h"
#include "fakes/temporary_folder.h"
#include "fakes/test_world.h"

namespace pikorino {
namespace {

// A folder stands where the carrying case should be: it exists, but reading it fails inside the
// stream and writing it cannot even start.
class BlockedCarryingCaseTest : public ::testing::Test {
  protected:
    void SetUp() override { std::filesystem::create_directory(folder / kCarryingCaseFileName); }

    fakes::TemporaryFolder temporary{"pikorino_blocked"};
    const std::filesystem::path& folder = temporary.path();
};

TEST_F(BlockedCarryingCaseTest, CanBeNeitherReadNorWritten) {
    CarryingCaseFolderFile file(folder);
    EXPECT_TRUE(file.Exists());
    EXPECT_EQ(file.Read(), std::nullopt);
    EXPECT_FALSE(file.Write("#TRUE#"));
}

TEST_F(BlockedCarryingCaseTest, TheImportReportsItAndLeavesItAlone) {
    fakes::TestWorld w;
    CarryingCaseFolderFile file(folder);
    fakes::RecordingMessages messages{w.shell.events};

    ImportCarryingCase(w.ctx, w.shell, file, messages);

    EXPECT_EQ(w.shell.events,
              (std::vector<std::string>{
                  "critical ピコリノ2: キャリングケースを読み込めませんでした\r\n" + file.Path()}));
    EXPECT_TRUE(std::filesystem::is_directory(folder / kCarryingCaseFileName));
    EXPECT_TRUE(w.store.sections.empty());
}

}  // namespace
}  // namespace pikorino
