// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the printed page must hold, written out from the worksheet's layout table and the text forms of
// the exercises, without the page routine's own arithmetic: the tests compare the routine's output,
// through the recording page or read back from a PDF, against it.

#include "paginaregistrata.h"
#include "scheda.h"

#include <QString>

#include <string>
#include <vector>

struct RigaAttesa {
    double punti;
    double x;
    double y;
    std::string testo;
};

// Where exercise n (0 .. 19) begins on every page, in twips: the left column at x 1000 for even n,
// the right at 5000; five rows 1200 apart from y 1700, the second block of ten 2200 below the fifth.
double xEsercizio(int n);
double yEsercizio(int n);

// The header, exercises 0 .. esercizi - 1 each with `cifre` step lines, and the footer, in output
// order. The texts come from the worksheet's numbers (dividend rebuilt from quotient, divisor and last
// remainder), not from its text tables.
std::vector<RigaAttesa> paginaAttesa(const restolino::Scheda& scheda, int esercizi, int cifre,
                                     const std::string& secondaRiga = "");

// The pupil page of the same worksheet: the same header and footer, the header's second line as
// given, and each exercise line cut after its " = ", with no step lines.
std::vector<RigaAttesa> paginaAttesaAlunno(const restolino::Scheda& scheda, int esercizi, int cifre,
                                           const std::string& secondaRiga);

// The pupil page's line for the name, the class and the date on A4.
inline const std::string RigaNomeA4 =
    "Nome __________________________   Classe _________   Data ______________";

// The same exercise and step lines as the pages of a set print them (StampaFogli), for a worksheet
// that fits one page: `pagina` is paginaAttesa or paginaAttesaAlunno, whose header and footer give
// way to the set's: the title and the pupil's line (or "Soluzioni") and the instruction of a worksheet
// without the proof, the kind's name and the code in the footer. The places are those of "STAMPA"'s page; the pages of a set lay the same texts out on
// their own grid, so compare them with primaDifferenzaNeiTesti.
std::vector<RigaAttesa> foglioAtteso(std::vector<RigaAttesa> pagina, bool alunno, const std::string& nomeTipo,
                                     const std::string& codice);

// A worksheet as the window leaves it after "VISUALIZZA" with `cifre` digits and last index `ultima`,
// drawn from fixed seeds over an older worksheet of 20 exercises and 4 digits whose entries stay
// beyond the new one's. Disegnata records the new drawing.
restolino::Scheda schedaDisegnata(int cifre, int ultima);

// Every entry the page routine reads or the window writes, as one text, to tell whether a worksheet
// changed.
std::string impronta(const restolino::Scheda& scheda);

// The first difference between the expected page, all in font `font`, and the texts a recording page
// received; empty when they agree.
QString primaDifferenza(const std::vector<RigaAttesa>& attese, const std::string& font,
                        const std::vector<restolino::TestoStampato>& stampati);

// The same, for the texts alone: font, size and text, in order, wherever they stand.
QString primaDifferenzaNeiTesti(const std::vector<RigaAttesa>& attese, const std::string& font,
                                const std::vector<restolino::TestoStampato>& stampati);

// How QCOMPARE shows the recording page's values.
namespace restolino {
char* toString(const TestoStampato& testo);
char* toString(const std::vector<TestoStampato>& testi);
char* toString(const OperazionePagina& operazione);
char* toString(ChiamataPagina chiamata);
} // namespace restolino
