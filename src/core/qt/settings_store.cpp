// SPDX-License-Identifier: MIT
#include "core/qt/settings_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "core/whole_file.h"

namespace pikorino {
namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString KeyPath(std::string_view section, std::string_view key) {
    return FromUtf8(section) + QLatin1Char('/') + FromUtf8(key);
}

bool IsHexDigit(char16_t code) {
    return code < 0x80 && std::isxdigit(code) != 0;
}

// Removes `prefix` and every key below it, as QSettings::remove does; how many went.
qsizetype RemoveUnder(QMap<QString, QString>& values, const QString& prefix) {
    return values.removeIf([&](QMap<QString, QString>::iterator entry) {
        const QString& path = entry.key();
        return path.startsWith(prefix) &&
               (path.size() == prefix.size() || path.at(prefix.size()) == QLatin1Char('/'));
    });
}

// A section or key name as QSettings writes it: '/' becomes '\', and anything but ASCII letters,
// digits, '_', '-' and '.' a %-escape of its UTF-16 code.
QByteArray IniName(QStringView name) {
    QByteArray escaped;
    for (const QChar c : name) {
        const char16_t code = c.unicode();
        if (c == QLatin1Char('/')) {
            escaped += '\\';
        } else if ((code < 0x80 && c.isLetterOrNumber()) || c == QLatin1Char('_') ||
                   c == QLatin1Char('-') || c == QLatin1Char('.')) {
            escaped += char(code);
        } else {
            escaped += code <= 0xFF ? "%" : "%U";
            escaped +=
                QByteArray::number(code, 16).toUpper().rightJustified(code <= 0xFF ? 2 : 4, '0');
        }
    }
    return escaped;
}

// A text as QSettings writes it, so that QSettings reads back the very same text: a leading '@'
// doubled (it marks typed values), control characters, quotes and backslashes escaped, and the
// whole quoted where a comma (a list), ';', '=' or blanks around it would change the reading.
QByteArray IniValue(const QString& text) {
    QString escaped = text.startsWith(QLatin1Char('@')) ? QStringLiteral("@") : QString();
    // A \x or \0 escape takes in every hex digit that follows, so those are escaped too.
    bool escapeHexDigits = false;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (escapeHexDigits && IsHexDigit(code)) {
            escaped += QStringLiteral("\\x") + QString::number(code, 16);
            continue;
        }
        escapeHexDigits = false;
        switch (code) {
            case '\0':
                escaped += QStringLiteral("\\0");
                escapeHexDigits = true;
                break;
            case '\a':
                escaped += QStringLiteral("\\a");
                break;
            case '\b':
                escaped += QStringLiteral("\\b");
                break;
            case '\f':
                escaped += QStringLiteral("\\f");
                break;
            case '\n':
                escaped += QStringLiteral("\\n");
                break;
            case '\r':
                escaped += QStringLiteral("\\r");
                break;
            case '\t':
                escaped += QStringLiteral("\\t");
                break;
            case '\v':
                escaped += QStringLiteral("\\v");
                break;
            case '"':
            case '\\':
                escaped += QLatin1Char('\\');
                escaped += c;
                break;
            default:
                if (code <= 0x1F) {
                    escaped += QStringLiteral("\\x") + QString::number(code, 16);
                    escapeHexDigits = true;
                } else {
                    escaped += c;
                }
        }
    }
    const bool quoted = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char(';')) ||
                        text.contains(QLatin1Char('=')) || escaped.startsWith(QLatin1Char(' ')) ||
                        escaped.endsWith(QLatin1Char(' '));
    if (quoted) {
        escaped = QLatin1Char('"') + escaped + QLatin1Char('"');
    }
    return escaped.toUtf8();
}

// The INI text QSettings writes for these values: one block per section, keys outside any section
// under [General].
QByteArray IniText(const QMap<QString, QString>& values) {
    QMap<QString, QMap<QString, QString>> sections;
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        const qsizetype slash = value.key().indexOf(QLatin1Char('/'));
        sections[slash < 0 ? QString() : value.key().left(slash)].insert(value.key().mid(slash + 1),
                                                                         value.value());
    }
    QByteArray text;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        QByteArray name = IniName(section.key());
        if (name.isEmpty()) {
            name = "General";
        } else if (name.compare("general", Qt::CaseInsensitive) == 0) {
            // A section really called so; [%general] keeps its letter case.
            name.prepend('%');
        }
        text += (text.isEmpty() ? "[" : "\n[") + name + "]\n";
        for (auto value = section->cbegin(); value != section->cend(); ++value) {
            text += IniName(value.key()) + '=' + IniValue(value.value()) + '\n';
        }
    }
    return text;
}

}  // namespace

QtSettingsStore::QtSettingsStore()
    : fileName_(QSettings(QSettings::IniFormat, QSettings::UserScope, "Pikorino", "Pikorino")
                    .fileName()) {
    const std::string target = LinkTarget(QFile::encodeName(fileName_).toStdString());
    stamp_ = StampOf(target);
    if (auto values = ReadValues(target, &readError_)) {
        values_ = std::move(*values);
    }
}

