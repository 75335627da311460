#include "dialogs/carrying_case_folder_file.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace pikorino {
namespace {

class CarryingCaseFolderFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/pikorino_case_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(CarryingCaseFolderFileTest, WritesReadsAndRemovesTheFileInTheFolder) {
    CarryingCaseFolderFile file(folder);
    EXPECT_FALSE(file.Exists());
    EXPECT_EQ(file.Read(), std::nullopt);

    const std::string bytes = std::string("#TRUE#\r\n\0\x83\x6e", 11);
    ASSERT_TRUE(file.Write("an older, longer file"));
    ASSERT_TRUE(file.Write(bytes));

    EXPECT_TRUE(std::filesystem::exists(folder / "キャリングケース"));
    EXPECT_EQ(file.Path(), (folder / "キャリングケース").string());
    EXPECT_EQ(file.Read(), bytes);
    EXPECT_TRUE(file.Remove());
    EXPECT_FALSE(file.Exists());
    EXPECT_FALSE(file.Remove());
}

TEST_F(CarryingCaseFolderFileTest, FailsToWriteIntoAFolderThatIsNotThere) {
    CarryingCaseFolderFile file(folder / "gone");
    EXPECT_FALSE(file.Write("#TRUE#"));
    EXPECT_FALSE(file.Exists());
}

}  // namespace
}  // namespace pikorino
