#pragma once

#include "casuale.h"
#include "scheda.h"

namespace restolino {

// Draws exercise i of the worksheet with scheda.NumeroCifre digits and fills its entries: divisor,
// digits, dividend text, partial dividends, remainders, step lines and quotient. The caller reseeds
// the source once per worksheet and empties CifraTesto(1..4) before the first exercise. Entries that
// this drawing does not reach keep what they held.
void GeneraOperazione(Scheda& scheda, SorgenteCasuale& casuale, Int16 i);

} // namespace restolino
