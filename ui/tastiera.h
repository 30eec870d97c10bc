// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The windows without a mouse. Enter and Return press the focused button, as a click does; each
// option group is one stop of the focus chain, on its checked option, and the arrow keys move the
// choice within the group, running the option's handler as a click would; a few keys of a window
// press one of its buttons. Every way ends in the button's own click, so the window's handler runs
// once, through the same path as a mouse click.

#include "disegno.h"

#include <QKeySequence>

#include <span>

class QAbstractButton;
class QRadioButton;
class QShortcut;
class QWidget;

namespace restolino {

class Finestra;

// Enter and Return (the keypad's one too) press this button while it has the focus. A key held down
// presses it once.
void premiConInvio(QAbstractButton* pulsante);

// The options of one group, in the order the arrow keys go through them: Up and Left go back, Down
// and Right forward, round from the last to the first. Only the checked option is a stop for Tab and
// Shift+Tab, so the focus enters the group on it.
void gruppoDiOpzioni(std::span<QRadioButton* const> opzioni);

// A key of `finestra` that clicks `pulsante` while the window is the active one (never while a
// message box of the program is open over it), and only while the button can be clicked.
QShortcut* scorciatoia(QWidget* finestra, const QKeySequence& tasto, QAbstractButton* pulsante);

// The keys of a window just built from its design table: Enter and Return on every button, the
// options of each frame as one group in their creation order, and each button's key of the table.
void preparaTastiera(Finestra& finestra, std::span<const DisegnoControllo> disegno);

} // namespace restolino
