// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The written form of a division: every character and line the pages write of it, each in its place on
// the notebook's grid (places across, lines down, from the corner of its part), and the room it takes.
// It is built once for each division of a worksheet, from the engine's worked division, in three
// parts: the division, its proof and the divisor's multiples. The pages are laid out by measuring the
// parts (quaderno.h) and drawn by emitting their marks (stampascheda.cpp), so that what a division
// writes is worked out in one place only. The pupil page is the same form with what only a worked
// division shows left out, and the room is the same on both pages, so that they lie over each other.
//
// A layout of a division is one more way of building its marks here.

#include "divisione.h"
#include "richiesta.h"

#include <cstdint>
#include <string>
#include <vector>

namespace restolino {

// What a worksheet's pages carry besides the divisions: what each page carries as chosen, and how far
// the worksheet carries its quotients on after the comma.
struct FormaFoglio {
    OpzioniPagina pagina;
    int cifreDecimali = 0;
};

// The grid a form is measured on: a place's width and a line's height in twips, the digits' size in
// points, and whether the squares are printed. With them every digit and sign has a place of its
// own; without, a number is one text with a blank before each digit, a place being two characters.
struct Griglia {
    bool quadretti = false;
    double lato = 0;
    double passo = 0;
    double punti = 12;
};

// The label of the proof's area.
inline constexpr const char* EtichettaProva = "Prova:";

// The label over the worked example of the pupil page.
inline constexpr const char* EtichettaEsempio = "Esempio";

// Which pages carry a mark.
enum class Quando {
    Sempre,
    Svolta,       // a worked division's: on the solutions page, and the pupil page's example
    Data,         // a division given to be worked out: the pupil page's, but for the example
    PaginaAlunno, // the pupil page's, worked or not
    Esempio,      // the pupil page's example's only
};

struct Segno {
    enum class Tipo {
        Testo,       // in the digits' size, its first character centred in place `colonna` of `linea`,
                     // moved `indietro` characters to the left
        Virgola,     // a comma on the edge left of place `colonna`, at the foot of `linea`'s digits
        Orizzontale, // across the top of `linea`, from the left edge of `colonna` to that of `fine`
        Verticale,   // down the left edge of `colonna`, from the top of `linea` to that of `fine`
        Posizione,   // the name of a place ("da"), small enough for its square, centred over place
                     // `colonna` of `linea`
        Spazio,      // nothing written: room kept, `larghezza` places from `colonna`, `altezza` lines
                     // from `linea`
    };
    Tipo tipo = Tipo::Testo;
    Quando quando = Quando::Sempre;
    // A worked digit alone in its square that a page of divisions to complete may leave blank: the
    // quotient's, a product's, a difference's or a remainder's; never the dividend's, the divisor's or
    // a digit brought down.
    bool completabile = false;
    int colonna = 0;
    int linea = 0;
    std::string testo{};
    int indietro = 0;
    int fine = 0;
    int larghezza = 0;
    int altezza = 0;
};

// The characters of a UTF-8 text, "×" one though two bytes long.
int caratteri(const std::string& testo);

// Whether a page carries a mark: a worked division or not, on the pupil page or not.
bool visibile(Quando quando, bool svolta, bool paginaAlunno);

// One part's written form and its room from the part's corner, in places across and lines down:
// where its marks reach, each text as far as its characters go from its place, and the room kept.
struct Scritto {
    std::vector<Segno> segni;
    int larghezza = 0;
    int altezza = 0;
};

struct DivisioneScritta {
    Scritto divisione;
    Scritto prova;     // empty without the proof
    Scritto tabellina; // empty without the multiples
};

// The written form of a division on this grid, with its proof and the divisor's multiples as the
// worksheet asks (no multiples by 10, 100 or 1000). In the long form (OpzioniPagina::sottrazioni)
// each step takes two lines, the product taken away with its "−" and line, then the difference; a
// division that stands at its part's corner (postiDivisione) then stands one place further right, for
// the first step's "−".
DivisioneScritta scriviDivisione(const Divisione& d, const FormaFoglio& forma, const Griglia& griglia);

// The digits of a division's written form that a page to complete leaves blank (its marks' indices,
// in their order): `quante` of those it may leave blank, or all when it has fewer, drawn from `seme`.
std::vector<std::size_t> cifreMancanti(const Scritto& divisione, int quante, std::uint64_t seme);

// The names of the places of a number's digits, from its first: "k", "h", "da", "u" for 4 whole digits,
// then "d", "c", "m" for its decimals.
std::vector<std::string> nomiDellePosizioni(int cifre, int decimali);

// The lines of the multiples table beside a division: "1 × 7 = 7" to "9 × 7 = 63".
std::vector<std::string> righeTabellina(int divisore);

// A word written as a pupil writes it on the grid: with squares a letter to a square, without as one
// text; on the pupil page only, over its example.
Scritto scriviEtichettaEsempio(const Griglia& griglia);

// Where a division stands in its part, in places and lines from the part's corner. A division with
// a decimal divisor writes first the division as given ("4,08 : 1,2 =") and on the next line the
// change, as a teacher writes it ("= (4,08 × 10) : (1,2 × 10) ="); then "In riga" the changed division
// worked, after an "=" of its own ("= 40,8 : 12 = 3,4"), "In colonna" that line without the quotient
// and the column under it. Every other division stands at the corner.
struct PostiDivisione {
    int linea = 0;   // of the worked division's first line, or of its dividend in column
    int colonna = 0; // of the worked dividend's first digit
};
PostiDivisione postiDivisione(const Divisione& d, Disposizione disposizione);

// The zeros a division of decimal numbers would add besides its own had no remainder been 0, to
// `decimali` digits after the comma; 0 for whole numbers. "In colonna" the pupil page leaves room for
// them too, so that its frame tells nothing of where the division stops.
int zeriInPiu(const Divisione& d, int decimali);

// How a division stands on a page of this layout: "In riga" by 10, 100 or 1000, which has no column to
// work, else as the page has it.
Disposizione disposizioneDi(const Divisione& d, Disposizione pagina);

// Whether a division is given with a decimal divisor, and so is written with its change.
bool conCambio(const Divisione& d);

// The line of the change: "= (4,08 × 10) : (1,2 × 10) =" (× 100 for two decimals).
std::string rigaCambio(const Divisione& d);

} // namespace restolino
