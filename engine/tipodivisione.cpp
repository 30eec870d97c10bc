// SPDX-License-Identifier: GPL-3.0-or-later
#include "tipodivisione.h"

#include <algorithm>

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

// By 10, 100 or 1000, the comma moved: 45 : 100 = 0,45.
bool regolaPerDieci(const Divisione& d)
{
    return d.spostamento >= 1 && d.spostamento <= 3 && d.virgole.has_value();
}

template <bool (*Coppia)(NumeroDecimale, NumeroDecimale)> bool regolaDecimale(const Divisione& d)
{
    return d.virgole && Coppia(dividendoDato(d), divisoreDato(d));
}

constexpr std::string_view MotivoDueCifre =
    "Con il divisore a due cifre il dividendo deve avere 3 o 4 cifre: un dividendo di 2 cifre si divide in "
    "un passo solo, senza nessuna cifra da abbassare.";
constexpr std::string_view MotivoDividendoMinore =
    "Con il dividendo minore del divisore il dividendo deve avere 2 cifre, e il divisore 2 cifre, più "
    "grande: un "
    "dividendo di 3 o 4 cifre vorrebbe un divisore di 3 cifre o più.";
constexpr std::string_view MotivoTreCifre =
    "Con tre cifre al primo dividendo parziale il dividendo deve avere 4 cifre: uno di 2 o 3 cifre si divide "
    "in un passo solo, senza nessuna cifra da abbassare.";

} // namespace

// In the order of the kinds' numbers. The digits, the varied way's first tipo and the place from the
// easiest are fixed for good once a code is printed. From the easiest: the exact divisions, the one-digit
// divisor with a first digit large enough, then a smaller first digit, the zero in the quotient, the
// two-digit divisor by its levels, the comma moved by 10, 100 and 1000, the decimal numbers as a
// class-4 and class-5 book brings them in.
// clang-format off
constexpr std::array<DescrizioneTipo, NumeroTipi> TabellaTipi{{
    {.numero = T::Da4a8, .nome = "Divisore da 4 a 8", .breve = "4-8", .regola = regolaDa4a8, .primaVia = true,
     .viaVaria = true, .primoTipoVario = 75, .livello = 2},
    {.numero = T::Da2a9, .nome = "Divisore da 2 a 9", .breve = "2-9", .regola = regolaDa2a9, .primaVia = true,
     .viaVaria = true, .primoTipoVario = 36, .livello = 3},
    {.numero = T::PrimaCifraPiccola, .nome = "Prima cifra più piccola del divisore", .breve = "prima-cifra",
     .regola = regolaPrimaCifraPiccola, .primaVia = true, .viaVaria = true, .primoTipoVario = 42, .livello = 4},
    {.numero = T::ZeroNelQuoziente, .nome = "Con lo zero nel quoziente", .breve = "zero",
     .regola = regolaZeroNelQuoziente, .primaVia = true, .viaVaria = true, .primoTipoVario = 48, .livello = 5},
    {.numero = T::Esatte, .nome = "Divisioni esatte", .breve = "esatte", .regola = regolaEsatte, .primaVia = true,
     .viaVaria = true, .primoTipoVario = 54, .livello = 1},
    {.numero = T::DueCifre, .nome = "Divisore a due cifre", .breve = "due-cifre", .cifreMinime = 3,
     .motivoCifre = MotivoDueCifre, .regola = regolaDueCifre, .primaVia = true, .viaVaria = true,
     .primoTipoVario = 60, .livello = 7},
    {.numero = T::DueCifreSubito, .nome = "Divisore a due cifre: il quoziente va bene subito",
     .breve = "due-cifre-subito", .cifreMinime = 3, .motivoCifre = MotivoDueCifre,
     .regola = regolaDueCifreSubito, .viaVaria = true, .primoTipoVario = 64, .livello = 6},
    {.numero = T::DueCifreDiMeno, .nome = "Divisore a due cifre: prova una o più volte di meno",
     .breve = "due-cifre-di-meno", .cifreMinime = 3, .motivoCifre = MotivoDueCifre,
     .regola = regolaDueCifreDiMeno, .viaVaria = true, .primoTipoVario = 68, .livello = 8},
    {.numero = T::DueCifreTreCifre, .nome = "Divisore a due cifre: considera tre cifre al dividendo",
     .breve = "due-cifre-tre-cifre", .cifreMinime = 4, .motivoCifre = MotivoTreCifre,
     .regola = regolaDueCifreTreCifre, .viaVaria = true, .primoTipoVario = 72, .livello = 9},
    {.numero = T::DividendoDecimale, .nome = "Dividendo decimale", .breve = "dividendo-decimale",
     .regola = regolaDecimale<coppiaDividendoDecimale>, .coppia = coppiaDividendoDecimale, .viaVaria = true,
     .conVirgola = true, .primaFormaDecimale = 0, .livello = 11},
    {.numero = T::QuozienteDecimale, .nome = "Quoziente decimale", .breve = "quoziente-decimale",
     .regola = regolaDecimale<coppiaQuozienteDecimale>, .coppia = coppiaQuozienteDecimale, .viaVaria = true,
     .conVirgola = true, .primaFormaDecimale = 18, .livello = 12},
    {.numero = T::DividendoMinore, .nome = "Dividendo minore del divisore", .breve = "dividendo-minore",
     .cifreMassime = 2, .motivoCifre = MotivoDividendoMinore, .regola = regolaDecimale<coppiaDividendoMinore>,
     .coppia = coppiaDividendoMinore, .viaVaria = true, .conVirgola = true, .primaFormaDecimale = 36,
     .livello = 13},
    {.numero = T::DivisoreDecimale, .nome = "Divisore decimale", .breve = "divisore-decimale",
     .regola = regolaDecimale<coppiaDivisoreDecimale>, .coppia = coppiaDivisoreDecimale, .viaVaria = true,
     .conVirgola = true, .primaFormaDecimale = 42, .livello = 14},
    {.numero = T::PerDieci, .nome = "Per 10, 100, 1000", .breve = "per-10-100-1000", .regola = regolaPerDieci,
     .viaVaria = true, .primoTipoVario = 82, .virgolaSpostata = true, .livello = 10},
}};
// clang-format on

