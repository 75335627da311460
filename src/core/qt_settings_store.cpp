#include "core/qt_settings_store.h"

#include <sys/statvfs.h>

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace pikorino {
namespace {

QString KeyPath(std::string_view section, std::string_view key) {
    return QString::fromUtf8(section.data(), qsizetype(section.size())) + QLatin1Char('/') +
           QString::fromUtf8(key.data(), qsizetype(key.size()));
}

// Room a write needs beyond the file and the new text: a block of slack for the file system.
constexpr std::uint64_t kSlack = 8192;

class HoldUpdateRequests final : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::UpdateRequest;
    }
};

}  // namespace

QtSettingsStore::QtSettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "Pikorino",
                                            "Pikorino")),
      holdAutoSync_(std::make_unique<HoldUpdateRequests>()) {
    settings_->installEventFilter(holdAutoSync_.get());
}

QtSettingsStore::~QtSettingsStore() {
    // QSettings writes what it holds when it goes; with no room that write would cut the file.
    if (unwritten_ && !HasRoomFor(0)) {
        static_cast<void>(settings_.release());
    }
}

std::optional<std::string> QtSettingsStore::Get(std::string_view section,
                                                std::string_view key) const {
    const QVariant value = settings_->value(KeyPath(section, key));
    if (!value.isValid()) {
        return std::nullopt;
    }
    // A hand-edited value with an unquoted comma reads as a list; keep the text as it was.
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(QLatin1Char(',')).toStdString();
    }
    return value.toString().toStdString();
}

void QtSettingsStore::Put(std::string_view section, std::string_view key, std::string_view text) {
    settings_->setValue(KeyPath(section, key),
                        QString::fromUtf8(text.data(), qsizetype(text.size())));
    Sync(key.size() + text.size());
}

void QtSettingsStore::Delete(std::string_view section, std::string_view key) {
    settings_->remove(KeyPath(section, key));
    Sync(0);
}

void QtSettingsStore::DeleteSection(std::string_view section) {
    settings_->remove(QString::fromUtf8(section.data(), qsizetype(section.size())));
    Sync(0);
}

void QtSettingsStore::DeleteAll() {
    settings_->clear();
    Sync(0);
}

// Qt 6.4's QSaveFile misses a write error in its final flush and renames the cut-off file over
// the complete one, so a write starts only when the disk has room for the whole file. Until
// then the values wait in memory and go out with the next write that fits.
bool QtSettingsStore::HasRoomFor(std::size_t added) const {
    const QFileInfo file(settings_->fileName());
    struct statvfs disk {};
    if (statvfs(QFile::encodeName(file.absolutePath()).constData(), &disk) != 0) {
        // No folder yet: the write creates it, or reports why it cannot.
        return true;
    }
    const std::uint64_t room = std::uint64_t{disk.f_bavail} * disk.f_frsize;
    return room >= std::uint64_t(file.size()) + added + kSlack;
}

void QtSettingsStore::Sync(std::size_t added) {
    const bool room = HasRoomFor(added);
    if (room) {
        settings_->sync();
    }
    unwritten_ = !room;
    if ((!room || settings_->status() != QSettings::NoError) && !failureReported_) {
        failureReported_ = true;
        if (onWriteFailure_) {
            onWriteFailure_(settings_->fileName());
        }
    }
}

}  // namespace pikorino
