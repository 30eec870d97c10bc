// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheda.h"

namespace restolino {

// Holds the one shared worksheet, built on first call, and formats numbers sign first.
Scheda& scheda()
{
    static Scheda programma;
    return programma;
}

std::string testoNumero(Int16 valore)
{
    // As an int, even -32768 can be negated without overflow.
    const int v = valore.valore();
    std::string testo(1, v < 0 ? '-' : ' ');
    testo += std::to_string(v < 0 ? -v : v);
    return testo;
}

} // namespace restolino
