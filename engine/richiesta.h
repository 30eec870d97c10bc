// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What to print, as the person asked for it in the print dialog or on the command line: which
// worksheets (those named by codes, the one on screen, or a new one of a given shape), how many
// different ones, and which pages of each. Both front ends only fill this in; schedeDellaRichiesta
// (serie.h) draws the set and lavoroDellaRichiesta (print/lavoro.h) makes its pages.
//
// New choices join the group they belong to: what a worksheet is made of joins FormaScheda
// (tipodivisione.h), what each page carries joins the page fields.

#include "alunni.h"
#include "codice.h"
#include "tipodivisione.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace restolino {

// The squares printed behind the divisions of the pupil and solutions pages, one digit to a square.
enum class Quadretti { Nessuno, Mm5, Mm4, Cm1 };

// How a division stands on those pages: "In riga", dividend ":" divisor "=" quotient on one line with
// the steps below; "In colonna", as in the pupil's notebook, the divisor right of a vertical line
// beside the dividend and the quotient under a line under the divisor.
enum class Disposizione { InRiga, InColonna };

// One choice of a page's option, as the print options show it and as the command line takes it.
template <typename Valore> struct Voce {
    Valore valore;
    const char* nome;
    const char* breve;
};
using VoceQuadretti = Voce<Quadretti>;
using VoceDisposizione = Voce<Disposizione>;

inline constexpr VoceQuadretti TuttiIQuadretti[] = {
    {Quadretti::Nessuno, "Nessuno", "nessuno"},
    {Quadretti::Mm5, "5 mm", "5mm"},
    {Quadretti::Mm4, "4 mm", "4mm"},
    {Quadretti::Cm1, "1 cm", "1cm"},
};

inline constexpr VoceDisposizione TutteLeDisposizioni[] = {
    {Disposizione::InRiga, "In riga", "riga"},
    {Disposizione::InColonna, "In colonna", "colonna"},
};

// The order of a set's pages: each worksheet's pupil copy and its solutions together, or every pupil
// copy first and then every solutions page, in the same order of worksheets, to be handed out apart.
enum class OrdineFogli { PerScheda, PerCopie };
using VoceOrdine = Voce<OrdineFogli>;

inline constexpr VoceOrdine TuttiGliOrdini[] = {
    {OrdineFogli::PerScheda, "Scheda per scheda", "scheda"},
    {OrdineFogli::PerCopie, "Prima le copie, poi le soluzioni", "copie"},
};

// The choice of a table for a value; the first for a value the table does not have.
template <typename Valore, std::size_t N>
constexpr const Voce<Valore>& voceIn(const Voce<Valore> (&voci)[N], Valore v)
{
    for (const Voce<Valore>& voce : voci) {
        if (voce.valore == v)
            return voce;
    }
    return voci[0];
}

constexpr const VoceQuadretti& voceDi(Quadretti q)
{
    return voceIn(TuttiIQuadretti, q);
}

constexpr const VoceDisposizione& voceDi(Disposizione d)
{
    return voceIn(TutteLeDisposizioni, d);
}

constexpr const VoceOrdine& voceDi(OrdineFogli o)
{
    return voceIn(TuttiGliOrdini, o);
}

// Why a kind's divisions cannot stand on these squares, in Italian for the user, or nothing when they
// can: a division with decimal numbers, its zeros added and its comma, takes up to 18 squares across,
// more than a page of 1 cm squares holds beside anything else (12 on A5), and a page is never shrunk
// under its squares.
inline std::optional<std::string> motivoQuadrettiNonAmmessi(TipoDivisione tipo, Quadretti quadretti)
{
    if (quadretti == Quadretti::Cm1 && descrizione(tipo).conVirgola)
        return "Con i quadretti da 1 cm le divisioni con la virgola non stanno nella pagina: scegli i "
               "quadretti "
               "da 5 mm o da 4 mm.";
    return std::nullopt;
}

// What each page of a worksheet carries besides its divisions, as the person chose it: one value from
// the print dialog's choices and the command line to the pages (RichiestaStampa, Foglio, the written
// form of the divisions). A new choice of the page joins it.
struct OpzioniPagina {
    // Each division's proof: written out beside it on the solutions page, a labelled empty space for
    // it on the pupil page.
    bool prova = false;
    // The squares behind the divisions and how each stands.
    Quadretti quadretti = Quadretti::Nessuno;
    Disposizione disposizione = Disposizione::InRiga;
    // The pupil page's first division printed worked out, as an example.
    bool esempio = false;
    // Beside each division of the pupil page, its divisor's multiples from 1 × to 9 ×.
    bool tabellina = false;
    // At the foot of each pupil page, that page's results in an order drawn from the sheet's code, for
    // the pupil to check their own work.
    bool autocorrezione = false;
    // Over the dividend's digits the names of their places: "u", "da", "h", "k" from the right, "d",
    // "c", "m" after the comma.
    bool posizioni = false;
    // The long form of each division: under each partial dividend the product of the quotient's digit
    // by the divisor, with "−" and a line under it, then the difference and the next digit brought down.
    bool sottrazioni = false;
    // Each division of the pupil page but the example printed worked, with this many of its worked digits
    // (the quotient's, a product's, a difference's or a remainder's) left as empty squares for the pupil
    // to complete, drawn from the sheet's code; the solutions page marks them. 0 for none, at most
    // MassimoCifreDaCompletare, only on squares.
    int completa = 0;

