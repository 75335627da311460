#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace pikorino {

// The compiled-in translation for the user's languages, most wanted first (as
// QLocale::uiLanguages() gives them); empty for Japanese, the source language, and for C.
// Languages without a translation of their own read English.
QString TranslationFor(const QStringList& uiLanguages);

// Installs the translation for the system's languages, if they want one.
void InstallTranslation(QCoreApplication& app);

}  // namespace pikorino
