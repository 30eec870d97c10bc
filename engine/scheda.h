// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The current worksheet: program-wide tables indexed by exercise (0..20, of which 0..19 are used)
// and by exercise and step (step 0..15, of which 1..4 are used), the two settings, and the scratch
// tables of the exercise being drawn. The tables are never cleared as a whole: a drawing overwrites
// only the entries it reaches, so readers bound their loops by the settings.

#include "controllato.h"
#include "tipodivisione.h"

#include <optional>
#include <string>

namespace restolino {

inline constexpr int UltimoEsercizio = 20;
inline constexpr int UltimoPasso = 15;
inline constexpr int UltimaCifra = 10;

template <typename T> using PerEsercizio = Tabella<T, 0, UltimoEsercizio>;
template <typename T> using PerPasso = Tabella2<T, UltimoEsercizio, UltimoPasso>;
template <typename T> using PerCifra = Tabella<T, 0, UltimaCifra>;

struct Scheda {
    // Settings: digits of every dividend (2, 3 or 4) and index of the last exercise (9 or 19).
    Variante NumeroCifre;
    Int16 UltimaOperazione;

    PerEsercizio<std::string> Dividendo;
    PerEsercizio<Int16> Divisore;
    PerEsercizio<std::string> DivisoreTesto;
    PerEsercizio<Int16> Quoziente;

    PerPasso<Variante> Parziale;
    PerPasso<Int16> Resto;
    PerPasso<std::string> Riga;

    PerCifra<Int16> Cifra;
    PerCifra<std::string> CifraTesto;

    // Printed in the page header and footer; nothing in the program gives them content.
    std::string SecondaRigaIntestazione;
    Variante LivelloDifficolta;

    // What the last drawing put in the tables, so that printing shows that worksheet alone: always
    // "Divisore da 4 a 8". Empty until the first worksheet of the run is drawn.
    std::optional<FormaScheda> Disegnata;
    // Whether Disegnata's seed draws it again: not when a test's scripted source drew it, which has
    // no seed.
    bool SemeNoto = false;
};

// The one worksheet of the running program.
Scheda& scheda();

// One blank (the place of the sign) followed by the decimal digits: 7 -> " 7".
std::string testoNumero(Int16 valore);

} // namespace restolino
