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

// The three levels of the two-digit divisor, each from the rule above.

// A first partial of two digits, and every step's trial quotient right at once: the zero steps' too,
// whose trial is 0.
bool regolaDueCifreSubito(const Divisione& d)
{
    if (!regolaDueCifre(d) || d.cifrePrimoParziale != 2)
        return false;
    for (int parziale : dividendiParziali(d)) {
        if (quozienteDiProva(parziale, d.divisore) != parziale / d.divisore)
            return false;
    }
    return true;
}

// A first partial of two digits, and at least one step, not smaller than the divisor, whose trial
// quotient is too large.
bool regolaDueCifreDiMeno(const Divisione& d)
{
    if (!regolaDueCifre(d) || d.cifrePrimoParziale != 2)
        return false;
    for (int parziale : dividendiParziali(d)) {
        if (parziale >= d.divisore && quozienteDiProva(parziale, d.divisore) > parziale / d.divisore)
            return true;
    }
    return false;
}

// A first partial of three digits.
bool regolaDueCifreTreCifre(const Divisione& d)
{
    return regolaDueCifre(d) && d.cifrePrimoParziale == 3;
}

// A one-digit divisor kind's generator: "Divisore da 2 a 9" with what the kind adds.
template <DifficoltaUnaCifra Difficolta>
std::vector<Divisione> aUnaCifra(int cifre, int esercizi, SorgenteCasuale& casuale)
{
    return divisioniAUnaCifra(Difficolta, cifre, esercizi, casuale);
}
using Difficolta = DifficoltaUnaCifra;

// A kind's generator, the varied way, with its divisors for each number of digits reckoned once.
template <PassiDelTipo Passi> std::vector<Divisione> vari(int cifre, int esercizi, SorgenteCasuale& casuale)
{
    static const std::array<std::vector<int>, 5> divisori{
        {{}, {}, divisoriDelTipo(Passi, 2), divisoriDelTipo(Passi, 3), divisoriDelTipo(Passi, 4)}};
    return divisioniVarie(Passi, divisori.at(static_cast<std::size_t>(cifre)), cifre, esercizi, casuale);
}
using P = PassiDelTipo;
constexpr P UnaCifra{};
constexpr P DueCifre{
    .divisoreMinimo = 11, .divisoreMassimo = 99, .cifrePrimoMinime = 2, .cifrePrimoMassime = 3};

constexpr std::string_view MotivoDueCifre =
    "Con il divisore a due cifre il dividendo deve avere 3 o 4 cifre: un dividendo di 2 cifre si divide in "
    "un passo solo, senza nessuna cifra da abbassare.";
constexpr std::string_view MotivoTreCifre =
    "Con tre cifre al primo dividendo parziale il dividendo deve avere 4 cifre: uno di 2 o 3 cifre si divide "
    "in un passo solo, senza nessuna cifra da abbassare.";

} // namespace

