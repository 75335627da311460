// SPDX-License-Identifier: MIT
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <array>

namespace pikorino {

// Counts how often a file in a folder was replaced by a rename, as a whole-file write does:
// the file system's own record, not the program's.
class FileReplacements {
  public:
    FileReplacements(const QString& folder, QString name)
        : name_(std::move(name)), fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // The creations of the temporaries between the renames keep the kernel from merging
        // renames that follow each other unread into one event.
        inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_MOVED_TO | IN_CREATE);
    }
    ~FileReplacements() { close(fd_); }
    FileReplacements(const FileReplacements&) = delete;
    FileReplacements& operator=(const FileReplacements&) = delete;

    // Replacements since the last call.
    int Take() {
        int count = 0;
        alignas(inotify_event) std::array<char, 4096> buffer{};
        for (ssize_t got; (got = read(fd_, buffer.data(), buffer.size())) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                if ((event->mask & IN_MOVED_TO) != 0 && event->len > 0 &&
                    QFile::decodeName(event->name) == name_) {
                    ++count;
                }
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return count;
    }

  private:
    QString name_;
    int fd_;
};

}  // namespace pikorino
