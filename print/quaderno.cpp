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

int cifre(int n)
{
    return static_cast<int>(cifreDi(n).size());
}

int postiPer(double twips, double lato)
{
    return static_cast<int>(std::ceil(twips / lato - 1e-9));
}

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

// A division's own room: places across, and lines down with its first line.
struct Misure {
    int larghezza = 0;
    int altezza = 0;
};

int postiDi(NumeroDecimale n)
{
    return static_cast<int>(numeroScritto(n).cifre.size());
}

// The characters of a text, "×" one though two bytes long.
int caratteri(const std::string& testo)
{
    return static_cast<int>(std::count_if(testo.begin(), testo.end(),
                                          [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The first line "dividend : divisor = quotient" of numbers of D, ds and q places, the quotient's
// text `caratteriQuoziente` characters long, its comma included: without squares as the pages have
// always written it, " 2 5 4: 4 = 63", a comma of the dividend or the divisor taking a blank, the
// quotient plain; with squares a place for each digit and sign, and none for a comma.
int larghezzaRiga(int D, int ds, int caratteriQuoziente, int q, const FormaFoglio& forma, double lato)
{
    if (forma.quadretti == Quadretti::Nessuno)
        return postiPer((2 * D + 1 + 2 * ds + 3 + caratteriQuoziente) * 12 * TwipsPerCarattere, lato);
    return D + 1 + ds + 1 + q;
}

Misure misureDivisione(const Divisione& d, const FormaFoglio& forma, double lato, double punti)
{
    // "In colonna" the pupil's frame stands as far to the right as the zeros the division could add.
    const int e = forma.disposizione == Disposizione::InColonna ? zeriInPiu(d, forma.decimali) : 0;
    const int D = cifre(d.dividendo) + e;
    const int ds = cifre(d.divisore);
    const NumeroDecimale quoziente = quozienteDi(d);
    const int q = postiDi(quoziente) + e;
    const int caratteriQuoziente = static_cast<int>(testoDecimale(quoziente).size());
    const PostiDivisione posti = postiDivisione(d, forma.disposizione);
    Misure m;
    if (forma.disposizione == Disposizione::InColonna)
        m.larghezza = D + std::max(ds, q);
    else
        m.larghezza = larghezzaRiga(D, ds, caratteriQuoziente, q, forma, lato);
    m.larghezza += posti.colonna;
    if (conCambio(d)) {
        // The division as given, the change, and "In colonna" the changed division before the column.
        const int dato = larghezzaRiga(postiDi(dividendoDato(d)), postiDi(divisoreDato(d)), 0, 0, forma, lato);
        m.larghezza = std::max({m.larghezza, dato, postiPer(caratteri(rigaCambio(d)) * punti * TwipsPerCarattere, lato),
                                1 + larghezzaRiga(D, ds, 0, 0, forma, lato)});
    }
    // One writing line for each step line and one more.
    m.altezza = posti.linea + 1 + static_cast<int>(d.righe.size()) + e + 1;
    return m;
}

// The proof's area: its label's line, then the quotient, "×" and the divisor, the partial products
// and the product (the product alone for a one-digit divisor), "+" and the remainder, and the
// dividend, and a free line under it as under the step lines; as wide as the longest of its numbers
// (for whole numbers the dividend, as the product is never longer) and two places more, one for the
// signs.
Misure misureProva(const Divisione& d, double lato, double punti)
{
    const ProvaDecimale prova = provaDi(d);
    const int W = std::max({postiDi(quozienteDi(d)), postiDi(divisoreDato(d)), postiDi(prova.prodotto),
                            postiDi(prova.somma)});
    const int ds = cifre(static_cast<int>(divisoreDato(d).cifre));
    Misure m;
    m.larghezza = std::max(W + 2, postiPer(6 * punti * TwipsPerCarattere, lato));
    m.altezza = 1 + 2 + (ds > 1 ? ds + 1 : 1) + 2 + 1;
    return m;
}

Misure misureTabellina(const Divisione& d, double lato, double passo)
{
    Misure m;
    const std::string ultima = righeTabellina(d.divisore).back();
    // "×" is one character wide, two bytes long.
    m.larghezza = postiPer((static_cast<double>(ultima.size()) - 1) * PuntiTabellina * TwipsPerCarattere, lato);
    m.altezza = postiPer(9 * PassoTabellina, passo);
    return m;
}

} // namespace

double puntiCifre(Quadretti quadretti)
{
    const double mm = voceDi(quadretti).millimetri;
    if (mm == 0)
        return 12;
    // The digit's line box, ascent to descent, about 0.85 of its size: it stays inside its square.
    return std::max(11.0, std::floor(mm * TwipsPerMillimetro / 20 * 0.85));
}

NumeroScritto numeroScritto(NumeroDecimale n)
{
    std::string testo = testoDecimale(n);
    std::erase(testo, ',');
    return {testo, n.decimali};
}

int zeriInPiu(const Divisione& d, int decimali)
{
    return d.virgole ? std::max(0, decimali - d.virgole->decimali) : 0;
}

bool conCambio(const Divisione& d)
{
    return d.virgole && d.virgole->divisore.decimali > 0;
}

PostiDivisione postiDivisione(const Divisione& d, Disposizione disposizione)
{
    if (!conCambio(d))
        return {};
    return disposizione == Disposizione::InColonna ? PostiDivisione{3, 0} : PostiDivisione{2, 1};
}

std::string rigaCambio(const Divisione& d)
{
    const std::string per = " × " + std::to_string(potenzaDi10(divisoreDato(d).decimali)) + ")";
    return "= (" + testoDecimale(dividendoDato(d)) + per + " : (" + testoDecimale(divisoreDato(d)) + per + " =";
}

std::string rigaIstruzione(int decimali)
{
    static constexpr const char* quante[] = {"una cifra decimale", "due cifre decimali", "tre cifre decimali"};
    if (decimali < 1 || decimali > 3)
        return {};
    return std::string("Se c'è il resto, trova ") + quante[decimali - 1] + ".";
}

std::vector<std::string> righeTabellina(int divisore)
{
    std::vector<std::string> righe;
    for (int k = 1; k <= 9; ++k)
        righe.push_back(std::to_string(k) + " × " + std::to_string(divisore) + " = " +
                        std::to_string(k * divisore));
    return righe;
}

QuadernoFoglio::Blocco QuadernoFoglio::blocco(int n) const
{
    const int perPagina = colonne * righe;
    const int k = n % perPagina;
    return {n / perPagina, (k % colonne) * passoColonne, (k / colonne) * passoRighe};
}

QuadernoFoglio impaginaFoglio(const std::vector<Divisione>& divisioni, const FormaFoglio& forma, AreaPagina area)
{
    QuadernoFoglio q;
    const double mm = voceDi(forma.quadretti).millimetri;
    q.griglia = mm > 0;
    q.lato = q.griglia ? mm * TwipsPerMillimetro : LatoSenzaQuadretti;
    q.passo = q.griglia ? mm * TwipsPerMillimetro : PassoSenzaQuadretti;
    q.punti = puntiCifre(forma.quadretti);
    q.disposizione = forma.disposizione;
    q.decimali = forma.decimali;

    // The header on top as the pages have always had it, the footer's three lines of 8 points at the
    // bottom of the printable area, and between them the writing area.
    const double margine = area.larghezza >= 10000 ? 400 : 300;
    q.xSinistra = margine;
    q.yTitolo = 500;
    q.ySecondaRiga = 1000;
    q.yPiePagina = area.altezza - 700;
    q.rigaAlunno = rigaNomeClasseData(area.larghezza - 2 * margine);
    q.xArea = margine;
    q.yArea = 1700;
    // Divisions with decimal numbers: the instruction on a line of its own under the header, and the
    // writing area that much lower.
    if (std::any_of(divisioni.begin(), divisioni.end(), [](const Divisione& d) { return d.virgole.has_value(); })) {
        q.yIstruzione = 1400;
        q.yArea = 2000;
    }
    q.colonneArea = std::max(1, static_cast<int>((area.larghezza - 2 * margine) / q.lato + 1e-9));
    q.lineeArea = std::max(1, static_cast<int>((q.yPiePagina - 100 - q.yArea) / q.passo + 1e-9));

    // Every block as large as the largest division's needs, so the rows and columns stay straight.
    Misure div;
    Misure prova;
    Misure tab;
    for (const Divisione& d : divisioni) {
        const Misure m = misureDivisione(d, forma, q.lato, q.punti);
        div.larghezza = std::max(div.larghezza, m.larghezza);
        div.altezza = std::max(div.altezza, m.altezza);
        if (forma.prova) {
            const Misure p = misureProva(d, q.lato, q.punti);
            prova.larghezza = std::max(prova.larghezza, p.larghezza);
            prova.altezza = std::max(prova.altezza, p.altezza);
        }
        if (forma.tabellina) {
            const Misure t = misureTabellina(d, q.lato, q.passo);
            tab.larghezza = std::max(tab.larghezza, t.larghezza);
            tab.altezza = std::max(tab.altezza, t.altezza);
        }
    }
    // The proof and the multiples beside the division, one place apart, while the paper is wide
    // enough; else the proof under the division, and then the multiples under both.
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
    // The rows follow each other with no line between, as each block ends with a free line of its own;
    // the columns one place apart.
    q.larghezzaBlocco = blocco.larghezza;
    q.altezzaBlocco = blocco.altezza;
    q.colonne = std::max(1, (q.colonneArea + 1) / (blocco.larghezza + 1));
    q.righe = std::max(1, q.lineeArea / blocco.altezza);
    const int quante = std::max<int>(1, static_cast<int>(divisioni.size()));
    const int perPagina = q.colonne * q.righe;
    q.pagine = (quante + perPagina - 1) / perPagina;
    // The room over goes to every block: fewer divisions get more room.
    const int righeUsate = q.pagine == 1 ? (quante + q.colonne - 1) / q.colonne : q.righe;
    const int colonneUsate = std::min(q.colonne, quante);
    q.passoRighe = std::max(blocco.altezza, q.lineeArea / righeUsate);
    q.passoColonne = std::max(blocco.larghezza + 1, (q.colonneArea + 1) / colonneUsate);
    return q;
}

} // namespace restolino
