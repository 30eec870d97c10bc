// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The kinds of division a worksheet can hold: a worksheet has one kind, and every kind is one row of
// TabellaTipi, which says what the program knows of it: its number, its Italian name (shown on the
// pages and in the options), its short ASCII name (the command line's), the digits of the dividends it
// draws and why it draws no others, the rule every division of it keeps, and the ways it is drawn.
// The options dialog, the command line, the pages, the sheet codes and the tests read the table; a new
// kind is a new row here and its generators a row of the generators' table (generatoretipi.cpp), which
// draws from this one and which this one knows nothing of.
//
// A kind's number is part of every sheet code of that kind, so the numbers are fixed for good: a new
// kind takes the next number, and no number is ever reused.
//
// "Divisore da 4 a 8" is the worksheet the windows have always drawn. Every other kind starts from
// "Divisore da 2 a 9" (the first partial dividend is the first digit) and adds one difficulty: a first
// digit smaller than the divisor, a zero in the quotient, no remainder, or a divisor of two digits.
// The two-digit divisor comes also in three levels, as a class-4 book teaches it: a first partial
// dividend of two digits whose every trial quotient is right at once; one whose trial quotient must be
// lowered at some step; a first partial dividend of three digits.
//
// A kind is drawn in one of two ways, and every sheet code names which (Estrazione). The first way
// draws each division on its own, as the first codes of each kind did, and stays for those codes. The
// varied way, which every new worksheet is drawn in, never puts the same division twice on a sheet,
// deals the kind's divisors out evenly, spreads the quotient's first digit over the values the divisor
// allows and, for "Con lo zero nel quoziente", puts the zero at a step chosen evenly among the later
// ones. "Divisore da 4 a 8" is drawn only the first way: its generator is the windows' own.
//
// "Per 10, 100, 1000" divides a whole or decimal dividend by 10, 100 or 1000, moving the comma to the
// left, as class 4 does before the decimal divisions; it came after the tests of several kinds and has
// codes of its own after theirs.
//
// The kinds with decimal numbers came after the varied way and are drawn only that way: a decimal
// dividend by a divisor of one digit, a whole division carried on after the comma, a dividend smaller
// than its two-digit divisor (the quotient starts "0,"), a divisor with decimals made whole by the
// invariant property. Their worksheets say how far the quotient is carried on after the comma: 1, 2
// or 3 decimal digits (FormaScheda::cifreDecimali); a division stops earlier when its remainder is 0.

#include "casuale.h"
#include "divisione.h"
#include "errore.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace restolino {

// The kinds' numbers, in the order of their rows in TabellaTipi.
enum class TipoDivisione : int {
    Da4a8 = 0,
    Da2a9 = 1,
    PrimaCifraPiccola = 2,
    ZeroNelQuoziente = 3,
    Esatte = 4,
    DueCifre = 5,
    DueCifreSubito = 6,
    DueCifreDiMeno = 7,
    DueCifreTreCifre = 8,
    DividendoDecimale = 9,
    QuozienteDecimale = 10,
    DividendoMinore = 11,
    DivisoreDecimale = 12,
    PerDieci = 13
};

// How a worksheet is drawn from its seed (see above); a sheet code names it.
enum class Estrazione : int {
    Prima = 0, // each division on its own: the first codes of each kind
    Varia = 1  // no repeats, the divisors dealt out evenly, the first digits and the zeros spread
};

struct DescrizioneTipo {
    TipoDivisione numero;
    std::string_view nome;  // "Divisore da 4 a 8"
    std::string_view breve; // "4-8"
    // The digits of the dividends it draws, and why it draws no fewer (in Italian, for the user).
    int cifreMinime = 2;
    int cifreMassime = 4;
    std::string_view motivoCifre{};
    // Whether a division whose dividend has digits the kind draws is of the kind; for a kind with
    // decimal numbers, through `coppia`, whether a dividend and a divisor as given are.
    bool (*regola)(const Divisione& d) = nullptr;
    bool (*coppia)(NumeroDecimale dividendo, NumeroDecimale divisore) = nullptr;
    // The ways it is drawn: the first (each division on its own; the kinds that came before the varied
    // way, for their first codes), the varied one (every kind but "Divisore da 4 a 8"). What a seed
    // draws is fixed for good: sheet codes name it.
    bool primaVia = false;
    bool viaVaria = false;
    // The first of the sheet codes' tipo values the varied way takes (codice.h): two for each number of
    // digits, from the fewest; 0 for a kind with decimal numbers, whose codes are of another form.
    int primoTipoVario = 0;
    // Whether its divisions have decimal numbers, and so its worksheets a number of decimal digits to
    // carry the quotient on to; then the first of its codes' forms (codice.h): six for each number of
    // digits, from the fewest.
    bool conVirgola = false;
    int primaFormaDecimale = 0;
    // Whether its divisions are by 10, 100 or 1000, worked by moving the comma with no step
    // (Divisione::spostamento): decimal numbers, but no decimals to carry the quotient on to, and
    // written "In riga" whatever the page's layout.
    bool virgolaSpostata = false;
    // Its place from the easiest kind (1) to the hardest, in which a test of several kinds holds its
    // divisions. Fixed for good too: a test's code draws its divisions in this order.
    int livello = 0;
};

inline constexpr int NumeroTipi = 14;

// How far a worksheet of a kind with decimal numbers carries the quotient on after the comma.
inline constexpr int DecimaliMinimi = 1;
inline constexpr int DecimaliMassimi = 3;
// What a new worksheet of such a kind takes unless told otherwise: to the hundredths.
inline constexpr int DecimaliPredefiniti = 2;

// Every kind, in the order of their numbers.
extern const std::array<DescrizioneTipo, NumeroTipi> TabellaTipi;

