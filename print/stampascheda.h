#pragma once

// The printed worksheet: one page with the header, the exercises of the last drawn worksheet in two
// columns with their step lines, and the footer, at fixed places in twips, in "Courier" or
// "Courier New". The routine draws on any Pagina: the default printer, a PDF file or a recording fake.

#include "pagina.h"
#include "scheda.h"

#include <functional>
#include <memory>
#include <string>

namespace restolino {

using ApriPagina = std::function<std::unique_ptr<Pagina>()>;
using Avvisa = std::function<void(const std::string& messaggio)>;

inline constexpr const char* MessaggioNessunaScheda = "Nessuna scheda da stampare: premi prima VISUALIZZA.";
inline constexpr const char* MessaggioFontMancante = "Devi installare il font Courier o il font Courier New";
inline constexpr const char* MessaggioProblemaStampa = "Problema di stampa nella stampante utilizzata.";

// Prints the worksheet that "VISUALIZZA" drew last (scheda.Disegnata): exercises 0 to the smaller of
// UltimaOperazione and its last index, each with the step lines of the digits it was drawn with. The
// page is opened only when there is such a worksheet, and the job is ended only when the whole page
// has been drawn. Every outcome other than a printed page is told through avvisa, once: no worksheet
// yet, no Courier face among the page's fonts (nothing is sent), or any failure from opening the page
// to ending the job (the job is aborted, and the cause goes to the log category restolino.stampa).
// Nothing of it ends the program, and the worksheet is only read.
void StampaScheda(const Scheda& scheda, const ApriPagina& apri, const Avvisa& avvisa);

// The title line and the second line of the header, at the font chosen by StampaScheda.
void StampaIntestazione(Pagina& pagina, const Scheda& scheda);

} // namespace restolino
