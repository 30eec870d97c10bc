// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where things stand on a printed worksheet, in twips from the top-left of the printable area: the
// exercises in two columns and two blocks of ten, and under each exercise line its digit places and
// step lines. Every page routine ("STAMPA"'s page, the pupil and the solutions pages) takes its
// places from here, so that a page of other measures (a squared grid, taller rows) is another value
// of GeometriaPagina, changed in one place.

namespace restolino {

struct Posto {
    double x;
    double y;
};

struct GeometriaPagina {
    // The left column, and the left edge of the header and the footer.
    double xSinistra = 1000;
    // The header's title line: on "STAMPA"'s page, and higher on the pages of a set, so that a free
    // line parts the pupil's line from the first row; the second line stands this far below it.
    double yTitolo = 1000;
    double yTitoloFoglio = 500;
    double staccoSecondaRiga = 500;
    // The footer's first line, and from a line of it to the next.
    double yPiePagina = 15100;
    double passoPiePagina = 200;
    // The right column: each column is 4000 twips wide.
    double xDestra = 5000;
    // The exercise line of the first row, and from a row to the next; even exercises on the left.
    double yPrimaRiga = 1700;
    double passoRiga = 1200;
    // How many exercises a block holds, and how much further down than the rows alone the second block
    // starts.
    int eserciziPerBlocco = 10;
    double staccoBlocco = 1000;
    // One digit place under the dividend, to the right; one line under the exercise line, down. The
    // pages write each digit after a blank, two characters of 144 twips at 12 points, so a digit place
    // of the dividend is 288 wide: a step line's digits stand 8 twips (0.4 pt) further left than the
    // dividend's above them for each place it stands to the right. Every page printed so far has them
    // there.
    double postoCifra = 280;
    double passoLinea = 200;
    // The proof beside the step lines: its first line from the exercise line, and from a line of it to
    // the next.
    double xProva = 1400;
    double yProva = 300;
    double passoLineaProva = 240;

    // Where exercise n (counted from 0) stands: its exercise line's top-left corner.
    constexpr Posto esercizio(int n) const
    {
        const int blocco = n / eserciziPerBlocco;
        return {n % 2 == 0 ? xSinistra : xDestra, yPrimaRiga + passoRiga * (n / 2) + staccoBlocco * blocco};
    }

    // Where a text starts that stands `cifre` digit places right of the exercise and `linee` lines
    // below its exercise line (0 is the exercise line itself).
    constexpr Posto cifra(Posto esercizio, int cifre, int linee) const
    {
        return {esercizio.x + postoCifra * cifre, esercizio.y + passoLinea * linee};
    }

    // Where line k (counted from 0) of an exercise's proof starts.
    constexpr Posto prova(Posto esercizio, int k) const
    {
        return {esercizio.x + xProva, esercizio.y + yProva + passoLineaProva * k};
    }
};

// The A4 page every worksheet is printed on today.
inline constexpr GeometriaPagina GeometriaScheda{};

} // namespace restolino
