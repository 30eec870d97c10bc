// SPDX-License-Identifier: GPL-3.0-or-later
#include "generatoretipi.h"

#include "errore.h"
#include "generatore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <tuple>
#include <utility>

namespace restolino {

namespace {

// One of the values 0 .. quanti − 1, from one value of the source: floor(r × quanti).
int estrai(SorgenteCasuale& casuale, int quanti)
{
    const double r = static_cast<double>(casuale.prossimo());
    const int valore = static_cast<int>(std::floor(r * quanti));
    if (!(r >= 0.0 && r < 1.0) || valore < 0 || valore >= quanti)
        throw ErroreRuntime(CodiceErrore::RisultatoNonValido);
    return valore;
}

// A digit c that leaves no remainder after a step that starts from `resto`: (10 × resto + c) mod
// divisore = 0, one of those that do, each as likely. There is always one, since divisore <= 9 < 10.
int cifraCheCompleta(SorgenteCasuale& casuale, int resto, int divisore)
{
    const int prima = (divisore - resto * 10 % divisore) % divisore;
    return prima + divisore * estrai(casuale, (9 - prima) / divisore + 1);
}

// A divisor of one digit and the dividend's digits, in the order the source gives them, which is
// fixed for good: the divisor, then for "Con lo zero nel quoziente" the place of its zero, then the
// digits from the first. Each digit comes from the values its kind leaves it.
Divisione unaCifra(const DifficoltaUnaCifra& difficolta, int cifre, SorgenteCasuale& casuale)
{
    const int divisore = 2 + estrai(casuale, 8);
    // "Con lo zero nel quoziente": the partial dividend ending at digit `zero` (2 .. cifre, counted
    // from 1) is the digit alone, smaller than the divisor; so the step before leaves no remainder.
    const int zero = difficolta.zeroNelQuoziente ? 2 + estrai(casuale, cifre - 1) : 0;

    int dividendo = 0;
    for (int k = 1; k <= cifre; ++k) {
        const int resto = dividendo % divisore;
        int cifra = 0;
        if (k == 1 && difficolta.primaCifraPiccola)
            cifra = 1 + estrai(casuale, divisore - 1);
        else if (k == 1 && zero == 2)
            cifra = divisore * (1 + estrai(casuale, 9 / divisore));
        else if (k == 1)
            cifra = divisore + estrai(casuale, 10 - divisore);
        else if (k == zero - 1 || (k == cifre && difficolta.esatta))
            cifra = cifraCheCompleta(casuale, resto, divisore);
        else if (k == zero)
            cifra = estrai(casuale, divisore);
        else
            cifra = estrai(casuale, 10);
        dividendo = dividendo * 10 + cifra;
    }
    return svolgiDivisione(dividendo, divisore);
}

// The 81 divisors 11 .. 99 that are not multiples of 10, each as likely, then the dividend's digits,
// each as likely: the first from 1 to 9, the others from 0 to 9.
Divisione dueCifre(int cifre, SorgenteCasuale& casuale)
{
    const int n = estrai(casuale, 81);
    const int divisore = 10 * (1 + n / 9) + 1 + n % 9;
    int dividendo = 1 + estrai(casuale, 9);
    for (int k = 2; k <= cifre; ++k)
        dividendo = dividendo * 10 + estrai(casuale, 10);
    return svolgiDivisione(dividendo, divisore);
}

// The values of `valori` in an order drawn from the source: each order as likely.
template <typename Valore> void mescola(std::vector<Valore>& valori, SorgenteCasuale& casuale)
{
    for (std::size_t k = valori.size(); k > 1; --k)
        std::swap(valori[k - 1], valori[static_cast<std::size_t>(estrai(casuale, static_cast<int>(k)))]);
}

template <typename Valore> const Valore& unoDi(const std::vector<Valore>& valori, SorgenteCasuale& casuale)
{
    return valori[static_cast<std::size_t>(estrai(casuale, static_cast<int>(valori.size())))];
}

bool provaGiusta(int parziale, int divisore)
{
    return divisore < 10 || quozienteDiProva(parziale, divisore) == parziale / divisore;
}

// A trial quotient that must be lowered: the partial is not smaller than the divisor, so the step is
// tried, and the trial is too large.
bool provaDaAbbassare(int parziale, int divisore)
{
    return divisore >= 10 && parziale >= divisore &&
           quozienteDiProva(parziale, divisore) > parziale / divisore;
}

// One division of a kind the varied way, for one divisor and one length of its first partial dividend:
// which digits can still be brought down at each step so that the division ends as the kind asks.
class Passi {
public:
    Passi(const PassiDelTipo& tipo, int cifre, int divisore, int cifrePrimo, int passoZero)
        : m_tipo(tipo), m_divisore(divisore), m_passi(cifre - cifrePrimo + 1), m_passoZero(passoZero)
    {
        m_finisce.fill(-1);
    }

