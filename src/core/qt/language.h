// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace pikorino {

// The compiled-in translation for the user's languages, most wanted first (as
// QLocale::uiLanguages() gives them), under the locale that sets the language of messages
// (LC_ALL, LC_MESSAGES or LANG, the first one set). Empty for Japanese, the source language, and
// for C: as with gettext, a C or POSIX locale asks for no translation whatever LANGUAGE says.
// Languages without a translation of their own read English.
QString TranslationFor(const QStringList& uiLanguages, const QString& messagesLocale);

// Installs the translation for the system's languages, if they want one.
void InstallTranslation(QCoreApplication& app);

}  // namespace pikorino
