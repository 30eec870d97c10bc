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

// The kinds with decimal numbers: their rules on the division as given, which their generator draws
// from too, so that every division drawn keeps its kind's rule by construction.

std::int64_t parteIntera(NumeroDecimale n)
{
    return n.cifre / potenzaDi10(n.decimali);
}

bool ultimaCifraNonZero(NumeroDecimale n)
{
    return n.decimali == 0 || n.cifre % 10 != 0;
}

bool intero(NumeroDecimale n, int minimo, int massimo)
{
    return n.decimali == 0 && n.cifre >= minimo && n.cifre <= massimo;
}

// One or two decimals by a whole divisor 2 to 9, the whole part not smaller: 45,6 : 3.
bool coppiaDividendoDecimale(NumeroDecimale dividendo, NumeroDecimale divisore)
{
    return intero(divisore, 2, 9) && dividendo.decimali >= 1 && dividendo.decimali <= 2 &&
           ultimaCifraNonZero(dividendo) && parteIntera(dividendo) >= divisore.cifre;
}

// Whole by whole 2 to 9, with a remainder, so that the quotient goes on after the comma: 7 : 4.
bool coppiaQuozienteDecimale(NumeroDecimale dividendo, NumeroDecimale divisore)
{
    return intero(divisore, 2, 9) && intero(dividendo, 1, 9999) && dividendo.cifre >= divisore.cifre &&
           dividendo.cifre % divisore.cifre != 0;
}

// Whole by a larger whole of two digits, not a multiple of 10: 53 : 64 = 0,828.
bool coppiaDividendoMinore(NumeroDecimale dividendo, NumeroDecimale divisore)
{
    return intero(divisore, 11, 99) && divisore.cifre % 10 != 0 && intero(dividendo, 1, 9999) &&
           dividendo.cifre < divisore.cifre;
}

// A divisor of one decimal (0,2 to 9,9) or two (0,11 to 0,99), its last digit not 0, by a dividend of
// up to two decimals whose changed whole part is not smaller than the divisor made whole: 4,08 : 1,2.
bool coppiaDivisoreDecimale(NumeroDecimale dividendo, NumeroDecimale divisore)
{
    return ((divisore.decimali == 1 && divisore.cifre >= 2) ||
            (divisore.decimali == 2 && divisore.cifre >= 11)) &&
           divisore.cifre <= 99 && divisore.cifre % 10 != 0 && dividendo.decimali <= 2 &&
           ultimaCifraNonZero(dividendo) && parteIntera(dividendo) >= 1 &&
           dividendo.cifre * potenzaDi10(divisore.decimali) >=
               divisore.cifre * potenzaDi10(dividendo.decimali);
}

constexpr DivisoriDecimali DaDueANove{0, 2, 9};
constexpr TipoDecimale DividendoDecimale{coppiaDividendoDecimale, {{DaDueANove}}, 1, 2, true};
constexpr TipoDecimale QuozienteDecimale{coppiaQuozienteDecimale, {{DaDueANove}}, 0, 0};
constexpr TipoDecimale DividendoMinore{coppiaDividendoMinore, {{{0, 11, 99}}}, 0, 0};
constexpr TipoDecimale DivisoreDecimale{
    coppiaDivisoreDecimale, {{{1, 2, 9}, {1, 11, 99}, {2, 11, 99}}}, 0, 2};

template <const TipoDecimale& Tipo> bool regolaDecimale(const Divisione& d)
{
    return d.virgole && Tipo.coppia(dividendoDato(d), divisoreDato(d));
}

template <const TipoDecimale& Tipo>
std::vector<Divisione> decimale(const FormaScheda& forma, SorgenteCasuale& casuale)
{
    return divisioniDecimali(Tipo, forma, casuale);
}

// A generator of the whole numbers' first kinds, for the worksheet of a shape.
template <std::vector<Divisione> (*Disegna)(int cifre, int esercizi, SorgenteCasuale& casuale)>
std::vector<Divisione> perForma(const FormaScheda& forma, SorgenteCasuale& casuale)
{
    return Disegna(forma.cifre, forma.esercizi, casuale);
}

// A one-digit divisor kind's generator: "Divisore da 2 a 9" with what the kind adds.
template <DifficoltaUnaCifra Difficolta>
std::vector<Divisione> aUnaCifra(const FormaScheda& forma, SorgenteCasuale& casuale)
{
    return divisioniAUnaCifra(Difficolta, forma.cifre, forma.esercizi, casuale);
}
using Difficolta = DifficoltaUnaCifra;

// A kind's generator, the varied way, with its divisors for each number of digits reckoned once.
template <PassiDelTipo Passi> std::vector<Divisione> vari(const FormaScheda& forma, SorgenteCasuale& casuale)
{
    static const std::array<std::vector<int>, 5> divisori{
        {{}, {}, divisoriDelTipo(Passi, 2), divisoriDelTipo(Passi, 3), divisoriDelTipo(Passi, 4)}};
    return divisioniVarie(Passi, divisori.at(static_cast<std::size_t>(forma.cifre)), forma.cifre,
                          forma.esercizi, casuale);
}
using P = PassiDelTipo;
constexpr P UnaCifra{};
constexpr P DueCifre{
    .divisoreMinimo = 11, .divisoreMassimo = 99, .cifrePrimoMinime = 2, .cifrePrimoMassime = 3};

constexpr std::string_view MotivoDueCifre =
    "Con il divisore a due cifre il dividendo deve avere 3 o 4 cifre: un dividendo di 2 cifre si divide in "
    "un passo solo, senza nessuna cifra da abbassare.";
