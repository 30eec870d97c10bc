// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The printers a finished job goes to: a queue found by name (or the default one), and the printer
// the print dialog left set up. One source file for each way of reaching them, chosen by CMake
// (RESTOLINO_CUPS): coda_cups.cpp asks the print server through libcups, with the queue's own fonts
// and paper from its PPD and every wait bounded; coda_qt.cpp goes through Qt's own printer path, as
// on systems without libcups, where the fonts are the installed ones and Qt does the waiting.

#include "documento.h"

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <optional>

class QPrinter;

namespace restolino {

// The printable area of the generic PDF printer queue, 18 pt left and right and 36 pt top and bottom,
// on this paper: a PDF file's, and a queue's whose PPD tells none.
inline QPageLayout impaginazioneGenerica(const QPageSize& carta = QPageSize(QPageSize::A4))
{
    return QPageLayout(carta, QPageLayout::Portrait, QMarginsF(18, 36, 18, 36), QPageLayout::Point);
}

// A queue as the page needs it.
struct Coda {
    QString nome;
    // The fonts the printer holds, in its own order; none where the way to it cannot tell.
    QStringList fontResidenti;
    // The paper and its printable area; the page's origin is the top left of that area.
    QPageLayout impaginazione;
};

// The default queue when `nome` is empty, else the named one ("queue" or "queue/instance"), on
// `carta` when one is asked for. Throws ErroreStampa when there is no such queue, or no print server,
// before anything is drawn.
Coda trovaCoda(const QString& nome, const std::optional<QPageSize>& carta);

// The resident fonts of a queue chosen in the print dialog.
QStringList fontResidenti(const QString& nome);

// The form a queue trovaCoda found takes a job in: through libcups a PDF on the queue's paper, through
// Qt's own path pages to draw on its printer.
FormaDocumento formaPerLaCoda(const Coda& coda);

// The same for the queue the print dialog chose, with the page range chosen there.
FormaDocumento formaPerLaStampante(QPrinter& stampante);

// Hands a job finished in formaPerLaCoda's form to the queue, as one job, on `carta` when one was
// asked for. Throws ErroreStampa when it cannot be handed over whole.
void consegnaAllaCoda(const Coda& coda, const DocumentoFinito& documento,
                      const std::optional<QPageSize>& carta);

// Hands a job finished in formaPerLaStampante's form to the queue the print dialog chose, with the
// copies, sides, paper and other options chosen there. Throws as above.
void consegnaAllaStampante(QPrinter& stampante, const DocumentoFinito& documento);

} // namespace restolino
