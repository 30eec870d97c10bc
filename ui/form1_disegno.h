// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "disegno.h"

#include <array>
#include <vector>

namespace restolino {

inline constexpr int NumeroCaselle = 20;

// What a label of an exercise slot shows: the division's terms, its two signs, the step lines under
// the dividend.
enum class ParteCasella { Dividendo, Diviso, Divisore, Uguale, Quoziente, Riga1, Riga2, Riga3, Riga4 };

// The nine label arrays of an exercise slot, in the order their elements are created in each slot:
// the one place that says which control array shows which part (the window's typed slot, Casella,
// is resolved from it).
struct ArrayCasella {
    const char* nome;
    ParteCasella parte;
    const char* testo; // the design text, which the load handler empties
    float larghezza;   // 0: the slot's own width
    Allineamento allineamento;
};
inline constexpr std::array<ArrayCasella, 9> ArrayDellaCasella{{
    {"Label10", ParteCasella::Dividendo, "Label10", 0, Allineamento::Sinistra},
    {"Label16", ParteCasella::Diviso, ":", 225, Allineamento::Centro},
    {"Label9", ParteCasella::Divisore, "?", 330, Allineamento::Sinistra},
    {"Label17", ParteCasella::Uguale, "=", 300, Allineamento::Centro},
    {"Label18", ParteCasella::Quoziente, "*", 0, Allineamento::Sinistra},
    {"Label11", ParteCasella::Riga1, "Label11", 960, Allineamento::Sinistra},
    {"Label12", ParteCasella::Riga2, "Label12", 1110, Allineamento::Sinistra},
    {"Label13", ParteCasella::Riga3, "Label13", 1110, Allineamento::Sinistra},
    {"Label14", ParteCasella::Riga4, "Label14", 0, Allineamento::Sinistra},
}};

// Each part of a slot is shown by exactly one array, so that a slot's labels can be kept by part.
constexpr bool ogniParteUnaVolta()
{
    for (std::size_t p = 0; p < ArrayDellaCasella.size(); ++p) {
        int volte = 0;
        for (const ArrayCasella& array : ArrayDellaCasella)
            volte += static_cast<std::size_t>(array.parte) == p;
        if (volte != 1)
            return false;
    }
    return true;
}
static_assert(ogniParteUnaVolta());

extern const DisegnoFinestra disegnoFinestraForm1;
// Every control of the worksheet window, in creation order (the order of its controls collection).
std::vector<DisegnoControllo> disegnoForm1();

} // namespace restolino
