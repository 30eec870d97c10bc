// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The failure of a delivery, with its cause in words for the person at the computer.

#include "pagina.h"

#include <string>

namespace restolino {

[[noreturn]] inline void guasto(const std::string& causa)
{
    throw ErroreStampa(ErroreStampa::Tipo::Guasto, causa);
}

} // namespace restolino