namespace {

// The first way's codes take tipo 0 .. 35 (codice.h); the varied way's follow, kind after kind, from
// the second kind on. The kinds with decimal numbers take forms 0 .. 255 of their own code tipo, 74.
// The windows' own kind came to be drawn the varied way too after them: its codes take tipo 75 on. The
// kinds that came after the tests of several kinds (tipo 81) take tipo 82 on.
// The rows' rules are checked by test_tipi instead: GCC does not take the address of a function for a
// constant under the sanitizers.
constexpr int PrimoTipoVario = 36;
constexpr int TipiDeiCodici = 74;
constexpr int FormeDecimali = 256;
constexpr int PrimoTipoVarioDa4a8 = 75;
// After the tests' tipo 81, the kinds that came after them.
constexpr int PrimoTipoDopoLeVerifiche = 82;
constexpr int TipiInTutto = 90;

constexpr bool righeComplete()
{
    int prossimoTipo = PrimoTipoVario;
    int prossimoDopo = PrimoTipoDopoLeVerifiche;
    int prossimaForma = 0;
    unsigned livelli = 0;
    for (std::size_t n = 0; n < TabellaTipi.size(); ++n) {
        const DescrizioneTipo& t = TabellaTipi[n];
        // Each kind its own place from 1 to the number of kinds.
        if (t.livello < 1 || t.livello > NumeroTipi || (livelli & (1u << t.livello)) != 0)
            return false;
        livelli |= 1u << t.livello;
        if (static_cast<std::size_t>(t.numero) != n || t.nome.empty() || t.breve.empty() ||
            t.cifreMinime < 2 || t.cifreMassime > 4 || t.cifreMinime > t.cifreMassime ||
            (t.cifreMinime > 2 || t.cifreMassime < 4) == t.motivoCifre.empty())
            return false;
        // Every kind is drawn the varied way, whole ones with codes of their own; the kinds with
        // decimal numbers are drawn no other way.
        if (!t.viaVaria || (t.conVirgola && t.primaVia) || (!t.conVirgola && t.primoTipoVario == 0))
            return false;
        if (t.primoTipoVario >= PrimoTipoDopoLeVerifiche) {
            if (t.conVirgola || t.primoTipoVario != prossimoDopo)
                return false;
            prossimoDopo += (t.cifreMassime - t.cifreMinime + 1) * 2;
        } else if (t.numero == TipoDivisione::Da4a8) {
            if (t.primoTipoVario != PrimoTipoVarioDa4a8 ||
                t.primoTipoVario + (t.cifreMassime - t.cifreMinime + 1) * 2 > TipiInTutto)
                return false;
        } else if (t.conVirgola) {
            if (t.primoTipoVario != 0 || t.primaFormaDecimale != prossimaForma)
                return false;
            prossimaForma += (t.cifreMassime - t.cifreMinime + 1) * 6;
        } else if (t.primoTipoVario != 0) {
            if (t.primoTipoVario != prossimoTipo)
                return false;
            prossimoTipo += (t.cifreMassime - t.cifreMinime + 1) * 2;
        }
    }
    return prossimoTipo <= TipiDeiCodici && prossimaForma <= FormeDecimali && prossimoDopo <= TipiInTutto;
}
static_assert(righeComplete(),
              "every kind's row is whole, the rows follow the kinds' numbers, each has a place of its own "
              "from the easiest, and the varied way's codes and the decimal kinds' forms follow one another");
static_assert(NumeroTipi <= 16, "a test's set has a bit for every kind");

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
    if (!t.conVirgola && decimali != 0)
        return "Le cifre decimali si scelgono solo per le divisioni con la virgola: \"" +
               std::string(t.nome) + "\" ha solo numeri interi.";
    if (t.conVirgola && (decimali < DecimaliMinimi || decimali > DecimaliMassimi))
        return "Le cifre decimali del quoziente possono essere " + std::to_string(DecimaliMinimi) + ", " +
               std::to_string(DecimaliMinimi + 1) + " o " + std::to_string(DecimaliMassimi) + ".";
    return std::nullopt;
}

