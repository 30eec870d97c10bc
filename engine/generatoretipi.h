// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Worksheets of every kind of division, in the general model of divisione.h.
//
// "Divisore da 4 a 8" is drawn by GeneraOperazione, the generator the windows use, and only converted:
// a seed draws exactly the worksheet DisegnaScheda draws from it. The other kinds are drawn digit by
// digit from the same kind of seeded source, each digit from the values the kind leaves it, so
// no drawing is ever rejected and tried again: one value of the source for each number drawn. Every
// division drawn is checked by verificaDivisione and its kind's rule before it is returned.
//
// What a seed draws for a kind is fixed for good, as for "Divisore da 4 a 8": a sheet code names the
// kind, the digits, the count and the seed, and draws the same worksheet in every later version.

#include "casuale.h"
#include "divisione.h"
#include "scheda.h"
#include "tipodivisione.h"

#include <cstdint>
#include <vector>

namespace restolino {

// One division of a kind with dividends of `cifre` digits, from the source as it stands. Throws
// SchedaNonDisegnabile for digits the kind does not draw, and ErroreRuntime(RisultatoNonValido) should
// a drawn division fail its check.
Divisione GeneraDivisione(TipoDivisione tipo, int cifre, SorgenteCasuale& casuale);

// A worksheet of this shape (10 or 20 divisions) from the source as it stands, with no reseed; its
// seed, if any, is not used. Throws as GeneraDivisione, and ErroreRuntime(ChiamataNonValida) for any
// other count.
std::vector<Divisione> DisegnaDivisioni(const FormaScheda& forma, SorgenteCasuale& casuale);

// The same from the shape's seed: the same shape and seed give the same worksheet on every machine,
// which is the worksheet its sheet code names.
std::vector<Divisione> DisegnaDivisioni(const FormaScheda& forma);

// The generators of the kinds' rows (tipodivisione.cpp), each `esercizi` divisions with dividends of
// `cifre` digits from the source as it stands; a seed draws the same divisions for good.
//
// "Divisore da 4 a 8": GeneraOperazione on tables of its own, converted.
std::vector<Divisione> divisioniDa4a8(int cifre, int esercizi, SorgenteCasuale& casuale);

// A divisor 2 to 9, first digit not smaller ("Divisore da 2 a 9"), with what a kind adds to it.
struct DifficoltaUnaCifra {
    bool primaCifraPiccola = false; // the first digit is smaller than the divisor instead
    bool zeroNelQuoziente = false;  // a later partial dividend is smaller than the divisor
    bool esatta = false;            // the remainder is 0
};
std::vector<Divisione> divisioniAUnaCifra(const DifficoltaUnaCifra& difficolta, int cifre, int esercizi,
                                          SorgenteCasuale& casuale);

// A divisor 11 to 99, not a multiple of 10.
std::vector<Divisione> divisioniADueCifre(int cifre, int esercizi, SorgenteCasuale& casuale);

// Exercise i as GeneraOperazione left it in the tables, in the general model; throws
// ErroreRuntime(RisultatoNonValido) unless the stored quotient, remainders and step lines are those of
// the model, text for text and place for place.
Divisione divisioneDellaScheda(const Scheda& scheda, Int16 i);

} // namespace restolino
