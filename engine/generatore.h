// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "casuale.h"
#include "scheda.h"

#include <cstdint>

namespace restolino {

// Draws exercise i of the worksheet with scheda.NumeroCifre digits and fills its entries: divisor,
// digits, dividend text, partial dividends, remainders, step lines and quotient. It expects
// CifraTesto(1..4) emptied before the first exercise of a worksheet, which DisegnaScheda does. Entries
// that this drawing does not reach keep what they held.
void GeneraOperazione(Scheda& scheda, SorgenteCasuale& casuale, Int16 i);

// Draws a whole worksheet under the settings as they stand: reseeds `casuale` from the clock once,
// empties CifraTesto(1..4), draws exercises 0 to UltimaOperazione and records in Disegnata what was
// drawn, with the seed when the source can tell it. Entries beyond the worksheet keep what they held.
void DisegnaScheda(Scheda& scheda, SorgenteCasuale& casuale);

// The same from a given seed, with no clock: the same seed and settings give the same worksheet.
void DisegnaScheda(Scheda& scheda, std::uint64_t seme);

} // namespace restolino