QtSettingsStore::FileStamp QtSettingsStore::StampOf(const std::string& fileName) {
    struct stat file {};
    if (stat(fileName.c_str(), &file) != 0) {
        return {};
    }
    return {file.st_dev, file.st_ino, file.st_size, file.st_ctim.tv_sec, file.st_ctim.tv_nsec};
}

// A hand-edited value with an unquoted comma reads as a list, and joined again it keeps its text.
std::optional<QtSettingsStore::Values> QtSettingsStore::ReadValues(const std::string& fileName,
                                                                   QString* error) {
    // Read first by hand: QSettings takes a file it may not read for an empty one.
    const FileReading reading = ReadWholeFile(fileName);
    if (reading.outcome == FileReading::Outcome::Failed) {
        *error = QString::fromLocal8Bit(reading.reason.c_str());
        return std::nullopt;
    }
    Values values;
    if (reading.outcome == FileReading::Outcome::Missing) {
        return values;
    }
    const QSettings file(QFile::decodeName(fileName.c_str()), QSettings::IniFormat);
    for (const QString& path : file.allKeys()) {
        const QVariant value = file.value(path);
        if (value.typeId() == QMetaType::QStringList) {
            values.insert(path, value.toStringList().join(QLatin1Char(',')));
        } else if (value.isValid()) {
            values.insert(path, value.toString());
        }
    }
    if (file.status() == QSettings::AccessError) {
        *error = QString::fromLocal8Bit(std::strerror(EACCES));
        return std::nullopt;
    }
    return values;
}

QtSettingsStore::Values QtSettingsStore::Changes::LaidOver(Values values) const {
    if (cleared) {
        values.clear();
    }
    for (const QString& path : removed) {
        RemoveUnder(values, path);
    }
    values.insert(put);
    return values;
}

std::optional<std::string> QtSettingsStore::Get(std::string_view section,
                                                std::string_view key) const {
    const auto value = values_.constFind(KeyPath(section, key));
    if (value == values_.cend()) {
        return std::nullopt;
    }
    return value->toStdString();
}

void QtSettingsStore::Put(std::string_view section, std::string_view key, std::string_view text) {
    const QString path = KeyPath(section, key);
    const QString value = FromUtf8(text);
    const auto stored = values_.constFind(path);
    if (stored != values_.cend() && *stored == value) {
        return;
    }
    values_.insert(path, value);
    unwritten_.put.insert(path, value);
    changed_ = true;
}

void QtSettingsStore::Delete(std::string_view section, std::string_view key) {
    Remove(KeyPath(section, key));
}

void QtSettingsStore::DeleteSection(std::string_view section) {
    Remove(FromUtf8(section));
}

void QtSettingsStore::DeleteAll() {
    if (values_.isEmpty()) {
        return;
    }
    values_.clear();
    unwritten_ = {};
    unwritten_.cleared = true;
    changed_ = true;
}

void QtSettingsStore::Remove(const QString& path) {
    if (RemoveUnder(values_, path) == 0) {
        return;
    }
    RemoveUnder(unwritten_.put, path);
    if (!unwritten_.removed.contains(path)) {
        unwritten_.removed.append(path);
    }
    changed_ = true;
}

// Until a write reaches the disk the values wait in memory and go out with the next write that
// does; the last complete file stays as it was.
void QtSettingsStore::Flush() {
    if (!changed_ || !readError_.isEmpty()) {
        return;
    }
    changed_ = false;
    const QString folder = QFileInfo(fileName_).absolutePath();
    QDir().mkpath(folder);
    // Another run of the program merges its own changes under the same lock: one on the folder
    // itself, which leaves no file behind and costs no sync of its own.
    const int lock =
        open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock >= 0) {
        flock(lock, LOCK_EX);
    }
    if (!Write(LinkTarget(QFile::encodeName(fileName_).toStdString()))) {
        ReportFailure();
    }
    if (lock >= 0) {
        close(lock);
    }
}

bool QtSettingsStore::Write(const std::string& target) {
    if (IsReadOnly(target)) {
        return false;
    }
    if (StampOf(target) != stamp_) {
        // Changed behind the program's back: its changes go on top of the file as it now is,
        // and a file that cannot be read now is not written over.
        QString error;
        auto values = ReadValues(target, &error);
        if (!values) {
            return false;
        }
        values_ = unwritten_.LaidOver(std::move(*values));
    }
    const QByteArray text = IniText(values_);
    if (!WriteWholeFile(target, std::string_view(text.constData(), std::size_t(text.size())))) {
        return false;
    }
    unwritten_ = {};
    stamp_ = StampOf(target);
    return true;
}

void QtSettingsStore::ReportFailure() {
    if (!failureReported_) {
        failureReported_ = true;
        if (onWriteFailure_) {
            onWriteFailure_(fileName_);
        }
    }
}

}  // namespace pikorino
