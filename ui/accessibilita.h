// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What assistive technology reads of the program's windows. A control with an accessible name in its
// window's design table reads that name (the intro buttons read as words, not letter by letter); each
// slot of the worksheet window reads as one sentence, the division it shows; each option group reads
// its heading with the choice; and an option chosen through its accessible action runs its handler
// once, as a click does. Names are computed when they are asked for, from what the controls show at
// that moment, so no handler of the windows has to keep them up to date.

namespace restolino {

class Finestra;

// The program's accessible interfaces, in place of Qt's own for the controls they are for. Qt makes
// a control's interface as soon as the control is built and keeps it: this comes first.
void installaAccessibilita();

// For a window just built: its option groups say when their choice, and so their name, changes.
void preparaAccessibilita(Finestra& finestra);

} // namespace restolino
