#pragma once

// The printed worksheet: the header, the exercises in two columns at fixed places in twips, and the
// footer, in "Courier" or "Courier New". The solutions page carries every exercise worked out; the
// pupil page the same exercises with nothing but the dividend, the divisor and "=", and a line for the
// pupil's name, the date and the sheet's code. The routines draw on any Pagina: a printer, a PDF file,
// the preview or a recording fake.

#include "pagina.h"
#include "scheda.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace restolino {

// What a message is about, for a front end that adds a word of its own to some of them; it tells
// them apart by this, never by their texts.
enum class TipoAvviso { Generico, ProblemaStampa };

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

// One page of a print job: a drawn worksheet (its Disegnata tells its exercises and digits), the
// kind of page, and the sheet's code printed on the header's second line ("" for none).
struct Foglio {
    const Scheda* scheda;
    TipoFoglio tipo;
    std::string codice;
};

// Prints the pages in this order as one job, with one font check for all of them, and tells the
// outcome as StampaScheda does. Nothing is sent unless every page has been drawn.
void StampaFogli(const std::vector<Foglio>& fogli, const ApriPagina& apri, const Avvisa& avvisa);

// The header's second line of each kind of page, with the sheet's code.
std::string secondaRigaAlunno(const std::string& codice);
std::string secondaRigaSoluzioni(const std::string& codice);

} // namespace restolino
