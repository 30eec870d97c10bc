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
        if (passo > m_passi)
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
    std::array<signed char, 6 * 100 * 2> m_finisce{};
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

// The row of the kind of a shape it can draw, and its generator of that way; the one place a drawing
// checks its kind.
std::pair<const DescrizioneTipo&, GeneratoreTipo> daDisegnare(const FormaScheda& forma)
{
    if (const std::optional<std::string> motivo = motivoNonDisegnabile(forma.tipo, forma.cifre))
        throw SchedaNonDisegnabile(forma.tipo, forma.cifre, *motivo);
    if (const std::optional<std::string> motivo = motivoDecimaliNonAmmessi(forma.tipo, forma.decimali))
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
    if (!rispettaTipo(d, tipo.numero, forma.cifre, forma.decimali))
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
    // A division drawn again this many times with its card's divisor, before another divisor is tried.
    constexpr int ProveStessoDivisore = 20;
    constexpr int ProveInTutto = 2000;
    if (divisori.empty())
        throw ErroreRuntime(CodiceErrore::RisultatoNonValido);
    std::set<std::pair<int, int>> giaNellaScheda;
    std::vector<Divisione> divisioni;
    divisioni.reserve(static_cast<std::size_t>(esercizi));
    for (int divisore : mazzoDiDivisori(divisori, esercizi, casuale)) {
        for (int prova = 0;; ++prova) {
            if (prova == ProveInTutto)
                throw ErroreRuntime(CodiceErrore::RisultatoNonValido,
                                    ErroreRuntime::testoPredefinito(CodiceErrore::RisultatoNonValido) +
                                        ": troppo poche divisioni diverse per la scheda");
            const int d = prova < ProveStessoDivisore ? divisore : unoDi(divisori, casuale);
            std::optional<Divisione> nuova = variaConDivisore(tipo, cifre, d, casuale);
            if (nuova && giaNellaScheda.emplace(nuova->dividendo, nuova->divisore).second) {
                divisioni.push_back(std::move(*nuova));
                break;
            }
        }
    }
    return divisioni;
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

std::vector<Divisione> divisioniDecimali(const TipoDecimale& tipo, const FormaScheda& forma,
                                         SorgenteCasuale& casuale)
{
    constexpr int ProveStessoDivisore = 20;
    constexpr int ProveInTutto = 2000;
    const std::vector<NumeroDecimale> divisori = divisoriDecimali(tipo);
    const int decimaliMassimi = std::min(
        {tipo.decimaliMassimi, forma.cifre - 1, tipo.entroLaScheda ? forma.decimali : tipo.decimaliMassimi});
    if (divisori.empty() || decimaliMassimi < tipo.decimaliMinimi)
        throw ErroreRuntime(CodiceErrore::RisultatoNonValido);
    std::vector<int> carte(divisori.size());
    for (std::size_t k = 0; k < carte.size(); ++k)
        carte[k] = static_cast<int>(k);

    std::set<std::tuple<std::int64_t, int, std::int64_t, int>> giaNellaScheda;
    std::vector<Divisione> divisioni;
    divisioni.reserve(static_cast<std::size_t>(forma.esercizi));
    for (int carta : mazzoDiDivisori(carte, forma.esercizi, casuale)) {
        for (int prova = 0;; ++prova) {
            if (prova == ProveInTutto)
                throw ErroreRuntime(CodiceErrore::RisultatoNonValido,
                                    ErroreRuntime::testoPredefinito(CodiceErrore::RisultatoNonValido) +
                                        ": troppo poche divisioni diverse per la scheda");
            const NumeroDecimale divisore = divisori[static_cast<std::size_t>(
                prova < ProveStessoDivisore ? carta : unoDi(carte, casuale))];
            const auto ammesso = [&](std::int64_t cifre, int decimali) {
                return (decimali == 0 || cifre % 10 != 0) && tipo.coppia({cifre, decimali}, divisore);
            };
            // For each number of the dividend's decimals, its dividends by the quotient's first digit
            // that is not 0, each a few runs, and whether a run holds a dividend of the kind.
            using Corse = std::vector<std::pair<std::int64_t, std::int64_t>>;
            std::array<std::array<Corse, 10>, 3> perPrimaCifra;
            std::array<std::vector<int>, 10> decimaliPerCifra;
            std::vector<int> primeCifre;
            for (int c = 1; c <= 9; ++c) {
                for (int decimali = tipo.decimaliMinimi; decimali <= decimaliMassimi; ++decimali) {
                    Corse& corse =
                        perPrimaCifra[static_cast<std::size_t>(decimali)][static_cast<std::size_t>(c)];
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
                continue;
            // The first digit evenly among those the divisor allows, then the dividend's decimals evenly
            // among those that give it, then evenly among the dividends of the kind in the digit's runs:
            // any of the runs' dividends evenly, drawn again until it is of the kind.
            const int prima = unoDi(primeCifre, casuale);
            const int decimali = unoDi(decimaliPerCifra[static_cast<std::size_t>(prima)], casuale);
            const Corse& corse =
                perPrimaCifra[static_cast<std::size_t>(decimali)][static_cast<std::size_t>(prima)];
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
            const NumeroDecimale dividendo{cifre, decimali};
            if (giaNellaScheda.emplace(dividendo.cifre, dividendo.decimali, divisore.cifre, divisore.decimali)
                    .second) {
                divisioni.push_back(svolgiDivisioneDecimale(dividendo, divisore, forma.decimali));
                break;
            }
        }
    }
    return divisioni;
}

int quozienteDiProva(int parziale, int divisore)
{
    return std::min(9, parziale / 10 / (divisore / 10));
}

std::vector<int> dividendiParziali(const Divisione& d)
{
    const std::string cifre = cifreDi(d.dividendo);
    int parziale = 0;
    std::size_t k = 0;
    for (; k < cifre.size() && k < static_cast<std::size_t>(d.cifrePrimoParziale); ++k)
        parziale = parziale * 10 + (cifre[k] - '0');
    std::vector<int> parziali{parziale};
    for (; k < cifre.size(); ++k) {
        parziale = parziale % d.divisore * 10 + (cifre[k] - '0');
        parziali.push_back(parziale);
    }
    return parziali;
}

Divisione GeneraDivisione(TipoDivisione tipo, int cifre, SorgenteCasuale& casuale, Estrazione estrazione,
                          int decimali)
{
    const FormaScheda forma{cifre, 1, 0, tipo, estrazione, decimali};
    const auto [descritto, disegna] = daDisegnare(forma);
    return delTipo(std::move(disegna(forma, casuale).front()), descritto, forma);
}

std::vector<Divisione> DisegnaDivisioni(const FormaScheda& forma, SorgenteCasuale& casuale)
{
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
