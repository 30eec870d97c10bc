// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One worked division as it is printed, in whole numbers and digit places, whatever its kind:
// the first line "dividend : divisor = quotient", and under the dividend the column method's lines.
//
// The lines follow the one rule of the worksheet the program has always printed: after each step, one
// line holds that step's remainder followed by the next digit of the dividend brought down; the last
// line holds the last remainder alone. Every digit stands in the place of the dividend's digit of the
// same value: the brought-down digit under itself, the remainder's digits right-aligned under the last
// digits of the partial dividend they are left from. So every line ends one place further right than
// the one above, and a remainder of two digits stands in two places.
//
// The first partial dividend is the shortest run of the dividend's first digits that is not smaller
// than the divisor: one digit, or two when the first is smaller than the divisor (254 : 4 takes 25, so
// its first line "14" stands under "54"), or three for 1035 : 23 (103).
//
// A later partial dividend smaller than the divisor gives the quotient digit 0. Its line follows the
// same rule: the remainder, which is then the partial dividend itself, and the next digit brought
// down. 824 : 4 writes "02", "24", "0": the 2 stands again in the line below with the 4 beside it, as
// the column method in Italian schools writes it, and every step, the zero step too, keeps its own
// line, so the lines still match the quotient's digits one for one.

#include <string>
#include <vector>

namespace restolino {

struct RigaPasso {
    int colonna = 0;   // the place of the dividend's digit the first digit stands under, 0 = its first
    std::string cifre; // the line's digits, '0' to '9', at least one

    friend bool operator==(const RigaPasso&, const RigaPasso&) = default;
};

struct Divisione {
    int dividendo = 0;
    int divisore = 0;
    int quoziente = 0;
    int resto = 0;
    int cifrePrimoParziale = 0;   // how many of the dividend's first digits the first step takes
    std::vector<RigaPasso> righe; // one for each digit of the quotient, the last the remainder alone

    friend bool operator==(const Divisione&, const Divisione&) = default;
};

// The decimal digits of n >= 0, with no blank: 254 -> "254".
std::string cifreDi(int n);

// The column method for dividendo : divisore. Throws ErroreRuntime(ChiamataNonValida) unless
// 1 <= divisore <= dividendo <= 99999999.
Divisione svolgiDivisione(int dividendo, int divisore);

// Checks a division step by step: quotient × divisor + remainder = dividend with 0 <= remainder <
// divisor, the first partial dividend the shortest one not smaller than the divisor, and every line
// the remainder of its step and the next digit, in their places, the quotient's digits those of the
// steps. Throws ErroreRuntime(RisultatoNonValido) at the first that fails.
void verificaDivisione(const Divisione& d);

} // namespace restolino
