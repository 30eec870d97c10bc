// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigazione.h"

namespace restolino {

Navigazione& Navigazione::istanza()
{
    static Navigazione navigazione;
    return navigazione;
}

} // namespace restolino
