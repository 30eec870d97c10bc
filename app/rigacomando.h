// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Restolino from the command line, with no window and no display: class sets of worksheets into a PDF
// file or onto a printer, each worksheet's pupil page then its solutions page, as the print dialog
// makes them; and the codes of the worksheets, for a script to keep.

#include "richiesta.h"
#include "stampascheda.h"

#include <QPageSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace restolino {

inline constexpr int UscitaUsoSbagliato = 2;
inline constexpr int UscitaGuasto = 1;

// The file name of --pdf that means standard output.
inline const QString UscitaStandard = QStringLiteral("-");

// What the arguments ask for: the worksheets and pages, and where they go.
struct RigaDiComando {
    // A new worksheet of the default shape unless the arguments say otherwise.
    RichiestaStampa richiesta = RigaDiComando::richiestaPredefinita();
    // The file, or UscitaStandard.
    std::optional<QString> pdf;
    bool stampa = false;
    // With --stampa: the queue, if not the default one.
    std::optional<QString> stampante;
    // The paper asked for; without it A4 for a file, the queue's own for the printer.
    std::optional<QPageSize> carta;
    bool elencoCodici = false;

    static RichiestaStampa richiestaPredefinita()
    {
        RichiestaStampa r;
        r.nuova = FormaScheda{};
        return r;
    }
};

// Arguments answered without drawing anything: the help or the version (status 0, the text for
// standard output), or arguments that cannot be used (UscitaUsoSbagliato, the line for standard
// error without the program's name).
struct RispostaSubito {
    int uscita;
    QString riga;
};

// Reads the arguments (the program's name first). Needs Qt's application object, for the help.
std::variant<RigaDiComando, RispostaSubito> leggiRigaDiComando(const QStringList& argomenti);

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
