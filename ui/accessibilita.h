// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What assistive technology reads of the program's windows. A control with an accessible name in its
// window's design table reads that name (the intro buttons read as words, not letter by letter); a
// frame its window gives a sentence reads as that sentence (each slot of the worksheet window, the
// division it shows); each option group reads its heading with the choice; and an option chosen
// through its accessible action runs its handler once, as a click does. Names are computed when they
// are asked for, from what the controls show at that moment, so no handler of the windows has to keep
// them up to date.

#include <QString>

#include <functional>

class QWidget;

namespace restolino {

class Finestra;

// The program's accessible interfaces, in place of Qt's own for the controls they are for. Qt makes
// a control's interface as soon as the control is built and keeps it: this comes first.
void installaAccessibilita();

// A frame of a window that reads as one sentence, `frase` made each time it is asked for, for as long
// as the frame lives. Given once the window's controls are built, before anyone asks for the frame's
// interface.
void leggiComeFrase(QWidget* cornice, std::function<QString()> frase);

// For a window just built: its option groups say when their choice, and so their name, changes.
void preparaAccessibilita(Finestra& finestra);

} // namespace restolino
