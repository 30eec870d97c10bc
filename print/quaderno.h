// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the divisions of one worksheet stand on its pupil and solutions pages: a grid of places
// ("quadretti", one digit to a place) over the paper's writing area, between the header and the
// footer, and on it one block of places per division, all of the same size, in rows and columns,
// continued on further pages when they do not fit one. Both pages of a worksheet are laid out from
// its divisions alone, so the solutions lie over the pupil's page place for place.
//
// A block holds the division's written form (scritto.h), and as asked its proof's and the divisor's
// multiples', beside it when the paper is wide enough, else under it; each as large as the largest
// of the worksheet's divisions needs. Whatever room the page has over is shared out between the rows
// and the columns.

#include "divisione.h"
#include "pagina.h"
#include "richiesta.h"
#include "scritto.h"

#include <cstdint>
#include <string>
#include <vector>

namespace restolino {

// The printable area of A4 in a PDF file (18 pt left and right, 36 pt top and bottom), for a page
// that does not say its own.
inline constexpr AreaPagina AreaA4{(595.276 - 36) * 20, (841.89 - 72) * 20};

// A square's side in millimetres; 0 for none.
double millimetriDi(Quadretti quadretti);

// A digit's size in points: 12 without squares, as on every page so far; with squares as large as
// fits the square and never under 11.
double puntiCifre(Quadretti quadretti);

struct QuadernoFoglio {
    // The header's and the footer's left edge and lines, in twips.
    double xSinistra = 0;
    double yTitolo = 0;
    double ySecondaRiga = 0;
    double yPiePagina = 0;
    // The header's second line on the pupil page: "Nome", "Classe" and "Data", each with its line;
    // the name's line is `postiNome` characters after "Nome ".
    std::string rigaAlunno;
    int postiNome = 0;
    // The line of the instruction under the header.
    double yIstruzione = 0;

    // The grid: its top-left corner, a place's width and a line's height, how many of each the writing
    // area holds, and whether the squares are printed.
    double xArea = 0;
    double yArea = 0;
    double lato = 0;
    double passo = 0;
    int colonneArea = 0;
    int lineeArea = 0;
    bool griglia = false;
    double punti = 12;
    Disposizione disposizione = Disposizione::InRiga;
    int cifreDecimali = 0;

    // The largest block, in places and lines; where its proof and its multiples start in every
    // block, so that the columns stay straight.
    int larghezzaBlocco = 0;
    int altezzaBlocco = 0;
    int colonnaProva = 0;
    int lineaProva = 0;
    int colonnaTabellina = 0;
    int lineaTabellina = 0;
    // Blocks across a page, and from one column to the next, in places; the pages of each kind.
    int colonne = 1;
    int passoColonne = 0;
    int pagine = 1;
    // The lines over the first row of blocks kept for the label of the pupil page's example.
    int lineeEsempio = 0;
    // Under the squares, the self-check box's top, its width, and how many lines of results it holds
    // at the most; none without it.
    double yAutocorrezione = 0;
    double larghezzaAutocorrezione = 0;
    int righeAutocorrezione = 0;

    struct Blocco {
        int pagina; // of this worksheet's pages of one kind, from 0
        int colonna;
        int linea;
        int altezza = 0; // of its row: its tallest block's
    };
    // Where each division stands, in order; the first division of each page, and the end.
    std::vector<Blocco> blocchi;
    std::vector<int> inizi{0, 0};

    Blocco blocco(int n) const { return blocchi.at(static_cast<std::size_t>(n)); }
    // The first division of page p (from 0) of each kind; for p = pagine, the end of the last.
    int inizioPagina(int p) const { return inizi.at(static_cast<std::size_t>(p)); }
    // A place's left edge and a line's top, in twips.
    double x(int colonna) const { return xArea + colonna * lato; }
    double y(int linea) const { return yArea + linea * passo; }
};

// The grid of a worksheet with these squares: without, a place of two characters of 12 points and a
// line of 5 mm.
Griglia grigliaDi(Quadretti quadretti);

// A worksheet's pages: where everything stands, and the written form of each of its divisions, which
// the layout measured and the pages draw.
struct FoglioScritto {
    QuadernoFoglio quaderno;
    std::vector<DivisioneScritta> divisioni;
};

// Writes the divisions of a worksheet and lays out its pages on this area.
FoglioScritto scriviFoglio(const std::vector<Divisione>& divisioni, const FormaFoglio& forma,
                           AreaPagina area);

// The layout alone.
inline QuadernoFoglio impaginaFoglio(const std::vector<Divisione>& divisioni, const FormaFoglio& forma,
                                     AreaPagina area)
{
    return scriviFoglio(divisioni, forma, area).quaderno;
}

// The self-check box's label, and the results of a page's divisions as the box lists them: the
// quotient, and " r " with the remainder where it is not 0 ("82 r 4", "1,75"), in an order drawn from
// `seme` that is never the page's own when it holds two results that differ.
inline constexpr const char* EtichettaAutocorrezione = "Controlla i risultati:";
// Its lines of 12 points, and the room between its frame and its text, in twips.
inline constexpr double RigaAutocorrezione = 280;
inline constexpr double MargineAutocorrezione = 100;
std::vector<std::string> risultatiDaControllare(const std::vector<Divisione>& divisioni, std::uint64_t seme);
// The box's lines of results, as many as fit across `larghezza` twips at 12 points.
std::vector<std::string> righeRisultati(const std::vector<std::string>& risultati, double larghezza);

// The instruction under the header: for a worksheet whose quotients are carried on after the comma
// how far, "Se c'è il resto, trova due cifre decimali."; for one of whole numbers "Esegui le
// divisioni.", with the proof "Esegui le divisioni e fai la prova.". A test that has divisions of whole
// numbers beside those carried on after the comma says which: "Con la virgola, se c'è il resto: due
// decimali.". Every instruction fits the line of A5.
std::string rigaIstruzione(int decimali, bool prova, bool ancheInteri = false);
// The instruction of a page of divisions to complete, whatever their kind.
inline constexpr const char* IstruzioneCompleta = "Completa le divisioni con le cifre mancanti.";

} // namespace restolino
