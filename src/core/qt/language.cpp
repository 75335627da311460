// SPDX-License-Identifier: MIT
#include "core/qt/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>

namespace pikorino {
namespace {

QString MessagesLocale() {
    // A variable set to an empty string counts as unset, so the search goes on to the next one.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty()) {
            return value;
        }
    }
    return {};
}

// An unset locale counts as C too, so with none of the three variables set no translation is
// loaded.
bool IsCLocale(const QString& locale) {
    return locale.isEmpty() || locale == QLatin1String("C") || locale.startsWith("C.") ||
           locale == QLatin1String("POSIX");
}

}  // namespace

QString TranslationFor(const QStringList& uiLanguages, const QString& messagesLocale) {
    if (IsCLocale(messagesLocale)) {
        return {};
    }
    for (const QString& name : uiLanguages) {
        const QLocale locale(name);
        // The first Japanese or C entry ends the search: a language listed after it is never used,
        // even one with a translation of its own.
        if (locale.language() == QLocale::Japanese || locale.language() == QLocale::C) {
            return {};
        }
        // Only the language code names the file, so "de-AT" looks for :/i18n/pikorino_de.qm.
        const QString own =
            QStringLiteral(":/i18n/pikorino_%1.qm").arg(QLocale::languageToCode(locale.language()));
        if (QFile::exists(own)) {
            return own;
        }
    }
    // An empty list gives no translation; a list whose languages all lack a file gives English.
    return uiLanguages.isEmpty() ? QString() : QStringLiteral(":/i18n/pikorino_en.qm");
}

void InstallTranslation(QCoreApplication& app) {
    const QString file = TranslationFor(QLocale::system().uiLanguages(), MessagesLocale());
    if (file.isEmpty()) {
        return;
    }
    // The application owns the translator, so it is freed with it even when the load fails and it
    // is never installed.
    auto* translator = new QTranslator(&app);
    if (translator->load(file)) {
        QCoreApplication::installTranslator(translator);
    }
}

}  // namespace pikorino
