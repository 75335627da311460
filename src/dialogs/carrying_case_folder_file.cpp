// SPDX-License-Identifier: MIT
#include "dialogs/carrying_case_folder_file.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "core/whole_file.h"

namespace pikorino {

CarryingCaseFolderFile::CarryingCaseFolderFile(const std::filesystem::path& folder)
    : path_(folder / kCarryingCaseFileName) {}

bool CarryingCaseFolderFile::Exists() const {
    std::error_code error;
    return std::filesystem::exists(path_, error);
}

std::optional<std::string> CarryingCaseFolderFile::Read() const {
    std::ifstream in(path_, std::ios::binary);
    if (!in.is_open()) {
        return std::nullopt;
    }
    // A read error (a folder in the file's place, a failing disk) is thrown from inside the
    // stream buffer.
    try {
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) {
            return std::nullopt;
        }
        return bytes;
    } catch (const std::ios_base::failure&) {
        return std::nullopt;
    }
}

// The export empties the store once this returns true, so the file must be whole on the disk by
// then; a failed write leaves no new file behind.
bool CarryingCaseFolderFile::Write(std::string_view bytes) {
    return WriteWholeFile(path_, bytes);
}

bool CarryingCaseFolderFile::Remove() {
    std::error_code error;
    return std::filesystem::remove(path_, error);
}

std::string CarryingCaseFolderFile::Path() const {
    return path_.string();
}

}  // namespace pikorino
