#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "core/settings_store.h"

namespace pikorino {

// The per-user INI file that QSettings reads; every write and delete is synced to disk at once
// so that a crash or a kill loses nothing that was stored. The file is written whole or not at
// all: QSettings' own writer (Qt 6.4's QSaveFile) misses an error in its final flush and renames
// the cut-off file over the complete one.
class QtSettingsStore final : public SettingsStore {
  public:
    QtSettingsStore();

    std::optional<std::string> Get(std::string_view section, std::string_view key) const override;
    void Put(std::string_view section, std::string_view key, std::string_view text) override;
    void Delete(std::string_view section, std::string_view key) override;
    void DeleteSection(std::string_view section) override;
    void DeleteAll() override;

    QString FileName() const { return fileName_; }
    // Called once, at the first write that fails to reach the disk in this run.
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

    static FileStamp StampOf(const QString& fileName);
    void Remove(const QString& path);
    void Write();

    QString fileName_;
    FileStamp stamp_;
    // Every value as the program reads it, by QSettings' key path ("section/key").
    Values values_;
    // Kept until a write reaches the disk: laid over the file again when it changed behind our
    // back, so that a hand edit made while the program runs stays, as with QSettings.
    Changes unwritten_;
    std::function<void(const QString&)> onWriteFailure_;
    bool failureReported_ = false;
};

}  // namespace pikorino
