// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's own Italian catalogue, for the windows (the print and preview dialogs) and for the command
// line (its help's headings), and the engine's Italian texts as Qt's strings: Qt Core alone, so that
// the command line needs nothing of the windows.

#include <QString>

#include <string_view>

class QTranslator;

namespace restolino {

// Installs Qt's own Italian catalogue through `traduzione`, which must outlive its use; without the
// catalogue Qt's texts stay English.
void installaTraduzioneQt(QTranslator& traduzione);

// A text of the engine (UTF-8, as every text the engine gives) as Qt's.
inline QString testo(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace restolino
