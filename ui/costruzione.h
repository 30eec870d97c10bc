// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window of the program built from its design table: its controls, then its keys (tastiera.h) and
// what a screen reader reads of them (accessibilita.h), which know the window's controls but are no
// part of the window itself.

#include "disegno.h"

#include <span>

namespace restolino {

class Finestra;

void costruisciFinestra(Finestra& finestra, std::span<const DisegnoControllo> disegno);

} // namespace restolino
