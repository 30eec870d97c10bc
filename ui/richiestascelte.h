// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The print request the dialog's choices make, and the name of the PDF file they would give.

#include "richiesta.h"
#include "sceltestampa.h"
#include "scheda.h"

#include <QDate>
#include <QString>

#include <optional>

namespace restolino {

inline constexpr const char* MessaggioNienteDaStampare =
    "Scegli che cosa stampare: la copia per l'alunno, le soluzioni o tutte e due.";

// The request these choices make with this code ("" for none) for the worksheet the tables hold,
// which must have been drawn; or why it cannot be printed, in Italian. With no code and a kind other
// than today's worksheet, a new worksheet of that kind with the digits and count of the one on screen;
// a code names its own kind.
std::optional<RichiestaStampa> richiestaDelleScelte(const ScelteStampa& scelte, const QString& codice,
                                                    const Scheda& tabelle, QString& problema);

// The file name "Salva PDF…" proposes, which says what the file holds: the code's sheet
// ("scheda-<code>.pdf"), or the kind, the digits and the day ("schede-divisioni-esatte-3-cifre-
// 2026-12-19.pdf" for more than one sheet).
QString nomePdfProposto(const RichiestaStampa& richiesta, const Scheda& tabelle, QDate oggi);

} // namespace restolino
