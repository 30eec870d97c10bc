// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Worksheets of every kind of division, in the general model of divisione.h.
//
// "Divisore da 4 a 8" is drawn by GeneraOperazione, the generator the windows use, and only converted:
// a seed draws exactly the worksheet DisegnaScheda draws from it. The other kinds are drawn digit by
// digit from the same kind of seeded source, each digit from the values the kind leaves it, so
// no drawing is ever rejected and tried again: one value of the source for each number drawn. Every
// division drawn is checked by verificaDivisione and rispettaTipo before it is returned.
//
// What a seed draws for a kind is fixed for good, as for "Divisore da 4 a 8": a sheet code names the
// kind, the digits, the count and the seed, and draws the same worksheet in every later version.

#include "casuale.h"
#include "codice.h"
#include "divisione.h"
#include "scheda.h"

#include <cstdint>
#include <vector>

namespace restolino {

// One division of a kind with dividends of `cifre` digits, from the source as it stands. Throws
// ErroreRuntime(ChiamataNonValida) for a combination that cannot be drawn (motivoNonDisegnabile says
// why, for the user), and ErroreRuntime(RisultatoNonValido) should a drawn division fail its check.
Divisione GeneraDivisione(TipoDivisione tipo, int cifre, SorgenteCasuale& casuale);

// A worksheet of `esercizi` (10 or 20) divisions from the source as it stands, with no reseed. Throws
// as GeneraDivisione, and for any other count.
std::vector<Divisione> DisegnaDivisioni(TipoDivisione tipo, int cifre, int esercizi,
                                        SorgenteCasuale& casuale);

// The same from a seed: the same kind, digits, count and seed give the same worksheet on every machine.
std::vector<Divisione> DisegnaDivisioni(TipoDivisione tipo, int cifre, int esercizi, std::uint64_t seme);

// The worksheet a sheet code names.
std::vector<Divisione> DisegnaDivisioni(const SchedaDelCodice& scheda);

// Exercise i as GeneraOperazione left it in the tables, in the general model; throws
// ErroreRuntime(RisultatoNonValido) unless the stored quotient, remainders and step lines are those of
// the model, text for text and place for place.
Divisione divisioneDellaScheda(const Scheda& scheda, Int16 i);

} // namespace restolino
