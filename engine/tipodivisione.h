// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The kinds of division a worksheet can hold: a worksheet has one kind. Each kind has its Italian name,
// shown on the pages and in the options, and a short ASCII name for the command line. A kind's number
// is part of every sheet code of that kind, so the numbers are fixed for good: a new kind takes the next
// number, and no number is ever reused.
//
// "Divisore da 4 a 8" is the worksheet the windows have always drawn. Every other kind starts from
// "Divisore da 2 a 9" (the first partial dividend is the first digit) and adds one difficulty: a first
// digit smaller than the divisor, a zero in the quotient, no remainder, or a divisor of two digits.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace restolino {

enum class TipoDivisione : int {
    Da4a8 = 0,             // divisor 4 to 8, first digit greater than the divisor
    Da2a9 = 1,             // divisor 2 to 9, first digit not smaller than the divisor
    PrimaCifraPiccola = 2, // divisor 2 to 9, first digit smaller: the first partial takes two digits
    ZeroNelQuoziente = 3,  // as Da2a9, with at least one partial smaller than the divisor later on
    Esatte = 4,            // as Da2a9, remainder 0
    DueCifre = 5,          // divisor 11 to 99, not a multiple of 10; dividend of 3 or 4 digits
};

inline constexpr int NumeroTipi = 6;
inline constexpr std::array<TipoDivisione, NumeroTipi> TuttiITipi{
    TipoDivisione::Da4a8,
    TipoDivisione::Da2a9,
    TipoDivisione::PrimaCifraPiccola,
    TipoDivisione::ZeroNelQuoziente,
    TipoDivisione::Esatte,
    TipoDivisione::DueCifre,
};

// The name shown on the pages and in the options: "Divisore da 4 a 8", ...
std::string_view nomeTipo(TipoDivisione tipo);

// The name the command line takes: "4-8", "2-9", "prima-cifra", "zero", "esatte", "due-cifre".
std::string_view nomeBreveTipo(TipoDivisione tipo);

// The kind of a short name, exactly as nomeBreveTipo writes it; nothing for any other text.
std::optional<TipoDivisione> tipoDaNomeBreve(std::string_view nome);

// Why dividends of `cifre` digits cannot be drawn in this kind, in Italian for the user, or nothing
// when they can. Every kind draws 2, 3 and 4 digits except the two-digit divisor, which needs 3 or 4.
std::optional<std::string> motivoNonDisegnabile(TipoDivisione tipo, int cifre);

inline bool disegnabile(TipoDivisione tipo, int cifre)
{
    return !motivoNonDisegnabile(tipo, cifre).has_value();
}

} // namespace restolino
