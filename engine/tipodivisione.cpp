// SPDX-License-Identifier: GPL-3.0-or-later
#include "tipodivisione.h"

#include "generatoretipi.h"

namespace restolino {

namespace {

using T = TipoDivisione;

int primaCifra(const Divisione& d)
{
    return cifreDi(d.dividendo)[0] - '0';
}

// The kinds' rules, each for a division whose dividend has digits its kind draws.

// Divisor 4 to 8, first digit greater than the divisor.
bool regolaDa4a8(const Divisione& d)
{
    return d.divisore >= 4 && d.divisore <= 8 && primaCifra(d) > d.divisore;
}

// Divisor 2 to 9, first digit not smaller than the divisor.
bool regolaDa2a9(const Divisione& d)
{
    return d.divisore >= 2 && d.divisore <= 9 && primaCifra(d) >= d.divisore;
}

// Divisor 2 to 9, first digit smaller: the first partial dividend takes two digits.
bool regolaPrimaCifraPiccola(const Divisione& d)
{
    return d.divisore >= 2 && d.divisore <= 9 && primaCifra(d) < d.divisore;
}

// As "Divisore da 2 a 9", with a later partial dividend smaller than the divisor.
bool regolaZeroNelQuoziente(const Divisione& d)
{
    return regolaDa2a9(d) && cifreDi(d.quoziente).find('0') != std::string::npos;
}

// As "Divisore da 2 a 9", remainder 0.
bool regolaEsatte(const Divisione& d)
{
    return regolaDa2a9(d) && d.resto == 0;
}

// Divisor 11 to 99, not a multiple of 10.
bool regolaDueCifre(const Divisione& d)
{
    return d.divisore >= 11 && d.divisore <= 99 && d.divisore % 10 != 0;
}

// A one-digit divisor kind's generator: "Divisore da 2 a 9" with what the kind adds.
template <DifficoltaUnaCifra Difficolta>
std::vector<Divisione> aUnaCifra(int cifre, int esercizi, SorgenteCasuale& casuale)
{
    return divisioniAUnaCifra(Difficolta, cifre, esercizi, casuale);
}
using Difficolta = DifficoltaUnaCifra;

constexpr std::string_view MotivoDueCifre =
    "Con il divisore a due cifre il dividendo deve avere 3 o 4 cifre: un dividendo di 2 cifre si divide in "
    "un passo solo, senza nessuna cifra da abbassare.";

} // namespace

// In the order of the kinds' numbers. Each row: the number, the name, the short name; the digits of
// the dividends, fewest and most, and why no fewer; the rule; the generator.
// clang-format off
constexpr std::array<DescrizioneTipo, NumeroTipi> TabellaTipi{{
    {T::Da4a8, "Divisore da 4 a 8", "4-8", 2, 4, {}, regolaDa4a8, divisioniDa4a8},
    {T::Da2a9, "Divisore da 2 a 9", "2-9", 2, 4, {}, regolaDa2a9, aUnaCifra<Difficolta{}>},
    {T::PrimaCifraPiccola, "Prima cifra più piccola del divisore", "prima-cifra", 2, 4, {},
        regolaPrimaCifraPiccola, aUnaCifra<Difficolta{.primaCifraPiccola = true}>},
    {T::ZeroNelQuoziente, "Con lo zero nel quoziente", "zero", 2, 4, {},
        regolaZeroNelQuoziente, aUnaCifra<Difficolta{.zeroNelQuoziente = true}>},
    {T::Esatte, "Divisioni esatte", "esatte", 2, 4, {}, regolaEsatte, aUnaCifra<Difficolta{.esatta = true}>},
    {T::DueCifre, "Divisore a due cifre", "due-cifre", 3, 4, MotivoDueCifre, regolaDueCifre, divisioniADueCifre},
}};
// clang-format on

namespace {

constexpr bool righeComplete()
{
    for (std::size_t n = 0; n < TabellaTipi.size(); ++n) {
        const DescrizioneTipo& t = TabellaTipi[n];
        if (static_cast<std::size_t>(t.numero) != n || t.nome.empty() || t.breve.empty() || !t.regola ||
            !t.disegna || t.cifreMinime < 2 || t.cifreMassime > 4 || t.cifreMinime > t.cifreMassime ||
            (t.cifreMinime > 2 || t.cifreMassime < 4) == t.motivoCifre.empty())
            return false;
    }
    return true;
}
static_assert(righeComplete(), "every kind's row is whole, and the rows follow the kinds' numbers");

} // namespace

const DescrizioneTipo& descrizione(TipoDivisione tipo)
{
    const int n = static_cast<int>(tipo);
    if (n < 0 || n >= NumeroTipi)
        throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
    return TabellaTipi[static_cast<std::size_t>(n)];
}

std::optional<TipoDivisione> tipoDaNomeBreve(std::string_view nome)
{
    for (const DescrizioneTipo& t : TabellaTipi) {
        if (t.breve == nome)
            return t.numero;
    }
    return std::nullopt;
}

std::optional<std::string> motivoNonDisegnabile(TipoDivisione tipo, int cifre)
{
    if (cifre < 2 || cifre > 4)
        return "Il dividendo può avere 2, 3 o 4 cifre.";
    const DescrizioneTipo& t = descrizione(tipo);
    if (cifre < t.cifreMinime || cifre > t.cifreMassime)
        return std::string(t.motivoCifre);
    return std::nullopt;
}

bool rispettaTipo(const Divisione& d, TipoDivisione tipo, int cifre)
{
    return disegnabile(tipo, cifre) && d.dividendo >= 1 &&
           static_cast<int>(cifreDi(d.dividendo).size()) == cifre && descrizione(tipo).regola(d);
}

} // namespace restolino
