// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "disegno.h"

#include <vector>

namespace restolino {

extern const DisegnoFinestra disegnoFinestraInizio;
// Every control of the intro window, in creation order.
std::vector<DisegnoControllo> disegnoInizio();
// The banner's controls from the bottom of the stack up: each one is raised above the ones before it.
extern const std::vector<const char*> impilamentoBanner;

// Texts the load handler writes, by label, top to bottom.
struct TestoDescrizione {
    const char* etichetta;
    const char* testo;
};
extern const char* const testoVersione;
extern const std::vector<TestoDescrizione> testiDescrizione;

} // namespace restolino
