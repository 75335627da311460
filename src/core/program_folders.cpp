// SPDX-License-Identifier: MIT
#include "core/program_folders.h"

namespace pikorino {

std::filesystem::path FindSoundFolder(const std::filesystem::path& executableFolder,
                                      const FolderTest& isFolder) {
    const std::filesystem::path beside = executableFolder / "sound";
    const std::filesystem::path installed =
        (executableFolder / ".." / "share" / "pikorino" / "sound").lexically_normal();
    // The installed folder wins only when nothing is beside the executable and it exists: e.g.
    // /usr/bin normalises to /usr/share/pikorino/sound.
    if (!isFolder(beside) && isFolder(installed)) {
        return installed;
    }
    return beside;
}

std::filesystem::path ChooseCaseFolder(const std::filesystem::path& executableFolder,
                                       const std::filesystem::path& userDataFolder,
                                       const FolderTest& canWrite) {
    // canWrite is asked only about the executable's folder; the user data folder is returned
    // without any test.
    return canWrite(executableFolder) ? executableFolder : userDataFolder;
}

}  // namespace pikorino
