// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Getting the worksheet out other than through "STAMPA", from the worksheet window's keys: Ctrl+P
// opens the program's print options dialog (opzionistampa.h), Ctrl+Shift+P the print preview with
// the choices last used there.

#include "opzionistampa.h"
#include "scheda.h"
#include "stampascheda.h"

class QWidget;

namespace restolino {

// Ctrl+P: the options dialog for the worksheet the tables hold; the tables are only read. With no
// worksheet drawn yet the message says so and nothing opens. Every outcome other than a printed job
// is told through avvisa.
void stampaConDialogo(QWidget* genitore, const Scheda& tabelle, const Avvisa& avvisa);

// Ctrl+Shift+P: the preview of the worksheet the tables hold with the options dialog's last choices,
// each worksheet's pupil page then its solutions page, as those choices ask.
void mostraAnteprima(QWidget* genitore, const Scheda& tabelle, const Avvisa& avvisa);

} // namespace restolino
