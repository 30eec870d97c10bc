// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the divisions of one worksheet stand on its pupil and solutions pages: a grid of places
// ("quadretti", one digit to a place) over the paper's writing area, between the header and the
// footer, and on it one block of places per division, all of the same size, in rows and columns,
// continued on further pages when they do not fit one. Both pages of a worksheet are laid out from
// its divisions alone, so the solutions lie over the pupil's page place for place.
//
// A block holds the division (its first line, one writing line per step line and one more), and as
// asked its proof's area (room for quotient × divisor in column, its partial products and the
// addition of the remainder) and the divisor's multiples, beside it when the paper is wide enough,
// else under it. Whatever room the page has over is shared out between the rows and the columns.

#include "divisione.h"
#include "pagina.h"
#include "richiesta.h"

#include <string>
#include <vector>

namespace restolino {

// What a worksheet's pages carry besides the divisions.
struct FormaFoglio {
    bool prova = false;
    Quadretti quadretti = Quadretti::Nessuno;
    Disposizione disposizione = Disposizione::InRiga;
    bool tabellina = false;
    int decimali = 0; // the worksheet's: how far its quotients are carried on after the comma
};

// The printable area of A4 in a PDF file (18 pt left and right, 36 pt top and bottom), for a page
// that does not say its own.
inline constexpr AreaPagina AreaA4{(595.276 - 36) * 20, (841.89 - 72) * 20};

// The multiples' small type, and from one of its lines to the next, in twips.
inline constexpr double PuntiTabellina = 8;
inline constexpr double PassoTabellina = 200;

// A digit's size in points: 12 without squares, as on every page so far; with squares as large as
// fits the square and never under 11.
double puntiCifre(Quadretti quadretti);

struct QuadernoFoglio {
    // The header's and the footer's left edge and lines, in twips.
    double xSinistra = 0;
    double yTitolo = 0;
    double ySecondaRiga = 0;
    double yPiePagina = 0;
    // The header's second line on the pupil page: "Nome", "Classe" and "Data", each with its line.
    std::string rigaAlunno;
    // The line of the instruction under the header, on the pages of divisions with decimal numbers;
    // 0 on any other.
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
    int decimali = 0;

    // One block, in places and lines; where its proof and its multiples start in it.
    int larghezzaBlocco = 0;
    int altezzaBlocco = 0;
    int colonnaProva = 0;
    int lineaProva = 0;
    int colonnaTabellina = 0;
    int lineaTabellina = 0;
    // Blocks to a page, and from one to the next, in places and lines.
    int colonne = 1;
    int righe = 1;
    int passoColonne = 0;
    int passoRighe = 0;
    int pagine = 1;

    struct Blocco {
        int pagina; // of this worksheet's pages of one kind, from 0
        int colonna;
        int linea;
    };
    // Where division n (from 0) stands.
    Blocco blocco(int n) const;
    // A place's left edge and a line's top, in twips.
    double x(int colonna) const { return xArea + colonna * lato; }
    double y(int linea) const { return yArea + linea * passo; }
};

// Lays out the pages of a worksheet of these divisions on this area.
QuadernoFoglio impaginaFoglio(const std::vector<Divisione>& divisioni, const FormaFoglio& forma,
                              AreaPagina area);

// The lines of the multiples table beside a division: "1 × 7 = 7" to "9 × 7 = 63".
std::vector<std::string> righeTabellina(int divisore);

// A number as the pages write it: its digits, one to a place, and how many of the last stand after
// the comma, which takes no place of its own but stands between two places, as a pupil writes it on
// the line between two squares: 0,75 is "075" with 2, 7 is "7" with 0.
struct NumeroScritto {
    std::string cifre;
    int decimali = 0;
};
NumeroScritto numeroScritto(NumeroDecimale n);

// Where a division stands in its block, in places and lines from the block's corner. A division with
// a decimal divisor writes first the division as given ("4,08 : 1,2 =") and on the next line the
// change, as a teacher writes it ("= (4,08 × 10) : (1,2 × 10) ="); then "In riga" the changed division
// worked, after an "=" of its own ("= 40,8 : 12 = 3,4"), "In colonna" that line without the quotient
// and the column under it. Every other division stands at the block's corner.
struct PostiDivisione {
    int linea = 0;   // of the worked division's first line, or of its dividend in column
    int colonna = 0; // of the worked dividend's first digit
};
PostiDivisione postiDivisione(const Divisione& d, Disposizione disposizione);

// The zeros a division of decimal numbers would add besides its own had no remainder been 0, to
// `decimali` digits after the comma; 0 for whole numbers. "In colonna" the pupil page leaves room for
// them too, so that its frame tells nothing of where the division stops.
int zeriInPiu(const Divisione& d, int decimali);

// Whether a division is given with a decimal divisor, and so is written with its change.
bool conCambio(const Divisione& d);

// The line of the change: "= (4,08 × 10) : (1,2 × 10) =" (× 100 for two decimals).
std::string rigaCambio(const Divisione& d);

// The instruction under the header of a worksheet whose quotients are carried on after the comma:
// "Se c'è il resto, trova due cifre decimali."; "" for a worksheet of whole numbers.
std::string rigaIstruzione(int decimali);

} // namespace restolino