constexpr std::string_view MotivoDividendoMinore =
    "Con il dividendo minore del divisore il dividendo deve avere 2 cifre, e il divisore 2 cifre, più grande: un "
    "dividendo di 3 o 4 cifre vorrebbe un divisore di 3 cifre o più.";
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
    {T::Da4a8, "Divisore da 4 a 8", "4-8", 2, 4, {}, regolaDa4a8, perForma<divisioniDa4a8>},
    {T::Da2a9, "Divisore da 2 a 9", "2-9", 2, 4, {}, regolaDa2a9, aUnaCifra<Difficolta{}>,
        vari<UnaCifra>, 36},
    {T::PrimaCifraPiccola, "Prima cifra più piccola del divisore", "prima-cifra", 2, 4, {},
        regolaPrimaCifraPiccola, aUnaCifra<Difficolta{.primaCifraPiccola = true}>,
        vari<P{.cifrePrimoMinime = 2, .cifrePrimoMassime = 2}>, 42},
    {T::ZeroNelQuoziente, "Con lo zero nel quoziente", "zero", 2, 4, {},
        regolaZeroNelQuoziente, aUnaCifra<Difficolta{.zeroNelQuoziente = true}>, vari<P{.zero = true}>, 48},
    {T::Esatte, "Divisioni esatte", "esatte", 2, 4, {}, regolaEsatte, aUnaCifra<Difficolta{.esatta = true}>,
        vari<P{.esatta = true}>, 54},
    {T::DueCifre, "Divisore a due cifre", "due-cifre", 3, 4, MotivoDueCifre, regolaDueCifre,
        perForma<divisioniADueCifre>,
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
    {T::DividendoDecimale, "Dividendo decimale", "dividendo-decimale", 2, 4, {},
        regolaDecimale<DividendoDecimale>, nullptr, decimale<DividendoDecimale>, 0, true, 0},
    {T::QuozienteDecimale, "Quoziente decimale", "quoziente-decimale", 2, 4, {},
        regolaDecimale<QuozienteDecimale>, nullptr, decimale<QuozienteDecimale>, 0, true, 18},
    {T::DividendoMinore, "Dividendo minore del divisore", "dividendo-minore", 2, 2, MotivoDividendoMinore,
        regolaDecimale<DividendoMinore>, nullptr, decimale<DividendoMinore>, 0, true, 36},
    {T::DivisoreDecimale, "Divisore decimale", "divisore-decimale", 2, 4, {},
        regolaDecimale<DivisoreDecimale>, nullptr, decimale<DivisoreDecimale>, 0, true, 42},
}};
// clang-format on

namespace {

// The first way's codes take tipo 0 .. 35 (codice.h); the varied way's follow, kind after kind.
// The rows' rules and generators are checked by test_tipi instead: GCC does not take the address of a
// function for a constant under the sanitizers.
// The kinds with decimal numbers take forms 0 .. 255 of their own code tipo.
constexpr int PrimoTipoVario = 36;
constexpr int TipiDeiCodici = 74;
constexpr int FormeDecimali = 256;

constexpr bool righeComplete()
{
    int prossimoTipo = PrimoTipoVario;
    int prossimaForma = 0;
    for (std::size_t n = 0; n < TabellaTipi.size(); ++n) {
        const DescrizioneTipo& t = TabellaTipi[n];
        if (static_cast<std::size_t>(t.numero) != n || t.nome.empty() || t.breve.empty() ||
            t.cifreMinime < 2 || t.cifreMassime > 4 || t.cifreMinime > t.cifreMassime ||
            (t.cifreMinime > 2 || t.cifreMassime < 4) == t.motivoCifre.empty())
            return false;
        if (t.decimali) {
            if (t.primoTipoVario != 0 || t.primaFormaDecimale != prossimaForma)
                return false;
            prossimaForma += (t.cifreMassime - t.cifreMinime + 1) * 6;
        } else if (t.primoTipoVario != 0) {
            if (t.primoTipoVario != prossimoTipo)
                return false;
            prossimoTipo += (t.cifreMassime - t.cifreMinime + 1) * 2;
        }
    }
    return prossimoTipo <= TipiDeiCodici && prossimaForma <= FormeDecimali;
}
static_assert(righeComplete(),
              "every kind's row is whole, the rows follow the kinds' numbers, and the varied way's "
              "codes and the decimal kinds' forms follow one another");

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

std::optional<std::string> motivoDecimaliNonAmmessi(TipoDivisione tipo, int decimali)
{
    const DescrizioneTipo& t = descrizione(tipo);
    if (!t.decimali && decimali != 0)
        return "Le cifre decimali si scelgono solo per le divisioni con la virgola: \"" +
               std::string(t.nome) + "\" ha solo numeri interi.";
    if (t.decimali && (decimali < DecimaliMinimi || decimali > DecimaliMassimi))
        return "Le cifre decimali del quoziente possono essere " + std::to_string(DecimaliMinimi) + ", " +
               std::to_string(DecimaliMinimi + 1) + " o " + std::to_string(DecimaliMassimi) + ".";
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

bool rispettaTipo(const Divisione& d, TipoDivisione tipo, int cifre, int decimali)
{
    if (!disegnabile(tipo, cifre) || motivoDecimaliNonAmmessi(tipo, decimali) || d.dividendo < 1 ||
        descrizione(tipo).decimali != d.virgole.has_value() ||
        std::to_string(dividendoDato(d).cifre).size() != static_cast<std::size_t>(cifre))
        return false;
    // Carried on to the worksheet's decimals, or stopped at a remainder of 0.
    const int decimaliQuoziente = quozienteDi(d).decimali;
    if (d.virgole && (decimaliQuoziente > decimali || (decimaliQuoziente < decimali && d.resto != 0)))
        return false;
    return descrizione(tipo).regola(d);
}

} // namespace restolino