// In the order of the kinds' numbers. Each row: the number, the name, the short name; the digits of
// the dividends, fewest and most, and why no fewer; the rule; the generator the first way, the
// generator the varied way, and the first tipo of the varied way's codes. Both the digits and that
// tipo are fixed for good once a code is printed.
// clang-format off
constexpr std::array<DescrizioneTipo, NumeroTipi> TabellaTipi{{
    {T::Da4a8, "Divisore da 4 a 8", "4-8", 2, 4, {}, regolaDa4a8, divisioniDa4a8},
    {T::Da2a9, "Divisore da 2 a 9", "2-9", 2, 4, {}, regolaDa2a9, aUnaCifra<Difficolta{}>,
        vari<UnaCifra>, 36},
    {T::PrimaCifraPiccola, "Prima cifra più piccola del divisore", "prima-cifra", 2, 4, {},
        regolaPrimaCifraPiccola, aUnaCifra<Difficolta{.primaCifraPiccola = true}>,
        vari<P{.cifrePrimoMinime = 2, .cifrePrimoMassime = 2}>, 42},
    {T::ZeroNelQuoziente, "Con lo zero nel quoziente", "zero", 2, 4, {},
        regolaZeroNelQuoziente, aUnaCifra<Difficolta{.zeroNelQuoziente = true}>, vari<P{.zero = true}>, 48},
    {T::Esatte, "Divisioni esatte", "esatte", 2, 4, {}, regolaEsatte, aUnaCifra<Difficolta{.esatta = true}>,
        vari<P{.esatta = true}>, 54},
    {T::DueCifre, "Divisore a due cifre", "due-cifre", 3, 4, MotivoDueCifre, regolaDueCifre, divisioniADueCifre,
        vari<DueCifre>, 60},
    {T::DueCifreSubito, "Divisore a due cifre: il quoziente va bene subito", "due-cifre-subito", 3, 4,
        MotivoDueCifre, regolaDueCifreSubito, nullptr,
        vari<P{.divisoreMinimo = 11, .divisoreMassimo = 99, .cifrePrimoMinime = 2, .cifrePrimoMassime = 2,
               .tutteGiuste = true}>, 64},
    {T::DueCifreDiMeno, "Divisore a due cifre: prova una o più volte di meno", "due-cifre-di-meno", 3, 4,
        MotivoDueCifre, regolaDueCifreDiMeno, nullptr,
        vari<P{.divisoreMinimo = 11, .divisoreMassimo = 99, .cifrePrimoMinime = 2, .cifrePrimoMassime = 2,
               .unaDaAbbassare = true}>, 68},
    {T::DueCifreTreCifre, "Divisore a due cifre: considera tre cifre al dividendo", "due-cifre-tre-cifre", 4, 4,
        MotivoTreCifre, regolaDueCifreTreCifre, nullptr,
        vari<P{.divisoreMinimo = 11, .divisoreMassimo = 99, .cifrePrimoMinime = 3, .cifrePrimoMassime = 3}>, 72},
}};
// clang-format on

namespace {

// The first way's codes take tipo 0 .. 35 (codice.h); the varied way's follow, kind after kind.
// The rows' rules and generators are checked by test_tipi instead: GCC does not take the address of a
// function for a constant under the sanitizers.
constexpr int PrimoTipoVario = 36;
constexpr int TipiDeiCodici = 90;

constexpr bool righeComplete()
{
    int prossimoTipo = PrimoTipoVario;
    for (std::size_t n = 0; n < TabellaTipi.size(); ++n) {
        const DescrizioneTipo& t = TabellaTipi[n];
        if (static_cast<std::size_t>(t.numero) != n || t.nome.empty() || t.breve.empty() ||
            t.cifreMinime < 2 || t.cifreMassime > 4 || t.cifreMinime > t.cifreMassime ||
            (t.cifreMinime > 2 || t.cifreMassime < 4) == t.motivoCifre.empty())
            return false;
        if (t.primoTipoVario != 0) {
            if (t.primoTipoVario != prossimoTipo)
                return false;
            prossimoTipo += (t.cifreMassime - t.cifreMinime + 1) * 2;
        }
    }
    return prossimoTipo <= TipiDeiCodici;
}
static_assert(righeComplete(),
              "every kind's row is whole, the rows follow the kinds' numbers, and the varied way's "
              "codes follow one another");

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

Estrazione estrazioneNuova(TipoDivisione tipo)
{
    return descrizione(tipo).disegnaVario ? Estrazione::Varia : Estrazione::Prima;
}

GeneratoreTipo generatore(TipoDivisione tipo, Estrazione estrazione)
{
    const DescrizioneTipo& t = descrizione(tipo);
    return estrazione == Estrazione::Varia   ? t.disegnaVario
           : estrazione == Estrazione::Prima ? t.disegna
                                             : nullptr;
}

bool rispettaTipo(const Divisione& d, TipoDivisione tipo, int cifre)
{
    return disegnabile(tipo, cifre) && d.dividendo >= 1 &&
           static_cast<int>(cifreDi(d.dividendo).size()) == cifre && descrizione(tipo).regola(d);
}

} // namespace restolino
