// SPDX-License-Identifier: GPL-3.0-or-later
#include "generatore.h"

namespace restolino {

namespace {

// floor(r * scala) as a 16-bit integer.
Int16 estrai(SorgenteCasuale& casuale, int scala)
{
    return Int16::daDouble(static_cast<double>(casuale.prossimo()) * scala);
}

// Reads a dividend text as a number, skipping the blanks between its digits.
double leggiNumero(const std::string& testo)
{
    double numero = 0;
    for (char c : testo) {
        if (c >= '0' && c <= '9')
            numero = numero * 10 + (c - '0');
    }
    return numero;
}

} // namespace

void GeneraOperazione(Scheda& s, SorgenteCasuale& casuale, Int16 i)
{
    const Int16 n = s.NumeroCifre.comeInt16();

    s.Divisore(i) = estrai(casuale, 5) + 4;

    for (Int16 k = 1; k <= n; ++k) {
        // Only the first digit is ever rejected: it must be greater than the divisor.
        do {
            s.Cifra(k) = estrai(casuale, 10);
        } while (s.Cifra(1) == 0 || s.Cifra(1) <= s.Divisore(i));
        s.CifraTesto(k) = testoNumero(s.Cifra(k));
        s.Dividendo(i) = s.CifraTesto(1) + s.CifraTesto(2) + s.CifraTesto(3) + s.CifraTesto(4);
    }

    s.DivisoreTesto(i) = testoNumero(s.Divisore(i));

    for (Int16 k = 1; k <= n; ++k) {
        if (k == 1)
            s.Parziale(i, k) = s.Cifra(1);
        else
            s.Parziale(i, k) = s.Resto(i, k - 1) * 10 + s.Cifra(k);
        s.Resto(i, k) = s.Parziale(i, k).comeInt16() % s.Divisore(i);
        // Past the last digit CifraTesto is empty, so the last line is the remainder alone.
        if (k <= 3)
            s.Riga(i, k) = testoNumero(s.Resto(i, k)) + s.CifraTesto(k + 1);
        else
            s.Riga(i, k) = testoNumero(s.Resto(i, k));
    }

    s.Quoziente(i) = Int16::daDouble(leggiNumero(s.Dividendo(i)) / static_cast<int>(s.Divisore(i)));
}

namespace {

void disegnaEsercizi(Scheda& s, SorgenteCasuale& casuale)
{
    // Emptied by the worksheet window's digit option too (Form1::svuotaCifreTesto): the same rule.
    for (Int16 k = 1; k <= 4; ++k)
        s.CifraTesto(k).clear();
    const Int16 ultima = s.UltimaOperazione;
    for (Int16 i = 0; i <= ultima; ++i)
        GeneraOperazione(s, casuale, i);
    const std::optional<std::uint64_t> seme = casuale.seme();
    s.Disegnata = FormaScheda{s.NumeroCifre.comeInt16().valore(), ultima.valore() + 1, seme.value_or(0)};
    s.SemeNoto = seme.has_value();
}

} // namespace

void DisegnaScheda(Scheda& s, SorgenteCasuale& casuale)
{
    casuale.riseminaDallOrologio();
    disegnaEsercizi(s, casuale);
}

void DisegnaScheda(Scheda& s, std::uint64_t seme)
{
    SorgentePredefinita casuale(seme);
    disegnaEsercizi(s, casuale);
}

} // namespace restolino
