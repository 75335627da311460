// SPDX-License-Identifier: MIT
#include "core/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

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

FileReading ReadWholeFile(const std::filesystem::path& path) {
    FileReading reading;
    const auto fail = [&reading] {
        reading.outcome = FileReading::Outcome::Failed;
        reading.reason = std::strerror(errno);
        reading.bytes.clear();
        return reading;
    };
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        // A dangling link is a missing file too: the first write creates its target. A file in
        // the place of a folder on the way leaves no place for it: missing as well.
        return errno == ENOENT || errno == ENOTDIR ? reading : fail();
    }
    reading.outcome = FileReading::Outcome::Read;
    std::array<char, 16384> block{};
    for (;;) {
        const ssize_t got = read(file, block.data(), block.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            // A folder in the file's place ends up here too (EISDIR).
            const int error = errno;
            close(file);
            errno = error;
            return fail();
        }
        if (got == 0) {
            break;
        }
        reading.bytes.append(block.data(), std::size_t(got));
    }
    close(file);
    return reading;
}

std::filesystem::path LinkTarget(const std::filesystem::path& path) {
    std::filesystem::path target = path;
    // As many links as the system itself follows before it calls it a loop.
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(target, error)) {
            return target;
        }
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error) {
            return path;
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return path;
}

bool IsReadOnly(const std::filesystem::path& path) {
    struct stat file {};
    if (stat(path.c_str(), &file) != 0) {
        return false;
    }
    // Root may write any file, but a file nobody may write is a choice the program respects.
    return (file.st_mode & 0222) == 0 || access(path.c_str(), W_OK) != 0;
}

}  // namespace pikorino
