// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's own Italian catalogue, for the windows (the print and preview dialogs) and for the command
// line (its help's headings): Qt Core alone, so that the command line needs nothing of the windows.

class QTranslator;

namespace restolino {

// Installs Qt's own Italian catalogue through `traduzione`, which must outlive its use; without the
// catalogue Qt's texts stay English.
void installaTraduzioneQt(QTranslator& traduzione);

} // namespace restolino
