// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pikorino {

// Writes the bytes to a new file beside `path`, puts it on the disk and only then renames it to
// `path`: whatever fails (no room, a quota, the file-size limit with SIGXFSZ ignored, the disk),
// `path` holds the old file or the new one, never a part of either, and no new file is left
// elsewhere. False when anything failed; after a failed sync of the folder the new file is
// already in place.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

// What a read of a whole file found: no file, the bytes, or the reason it could not be read.
struct FileReading {
    enum class Outcome { Missing, Read, Failed };
    Outcome outcome = Outcome::Missing;
    std::string bytes;
    // The system's text for the error, when it failed.
    std::string reason;
};
FileReading ReadWholeFile(const std::filesystem::path& path);

// The file a chain of symbolic links ends at (the path itself when it is no link), so that a
// write replaces that file and the links stay. A loop of links gives the path itself.
std::filesystem::path LinkTarget(const std::filesystem::path& path);

// Whether the user marked an existing file read-only (no write bit for anyone) or the system
// refuses to let this process change it (its permissions, a read-only mount).
bool IsReadOnly(const std::filesystem::path& path);

}  // namespace pikorino
