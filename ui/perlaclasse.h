// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Schede per la classe", the menu's second entry (restolino --classe): the print options dialog by
// itself, ready for new worksheets, with no window of the program around it.

namespace restolino {

// The argument that asks for it, alone on the command line.
inline constexpr const char* ArgomentoPerLaClasse = "--classe";

// Opens the options dialog on a worksheet drawn now and never shown, so that its kinds and counts
// draw new ones; returns once the dialog is closed. Its messages are the windows' boxes.
void schedePerLaClasse();

} // namespace restolino
