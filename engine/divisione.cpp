// SPDX-License-Identifier: GPL-3.0-or-later
#include "divisione.h"

#include "errore.h"

#include <algorithm>

namespace restolino {

namespace {

constexpr int DividendoMassimo = 99'999'999;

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

} // namespace

std::string cifreDi(int n)
{
    if (n < 0)
        throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
    return std::to_string(n);
}

Divisione svolgiDivisione(int dividendo, int divisore)
{
    if (divisore < 1 || dividendo < divisore || dividendo > DividendoMassimo)
        throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
    const std::string cifre = cifreDi(dividendo);
    const int n = static_cast<int>(cifre.size());

    Divisione d{dividendo, divisore, 0, 0, 0, {}};
    int parziale = 0;
    while (parziale < divisore)
        parziale = parziale * 10 + (cifre[static_cast<std::size_t>(d.cifrePrimoParziale++)] - '0');

    // The partial dividend of each step ends under digit `ultima`.
    for (int ultima = d.cifrePrimoParziale - 1;; ++ultima) {
        d.quoziente = d.quoziente * 10 + parziale / divisore;
        const int resto = parziale % divisore;
        const std::string testoResto = cifreDi(resto);
        const int colonna = ultima - static_cast<int>(testoResto.size()) + 1;
        if (ultima == n - 1) {
            d.resto = resto;
            d.righe.push_back({colonna, testoResto});
            break;
        }
        const char abbassata = cifre[static_cast<std::size_t>(ultima + 1)];
        d.righe.push_back({colonna, testoResto + abbassata});
        parziale = resto * 10 + (abbassata - '0');
    }
    verificaDivisione(d);
    return d;
}

void verificaDivisione(const Divisione& d)
{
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
    if (parziale < d.divisore || valoreDi(cifre.substr(0, static_cast<std::size_t>(primo - 1))) >= d.divisore)
        nonTorna(d, "il primo dividendo parziale non prende le cifre che servono");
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
        const std::string testoResto = ultimaRiga ? riga.cifre : riga.cifre.substr(0, riga.cifre.size() - 1);
        if (testoResto.empty() || (testoResto.size() > 1 && testoResto[0] == '0'))
            nonTorna(d, "una riga senza resto");
        const int resto = valoreDi(testoResto);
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
    if (quoziente[0] == '0' || quoziente != cifreDi(d.quoziente))
        nonTorna(d, "il quoziente non è quello dei passi");
}

} // namespace restolino
