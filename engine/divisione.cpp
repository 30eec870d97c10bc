// SPDX-License-Identifier: GPL-3.0-or-later
#include "divisione.h"

#include "errore.h"

#include <algorithm>

namespace restolino {

namespace {

// Works out long divisions the way they are written on paper, row by row, and proves each one
// before handing it out. svolgiDivisione does the whole-number steps; svolgiDivisioneDecimale
// scales its numbers until both are whole, calls it, then attaches the commas;
// svolgiPerPotenzaDi10 only moves a comma and has no rows. All three end in verificaDivisione,
// which rebuilds the result from the digits and throws at the first disagreement. The small
// readers after them derive the given, changed and worked numbers from a finished Divisione: no
// virgole means whole numbers, a nonzero spostamento means a division by 10, 100 or 1000.
constexpr int DividendoMassimo = 999'999'999;
// The most decimals a number of a division has, and the largest divisor made whole.
constexpr int DecimaliDiUnNumero = 3;
constexpr int DivisoreDecimaleMassimo = 99;

// Expects digits only, few enough for an int. An empty text gives 0, which verificaDivisione
// relies on when the first partial dividend has a single digit.
int valoreDi(const std::string& cifre)
{
    int valore = 0;
    for (char c : cifre)
        valore = valore * 10 + (c - '0');
    return valore;
}

[[noreturn]] void nonTorna(const Divisione& d, const std::string& perche)
{
    throw ErroreRuntime(CodiceErrore::RisultatoNonValido,
                        ErroreRuntime::testoPredefinito(CodiceErrore::RisultatoNonValido) + ": " +
                            std::to_string(d.dividendo) + " : " + std::to_string(d.divisore) + ", " + perche);
}

// The commas of a division of decimal numbers, once its whole division is checked.
void verificaVirgole(const Divisione& d, const Virgole& v)
{
    const auto fuori = [](int n) { return n < 0 || n > DecimaliDiUnNumero; };
    // Comes first because the decimals checked here become exponents and the divisor a modulus
    // further down.
    if (fuori(v.dividendo.decimali) || fuori(v.divisore.decimali) || fuori(v.decimaliQuoziente) ||
        v.zeri < 0 || v.divisore.cifre != d.divisore || v.dividendo.cifre < 1)
        nonTorna(d, "le virgole sono fuori posto");
    // The dividend after both numbers are multiplied by 10^(divisor's decimals). 7,25 : 0,5
    // becomes 72,5 : 5, so one decimal and digits 725; 3 : 0,25 becomes 300 : 25, with no
    // decimals.
    const int decimaliCambiato = std::max(0, v.dividendo.decimali - v.divisore.decimali);
    const std::int64_t cambiato =
        v.dividendo.cifre * potenzaDi10(std::max(0, v.divisore.decimali - v.dividendo.decimali));
    // The order matters: the first comparison holds v.zeri to 3 at most before it is used as an
    // exponent. The last one refuses a changed dividend below 1.
    if (v.decimaliQuoziente != decimaliCambiato + v.zeri || cambiato * potenzaDi10(v.zeri) != d.dividendo ||
        cambiato < potenzaDi10(decimaliCambiato))
        nonTorna(d, "il dividendo non è quello dato con gli zeri aggiunti");
    for (int j = 1; j <= v.zeri; ++j) {
        // Dropping the last j digits gives the dividend as it stood before that zero was added,
        // and it must still leave a remainder. 7 : 4 worked as 700 passes (70 leaves 2, 7 leaves
        // 3); 6 : 4 worked as 600 fails, since 60 leaves 0.
        if (d.dividendo / potenzaDi10(j) % d.divisore == 0)
            nonTorna(d, "uno zero aggiunto dopo un resto di 0");
    }
    const ProvaDecimale prova = provaDi(d);
    if (prova.prodotto.cifre + prova.resto.cifre != prova.somma.cifre)
        nonTorna(d, "la prova con le virgole non torna");
}

// A division by 10, 100 or 1000: the quotient is the dividend as given with its comma moved, its decimal
// zeros at the end dropped, and nothing else is worked.
void verificaPerPotenzaDi10(const Divisione& d)
{
    const int k = d.spostamento;
    // The test for virgole has to precede each use of it, in this condition and in the lines after
    // it.
    if (k < 1 || k > 3 || d.divisore != potenzaDi10(k) || !d.virgole || d.resto != 0 || !d.righe.empty() ||
        d.cifrePrimoParziale != 0 || d.virgole->zeri != 0 ||
        d.virgole->divisore != NumeroDecimale{d.divisore, 0})
        nonTorna(d, "non è una divisione per 10, 100 o 1000");
    const NumeroDecimale dato = d.virgole->dividendo;
    const NumeroDecimale quoziente = quozienteDi(d);
    // The equality is cross-multiplied to stay in whole numbers: for 250 : 100 = 2,5 it compares
    // 25 × 10^2 with 250 × 10^1.
    if (dato.cifre != d.dividendo || dato.cifre < 1 || dato.decimali < 0 ||
        dato.decimali > DecimaliDiUnNumero || quoziente.decimali < 0 ||
        quoziente.decimali > DecimaliDiUnNumero || d.quoziente < 1 ||
        (quoziente.decimali > 0 && d.quoziente % 10 == 0) ||
        quoziente.cifre * potenzaDi10(dato.decimali + k) != dato.cifre * potenzaDi10(quoziente.decimali))
        nonTorna(d, "la virgola non è spostata di " + std::to_string(k) + " posti");
}

} // namespace

Divisione svolgiPerPotenzaDi10(NumeroDecimale dividendo, int spostamento)
{
    if (spostamento < 1 || spostamento > 3 || dividendo.cifre < 1 || dividendo.cifre > DividendoMassimo ||
        dividendo.decimali < 0 || dividendo.decimali > DecimaliDiUnNumero)
        throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
    auto quoziente = static_cast<int>(dividendo.cifre);
    int decimali = dividendo.decimali + spostamento;
    // Zeros are dropped only while they stand after the comma. 250 : 100 starts as 250 with two
    // decimals and ends as 25 with one, 2,5; 3000 : 100 stops at 30 because no decimals are left.
    while (decimali > 0 && quoziente % 10 == 0) {
        quoziente /= 10;
        --decimali;
    }
    // Tested after the zeros are gone, since they may bring the quotient back within the limit:
    // 1,20 : 100 gives 0,012 and is accepted, 1,25 : 100 needs four decimals and is refused.
    if (decimali > DecimaliDiUnNumero)
        throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
    const auto divisore = static_cast<int>(potenzaDi10(spostamento));
    Divisione d{static_cast<int>(dividendo.cifre),
                divisore,
                quoziente,
                0,
                0,
                {},
                Virgole{dividendo, {divisore, 0}, decimali, 0},
                spostamento};
    verificaDivisione(d);
    return d;
}

// An exponent of 0 or less gives 1. The result fits 64 bits up to exponent 18.
std::int64_t potenzaDi10(int esponente)
{
    std::int64_t p = 1;
    for (int k = 0; k < esponente; ++k)
        p *= 10;
    return p;
}

// Negative numbers are refused because callers count the characters as digits and columns, and a
// minus sign would shift them.
std::string cifreDi(int n)
{
    if (n < 0)
        throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
    return std::to_string(n);
}

Divisione svolgiDivisione(int dividendo, int divisore)
{
    // A dividend at least as large as the divisor makes the quotient 1 or more, and guarantees
    // that the search for the first partial dividend ends before the digits run out.
    if (divisore < 1 || dividendo < divisore || dividendo > DividendoMassimo)
        throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
    const std::string cifre = cifreDi(dividendo);
    const int n = static_cast<int>(cifre.size());

    Divisione d{dividendo, divisore, 0, 0, 0, {}, std::nullopt};
    int parziale = 0;
    // Takes the fewest leading digits that reach the divisor. For 1254 : 6, 1 is too small and 12
    // is enough, so cifrePrimoParziale is 2.
    while (parziale < divisore)
        parziale = parziale * 10 + (cifre[static_cast<std::size_t>(d.cifrePrimoParziale++)] - '0');

    // The partial dividend of each step ends under digit `ultima`.
    for (int ultima = d.cifrePrimoParziale - 1;; ++ultima) {
        // The digit is at most 9, because the partial is a number below the divisor with one digit
        // appended. A 0 is kept inside the quotient: 1254 : 6 has partials 12, 5 and 54, giving 2,
        // 0, 9.
        d.quoziente = d.quoziente * 10 + parziale / divisore;
        const int resto = parziale % divisore;
        const std::string testoResto = cifreDi(resto);
        // Aligns the remainder's last digit under digit `ultima`: with `ultima` 2, a remainder of
        // 12 starts at column 1 and a remainder of 5 at column 2.
        const int colonna = ultima - static_cast<int>(testoResto.size()) + 1;
        if (ultima == n - 1) {
            d.resto = resto;
            d.righe.push_back({colonna, testoResto});
            break;
        }
        const char abbassata = cifre[static_cast<std::size_t>(ultima + 1)];
        // A remainder of 0 is written too: after 12 : 6 in 1254 the row reads "05". The column is
        // the remainder's, so the digit brought down lands under its own place in the dividend.
        d.righe.push_back({colonna, testoResto + abbassata});
        parziale = resto * 10 + (abbassata - '0');
    }
    verificaDivisione(d);
    return d;
}

// `decimali` limits the zeros added, not the decimals the dividend already has. For 7,5 : 0,4 with
// two decimals, 75 : 4 leaves 3, 750 leaves 2, and 7500 : 4 = 1875 is read as 18,75. A changed
// dividend below 1 is refused.
Divisione svolgiDivisioneDecimale(NumeroDecimale dividendo, NumeroDecimale divisore, int decimali)
{
    const auto fuori = [](int n) { return n < 0 || n > DecimaliDiUnNumero; };
    if (fuori(dividendo.decimali) || fuori(divisore.decimali) || fuori(decimali) || divisore.cifre < 1 ||
        divisore.cifre > DivisoreDecimaleMassimo || dividendo.cifre < 1 || dividendo.cifre > DividendoMassimo)
        throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
    // Both times 10^(the divisor's decimals): the divisor is whole, the dividend keeps what is left.
    const int decimaliCambiato = std::max(0, dividendo.decimali - divisore.decimali);
    std::int64_t lavorato =
        dividendo.cifre * potenzaDi10(std::max(0, divisore.decimali - dividendo.decimali));
    if (lavorato < potenzaDi10(decimaliCambiato))
        throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
    // A zero more while a remainder is left and the quotient wants another decimal digit.
    int zeri = 0;
    while (decimaliCambiato + zeri < decimali && lavorato % divisore.cifre != 0) {
        lavorato *= 10;
        ++zeri;
    }
    // The scaling is done in 64 bits, so this test must stand before the narrowing to int. It also
    // refuses a quotient of 0, as for 3 : 4 with no decimals.
    if (lavorato > DividendoMassimo || lavorato < divisore.cifre)
        throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
    Divisione d = svolgiDivisione(static_cast<int>(lavorato), static_cast<int>(divisore.cifre));
    // svolgiDivisione has checked only the whole numbers, so the division is verified again once
    // its commas are in place.
    d.virgole = Virgole{dividendo, divisore, decimaliCambiato + zeri, zeri};
    verificaDivisione(d);
    return d;
}

std::string testoDecimale(NumeroDecimale n)
{
    if (n.cifre < 0 || n.decimali < 0)
        throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
    std::string cifre = std::to_string(n.cifre);
    const auto decimali = static_cast<std::size_t>(n.decimali);
    if (decimali == 0)
        return cifre;
    // Pads so that at least one digit stands before the comma: 5 with two decimals becomes "005",
    // then "0,05".
    if (cifre.size() <= decimali)
        cifre = std::string(decimali + 1 - cifre.size(), '0') + cifre;
    // Built whole rather than by inserting the comma, where GCC 12 at -O3 warns of an overlap that
    // cannot happen.
    const std::size_t intera = cifre.size() - decimali;
    return cifre.substr(0, intera) + ',' + cifre.substr(intera);
}

NumeroDecimale quozienteDi(const Divisione& d)
{
    return {d.quoziente, d.virgole ? d.virgole->decimaliQuoziente : 0};
}

// The dividend with its added zeros. It has as many decimals as the quotient because the divisor
// is whole by then: 7,5 : 0,4 worked as 7500 reads 75,00.
NumeroDecimale dividendoLavorato(const Divisione& d)
{
    if (d.spostamento != 0)
        return dividendoDato(d);
    return {d.dividendo, d.virgole ? d.virgole->decimaliQuoziente : 0};
}

// The dividend once the divisor is whole, before any zero is added: 7500 with two zeros and two
// decimals goes back to 75.
NumeroDecimale dividendoCambiato(const Divisione& d)
{
    if (d.spostamento != 0)
        return dividendoDato(d);
    if (!d.virgole)
        return {d.dividendo, 0};
    return {d.dividendo / potenzaDi10(d.virgole->zeri), d.virgole->decimaliQuoziente - d.virgole->zeri};
}

NumeroDecimale dividendoDato(const Divisione& d)
{
    return d.virgole ? d.virgole->dividendo : NumeroDecimale{d.dividendo, 0};
}

NumeroDecimale divisoreDato(const Divisione& d)
{
    return d.virgole ? d.virgole->divisore : NumeroDecimale{d.divisore, 0};
}

// Brings the remainder back to the scale of the numbers as given. 7,5 : 0,4 with one decimal is
// 750 : 4 = 187, remainder 2, which stands for 0,02.
NumeroDecimale restoDato(const Divisione& d)
{
    return {d.resto, quozienteDi(d).decimali + divisoreDato(d).decimali};
}

ProvaDecimale provaDi(const Divisione& d)
{
    const NumeroDecimale divisore = divisoreDato(d);
    const NumeroDecimale dividendo = dividendoDato(d);
    if (d.spostamento != 0)
        return {dividendo, {0, dividendo.decimali}, dividendo};
    const int decimali = quozienteDi(d).decimali + divisore.decimali;
    // All three numbers share one count of decimals, so their digits can be added directly: 18,7 ×
    // 0,4 is 748, plus 2 makes 750, which is 7,5 with two decimals.
    return {{static_cast<std::int64_t>(d.quoziente) * divisore.cifre, decimali},
            {d.resto, decimali},
            {dividendo.cifre * potenzaDi10(decimali - dividendo.decimali), decimali}};
}

void verificaDivisione(const Divisione& d)
{
    // These divisions have no rows and no first partial, so the step checks below would refuse
    // them.
    if (d.spostamento != 0) {
        verificaPerPotenzaDi10(d);
        return;
    }
    if (d.divisore < 1 || d.dividendo < d.divisore || d.dividendo > DividendoMassimo)
        nonTorna(d, "numeri fuori dai limiti");
    if (d.resto < 0 || d.resto >= d.divisore ||
        static_cast<long long>(d.quoziente) * d.divisore + d.resto != d.dividendo)
        nonTorna(d, "la prova non torna");

    const std::string cifre = cifreDi(d.dividendo);
    const int n = static_cast<int>(cifre.size());
    const int primo = d.cifrePrimoParziale;
    if (primo < 1 || primo > n)
        nonTorna(d, "primo dividendo parziale fuori dal dividendo");
    int parziale = valoreDi(cifre.substr(0, static_cast<std::size_t>(primo)));
    // The first partial must reach the divisor, and with one digit fewer must not: no digit too
    // few, none too many.
    if (parziale < d.divisore || valoreDi(cifre.substr(0, static_cast<std::size_t>(primo - 1))) >= d.divisore)
        nonTorna(d, "il primo dividendo parziale non prende le cifre che servono");
    // One row for the first partial and one for each digit brought down: 1254 : 6 has 4 − 2 + 1 =
    // 3. This count also keeps the digit lookups in the loop inside the dividend.
    if (static_cast<int>(d.righe.size()) != n - primo + 1)
        nonTorna(d, "le righe non sono una per passo");

    std::string quoziente;
    for (std::size_t k = 0; k < d.righe.size(); ++k) {
        const RigaPasso& riga = d.righe[k];
        const bool ultimaRiga = k + 1 == d.righe.size();
        const int sotto = primo - 1 + static_cast<int>(k); // the last digit of this step's partial
        // No line has more digits than the divisor and one brought down: a longer one is wrong anyway.
        if (riga.cifre.empty() || riga.cifre.size() > cifreDi(d.divisore).size() + 1 ||
            !std::all_of(riga.cifre.begin(), riga.cifre.end(), [](char c) { return c >= '0' && c <= '9'; }))
            nonTorna(d, "una riga senza cifre");
        // Every row but the last ends with the digit brought down, which is not part of the
        // remainder.
        const std::string testoResto = ultimaRiga ? riga.cifre : riga.cifre.substr(0, riga.cifre.size() - 1);
        if (testoResto.empty() || (testoResto.size() > 1 && testoResto[0] == '0'))
            nonTorna(d, "una riga senza resto");
        const int resto = valoreDi(testoResto);
        // The quotient digit is derived from the row, not trusted from d.quoziente: partial minus
        // remainder must be a multiple of the divisor from 0 to 9 times.
        if (resto >= d.divisore || (parziale - resto) % d.divisore != 0 || parziale - resto < 0 ||
            (parziale - resto) / d.divisore > 9)
            nonTorna(d, "il resto di un passo è sbagliato");
        quoziente += static_cast<char>('0' + (parziale - resto) / d.divisore);
        if (riga.colonna != sotto - static_cast<int>(testoResto.size()) + 1)
            nonTorna(d, "una riga non sta sotto le sue cifre");
        if (ultimaRiga) {
            if (resto != d.resto)
                nonTorna(d, "l'ultima riga non è il resto");
            break;
        }
        const char abbassata = riga.cifre.back();
        if (abbassata != cifre[static_cast<std::size_t>(sotto + 1)])
            nonTorna(d, "una riga non abbassa la cifra che segue");
        parziale = resto * 10 + (abbassata - '0');
    }
    // Compared as text, so that each step accounts for exactly one digit of the quotient, inner
    // zeros included.
    if (quoziente[0] == '0' || quoziente != cifreDi(d.quoziente))
        nonTorna(d, "il quoziente non è quello dei passi");
    if (d.virgole)
        verificaVirgole(d, *d.virgole);
}

// The trial digit found by dropping the last digit of both numbers. It can be too high but not too
// low for a digit up to 9: 153 : 28 tries 15 : 2 = 7, while the right digit is 5. The divisor must
// be at least 10, or this divides by zero.
int quozienteDiProva(int parziale, int divisore)
{
    return std::min(9, parziale / 10 / (divisore / 10));
}

// Replays the steps from the dividend's digits without reading the rows: 1254 : 6 gives 12, 5, 54,
// one value for each quotient digit.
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

} // namespace restolino