    int passi() const { return m_passi; }

    // Whether step `passo` (from 1) may take this partial dividend.
    bool ammesso(int passo, int parziale) const
    {
        return (passo != m_passoZero || parziale < m_divisore) &&
               (!m_tipo.tutteGiuste || provaGiusta(parziale, m_divisore));
    }

    // Whether a division whose step `passo` starts from remainder `resto` can be finished, a lowered
    // trial quotient already met or not.
    bool finisce(int passo, int resto, bool abbassata)
    {
        // No division has more steps than the table has rows; said here too, for GCC 14, which at -O3
        // cannot see it through the recursion and warns of an index past the table.
        if (passo > m_passi || passo >= PassiTabella)
            return (!m_tipo.esatta || resto == 0) && (!m_tipo.unaDaAbbassare || abbassata);
        signed char& noto =
            m_finisce[static_cast<std::size_t>((passo * 100 + resto) * 2 + (abbassata ? 1 : 0))];
        if (noto < 0) {
            noto = 0;
            for (int c = 0; c <= 9 && noto == 0; ++c)
                noto = dopo(passo, resto, abbassata, c) ? 1 : 0;
        }
        return noto == 1;
    }

    // Whether the digit c brought down at step `passo` leaves a division that can be finished.
    bool dopo(int passo, int resto, bool abbassata, int c)
    {
        const int parziale = resto * 10 + c;
        return ammesso(passo, parziale) &&
               finisce(passo + 1, parziale % m_divisore, abbassata || provaDaAbbassare(parziale, m_divisore));
    }

private:
    const PassiDelTipo& m_tipo;
    int m_divisore;
    int m_passi;
    int m_passoZero;
    // Indexed by step (up to 5), remainder (below 100) and lowered: -1 not known yet, 0 no, 1 yes.
    static constexpr int PassiTabella = 6;
    std::array<signed char, PassiTabella * 100 * 2> m_finisce{};
};

// The first partial dividends a kind leaves with this divisor, by the quotient's first digit they give:
// (digits, partial) for each first digit.
using PrimiParziali = std::array<std::vector<std::pair<int, int>>, 10>;

PrimiParziali primiParziali(const PassiDelTipo& tipo, std::vector<Passi>& lunghezze, int cifre, int divisore,
                            int passoZero)
{
    PrimiParziali primi;
    lunghezze.reserve(3);
    for (int l = tipo.cifrePrimoMinime; l <= std::min(tipo.cifrePrimoMassime, cifre); ++l) {
        Passi& passi = lunghezze.emplace_back(tipo, cifre, divisore, l, passoZero);
        const int da = l == 1 ? 1 : l == 2 ? 10 : 100;
        for (int p = std::max(da, divisore); p < da * 10 && p / 10 < divisore; ++p) {
            if (passi.ammesso(1, p) && passi.finisce(2, p % divisore, provaDaAbbassare(p, divisore)))
                primi[static_cast<std::size_t>(p / divisore)].emplace_back(l, p);
        }
    }
    return primi;
}

// One division with this divisor, or none when the kind has none with it.
std::optional<Divisione> variaConDivisore(const PassiDelTipo& tipo, int cifre, int divisore,
                                          SorgenteCasuale& casuale)
{
    // "Con lo zero nel quoziente": the step of its zero, evenly among the later ones.
    int passoZero = 0;
    if (tipo.zero)
        passoZero = 2 + estrai(casuale, cifre - tipo.cifrePrimoMassime);

    std::vector<Passi> lunghezze;
    const PrimiParziali primi = primiParziali(tipo, lunghezze, cifre, divisore, passoZero);
    std::vector<int> primeCifre;
    for (int q = 1; q <= 9; ++q) {
        if (!primi[static_cast<std::size_t>(q)].empty())
            primeCifre.push_back(q);
    }
    if (primeCifre.empty())
        return std::nullopt;
    const auto [l, primo] = unoDi(primi[static_cast<std::size_t>(unoDi(primeCifre, casuale))], casuale);
    Passi& passi = lunghezze[static_cast<std::size_t>(l - tipo.cifrePrimoMinime)];

    int dividendo = primo;
    int resto = primo % divisore;
    bool abbassata = provaDaAbbassare(primo, divisore);
    for (int passo = 2; passo <= passi.passi(); ++passo) {
        std::vector<int> cifreBuone;
        for (int c = 0; c <= 9; ++c) {
            if (passi.dopo(passo, resto, abbassata, c))
                cifreBuone.push_back(c);
        }
        const int c = unoDi(cifreBuone, casuale);
        const int parziale = resto * 10 + c;
        abbassata = abbassata || provaDaAbbassare(parziale, divisore);
        resto = parziale % divisore;
        dividendo = dividendo * 10 + c;
    }
    return svolgiDivisione(dividendo, divisore);
}

// The divisors of a kind with which it has divisions of `cifre` digits, each once: with three digits a
// lowered trial quotient needs a divisor below 90, since 99 : 9x leaves a step of one digit.
std::vector<int> divisoriAmmessi(const PassiDelTipo& tipo, int cifre)
{
    std::vector<int> divisori;
    for (int d = tipo.divisoreMinimo; d <= tipo.divisoreMassimo; ++d) {
        if (d >= 10 && d % 10 == 0)
            continue;
        bool qualcuna = false;
        for (int passoZero = tipo.zero ? 2 : 0; passoZero <= (tipo.zero ? cifre : 0) && !qualcuna;
             ++passoZero) {
            std::vector<Passi> lunghezze;
            const PrimiParziali primi = primiParziali(tipo, lunghezze, cifre, d, passoZero);
            qualcuna = std::any_of(primi.begin(), primi.end(), [](const auto& v) { return !v.empty(); });
        }
        if (qualcuna)
            divisori.push_back(d);
    }
    return divisori;
}

// The divisors of a worksheet, as cards: the kind's divisors shuffled, again and again until there are
// enough, then the whole deck shuffled.
std::vector<int> mazzoDiDivisori(const std::vector<int>& divisori, int esercizi, SorgenteCasuale& casuale)
{
    std::vector<int> mazzo;
    while (static_cast<int>(mazzo.size()) < esercizi) {
        std::vector<int> giro = divisori;
        mescola(giro, casuale);
        giro.resize(std::min(giro.size(), static_cast<std::size_t>(esercizi) - mazzo.size()));
        mazzo.insert(mazzo.end(), giro.begin(), giro.end());
    }
    mescola(mazzo, casuale);
    return mazzo;
}

// A sheet dealt out as cards: for each card of a deck of `esercizi` (mazzoDiDivisori) a division
// from `prova`, which gives none when it finds none; drawn again, with the card itself a few times
// and then with any card, while it gives none or one already on the sheet (by `chiave`).
template <typename Prova, typename Chiave>
std::vector<Divisione> unaPerCarta(const std::vector<int>& carte, int esercizi, SorgenteCasuale& casuale,
                                   Prova prova, Chiave chiave)
{
    constexpr int ProveStessaCarta = 20;
    constexpr int ProveInTutto = 2000;
    if (carte.empty())
        throw ErroreRuntime(CodiceErrore::RisultatoNonValido);
    std::set<decltype(chiave(std::declval<const Divisione&>()))> giaNellaScheda;
    std::vector<Divisione> divisioni;
    divisioni.reserve(static_cast<std::size_t>(esercizi));
    for (int carta : mazzoDiDivisori(carte, esercizi, casuale)) {
        for (int volta = 0;; ++volta) {
            if (volta == ProveInTutto)
                throw ErroreRuntime(CodiceErrore::RisultatoNonValido,
                                    ErroreRuntime::testoPredefinito(CodiceErrore::RisultatoNonValido) +
                                        ": troppo poche divisioni diverse per la scheda");
            std::optional<Divisione> nuova = prova(volta < ProveStessaCarta ? carta : unoDi(carte, casuale));
            if (nuova && giaNellaScheda.insert(chiave(*nuova)).second) {
                divisioni.push_back(std::move(*nuova));
                break;
            }
        }
    }
    return divisioni;
}

// The row of the kind of a shape it can draw, and its generator of that way; the one place a drawing
// checks its kind.
std::pair<const DescrizioneTipo&, GeneratoreTipo> daDisegnare(const FormaScheda& forma)
{
    if (const std::optional<std::string> motivo = motivoNonDisegnabile(forma.tipo, forma.cifre))
        throw SchedaNonDisegnabile(forma.tipo, forma.cifre, *motivo);
    if (const std::optional<std::string> motivo = motivoDecimaliNonAmmessi(forma.tipo, forma.cifreDecimali))
        throw SchedaNonDisegnabile(forma.tipo, forma.cifre, *motivo);
    const GeneratoreTipo disegna = generatore(forma.tipo, forma.estrazione);
    if (!disegna)
        throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
    return {descrizione(forma.tipo), disegna};
}

std::unique_ptr<Scheda> schedaDaDisegnare(int cifre, int esercizi)
{
    auto s = std::make_unique<Scheda>();
    s->NumeroCifre = Int16(cifre);
    s->UltimaOperazione = Int16(esercizi - 1);
    return s;
}

// The text a stored step line prints: one blank before each digit.
std::string testoStampato(const std::string& cifre)
{
    std::string testo;
    for (char c : cifre) {
        testo += ' ';
        testo += c;
    }
    return testo;
}

// The remainder a line holds: all of it on the last line, all but the digit brought down on the others.
int valoreResto(const RigaPasso& riga, bool ultima)
{
    int valore = 0;
    for (std::size_t k = 0; k + (ultima ? 0 : 1) < riga.cifre.size(); ++k)
        valore = valore * 10 + (riga.cifre[k] - '0');
    return valore;
}

// The kind's own rule, once the division itself is checked.
Divisione delTipo(Divisione d, const DescrizioneTipo& tipo, const FormaScheda& forma)
{
    if (!rispettaTipo(d, tipo.numero, forma.cifre, forma.cifreDecimali))
        throw ErroreRuntime(CodiceErrore::RisultatoNonValido,
                            ErroreRuntime::testoPredefinito(CodiceErrore::RisultatoNonValido) + ": " +
                                testoDecimale(dividendoDato(d)) + " : " + testoDecimale(divisoreDato(d)) +
                                " non è del tipo \"" + std::string(tipo.nome) + "\"");
    return d;
}

template <typename Genera> std::vector<Divisione> ripeti(int esercizi, Genera genera)
{
    std::vector<Divisione> divisioni;
    divisioni.reserve(static_cast<std::size_t>(esercizi));
    for (int i = 0; i < esercizi; ++i)
        divisioni.push_back(genera());
    return divisioni;
}

} // namespace

std::vector<Divisione> divisioniDa4a8(int cifre, int esercizi, SorgenteCasuale& casuale)
{
    // One worksheet of the tables, as DisegnaScheda draws it after its reseed.
    const auto s = schedaDaDisegnare(cifre, esercizi);
    int i = 0;
    return ripeti(esercizi, [&] {
        GeneraOperazione(*s, casuale, i);
        return divisioneDellaScheda(*s, i++);
    });
}

std::vector<Divisione> divisioniAUnaCifra(const DifficoltaUnaCifra& difficolta, int cifre, int esercizi,
                                          SorgenteCasuale& casuale)
{
    return ripeti(esercizi, [&] { return unaCifra(difficolta, cifre, casuale); });
}

std::vector<Divisione> divisioniADueCifre(int cifre, int esercizi, SorgenteCasuale& casuale)
{
    return ripeti(esercizi, [&] { return dueCifre(cifre, casuale); });
}

std::vector<int> divisoriDelTipo(const PassiDelTipo& tipo, int cifre)
{
    return divisoriAmmessi(tipo, cifre);
}

std::vector<Divisione> divisioniVarie(const PassiDelTipo& tipo, const std::vector<int>& divisori, int cifre,
                                      int esercizi, SorgenteCasuale& casuale)
{
    return unaPerCarta(
        divisori, esercizi, casuale,
        [&](int divisore) { return variaConDivisore(tipo, cifre, divisore, casuale); },
        [](const Divisione& d) {
            return std::pair{d.dividendo, d.divisore};
        });
}

namespace {

// The dividends of `cifre` digits and `decimali` decimals whose quotient by `divisore` has `prima` as its
// first digit that is not 0: runs [da, a) of their digits. The quotient grows with the dividend, so
// for each power of 10 the quotients starting with that digit come from one run of dividends.
std::vector<std::pair<std::int64_t, std::int64_t>> dividendiPerPrimaCifra(int prima, NumeroDecimale divisore,
                                                                          int decimali, int cifre)
{
    // The quotient times 1000, as a whole number: q(n) = n × m / d, at least 1 for every division of the
    // kinds (whose quotients are at least 0,1).
    const std::int64_t m = potenzaDi10(divisore.decimali + 3);
    const std::int64_t d = divisore.cifre * potenzaDi10(decimali);
    // The first dividend whose quotient is at least q.
    const auto primoCon = [&](std::int64_t q) { return (q * d + m - 1) / m; };
    const std::int64_t minimo = potenzaDi10(cifre - 1);
    const std::int64_t massimo = potenzaDi10(cifre);
    std::vector<std::pair<std::int64_t, std::int64_t>> corse;
    for (std::int64_t potenza = 1; primoCon(prima * potenza) < massimo; potenza *= 10) {
        const std::int64_t da = std::max(minimo, primoCon(prima * potenza));
        const std::int64_t a = std::min(massimo, primoCon((prima + 1) * potenza));
        if (da < a)
            corse.emplace_back(da, a);
    }
    return corse;
}

} // namespace

std::vector<NumeroDecimale> divisoriDecimali(const TipoDecimale& tipo)
{
    std::vector<NumeroDecimale> divisori;
    for (const DivisoriDecimali& r : tipo.divisori) {
        for (int d = r.minimo; d <= r.massimo; ++d) {
            if (d > 0 && (d < 10 || d % 10 != 0))
                divisori.push_back({d, r.decimali});
        }
    }
    return divisori;
}

namespace {

// A division of a kind with decimal numbers by this divisor: the quotient's first digit that is not 0
// evenly among those the divisor allows, then the dividend's decimals, then the dividend; none when
// the divisor allows no first digit.
std::optional<Divisione> decimaleConDivisore(const TipoDecimale& tipo, const FormaScheda& forma,
                                             NumeroDecimale divisore, int decimaliMassimi,
                                             SorgenteCasuale& casuale)
{
    const auto coppia = descrizione(forma.tipo).coppia;
    const auto ammesso = [&](std::int64_t cifre, int decimali) {
        return (decimali == 0 || cifre % 10 != 0) && coppia({cifre, decimali}, divisore);
    };
    // For each number of the dividend's decimals, its dividends by the quotient's first digit
    // that is not 0, each a few runs, and whether a run holds a dividend of the kind.
    using Corse = std::vector<std::pair<std::int64_t, std::int64_t>>;
    std::array<std::array<Corse, 10>, 3> perPrimaCifra;
    std::array<std::vector<int>, 10> decimaliPerCifra;
    std::vector<int> primeCifre;
    for (int c = 1; c <= 9; ++c) {
        for (int decimali = tipo.decimaliMinimi; decimali <= decimaliMassimi; ++decimali) {
            Corse& corse = perPrimaCifra[static_cast<std::size_t>(decimali)][static_cast<std::size_t>(c)];
            corse = dividendiPerPrimaCifra(c, divisore, decimali, forma.cifre);
            bool qualcuno = false;
            for (const auto& [da, a] : corse) {
                for (std::int64_t n = da; n < a && !qualcuno; ++n)
                    qualcuno = ammesso(n, decimali);
            }
            if (qualcuno)
                decimaliPerCifra[static_cast<std::size_t>(c)].push_back(decimali);
        }
        if (!decimaliPerCifra[static_cast<std::size_t>(c)].empty())
            primeCifre.push_back(c);
    }
    if (primeCifre.empty())
        return std::nullopt;
    // The first digit evenly among those the divisor allows, then the dividend's decimals evenly
    // among those that give it, then evenly among the dividends of the kind in the digit's runs:
    // any of the runs' dividends evenly, drawn again until it is of the kind.
    const int prima = unoDi(primeCifre, casuale);
    const int decimali = unoDi(decimaliPerCifra[static_cast<std::size_t>(prima)], casuale);
    const Corse& corse = perPrimaCifra[static_cast<std::size_t>(decimali)][static_cast<std::size_t>(prima)];
    std::int64_t lunghezza = 0;
    for (const auto& [da, a] : corse)
        lunghezza += a - da;
    std::int64_t cifre = 0;
    do {
        std::int64_t k = estrai(casuale, static_cast<int>(lunghezza));
        for (const auto& [da, a] : corse) {
            if (k < a - da) {
                cifre = da + k;
                break;
            }
            k -= a - da;
        }
    } while (!ammesso(cifre, decimali));
    return svolgiDivisioneDecimale({cifre, decimali}, divisore, forma.cifreDecimali);
}

} // namespace

int decimaliPerDieci(int cifre, int spostamento)
{
    return std::min(cifre - 1, 3 - spostamento);
}

std::vector<Divisione> piuLarghePerDieci(int cifre)
{
    std::int64_t nove = 0;
    for (int k = 0; k < cifre; ++k)
        nove = nove * 10 + 9;
    std::vector<Divisione> divisioni;
    for (int spostamento = 1; spostamento <= 3; ++spostamento)
        divisioni.push_back(svolgiPerPotenzaDi10({nove, decimaliPerDieci(cifre, spostamento)}, spostamento));
    return divisioni;
}

std::vector<Divisione> divisioniDecimali(const TipoDecimale& tipo, const FormaScheda& forma,
                                         SorgenteCasuale& casuale)
{
    const std::vector<NumeroDecimale> divisori = divisoriDecimali(tipo);
    const int decimaliMassimi = std::min({tipo.decimaliMassimi, forma.cifre - 1,
                                          tipo.entroLaScheda ? forma.cifreDecimali : tipo.decimaliMassimi});
    if (decimaliMassimi < tipo.decimaliMinimi || !descrizione(forma.tipo).coppia)
        throw ErroreRuntime(CodiceErrore::RisultatoNonValido);
    std::vector<int> carte(divisori.size());
    for (std::size_t k = 0; k < carte.size(); ++k)
        carte[k] = static_cast<int>(k);
    return unaPerCarta(
        carte, forma.esercizi, casuale,
        [&](int carta) {
            return decimaleConDivisore(tipo, forma, divisori[static_cast<std::size_t>(carta)],
                                       decimaliMassimi, casuale);
        },
        [](const Divisione& d) {
            const NumeroDecimale dividendo = dividendoDato(d);
            const NumeroDecimale divisore = divisoreDato(d);
            return std::tuple{dividendo.cifre, dividendo.decimali, divisore.cifre, divisore.decimali};
        });
}

namespace {

using T = TipoDivisione;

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

// "Divisore da 4 a 8" the varied way: the divisors 4 to 8 dealt out as cards, and for each a dividend
// drawn digit by digit as the windows draw it, its first digit greater than the divisor; a division
// already on the sheet is drawn again.
std::vector<Divisione> da4a8Vari(const FormaScheda& forma, SorgenteCasuale& casuale)
{
    static const std::vector<int> divisori{4, 5, 6, 7, 8};
    return unaPerCarta(
        divisori, forma.esercizi, casuale,
        [&](int divisore) -> std::optional<Divisione> {
            int dividendo = divisore + 1 + estrai(casuale, 9 - divisore);
            for (int k = 1; k < forma.cifre; ++k)
                dividendo = dividendo * 10 + estrai(casuale, 10);
            return svolgiDivisione(dividendo, divisore);
        },
        [](const Divisione& d) {
            return std::pair{d.dividendo, d.divisore};
        });
}
// "Per 10, 100, 1000": the moves of the comma (1 to 3 places) dealt out as cards, and for each a dividend
// of the sheet's digits with decimals drawn evenly among those that leave the quotient at most three
// (by 1000 only whole ones), drawn digit by digit, a decimal one not ending in 0; a division already on
// the sheet is drawn again.
std::vector<Divisione> perDieci(const FormaScheda& forma, SorgenteCasuale& casuale)
{
    static const std::vector<int> spostamenti{1, 2, 3};
    return unaPerCarta(
        spostamenti, forma.esercizi, casuale,
        [&](int spostamento) -> std::optional<Divisione> {
            const int decimali = estrai(casuale, decimaliPerDieci(forma.cifre, spostamento) + 1);
            std::int64_t cifre = 1 + estrai(casuale, 9);
            for (int k = 1; k < forma.cifre; ++k)
                cifre = cifre * 10 +
                        (k + 1 == forma.cifre && decimali > 0 ? 1 + estrai(casuale, 9) : estrai(casuale, 10));
            return svolgiPerPotenzaDi10({cifre, decimali}, spostamento);
        },
        [](const Divisione& d) {
            return std::tuple{dividendoDato(d).cifre, dividendoDato(d).decimali, d.spostamento};
        });
}

constexpr P DueCifre{
    .divisoreMinimo = 11, .divisoreMassimo = 99, .cifrePrimoMinime = 2, .cifrePrimoMassime = 3};

template <const TipoDecimale& Tipo>
std::vector<Divisione> decimale(const FormaScheda& forma, SorgenteCasuale& casuale)
{
    return divisioniDecimali(Tipo, forma, casuale);
}
constexpr DivisoriDecimali DaDueANove{0, 2, 9};
constexpr TipoDecimale DividendoDecimale{
    .divisori = {{DaDueANove}}, .decimaliMinimi = 1, .decimaliMassimi = 2, .entroLaScheda = true};
constexpr TipoDecimale QuozienteDecimale{.divisori = {{DaDueANove}}};
constexpr TipoDecimale DividendoMinore{.divisori = {{{0, 11, 99}}}};
constexpr TipoDecimale DivisoreDecimale{.divisori = {{{1, 2, 9}, {1, 11, 99}, {2, 11, 99}}},
                                        .decimaliMassimi = 2};

// The generators of each kind, the first way and the varied way, in the order of the kinds' numbers:
// what a seed draws is fixed for good, since sheet codes name it. The kinds' table says which ways a
// kind is drawn in, and test_tipi that these rows have exactly those.
struct GeneratoriTipo {
    TipoDivisione numero;
    GeneratoreTipo prima = nullptr;
    GeneratoreTipo varia = nullptr;
};
// clang-format off
constexpr std::array<GeneratoriTipo, NumeroTipi> TabellaGeneratori{{
    {.numero = T::Da4a8, .prima = perForma<divisioniDa4a8>, .varia = da4a8Vari},
    {.numero = T::Da2a9, .prima = aUnaCifra<Difficolta{}>, .varia = vari<UnaCifra>},
    {.numero = T::PrimaCifraPiccola, .prima = aUnaCifra<Difficolta{.primaCifraPiccola = true}>,
     .varia = vari<P{.cifrePrimoMinime = 2, .cifrePrimoMassime = 2}>},
    {.numero = T::ZeroNelQuoziente, .prima = aUnaCifra<Difficolta{.zeroNelQuoziente = true}>,
     .varia = vari<P{.zero = true}>},
    {.numero = T::Esatte, .prima = aUnaCifra<Difficolta{.esatta = true}>, .varia = vari<P{.esatta = true}>},
    {.numero = T::DueCifre, .prima = perForma<divisioniADueCifre>, .varia = vari<DueCifre>},
    {.numero = T::DueCifreSubito,
     .varia = vari<P{.divisoreMinimo = 11, .divisoreMassimo = 99, .cifrePrimoMinime = 2, .cifrePrimoMassime = 2,
                     .tutteGiuste = true}>},
    {.numero = T::DueCifreDiMeno,
     .varia = vari<P{.divisoreMinimo = 11, .divisoreMassimo = 99, .cifrePrimoMinime = 2, .cifrePrimoMassime = 2,
                     .unaDaAbbassare = true}>},
    {.numero = T::DueCifreTreCifre,
     .varia = vari<P{.divisoreMinimo = 11, .divisoreMassimo = 99, .cifrePrimoMinime = 3, .cifrePrimoMassime = 3}>},
    {.numero = T::DividendoDecimale, .varia = decimale<DividendoDecimale>},
    {.numero = T::QuozienteDecimale, .varia = decimale<QuozienteDecimale>},
    {.numero = T::DividendoMinore, .varia = decimale<DividendoMinore>},
    {.numero = T::DivisoreDecimale, .varia = decimale<DivisoreDecimale>},
    {.numero = T::PerDieci, .varia = perDieci},
}};
// clang-format on

} // namespace

GeneratoreTipo generatore(TipoDivisione tipo, Estrazione estrazione)
{
    const int n = static_cast<int>(tipo);
    if (n < 0 || n >= NumeroTipi)
        throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
    const GeneratoriTipo& g = TabellaGeneratori[static_cast<std::size_t>(n)];
    return estrazione == Estrazione::Varia ? g.varia : estrazione == Estrazione::Prima ? g.prima : nullptr;
}

Divisione GeneraDivisione(TipoDivisione tipo, int cifre, SorgenteCasuale& casuale, Estrazione estrazione,
                          int decimali)
{
    const FormaScheda forma{cifre, 1, 0, tipo, estrazione, decimali};
    const auto [descritto, disegna] = daDisegnare(forma);
    return delTipo(std::move(disegna(forma, casuale).front()), descritto, forma);
}

namespace {

// A test of several kinds: a group of each, the easiest first, drawn one after the other from the same
// source, each the varied way with the test's digits and its count. A group that would put on the sheet a
// division an earlier group holds (a division of a one-digit divisor can be of two kinds) is drawn again
// from where the source stands, a few times at most.
std::vector<Divisione> disegnaVerifica(const FormaScheda& forma, SorgenteCasuale& casuale)
{
    if (forma.estrazione != Estrazione::Varia ||
        motivoVerificaNonAmmessa(forma.verifica, forma.esercizi).has_value())
        throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
    constexpr int Tentativi = 8;
    const std::vector<TipoDivisione> tipi = tipiDellaScheda(forma);
    const std::vector<int> quante = divisioniPerTipo(forma);
    std::vector<Divisione> divisioni;
    for (std::size_t k = 0; k < tipi.size(); ++k) {
        const FormaScheda gruppo{
            forma.cifre, quante[k],         0,
            tipi[k],     Estrazione::Varia, decimaliDelTipo(tipi[k], forma.cifreDecimali)};
        const auto [descritto, disegna] = daDisegnare(gruppo);
        const auto giaNellaScheda = [&](const Divisione& d) {
            return std::any_of(divisioni.begin(), divisioni.end(), [&](const Divisione& prima) {
                return dividendoDato(prima) == dividendoDato(d) && divisoreDato(prima) == divisoreDato(d);
            });
        };
        std::vector<Divisione> estratte;
        for (int tentativo = 0; tentativo < Tentativi; ++tentativo) {
            estratte = disegna(gruppo, casuale);
            if (std::none_of(estratte.begin(), estratte.end(), giaNellaScheda))
                break;
        }
        for (Divisione& d : estratte)
            divisioni.push_back(delTipo(std::move(d), descritto, gruppo));
    }
    return divisioni;
}

} // namespace

std::vector<Divisione> DisegnaDivisioni(const FormaScheda& forma, SorgenteCasuale& casuale)
{
    if (forma.verifica != 0 && (forma.esercizi == 10 || forma.esercizi == 20))
        return disegnaVerifica(forma, casuale);
    const auto [descritto, disegna] = daDisegnare(forma);
    if (forma.esercizi != 10 && forma.esercizi != 20)
        throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
    std::vector<Divisione> divisioni = disegna(forma, casuale);
    for (Divisione& d : divisioni)
        d = delTipo(std::move(d), descritto, forma);
    return divisioni;
}

std::vector<Divisione> DisegnaDivisioni(const FormaScheda& forma)
{
    SorgentePredefinita casuale(forma.seme);
    return DisegnaDivisioni(forma, casuale);
}

Divisione divisioneDellaScheda(const Scheda& s, Int16 i)
{
    int dividendo = 0;
    int cifre = 0;
    for (char c : s.Dividendo(i)) {
        if (c >= '0' && c <= '9') {
            dividendo = dividendo * 10 + (c - '0');
            ++cifre;
        }
    }
    const int divisore = s.Divisore(i).valore();
    if (cifre < 2 || cifre > 4 || divisore < 1 || dividendo < divisore)
        throw ErroreRuntime(CodiceErrore::RisultatoNonValido);
    Divisione d = svolgiDivisione(dividendo, divisore);

    bool uguale = d.quoziente == s.Quoziente(i).valore() && d.righe.size() == static_cast<std::size_t>(cifre);
    for (int k = 1; uguale && k <= cifre; ++k) {
        const RigaPasso& riga = d.righe[static_cast<std::size_t>(k - 1)];
        // The page prints stored line k k − 1 places to the right of the dividend's first digit.
        uguale = riga.colonna == k - 1 && testoStampato(riga.cifre) == s.Riga(i, k) &&
                 s.Resto(i, k).valore() == valoreResto(riga, k == cifre);
    }
    if (!uguale)
        throw ErroreRuntime(CodiceErrore::RisultatoNonValido,
                            ErroreRuntime::testoPredefinito(CodiceErrore::RisultatoNonValido) + ": " +
                                s.Dividendo(i) + ":" + s.DivisoreTesto(i) +
                                " nelle tabelle non è la divisione in colonna");
    return d;
}

} // namespace restolino
