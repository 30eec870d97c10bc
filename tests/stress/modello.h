// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the windows must show, written out from the design tables and the worksheet's tables, for the
// long-running tests: each check returns the first difference as a text, empty when there is none.

#include "finestra.h"
#include "form1.h"

#include <QString>

namespace restolino::prova {

// The worksheet window as a teacher sees it: which options are checked, how many slots are filled
// and with how many digits, whether "STAMPA" shows.
struct VistaScheda {
    int cifre = 2;
    int ultima = 19;
    int caselleRiempite = 0;
    int cifreMostrate = 2;
    bool stampaVisibile = false;
};

// Every control of the worksheet window against the view: the slots from the worksheet's tables, the
// other controls at their design texts and visibility.
QString differenzaScheda(const Form1& f, const VistaScheda& vista);

// Every control of a window at its design place, within one pixel.
QString differenzaPosti(const Finestra& finestra);

// The program's memory in use on the heap, in bytes.
double memoriaInUso();

} // namespace restolino::prova
