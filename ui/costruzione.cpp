// SPDX-License-Identifier: GPL-3.0-or-later
#include "costruzione.h"

#include "accessibilita.h"
#include "finestra.h"
#include "tastiera.h"

namespace restolino {

void costruisciFinestra(Finestra& finestra, std::span<const DisegnoControllo> disegno)
{
    // Qt makes a control's accessible interface as the control is built.
    installaAccessibilita();
    finestra.costruisci(disegno);
    preparaTastiera(finestra, disegno);
    preparaAccessibilita(finestra);
}

} // namespace restolino