// The row of a kind. Throws ErroreRuntime(ChiamataNonValida) for a number no kind has.
const DescrizioneTipo& descrizione(TipoDivisione tipo);

// The kind of a short name, exactly as the table writes it; nothing for any other text.
std::optional<TipoDivisione> tipoDaNomeBreve(std::string_view nome);

// Why dividends of `cifre` digits cannot be drawn in this kind, in Italian for the user, or nothing
// when they can.
std::optional<std::string> motivoNonDisegnabile(TipoDivisione tipo, int cifre);

inline bool disegnabile(TipoDivisione tipo, int cifre)
{
    return !motivoNonDisegnabile(tipo, cifre).has_value();
}

// Why a worksheet of this kind cannot carry its quotients on to `decimali` digits after the comma,
// in Italian for the user, or nothing when it can: a kind with decimal numbers takes 1, 2 or 3, every
// other kind 0 (its divisions have none).
std::optional<std::string> motivoDecimaliNonAmmessi(TipoDivisione tipo, int decimali);

// The way a kind draws a new worksheet: the varied one, where it has one.
Estrazione estrazioneNuova(TipoDivisione tipo);

// Whether a kind is drawn this way.
bool disegnataCosi(TipoDivisione tipo, Estrazione estrazione);

// Whether a division belongs to a kind, with dividends of `cifre` digits (as given, the comma left
// out) and, for a kind with decimal numbers, its quotient carried on to `decimali` digits after the
// comma or stopped earlier at a remainder of 0.
bool rispettaTipo(const Divisione& d, TipoDivisione tipo, int cifre, int decimali = 0);

// A test ("Verifica"): one worksheet with divisions of several kinds, a group of each, from the
// easiest kind to the hardest (DescrizioneTipo::livello). Its kinds are a set of bits, bit n for the
// kind numbered n; a worksheet of one kind has none. The exercises are shared out among the kinds as
// evenly as they go, the easier kinds taking one more where they do not divide evenly.
using TipiVerifica = std::uint16_t;
inline constexpr int MinimoTipiVerifica = 2;

// The bit of a kind in a test's set.
constexpr TipiVerifica bitDelTipo(TipoDivisione tipo)
{
    return static_cast<TipiVerifica>(1u << static_cast<unsigned>(tipo));
}

// Every kind's bit.
inline constexpr TipiVerifica TuttiITipi = static_cast<TipiVerifica>((1u << NumeroTipi) - 1);

// The kinds of a set, from the easiest to the hardest.
std::vector<TipoDivisione> tipiInOrdine(TipiVerifica tipi);

// The shape of one worksheet: its kind, the digits of its dividends, how many divisions, the seed it
// is drawn from, the way, and for a kind with decimal numbers the decimal digits of its quotients. A
// sheet code names them all; a new worksheet of a print request gets its seed and its way
// (estrazioneNuova) when it is drawn.
struct FormaScheda {
    int cifre = 2;     // 2, 3 or 4
    int esercizi = 20; // 10 or 20
    std::uint64_t seme = 0;
    TipoDivisione tipo = TipoDivisione::Da4a8;
    Estrazione estrazione = Estrazione::Prima;
    int cifreDecimali = 0; // 1 to 3 for a kind with decimal numbers, 0 for the others
    // For a test of several kinds, their set (at least MinimoTipiVerifica), `tipo` being the easiest of
    // them and `cifreDecimali` those of its kinds with decimal numbers (0 when it has none); 0 for a
    // worksheet of one kind. A test is drawn only the varied way.
    TipiVerifica verifica = 0;

    friend bool operator==(const FormaScheda&, const FormaScheda&) = default;
};

// Whether any of these kinds has decimal numbers, and so a worksheet of them decimals to carry its
// quotients on to.
bool conVirgola(const std::vector<TipoDivisione>& tipi);

// The kinds of a worksheet, from the easiest: its kind, or a test's.
std::vector<TipoDivisione> tipiDellaScheda(const FormaScheda& forma);

// A test's shape of these kinds (any order, each once), its `tipo` and `verifica` set; one kind
// gives a worksheet of that kind.
FormaScheda formaDeiTipi(const std::vector<TipoDivisione>& tipi, int cifre, int esercizi, int decimali);

// How many divisions of each kind a worksheet holds, in the order of tipiDellaScheda.
std::vector<int> divisioniPerTipo(const FormaScheda& forma);

// Why these kinds cannot make one test of `esercizi` divisions, in Italian for the user, or nothing
// when they can: each kind takes at least one division.
std::optional<std::string> motivoVerificaNonAmmessa(TipiVerifica tipi, int esercizi);

// The decimals a kind of a worksheet draws: the worksheet's for a kind with decimal numbers, none for
// the others, whose divisions have none.
inline int decimaliDelTipo(TipoDivisione tipo, int decimali)
{
    return descrizione(tipo).conVirgola ? decimali : 0;
}

// A worksheet asked for in a kind that cannot be drawn with that many digits (a two-digit divisor with a
// two-digit dividend). The text is motivoNonDisegnabile's, in Italian for the person who chose it; the
// front ends show it. A request is never changed into one that can be drawn.
class SchedaNonDisegnabile : public ErroreRuntime {
public:
    SchedaNonDisegnabile(TipoDivisione tipo, int cifre, const std::string& motivo)
        : ErroreRuntime(CodiceErrore::ChiamataNonValida, motivo), m_tipo(tipo), m_cifre(cifre)
    {
    }
    TipoDivisione tipo() const { return m_tipo; }
    int cifre() const { return m_cifre; }

private:
    TipoDivisione m_tipo;
    int m_cifre;
};

} // namespace restolino
