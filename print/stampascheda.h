// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The printed worksheet: the header, the exercises in two columns at fixed places in twips, and the
// footer, in "Courier" or "Courier New". StampaScheda prints the worksheet on screen, from its tables;
// StampaFogli the pages of a set, of every kind of division: the solutions page carries every exercise
// worked out, the pupil page the same exercises with nothing but the dividend, the divisor and "=", and
// a line for the pupil's name and the date. The routines draw on any Pagina: a printer, a PDF file,
// the preview or a recording fake.

#include "divisione.h"
#include "pagina.h"
#include "scheda.h"
#include "scritto.h"
#include "serie.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace restolino {

// What a message is about, for a front end that adds a word of its own to some of them; it tells
// them apart by this, never by their texts. File: a file (or standard output) could not be written,
// no printer was involved, and the cause names it. FontMancante: no face to draw the page with.
enum class TipoAvviso { Generico, ProblemaStampa, File, FontMancante };

// A message for the person printing: the text of the box and, when known, why.
struct Avviso {
    std::string testo;
    std::string causa{};
    TipoAvviso tipo = TipoAvviso::Generico;
};

using ApriPagina = std::function<std::unique_ptr<Pagina>()>;
using Avvisa = std::function<void(const Avviso& avviso)>;

inline constexpr const char* MessaggioNessunaScheda = "Nessuna scheda da stampare: premi prima VISUALIZZA.";
inline constexpr const char* MessaggioFontMancante = "Devi installare il font Courier o il font Courier New";
inline constexpr const char* MessaggioProblemaStampa = "Problema di stampa nella stampante utilizzata.";
inline constexpr const char* MessaggioFileNonScritto = "Il PDF non è stato salvato.";

// Prints the worksheet that "VISUALIZZA" drew last (scheda.Disegnata) as its one solutions page:
// exercises 0 to the smaller of UltimaOperazione and its last index, each with the step lines of the
// digits it was drawn with, and the header's second line from the worksheet. The page is opened only
// when there is such a worksheet, and the job is ended only when the whole page has been drawn. Every
// outcome other than a printed page is told through avvisa, once: no worksheet yet, no Courier face
// (nothing is sent), or any failure from opening the page to ending the job (the job is dropped, and
// the cause goes to the log category restolino.stampa too). A job the person stopped is not told.
// Nothing of it ends the program, and the worksheet is only read.
void StampaScheda(const Scheda& scheda, const ApriPagina& apri, const Avvisa& avvisa);

// The title line and the second line of the header, at the font chosen by the page routine.
void StampaIntestazione(Pagina& pagina, const std::string& secondaRiga);

enum class TipoFoglio { Alunno, Soluzioni };

// The pages of one worksheet of a print job, one kind of page: a drawn worksheet of any kind, the kind
// of page, and what the pages carry besides the divisions: each division's proof (worked out on the
// solutions page, an area for it on the pupil page), the squares behind them, how each stands, the
// pupil page's first division worked out as an example, the divisor's multiples beside each division
// of the pupil page.
struct Foglio {
    const SchedaDaStampare* scheda;
    TipoFoglio tipo;
    OpzioniPagina pagina{};
};

// Prints the pages in this order as one job, with one font check for all of them, and tells the
// outcome as StampaScheda does. Nothing is sent unless every page has been drawn.
//
// Each Foglio gives as many pages as its divisions need on the page's paper (impaginaFoglio in
// quaderno.h), each with its header and footer. Without squares and "In riga" the divisions keep the
// look of StampaScheda's page: the exercise line "dividend:divisor = quotient" with a blank before
// each digit of the dividend and of the divisor, and each step line's digits exactly under the
// dividend's digits of their places. The header is the title and the line with "Nome", "Classe" and
// "Data" (on the solutions page "Soluzioni"); the footer names the kind of division and carries the
// sheet's code, on both kinds of page, where it cannot be taken for an exercise.
//
// A division of decimal numbers is written with its commas between two digits' places, taking none
// of their own, so that its digits and step lines stand as those of whole numbers: on the solutions
// page the dividend as worked, with the zeros added after its comma, the quotient with its comma, a
// decimal divisor's change before the changed division worked, and the proof of the division as given
// with its true remainder; on the pupil page the division as given. Their pages say under the header
// how many decimal digits to find.
void StampaFogli(const std::vector<Foglio>& fogli, const ApriPagina& apri, const Avvisa& avvisa);

// Why the pages cannot be laid out on a paper of this printable area: a division with its multiples
// or in the long form (and its proof) taller than a page's squares, or a division by 10, 100 or 1000
// wider than them; nothing when they can. StampaFogli refuses such a page rather than print into the
// footer.
std::optional<std::string> motivoFuoriPagina(const std::vector<Foglio>& fogli, AreaPagina area);

// The header's second line of the solutions page of StampaFogli.
inline constexpr const char* RigaSoluzioni = "Soluzioni";

// The footer's line with the sheet's code; "" for a worksheet with no code.
std::string rigaCodice(const std::string& codice);

} // namespace restolino
