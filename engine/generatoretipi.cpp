// SPDX-License-Identifier: GPL-3.0-or-later
#include "generatoretipi.h"

#include "errore.h"
#include "generatore.h"

#include <cmath>
#include <memory>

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

// The row of a kind that draws dividends of `cifre` digits; the one place a drawing checks its kind.
const DescrizioneTipo& daDisegnare(TipoDivisione tipo, int cifre)
{
    if (const std::optional<std::string> motivo = motivoNonDisegnabile(tipo, cifre))
        throw SchedaNonDisegnabile(tipo, cifre, *motivo);
    return descrizione(tipo);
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
Divisione delTipo(Divisione d, const DescrizioneTipo& tipo, int cifre)
{
    if (!rispettaTipo(d, tipo.numero, cifre))
        throw ErroreRuntime(CodiceErrore::RisultatoNonValido,
                            ErroreRuntime::testoPredefinito(CodiceErrore::RisultatoNonValido) + ": " +
                                std::to_string(d.dividendo) + " : " + std::to_string(d.divisore) +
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

Divisione GeneraDivisione(TipoDivisione tipo, int cifre, SorgenteCasuale& casuale)
{
    const DescrizioneTipo& descritto = daDisegnare(tipo, cifre);
    return delTipo(std::move(descritto.disegna(cifre, 1, casuale).front()), descritto, cifre);
}

std::vector<Divisione> DisegnaDivisioni(const FormaScheda& forma, SorgenteCasuale& casuale)
{
    const DescrizioneTipo& descritto = daDisegnare(forma.tipo, forma.cifre);
    if (forma.esercizi != 10 && forma.esercizi != 20)
        throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
    std::vector<Divisione> divisioni = descritto.disegna(forma.cifre, forma.esercizi, casuale);
    for (Divisione& d : divisioni)
        d = delTipo(std::move(d), descritto, forma.cifre);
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
