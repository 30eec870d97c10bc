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

#include <array>
#include <cstdint>
#include <vector>

namespace restolino {

// The worksheet of a shape (its digits the kind draws) from the source as it stands, in one way.
using GeneratoreTipo = std::vector<Divisione> (*)(const FormaScheda& forma, SorgenteCasuale& casuale);

// The generator of a kind drawn this way (its row of the generators' table); none when the kind is
// not drawn so.
GeneratoreTipo generatore(TipoDivisione tipo, Estrazione estrazione);

// One division of a kind with dividends of `cifre` digits (and for a kind with decimal numbers, its
// quotient carried on to `decimali` digits), from the source as it stands. Throws
// SchedaNonDisegnabile for digits or decimals the kind does not draw, ErroreRuntime(ChiamataNonValida)
// for a way the kind has not, and ErroreRuntime(RisultatoNonValido) should a drawn division fail its
// check.
Divisione GeneraDivisione(TipoDivisione tipo, int cifre, SorgenteCasuale& casuale,
                          Estrazione estrazione = Estrazione::Prima, int decimali = 0);

// A worksheet of this shape (10 or 20 divisions) from the source as it stands, in its way, with no
// reseed; its seed, if any, is not used. Throws as GeneraDivisione, and
// ErroreRuntime(ChiamataNonValida) for any other count.
std::vector<Divisione> DisegnaDivisioni(const FormaScheda& forma, SorgenteCasuale& casuale);

// The same from the shape's seed: the same shape and seed give the same worksheet on every machine,
// which is the worksheet its sheet code names.
std::vector<Divisione> DisegnaDivisioni(const FormaScheda& forma);

// What the generators' rows are made of, each `esercizi` divisions with dividends of `cifre` digits
// from the source as it stands; a seed draws the same divisions for good.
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

// The varied way: what a kind asks of every step of its divisions. The divisors are dealt out as
// cards, each of the range as often as the count allows; given the divisor, the quotient's first digit
// is drawn evenly among those the kind leaves it, then the first partial dividend evenly among those
// that give it, then each digit brought down evenly among those from which the kind's division can
// still be finished. A division already on the sheet is drawn again, with the same divisor a few
// times, then with another.
struct PassiDelTipo {
    int divisoreMinimo = 2;
    int divisoreMassimo = 9; // of a two-digit range, the multiples of 10 are left out
    int cifrePrimoMinime = 1;
    int cifrePrimoMassime = 1;   // how many digits the first partial dividend takes
    bool zero = false;           // the quotient digit of one later step, chosen evenly, is 0
    bool esatta = false;         // the remainder is 0
    bool tutteGiuste = false;    // every trial quotient is right at once
    bool unaDaAbbassare = false; // at least one trial quotient must be lowered
};
// The divisors a kind deals out are those of its range it has divisions of `cifre` digits with,
// divisoriDelTipo's: reckon them once for each kind and digits.
std::vector<int> divisoriDelTipo(const PassiDelTipo& passi, int cifre);
std::vector<Divisione> divisioniVarie(const PassiDelTipo& passi, const std::vector<int>& divisori, int cifre,
                                      int esercizi, SorgenteCasuale& casuale);

// The kinds with decimal numbers, drawn the varied way only. The divisors are dealt out as cards; given
// the divisor, the quotient's first digit that is not 0 is drawn evenly among those the kind leaves,
// then the dividend's decimals evenly among those that give it, then the dividend evenly among those
// that give both. A division already on the sheet is drawn again as the whole numbers' are.
struct DivisoriDecimali {
    int decimali = 0; // of every divisor of the range
    int minimo = 0;   // the divisors' digits, from minimo to massimo: 0,2 to 0,9 is {1, 2, 9}; of a
    int massimo = 0;  // two-digit range the multiples of 10 are left out; none when massimo is 0
};
// The divisions are those whose dividend and divisor as given keep the kind's rule (its row's coppia).
struct TipoDecimale {
    std::array<DivisoriDecimali, 3> divisori{};
    // The dividend's decimals, never more than its digits less one, and when entroLaScheda never more
    // than the worksheet's: its quotient has as many.
    int decimaliMinimi = 0;
    int decimaliMassimi = 0;
    bool entroLaScheda = false;
};
std::vector<NumeroDecimale> divisoriDecimali(const TipoDecimale& tipo);
std::vector<Divisione> divisioniDecimali(const TipoDecimale& tipo, const FormaScheda& forma,
                                         SorgenteCasuale& casuale);

// Exercise i as GeneraOperazione left it in the tables, in the general model; throws
// ErroreRuntime(RisultatoNonValido) unless the stored quotient, remainders and step lines are those of
// the model, text for text and place for place.
Divisione divisioneDellaScheda(const Scheda& scheda, Int16 i);

// "Per 10, 100, 1000": the most decimals a dividend of `cifre` digits has when the comma moves
// `spostamento` places, so that the quotient has three at the most; and the widest divisions a worksheet
// of that many digits can hold, by each power the dividend of the most decimals, every digit 9.
int decimaliPerDieci(int cifre, int spostamento);
std::vector<Divisione> piuLarghePerDieci(int cifre);

} // namespace restolino
