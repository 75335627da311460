// SPDX-License-Identifier: MIT
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "core/settings_store.h"

namespace pikorino {

// The per-user INI file that QSettings reads. The changes of one event go to the disk together,
// as one whole file, when Flush is called at the end of that event; a put or delete that changes
// nothing writes nothing. The file is written whole or not at all: QSettings' own writer (Qt
// 6.4's QSaveFile) misses an error in its final flush and renames the cut-off file over the
// complete one. A file that could not be read is never written over, a read-only one is left as
// it is, and a symbolic link is written through.
class QtSettingsStore final : public SettingsStore {
  public:
    QtSettingsStore();

    std::optional<std::string> Get(std::string_view section, std::string_view key) const override;
    void Put(std::string_view section, std::string_view key, std::string_view text) override;
    void Delete(std::string_view section, std::string_view key) override;
    void DeleteSection(std::string_view section) override;
    void DeleteAll() override;

    // Writes what changed since the last write, if anything did.
    void Flush();

    QString FileName() const { return fileName_; }
    // Why the file that exists could not be read; empty when it was read or there is none. Such a
    // store never writes.
    QString ReadError() const { return readError_; }
    // Called once, at the first write that fails to reach the disk in this run (a read-only file
    // among the reasons).
    void OnWriteFailure(std::function<void(const QString& fileName)> handler) {
        onWriteFailure_ = std::move(handler);
    }

  private:
    using Values = QMap<QString, QString>;
    // Tells the file on the disk apart from the one last read or written.
    struct FileStamp {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = -1;
        std::int64_t changedSeconds = 0;
        std::int64_t changedNanoseconds = 0;
        bool operator==(const FileStamp&) const = default;
    };
    // What the program changed since the file last took its values.
    struct Changes {
        bool cleared = false;
        // Key paths removed together with everything below them.
        QStringList removed;
        Values put;
        Values LaidOver(Values values) const;
    };

    static FileStamp StampOf(const std::string& fileName);
    // The file's values as the program reads them; none when the file could not be read.
    static std::optional<Values> ReadValues(const std::string& fileName, QString* error);
    void Remove(const QString& path);
    bool Write(const std::string& target);
    void ReportFailure();

    QString fileName_;
    QString readError_;
    FileStamp stamp_;
    // Every value as the program reads it, by QSettings' key path ("section/key").
    Values values_;
    // Kept until a write reaches the disk: laid over the file again when it changed behind our
    // back, so that a hand edit made while the program runs stays, as with QSettings.
    Changes unwritten_;
    // Something changed since the last attempt to write; a failed write is tried again with the
    // next change, not at the end of every event.
    bool changed_ = false;
    std::function<void(const QString&)> onWriteFailure_;
    bool failureReported_ = false;
};

}  // namespace pikorino
