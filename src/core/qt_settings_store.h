#pragma once

#include <QSettings>
#include <functional>
#include <memory>

#include "core/settings_store.h"

namespace pikorino {

// The per-user INI file; every write and delete is synced to disk at once so that a crash or a
// kill loses nothing that was stored.
class QtSettingsStore final : public SettingsStore {
  public:
    QtSettingsStore();
    ~QtSettingsStore() override;

    std::optional<std::string> Get(std::string_view section, std::string_view key) const override;
    void Put(std::string_view section, std::string_view key, std::string_view text) override;
    void Delete(std::string_view section, std::string_view key) override;
    void DeleteSection(std::string_view section) override;
    void DeleteAll() override;

    QString FileName() const { return settings_->fileName(); }
    // Called once, at the first write that fails to reach the disk in this run.
    void OnWriteFailure(std::function<void(const QString& fileName)> handler) {
        onWriteFailure_ = std::move(handler);
    }

  private:
    void Sync(std::size_t added);
    bool HasRoomFor(std::size_t added) const;

    std::unique_ptr<QSettings> settings_;
    // Every write is ours (Sync): QSettings' own write from the event loop is held back.
    std::unique_ptr<QObject> holdAutoSync_;
    // Values that wait in memory for room on the disk.
    bool unwritten_ = false;
    std::function<void(const QString&)> onWriteFailure_;
    bool failureReported_ = false;
};

}  // namespace pikorino
