// SPDX-License-Identifier: GPL-3.0-or-later
#include "sorgentescritta.h"

#include <stdexcept>

namespace restolino {

// Hands out the script in order, one value per call; m_prossimo also serves as consumati().
float SorgenteScritta::prossimo()
{
    if (m_prossimo >= m_valori.size())
        throw std::out_of_range("scripted random source exhausted");
    return m_valori[m_prossimo++];
}

} // namespace restolino
