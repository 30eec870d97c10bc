// SPDX-License-Identifier: GPL-3.0-or-later
#include "quaderno.h"

#include <algorithm>
#include <cmath>

namespace restolino {

namespace {

constexpr double TwipsPerMillimetro = 1440 / 25.4;
// A character of the fixed-pitch face is 0.6 em wide: 12 twips for each point of its size.
constexpr double TwipsPerCarattere = 12;
// Without squares a digit place is two characters of 12 points, as the pages have always spaced the
// dividend's digits, and a line 5 mm, room for a pupil's digit.
constexpr double LatoSenzaQuadretti = 2 * 12 * TwipsPerCarattere;
constexpr double PassoSenzaQuadretti = 5 * TwipsPerMillimetro;

// The header's second line of the pupil page, as long as the paper allows at 12 points: the blanks
// shared out between the name, the class and the date.
std::string rigaNomeClasseData(double larghezza)
{
    const int caratteri = static_cast<int>(larghezza / (12 * TwipsPerCarattere));
    const int fissi = 23; // "Nome " "   Classe " "   Data "
    const int liberi = std::max(15, caratteri - fissi);
    const int classe = liberi / 5;
    const int data = liberi * 3 / 10;
    const int nome = liberi - classe - data;
    return "Nome " + std::string(static_cast<std::size_t>(nome), '_') + "   Classe " +
           std::string(static_cast<std::size_t>(classe), '_') + "   Data " +
           std::string(static_cast<std::size_t>(data), '_');
}

// A part's room, or the largest of several.
struct Misure {
    int larghezza = 0;
    int altezza = 0;
    void almeno(const Scritto& s)
    {
        larghezza = std::max(larghezza, s.larghezza);
        altezza = std::max(altezza, s.altezza);
    }
};

// The header on top as the pages have always had it, the footer's three lines of 8 points at the
// bottom of the printable area, and between them the writing area and its grid.
void impaginaArea(QuadernoFoglio& q, const Griglia& g, const FormaFoglio& forma, bool conVirgole,
                  AreaPagina area)
{
    q.griglia = g.quadretti;
    q.lato = g.lato;
    q.passo = g.passo;
    q.punti = g.punti;
    q.disposizione = forma.pagina.disposizione;
    q.cifreDecimali = forma.cifreDecimali;
    const double margine = area.larghezza >= 10000 ? 400 : 300;
    q.xSinistra = margine;
    q.yTitolo = 500;
    q.ySecondaRiga = 1000;
    q.yPiePagina = area.altezza - 700;
    q.rigaAlunno = rigaNomeClasseData(area.larghezza - 2 * margine);
    q.xArea = margine;
    // The instruction between the header and the writing area; divisions with decimal numbers, whose
    // instruction says how far to go, have it on a line of its own and the area that much lower.
    q.yIstruzione = conVirgole ? 1400 : 1350;
    q.yArea = conVirgole ? 2000 : 1700;
    q.colonneArea = std::max(1, static_cast<int>((area.larghezza - 2 * margine) / q.lato + 1e-9));
    q.lineeArea = std::max(1, static_cast<int>((q.yPiePagina - 100 - q.yArea) / q.passo + 1e-9));
    // The example's label on a line of its own over the first row, on every page alike.
    if (forma.pagina.esempio && q.lineeArea > 1) {
        q.lineeEsempio = 1;
        q.lineeArea -= 1;
    }
}

// The block: the proof and the multiples beside the division, one place apart, while the paper is
// wide enough; else the proof under the division, and then the multiples under both.
Misure impaginaBlocco(QuadernoFoglio& q, Misure div, Misure prova, Misure tab)
{
    const auto accanto = [](Misure a, Misure b) {
        return b.larghezza == 0 ? a : Misure{a.larghezza + 1 + b.larghezza, std::max(a.altezza, b.altezza)};
    };
    const auto sotto = [](Misure a, Misure b) {
        return b.larghezza == 0 ? a : Misure{std::max(a.larghezza, b.larghezza), a.altezza + b.altezza};
    };
    Misure blocco = accanto(accanto(div, prova), tab);
    q.colonnaProva = div.larghezza + 1;
    q.lineaProva = 0;
    q.colonnaTabellina = prova.larghezza > 0 ? q.colonnaProva + prova.larghezza + 1 : div.larghezza + 1;
    q.lineaTabellina = 0;
    if (blocco.larghezza > q.colonneArea && prova.larghezza > 0) {
        const Misure conProva = sotto(div, prova);
        blocco = accanto(conProva, tab);
        q.colonnaProva = 0;
        q.lineaProva = div.altezza;
        q.colonnaTabellina = conProva.larghezza + 1;
    }
    if (blocco.larghezza > q.colonneArea && tab.larghezza > 0) {
        const Misure senza = q.lineaProva > 0 ? sotto(div, prova) : accanto(div, prova);
        blocco = sotto(senza, tab);
        q.colonnaTabellina = 0;
        q.lineaTabellina = senza.altezza;
    }
    return blocco;
}

// The blocks in rows and columns: the rows follow each other with no line between, as each block ends
// with a free line of its own; the columns one place apart. A worksheet that takes more than a page
// is shared out evenly between its pages (10 and 10, not 18 and 2). The room over goes to every
// block: fewer divisions get more room.
void impaginaBlocchi(QuadernoFoglio& q, Misure blocco, int divisioni)
{
    q.larghezzaBlocco = blocco.larghezza;
    q.altezzaBlocco = blocco.altezza;
    q.colonne = std::max(1, (q.colonneArea + 1) / (blocco.larghezza + 1));
    q.righe = std::max(1, q.lineeArea / blocco.altezza);
    const int quante = std::max(1, divisioni);
    const int capienza = q.colonne * q.righe;
    q.pagine = (quante + capienza - 1) / capienza;
    q.perPagina = quante / q.pagine;
    q.pagineConUnaInPiu = quante % q.pagine;
    const int alPiu = q.perPagina + (q.pagineConUnaInPiu > 0 ? 1 : 0);
    const int righeUsate = (alPiu + q.colonne - 1) / q.colonne;
    const int colonneUsate = std::min(q.colonne, alPiu);
    q.passoRighe = std::max(blocco.altezza, q.lineeArea / righeUsate);
    q.passoColonne = std::max(blocco.larghezza + 1, (q.colonneArea + 1) / colonneUsate);
}

} // namespace

double millimetriDi(Quadretti quadretti)
{
    switch (quadretti) {
    case Quadretti::Nessuno:
        return 0;
    case Quadretti::Mm5:
        return 5;
    case Quadretti::Mm4:
        return 4;
    case Quadretti::Cm1:
        return 10;
    }
    return 0;
}

double puntiCifre(Quadretti quadretti)
{
    const double mm = millimetriDi(quadretti);
    if (mm == 0)
        return 12;
    // The digit's line box, ascent to descent, about 0.85 of its size: it stays inside its square.
    return std::max(11.0, std::floor(mm * TwipsPerMillimetro / 20 * 0.85));
}

std::string rigaIstruzione(int decimali, bool prova)
{
    static constexpr const char* quante[] = {"una cifra decimale", "due cifre decimali",
                                             "tre cifre decimali"};
    if (decimali >= 1 && decimali <= 3)
        return std::string("Se c'è il resto, trova ") + quante[decimali - 1] + ".";
    return prova ? "Esegui le divisioni e fai la prova." : "Esegui le divisioni.";
}

QuadernoFoglio::Blocco QuadernoFoglio::blocco(int n) const
{
    const int conUnaInPiu = pagineConUnaInPiu * (perPagina + 1);
    const int pagina =
        n < conUnaInPiu ? n / (perPagina + 1) : pagineConUnaInPiu + (n - conUnaInPiu) / perPagina;
    const int k = n - inizioPagina(pagina);
    return {pagina, (k % colonne) * passoColonne, lineeEsempio + (k / colonne) * passoRighe};
}

Griglia grigliaDi(Quadretti quadretti)
{
    const double mm = millimetriDi(quadretti);
    const bool griglia = mm > 0;
    return {griglia, griglia ? mm * TwipsPerMillimetro : LatoSenzaQuadretti,
            griglia ? mm * TwipsPerMillimetro : PassoSenzaQuadretti, puntiCifre(quadretti)};
}

FoglioScritto scriviFoglio(const std::vector<Divisione>& divisioni, const FormaFoglio& forma, AreaPagina area)
{
    FoglioScritto f;
    const Griglia g = grigliaDi(forma.pagina.quadretti);
    f.divisioni.reserve(divisioni.size());
    for (const Divisione& d : divisioni)
        f.divisioni.push_back(scriviDivisione(d, forma, g));
    const bool conVirgole = std::any_of(divisioni.begin(), divisioni.end(),
                                        [](const Divisione& d) { return d.virgole.has_value(); });
    impaginaArea(f.quaderno, g, forma, conVirgole, area);
    // Every block as large as the largest division's needs, so the rows and columns stay straight.
    Misure div;
    Misure prova;
    Misure tab;
    for (const DivisioneScritta& s : f.divisioni) {
        div.almeno(s.divisione);
        prova.almeno(s.prova);
        tab.almeno(s.tabellina);
    }
    impaginaBlocchi(f.quaderno, impaginaBlocco(f.quaderno, div, prova, tab),
                    static_cast<int>(divisioni.size()));
    return f;
}

} // namespace restolino
