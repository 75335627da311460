#pragma once

#include <filesystem>
#include <string_view>

namespace pikorino {

// Writes the bytes to a new file beside `path`, puts it on the disk and only then renames it to
// `path`: whatever fails (no room, a quota, the file-size limit with SIGXFSZ ignored, the disk),
// `path` holds the old file or the new one, never a part of either, and no new file is left
// elsewhere. False when anything failed; after a failed sync of the folder the new file is
// already in place.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace pikorino
