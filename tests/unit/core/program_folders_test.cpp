// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <set>

#include "core/program_folders.h"

namespace pikorino {
namespace {

using std::filesystem::path;

// Builds a FolderTest that says a path exists only when it is in the given set, so the folder
// choice is checked without touching the disk. The set is moved into the lambda so it outlives
// this call.
FolderTest OneOf(std::set<path> folders) {
    return [folders = std::move(folders)](const path& p) { return folders.contains(p); };
}

// The folder beside the executable wins whenever it exists. The installed share folder is taken
// only when the folder beside the executable is absent.
TEST(FindSoundFolder, PrefersTheFolderBesideTheExecutableThenTheInstalledShare) {
    const path beside = "/opt/p/bin/sound";
    const path installed = "/opt/p/share/pikorino/sound";
    const struct {
        std::set<path> existing;
        path expected;
    } cases[] = {
        {{beside, installed}, beside},
        {{installed}, installed},
        {{beside}, beside},
        // Nothing found: the files are "missing" beside the executable, which beeps.
        {{}, beside},
    };
    // The set's size is streamed with a failure so it shows which case broke. With an empty set
    // the function still returns the path beside the executable rather than nothing.
    for (const auto& c : cases) {
        EXPECT_EQ(FindSoundFolder("/opt/p/bin", OneOf(c.existing)), c.expected)
            << c.existing.size();
    }
}

TEST(ChooseCaseFolder, KeepsTheCaseBesideAWritableExecutableElseInTheUserDataFolder) {
    const path exe = "/usr/bin";
    const path data = "/home/u/.local/share/Pikorino";
    // The predicate here decides whether the executable's folder is usable. When it accepts the
    // executable folder, that folder is chosen even though the data folder is also offered.
    EXPECT_EQ(ChooseCaseFolder(exe, data, OneOf({exe})), exe);
    // When only the data folder passes, the case goes to the data folder.
    EXPECT_EQ(ChooseCaseFolder(exe, data, OneOf({data})), data);
}

}  // namespace
}  // namespace pikorino