Estrazione estrazioneNuova(TipoDivisione tipo)
{
    return descrizione(tipo).viaVaria ? Estrazione::Varia : Estrazione::Prima;
}

bool disegnataCosi(TipoDivisione tipo, Estrazione estrazione)
{
    const DescrizioneTipo& t = descrizione(tipo);
    return estrazione == Estrazione::Varia ? t.viaVaria : estrazione == Estrazione::Prima && t.primaVia;
}

bool rispettaTipo(const Divisione& d, TipoDivisione tipo, int cifre, int decimali)
{
    const DescrizioneTipo& t = descrizione(tipo);
    if (!disegnabile(tipo, cifre) || motivoDecimaliNonAmmessi(tipo, decimali) || d.dividendo < 1 ||
        (t.conVirgola || t.virgolaSpostata) != d.virgole.has_value() ||
        t.virgolaSpostata != (d.spostamento != 0) ||
        std::to_string(dividendoDato(d).cifre).size() != static_cast<std::size_t>(cifre))
        return false;
    // Carried on to the worksheet's decimals, or stopped at a remainder of 0.
    const int decimaliQuoziente = quozienteDi(d).decimali;
    if (t.conVirgola && (decimaliQuoziente > decimali || (decimaliQuoziente < decimali && d.resto != 0)))
        return false;
    return descrizione(tipo).regola(d);
}

std::vector<TipoDivisione> tipiInOrdine(TipiVerifica tipi)
{
    std::vector<TipoDivisione> ordinati;
    for (const DescrizioneTipo& t : TabellaTipi) {
        if ((tipi & bitDelTipo(t.numero)) != 0)
            ordinati.push_back(t.numero);
    }
    std::sort(ordinati.begin(), ordinati.end(), [](TipoDivisione a, TipoDivisione b) {
        return descrizione(a).livello < descrizione(b).livello;
    });
    return ordinati;
}

bool conVirgola(const std::vector<TipoDivisione>& tipi)
{
    return std::any_of(tipi.begin(), tipi.end(), [](TipoDivisione t) { return descrizione(t).conVirgola; });
}

std::vector<TipoDivisione> tipiDellaScheda(const FormaScheda& forma)
{
    return forma.verifica == 0 ? std::vector<TipoDivisione>{forma.tipo} : tipiInOrdine(forma.verifica);
}

FormaScheda formaDeiTipi(const std::vector<TipoDivisione>& tipi, int cifre, int esercizi, int decimali)
{
    FormaScheda forma{.cifre = cifre, .esercizi = esercizi, .cifreDecimali = decimali};
    TipiVerifica insieme = 0;
    for (const TipoDivisione t : tipi)
        insieme |= bitDelTipo(t);
    const std::vector<TipoDivisione> ordinati = tipiInOrdine(insieme);
    if (ordinati.empty())
        throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
    forma.tipo = ordinati.front();
    if (ordinati.size() > 1)
        forma.verifica = insieme;
    return forma;
}

std::vector<int> divisioniPerTipo(const FormaScheda& forma)
{
    const std::vector<TipoDivisione> tipi = tipiDellaScheda(forma);
    const int n = static_cast<int>(tipi.size());
    std::vector<int> quante(tipi.size(), forma.esercizi / n);
    for (int k = 0; k < forma.esercizi % n; ++k)
        ++quante[static_cast<std::size_t>(k)];
    return quante;
}

std::optional<std::string> motivoVerificaNonAmmessa(TipiVerifica tipi, int esercizi)
{
    const auto quanti = static_cast<int>(tipiInOrdine(tipi).size());
    if (quanti > esercizi)
        return "Una verifica di " + std::to_string(esercizi) + " divisioni ha al più " +
               std::to_string(esercizi) + " tipi, una divisione per tipo: questa ne ha " +
               std::to_string(quanti) + ".";
    return std::nullopt;
}

} // namespace restolino