    friend bool operator==(const OpzioniPagina&, const OpzioniPagina&) = default;
};

struct RichiestaStampa {
    // The worksheets these codes name begin the set, in this order.
    std::vector<SchedaDelCodice> codici;
    // With no code: a new worksheet of this shape begins the set, drawn from a seed of its own (the
    // shape's seed is not used); without it, the one on screen. Some kinds cannot be drawn with every
    // number of digits (motivoNonDisegnabile in tipodivisione.h says why).
    std::optional<FormaScheda> nuova;
    // Different worksheets in all; those past the first ones given are newly drawn with the first
    // one's shape.
    int schede = 1;

    // A class list: a worksheet for each pupil, in the list's order, with the pupil's name on its
    // pages; then as many worksheets as pupils, `schede` aside.
    std::vector<Alunno> alunni;
    // Every worksheet in its facilitated version (versioneFacilitata in serie.h), as the pupils a list
    // marks have theirs.
    bool facilitata = false;
    // The pages of each worksheet: the pupil copy, then the solutions; and their order in the set.
    bool alunno = true;
    bool soluzioni = true;
    OrdineFogli ordine = OrdineFogli::PerScheda;
    // What every page carries.
    OpzioniPagina pagina{};

    friend bool operator==(const RichiestaStampa&, const RichiestaStampa&) = default;
};

// Why a request cannot be printed, in Italian for the person who made it: of which worksheet, one its
// codes name or the new one, and of what choice.
struct MotivoNonStampabile {
    enum class Scelta {
        Cifre,      // a kind its digits cannot be drawn in (motivoNonDisegnabile)
        Decimali,   // decimals the kind does not take (motivoDecimaliNonAmmessi)
        Quadretti,  // squares its divisions do not stand on (motivoQuadrettiNonAmmessi)
        Facilitata, // the facilitated version's 1 cm squares, which its divisions do not stand on
        Verifica,   // more kinds in a test than it has divisions (motivoVerificaNonAmmessa)
        Completa,   // digits to complete with no squares, or of a kind with none (motivoCompletaNonAmmessa)
    };
    Scelta scelta;
    FormaScheda forma;
    bool delCodice = false;
    std::string testo;
    // The kind the reason is of: the worksheet's, or one of a test's.
    TipoDivisione tipo = TipoDivisione::Da4a8;
};

inline constexpr int MassimoCifreDaCompletare = 3;

// Why the pages cannot leave digits to complete, in Italian for the user, or nothing when they can: a
// digit to complete is an empty square, so there must be squares (the facilitated version has its own,
// of 1 cm); and a division by 10, 100 or 1000 has only its quotient's digits, whose comma would stay
// written, and placing the comma is its whole exercise.
std::optional<std::string> motivoCompletaNonAmmessa(const OpzioniPagina& pagina, bool tutteFacilitate);
std::optional<std::string> motivoCompletaNonAmmessa(const OpzioniPagina& pagina, TipoDivisione tipo);

// Whether any worksheet of the request is to be in its facilitated version.
bool conFacilitate(const RichiestaStampa& richiesta);

// The one check of a whole request, which the print dialog, the command line and the making of a job
// all ask: for each worksheet it names (its codes, or the new one), a test's number of kinds, then the
// digits of each of its kinds, then its decimals, then the squares; the first reason found, or nothing
// when it can be printed. The worksheet on screen is
// always of the windows' kind, which stands on every page.
std::optional<MotivoNonStampabile> motivoNonStampabile(const RichiestaStampa& richiesta);

// The most different worksheets the print dialog offers: two classes of thirty, what one person
// takes from the printer in one go; a box that went higher would only let a slip (600 for 60) send
// hundreds of pages to a shared printer.
inline constexpr int MassimoSchedeDialogo = 60;

// The most the command line takes, for --schede and for --codice given again and again: a script
// preparing a whole school's sets into one file. The job is laid out and made into a PDF in memory
// before anything is written, and 200 sheets (400 pages) stay within some tens of megabytes.
inline constexpr int MassimoSchedeRigaDiComando = 200;

} // namespace restolino
