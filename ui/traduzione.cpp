// SPDX-License-Identifier: GPL-3.0-or-later
#include "traduzione.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace restolino {

// Loads Qt's base catalogue into the caller's translator and installs it only if that succeeds;
// the application object must already exist.
void installaTraduzioneQt(QTranslator& traduzione)
{
    // The search falls back from qtbase_it_IT to qtbase_it, so a language-only file is enough.
    if (traduzione.load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&traduzione);
}

} // namespace restolino
