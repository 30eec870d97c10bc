#pragma once

#include "disegno.h"

#include <vector>

namespace restolino {

inline constexpr int NumeroCaselle = 20;

extern const DisegnoFinestra disegnoFinestraForm1;
// Every control of the worksheet window, in creation order (the order of its controls collection).
std::vector<DisegnoControllo> disegnoForm1();

} // namespace restolino
