// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <functional>

namespace pikorino {

using FolderTest = std::function<bool(const std::filesystem::path&)>;

// The sound folder beside the executable (build tree, unpacked copy) comes first, then the one
// an install puts in <prefix>/share; with neither, the one beside the executable.
std::filesystem::path FindSoundFolder(const std::filesystem::path& executableFolder,
                                      const FolderTest& isFolder);

// The carrying case goes where the user can drop a file by hand: beside the executable while
// the user may write there, else in the user's own data folder.
std::filesystem::path ChooseCaseFolder(const std::filesystem::path& executableFolder,
                                       const std::filesystem::path& userDataFolder,
                                       const FolderTest& canWrite);

}  // namespace pikorino
