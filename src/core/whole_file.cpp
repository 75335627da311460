#include "core/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pikorino {

bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temporary = path;
    temporary += ".new";
    // What a write cut off by a crash left behind.
    unlink(temporary.c_str());
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file < 0) {
        return false;
    }
    // The file keeps the permissions the user gave the old one.
    struct stat old {};
    bool whole = stat(path.c_str(), &old) != 0 || fchmod(file, old.st_mode & 07777) == 0;
    for (std::size_t done = 0; whole && done < bytes.size();) {
        const ssize_t written = write(file, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        whole = written > 0;
        done += whole ? std::size_t(written) : 0;
    }
    whole = whole && fsync(file) == 0;
    whole = close(file) == 0 && whole;
    if (!whole || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const int entries = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (entries < 0) {
        return false;
    }
    const bool synced = fsync(entries) == 0;
    close(entries);
    return synced;
}

}  // namespace pikorino
