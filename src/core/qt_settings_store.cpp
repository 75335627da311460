#include "core/qt_settings_store.h"

#include <QStringList>

namespace pikorino {
namespace {

QString KeyPath(std::string_view section, std::string_view key) {
    return QString::fromUtf8(section.data(), qsizetype(section.size())) + QLatin1Char('/') +
           QString::fromUtf8(key.data(), qsizetype(key.size()));
}

}  // namespace

QtSettingsStore::QtSettingsStore()
    : settings_(QSettings::IniFormat, QSettings::UserScope, "Pikorino", "Pikorino") {}

std::optional<std::string> QtSettingsStore::Get(std::string_view section,
                                                std::string_view key) const {
    const QVariant value = settings_.value(KeyPath(section, key));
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
    settings_.setValue(KeyPath(section, key),
                       QString::fromUtf8(text.data(), qsizetype(text.size())));
    Sync();
}

void QtSettingsStore::Delete(std::string_view section, std::string_view key) {
    settings_.remove(KeyPath(section, key));
    Sync();
}

void QtSettingsStore::DeleteSection(std::string_view section) {
    settings_.remove(QString::fromUtf8(section.data(), qsizetype(section.size())));
    Sync();
}

void QtSettingsStore::DeleteAll() {
    settings_.clear();
    Sync();
}

void QtSettingsStore::Sync() {
    settings_.sync();
    if (settings_.status() != QSettings::NoError && !failureReported_) {
        failureReported_ = true;
        if (onWriteFailure_) {
            onWriteFailure_(settings_.fileName());
        }
    }
}

}  // namespace pikorino
