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
//
// A division of decimal numbers is worked as the whole division of its digits, and only its commas
// tell it apart (Virgole). A divisor with decimals is first made whole: both numbers are multiplied by
// 10 or 100, which changes neither the quotient nor, scaled back, the remainder. Then the dividend as
// worked is the changed dividend followed by the zeros added to carry on after the comma, one for
// each decimal digit of the quotient past the dividend's own, and the column method above divides its
// digits by the divisor's: 4,08 : 1,2 is worked as 408 : 12 with commas after "40" and "3" (40,8 : 12 =
// 3,4); 7 : 4 to two decimals as 700 : 4 (7,00 : 4 = 1,75); 3 : 4 as 300 : 4 (3,00 : 4 = 0,75), whose
// first partial dividend "30" takes the first zero added. A zero is added only while a remainder is
// left, so no step follows a remainder of 0.
//
// A division by 10, 100 or 1000 is worked with no step at all: the comma moves one, two or three places
// to the left (Divisione::spostamento), and the zeros a pupil writes in front of the digits are part of
// the quotient: 45 : 100 = 0,45, 3,5 : 10 = 0,35, 7 : 1000 = 0,007; a whole quotient has no comma,
// 450 : 10 = 45. Its proof is the multiplication by the same number: 0,45 × 100 = 45.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace restolino {

struct RigaPasso {
    int colonna = 0;   // the place of the dividend's digit the first digit stands under, 0 = its first
    std::string cifre; // the line's digits, '0' to '9', at least one

    friend bool operator==(const RigaPasso&, const RigaPasso&) = default;
};

// A number written with a decimal comma, in whole numbers: cifre × 10^−decimali. 45,6 is {456, 1},
// 0,75 is {75, 2}, 7 is {7, 0}.
struct NumeroDecimale {
    std::int64_t cifre = 0;
    int decimali = 0;

    friend bool operator==(const NumeroDecimale&, const NumeroDecimale&) = default;
};

// The number as a pupil writes it: "45,6", "0,75", "7"; every decimal digit kept, "7,00" too.
std::string testoDecimale(NumeroDecimale n);

// The commas of a division of decimal numbers, and the division as it was given.
struct Virgole {
    NumeroDecimale dividendo;  // as given: 4,08
    NumeroDecimale divisore;   // as given: 1,2; the division worked is both × 10^decimali
    int decimaliQuoziente = 0; // after the comma of the dividend as worked and of the quotient
    int zeri = 0;              // added after the changed dividend to carry on

    friend bool operator==(const Virgole&, const Virgole&) = default;
};

struct Divisione {
    // For a division of decimal numbers, those of the whole division of its digits.
    int dividendo = 0;
    int divisore = 0;
    int quoziente = 0;
    int resto = 0;
    int cifrePrimoParziale = 0;     // how many of the dividend's first digits the first step takes
    std::vector<RigaPasso> righe;   // one for each digit of the quotient, the last the remainder alone
    std::optional<Virgole> virgole; // none for a division of whole numbers
    // For a division by 10, 100 or 1000, the places the comma moves (1 to 3), and then `dividendo` and
    // `quoziente` are the digits of the dividend and of the quotient, `divisore` the power of 10,
    // `resto` 0, no lines, and `virgole` the division as given with the quotient's decimals; 0 for the
    // column method.
    int spostamento = 0;

    friend bool operator==(const Divisione&, const Divisione&) = default;
};

// The decimal digits of n >= 0, with no blank: 254 -> "254".
std::string cifreDi(int n);

// 10 to the power esponente >= 0, for the commas' scales.
std::int64_t potenzaDi10(int esponente);

// The column method for dividendo : divisore. Throws ErroreRuntime(ChiamataNonValida) unless
// 1 <= divisore <= dividendo <= 999999999.
Divisione svolgiDivisione(int dividendo, int divisore);

// The column method for a division of decimal numbers, carried on past the dividend's own digits to
// `decimali` digits after the quotient's comma, or until the remainder is 0: 7 : 4 to 3 decimals is
// 1,75. The quotient has at least as many decimals as the changed dividend, whatever `decimali` says
// (79,54 : 23 to 1 decimal is still 3,45). Throws ErroreRuntime(ChiamataNonValida) unless both have
// at most 3 decimals, the divisor is not 0 and once made whole at most 99, the dividend as worked has
// a whole part of at least 1 (never "0,45" : 5) and at most 999999999 as digits, and the quotient is
// not 0.
Divisione svolgiDivisioneDecimale(NumeroDecimale dividendo, NumeroDecimale divisore, int decimali);

// A division by 10, 100 or 1000 (10^spostamento, 1 to 3) of a dividend of at most 3 decimals, worked by
// moving the comma, its quotient with at most 3 decimals: 45 : 100 = 0,45. Throws
// ErroreRuntime(ChiamataNonValida) for any other, or for a dividend of 0 or of more than 9 digits.
Divisione svolgiPerPotenzaDi10(NumeroDecimale dividendo, int spostamento);

// The parts of a division as the page writes them, with their commas; for a division of whole numbers
// the numbers themselves. The quotient: 3,4; the dividend as worked, zeros added included: 40,8,
// 7,00; the changed dividend, before the zeros: 40,8, 7; the remainder scaled back to the division
// as given, at the place of the quotient's last digit times the divisor's: 23,7 : 2,4 = 9 leaves 2,1;
// 79,54 : 23 = 3,45 leaves 0,19. A division by 10, 100 or 1000 has no division worked but the one
// given: its dividend as worked and changed is the one given.
NumeroDecimale quozienteDi(const Divisione& d);
NumeroDecimale dividendoLavorato(const Divisione& d);
NumeroDecimale dividendoCambiato(const Divisione& d);
NumeroDecimale dividendoDato(const Divisione& d);
NumeroDecimale divisoreDato(const Divisione& d);
NumeroDecimale restoDato(const Divisione& d);

// The proof of a division as given: quotient × divisor = prodotto, prodotto + remainder = dividend.
// The product and the sum have the decimals of the quotient and the divisor together (3,45 × 23 =
// 79,35; 79,35 + 0,19 = 79,54; 1,75 × 4 = 7,00), and so has the remainder. By 10, 100 or 1000 the
// product is the dividend as given (0,45 × 100 = 45) and there is no remainder.
struct ProvaDecimale {
    NumeroDecimale prodotto;
    NumeroDecimale resto;
    NumeroDecimale somma;
};
ProvaDecimale provaDi(const Divisione& d);

// Checks a division step by step: quotient × divisor + remainder = dividend with 0 <= remainder <
// divisor, the first partial dividend the shortest one not smaller than the divisor, and every line
// the remainder of its step and the next digit, in their places, the quotient's digits those of the
// steps (by 10, 100 or 1000: the quotient the dividend with its comma moved, and no step). For a
// division of decimal numbers also its commas: the changed division the one given times
// a power of 10, the dividend as worked the changed one and its added zeros, each zero added after a
// remainder that was not 0, and the proof of the division as given. Throws
// ErroreRuntime(RisultatoNonValido) at the first that fails.
void verificaDivisione(const Divisione& d);

// The trial quotient of a step with a two-digit divisor: the partial dividend's digits but the last,
// divided by the divisor's tens digit, at most 9.
int quozienteDiProva(int parziale, int divisore);

// The partial dividends of a division, one for each digit of its quotient.
std::vector<int> dividendiParziali(const Divisione& d);

} // namespace restolino
