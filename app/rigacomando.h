#pragma once

// Restolino from the command line, with no window and no display: class sets of worksheets into a PDF
// file or onto a printer, each worksheet's pupil page then its solutions page, as the print dialog
// makes them; and the codes of the worksheets, for a script to keep.

#include "stampascheda.h"

#include <QStringList>

namespace restolino {

inline constexpr int UscitaUsoSbagliato = 2;
inline constexpr int UscitaGuasto = 1;
inline constexpr int MassimoSchede = 200;

// Whether the arguments ask for the command line rather than the windows: anything but Qt's own
// options for the windows does.
bool chiedeLaRigaDiComando(int argc, char** argv);

// Runs the command line and returns the exit status: 0 done, 1 a failure (with its cause on standard
// error, and no file left behind), 2 arguments that cannot be used (one line on standard error naming
// the option and what it accepts; nothing is drawn or written).
int eseguiRigaDiComando(int argc, char** argv);

// The same once Qt's GUI application exists, for these arguments (the program's name first). The
// pages go where the arguments say unless `altraPagina` opens them elsewhere, as a test does.
int eseguiArgomenti(const QStringList& argomenti, const ApriPagina& altraPagina = {});

} // namespace restolino
