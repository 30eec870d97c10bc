// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sheet code: twelve characters that name a worksheet's kind of division, its digits, its number
// of exercises and the seed it is drawn from, so that the same worksheet can be drawn again on any machine,
// in this version and in every later one. Eleven characters carry the value, the twelfth is a check
// character: any single mistyped character and any swap of two neighbours makes the code invalid,
// never another sheet.
//
// The characters are the digits and the capital letters without I, L, O, U and Z, which are easily
// read as other characters: 31 in all. The value is tipo × 2^48 + seed, written in base 31, most
// significant first; the check character c makes Σ value(k) × 3^(11 − k) + c ≡ 1 (mod 31) over the
// eleven characters k = 0 .. 10. Here
//     tipo = kind × 6 + (digits − 2) × 2 + (1 for 20 exercises, 0 for 10)
// with the kind's number of tipodivisione.h, for the six kinds 0 .. 5 drawn the first way (tipo 0 ..
// 35). The first codes had no kind: they are the codes of kind 0, "Divisore da 4 a 8", whose tipo is
// the one they always had, so they draw what they always drew. A worksheet drawn the varied way
// (Estrazione::Varia) has the tipo
//     primoTipoVario + (digits − the kind's fewest digits) × 2 + (1 for 20 exercises, 0 for 10)
// with its kind's primoTipoVario from the kinds' table: 36 .. 73, one kind after another from the
// second, each only for the digits it takes; and 75 .. 80 for kind 0, the windows' own, whose varied
// way came after the kinds with decimal numbers. The kinds with decimal numbers share tipo 74: in the place
// of the seed's 48 bits their codes hold a form of 8 bits, then a seed of 40,
//     form = the kind's primaFormaDecimale + ((digits − the kind's fewest digits) × 3 +
//            (decimals − 1)) × 2 + (1 for 20 exercises, 0 for 10)
// with the row's first form from the kinds' table: 0 .. 59 today, 60 .. 255 free for later kinds with
// decimal numbers; a worksheet of such a kind is drawn from a seed of 40 bits (semeDelCodice).
// A test of several kinds (FormaScheda::verifica) has tipo 81: in the place of the seed's 48 bits its
// codes hold a form of 21 bits, then a seed of 27,
//     form = ((kinds × 3 + (digits − 2)) × 4 + decimals) × 2 + (1 for 20 exercises, 0 for 10)
// with its set of kinds as a number of 16 bits, bit n for the kind numbered n (room for later kinds:
// a bit of a kind this version does not know is a later version's test), and the decimals of its
// kinds with decimal numbers (0 when it has none). The kinds that came after the tests take tipo 82 on,
// as the varied way's do: 82 .. 87 for "Per 10, 100, 1000". Tipo 88 .. 89 is free for later kinds. Eleven
// characters hold tipo up to 89 with every seed; a higher tipo is never a code. A tipo of a kind this version
// does not know is a code from a later version, and is refused as such; one of this version's kinds with
// digits it does not take is refused as that. Neither is ever drawn as another kind.
//
// These rules are fixed for good: changing them would change what every printed code draws.

#include "tipodivisione.h"

#include <cstdint>
#include <string>
#include <variant>

namespace restolino {

inline constexpr int LunghezzaCodice = 12;

// What a code names: a worksheet's shape with its seed.
using SchedaDelCodice = FormaScheda;

// Why a text is not a sheet code; testo() says it in Italian, for a message box.
struct CodiceNonValido {
    // VersioneSuccessiva: a sound code of a kind of worksheet this version does not know.
    // CifreNonAmmesse: a sound code of one of this version's kinds with digits it never draws for that
    // kind (a two-digit divisor with two-digit dividends): no version made it, so it is not "later".
    enum class Motivo {
        Vuoto,
        Lunghezza,
        Carattere,
        Controllo,
        FuoriIntervallo,
        VersioneSuccessiva,
        CifreNonAmmesse
    };
    Motivo motivo;
    int lunghezza = 0;       // Lunghezza: how many characters the text has; CifreNonAmmesse: the digits
    std::string carattere{}; // Carattere: the first character that cannot be in a code, whole in UTF-8,
                             // or empty when it is a control character or not UTF-8
    TipoDivisione tipo = TipoDivisione::Da4a8; // CifreNonAmmesse: the kind the code names
    std::string testo() const;
};

// The seed a code of this shape holds of a seed drawn: all of its 48 bits, for a kind with decimal
// numbers the low 40, for a test of several kinds the low 27. A new worksheet is drawn from that seed,
// so that its code draws it again.
std::uint64_t semeDelCodice(const FormaScheda& forma, std::uint64_t seme);

// The code of a worksheet. Throws ErroreRuntime(ChiamataNonValida) for digits or decimals the kind does
// not draw (disegnabile, motivoDecimaliNonAmmessi), exercises other than 10 or 20, or a seed its code
// cannot hold (semeDelCodice).
std::string codiceScheda(const SchedaDelCodice& scheda);

// Reads a code as a person typed it: blanks and hyphens are ignored, small letters count as capitals.
// A code this version reads, it draws: its kind and digits are disegnabile.
std::variant<SchedaDelCodice, CodiceNonValido> leggiCodice(const std::string& testo);

} // namespace restolino
