// SPDX-License-Identifier: GPL-3.0-or-later
#include "quaderno.h"

#include "casuale.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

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
// shared out between the name, the class and the date; and how many the name's are.
std::pair<std::string, int> rigaNomeClasseData(double larghezza)
{
    const int caratteri = static_cast<int>(larghezza / (12 * TwipsPerCarattere));
    const int fissi = 23; // "Nome " "   Classe " "   Data "
    const int liberi = std::max(15, caratteri - fissi);
    const int classe = liberi / 5;
    const int data = liberi * 3 / 10;
    const int nome = liberi - classe - data;
    return {"Nome " + std::string(static_cast<std::size_t>(nome), '_') + "   Classe " +
                std::string(static_cast<std::size_t>(classe), '_') + "   Data " +
                std::string(static_cast<std::size_t>(data), '_'),
            nome};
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
                  AreaPagina area, const std::vector<std::string>& risultati)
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
    std::tie(q.rigaAlunno, q.postiNome) = rigaNomeClasseData(area.larghezza - 2 * margine);
    q.xArea = margine;
    // The instruction between the header and the writing area; divisions with decimal numbers, whose
    // instruction says how far to go, have it on a line of its own and the area that much lower.
    q.yIstruzione = conVirgole ? 1400 : 1350;
    q.yArea = conVirgole ? 2000 : 1700;
    q.colonneArea = std::max(1, static_cast<int>((area.larghezza - 2 * margine) / q.lato + 1e-9));
    q.lineeArea = std::max(1, static_cast<int>((q.yPiePagina - 100 - q.yArea) / q.passo + 1e-9));
    // The self-check box under the squares, as tall as the results of a page holding every division
    // need, on both pages alike.
    if (forma.pagina.autocorrezione) {
        q.larghezzaAutocorrezione = q.colonneArea * q.lato;
        q.righeAutocorrezione = static_cast<int>(
            righeRisultati(risultati, q.larghezzaAutocorrezione - 2 * MargineAutocorrezione).size());
        const double alta = (1 + q.righeAutocorrezione) * RigaAutocorrezione + 2 * MargineAutocorrezione;
        const int linee = static_cast<int>(std::ceil(alta / q.passo));
        q.lineeArea = std::max(1, q.lineeArea - linee);
        q.yAutocorrezione = q.y(q.lineeArea) + (linee * q.passo - alta) / 2;
    }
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

// The rows of a page: the divisions [da, a), `colonne` to a row, each row as tall as its tallest block.
std::vector<int> altezzeRighe(const std::vector<int>& altezze, int da, int a, int colonne)
{
    std::vector<int> righe;
    for (int n = da; n < a; n += colonne) {
        int alta = 0;
        for (int k = n; k < std::min(a, n + colonne); ++k)
            alta = std::max(alta, altezze[static_cast<std::size_t>(k)]);
        righe.push_back(alta);
    }
    return righe;
}

bool staNellaPagina(const std::vector<int>& altezze, int da, int a, int colonne, int linee)
{
    const std::vector<int> righe = altezzeRighe(altezze, da, a, colonne);
    int somma = 0;
    for (int h : righe)
        somma += h;
    // A single row may be taller than the page: it stands alone.
    return righe.size() <= 1 || somma <= linee;
}

// The first division of each page: as few pages as the rows fill one after the other, and on them
// the divisions shared out as evenly as the rows let them (10 and 10, not 18 and 2): the least spread
// between the fullest page and the emptiest with which every page's rows fit.
std::vector<int> iniziPagine(const std::vector<int>& altezze, int colonne, int linee)
{
    const int quante = static_cast<int>(altezze.size());
    int pagine = 0;
    for (int da = 0; da < quante; ++pagine) {
        int fine = std::min(quante, da + colonne);
        while (fine < quante && staNellaPagina(altezze, da, std::min(quante, fine + colonne), colonne, linee))
            fine = std::min(quante, fine + colonne);
        da = fine;
    }
    pagine = std::max(1, pagine);
    for (int scarto = 0;; ++scarto) {
        for (int meno = std::max(1, quante / pagine - scarto); meno <= quante / pagine; ++meno) {
            const int piu = meno + scarto;
            // fatto[p][n]: the first n divisions on p pages, each of meno to piu that fit; from where.
            std::vector<std::vector<int>> da(static_cast<std::size_t>(pagine) + 1,
                                             std::vector<int>(static_cast<std::size_t>(quante) + 1, -1));
            da[0][0] = 0;
            for (int p = 1; p <= pagine; ++p)
                for (int n = 1; n <= quante; ++n)
                    for (int k = meno; k <= piu && k <= n &&
                                       da[static_cast<std::size_t>(p)][static_cast<std::size_t>(n)] < 0;
                         ++k)
                        if (da[static_cast<std::size_t>(p) - 1][static_cast<std::size_t>(n - k)] >= 0 &&
                            staNellaPagina(altezze, n - k, n, colonne, linee))
                            da[static_cast<std::size_t>(p)][static_cast<std::size_t>(n)] = n - k;
            if (da[static_cast<std::size_t>(pagine)][static_cast<std::size_t>(quante)] < 0)
                continue;
            std::vector<int> inizi(static_cast<std::size_t>(pagine) + 1);
            inizi.back() = quante;
            for (int p = pagine; p > 0; --p)
                inizi[static_cast<std::size_t>(p) - 1] =
                    da[static_cast<std::size_t>(p)]
                      [static_cast<std::size_t>(inizi[static_cast<std::size_t>(p)])];
            return inizi;
        }
    }
}

// The blocks in rows and columns: each row as tall as its own tallest block, the rows following each
// other with no line between, as each block ends with a free line of its own; the columns one place
// apart. The room over on a page goes to its rows, and across to the columns: fewer divisions get
// more room.
void impaginaBlocchi(QuadernoFoglio& q, Misure blocco, const std::vector<int>& altezze)
{
    q.larghezzaBlocco = blocco.larghezza;
    q.altezzaBlocco = blocco.altezza;
    q.colonne = std::max(1, (q.colonneArea + 1) / (blocco.larghezza + 1));
    std::vector<int> tutte = altezze.empty() ? std::vector<int>{blocco.altezza} : altezze;
    q.inizi = iniziPagine(tutte, q.colonne, q.lineeArea);
    q.pagine = static_cast<int>(q.inizi.size()) - 1;
    int alPiu = 1;
    for (int p = 0; p < q.pagine; ++p)
        alPiu =
            std::max(alPiu, q.inizi[static_cast<std::size_t>(p) + 1] - q.inizi[static_cast<std::size_t>(p)]);
    q.passoColonne = std::max(blocco.larghezza + 1, (q.colonneArea + 1) / std::min(q.colonne, alPiu));
    q.blocchi.clear();
    for (int p = 0; p < q.pagine; ++p) {
        const int da = q.inizi[static_cast<std::size_t>(p)];
        const int a = q.inizi[static_cast<std::size_t>(p) + 1];
        const std::vector<int> righe = altezzeRighe(tutte, da, a, q.colonne);
        int somma = 0;
        for (int h : righe)
            somma += h;
        const int inPiu = std::max(0, q.lineeArea - somma) / std::max<int>(1, static_cast<int>(righe.size()));
        int linea = q.lineeEsempio;
        for (int n = da; n < a; ++n) {
            const int k = n - da;
            q.blocchi.push_back(
                {p, (k % q.colonne) * q.passoColonne, linea, righe[static_cast<std::size_t>(k / q.colonne)]});
            if (k % q.colonne == q.colonne - 1 || n + 1 == a)
                linea += righe[static_cast<std::size_t>(k / q.colonne)] + inPiu;
        }
    }
}

// A division's own block with the parts where the largest block has them.
int altezzaDi(const QuadernoFoglio& q, const DivisioneScritta& s)
{
    int alta = s.divisione.altezza;
    if (s.prova.altezza > 0)
        alta = std::max(alta, q.lineaProva + s.prova.altezza);
    if (s.tabellina.altezza > 0)
        alta = std::max(alta, q.lineaTabellina + s.tabellina.altezza);
    return alta;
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

std::vector<std::string> risultatiDaControllare(const std::vector<Divisione>& divisioni, std::uint64_t seme)
{
    std::vector<std::string> risultati;
    for (const Divisione& d : divisioni) {
        const NumeroDecimale resto = provaDi(d).resto;
        risultati.push_back(testoDecimale(quozienteDi(d)) +
                            (resto.cifre != 0 ? " r " + testoDecimale(resto) : ""));
    }
    const std::vector<std::string> inOrdine = risultati;
    // Each order as likely, from a source of the seed's own: the same page lists them the same way
    // every time.
    SorgentePredefinita casuale(seme);
    for (std::size_t k = risultati.size(); k > 1; --k) {
        const auto j = std::min(k - 1, static_cast<std::size_t>(static_cast<double>(casuale.prossimo()) *
                                                                static_cast<double>(k)));
        std::swap(risultati[k - 1], risultati[j]);
    }
    // A shuffle that left them as they stand would tell the pupil which result is whose.
    if (risultati == inOrdine && risultati.size() > 1)
        std::rotate(risultati.begin(), risultati.begin() + 1, risultati.end());
    return risultati;
}

std::vector<std::string> righeRisultati(const std::vector<std::string>& risultati, double larghezza)
{
    // Cells as wide as the longest result, three blanks apart: the lines a list takes do not depend
    // on its order, and a page's results never take more than the sheet's.
    const auto massimo = static_cast<std::size_t>(std::max(10.0, larghezza / (12 * TwipsPerCarattere)));
    std::size_t cella = 1;
    for (const std::string& r : risultati)
        cella = std::max(cella, r.size());
    const std::size_t perRiga = std::max<std::size_t>(1, (massimo + 3) / (cella + 3));
    std::vector<std::string> righe{std::string()};
    for (std::size_t k = 0; k < risultati.size(); ++k) {
        if (k > 0 && k % perRiga == 0)
            righe.emplace_back();
        std::string pezzo = risultati[k];
        if (k % perRiga + 1 < perRiga && k + 1 < risultati.size())
            pezzo.resize(cella + 3, ' ');
        righe.back() += pezzo;
    }
    return righe;
}

std::string rigaIstruzione(int decimali, bool prova, bool ancheInteri)
{
    static constexpr const char* quante[] = {"una cifra decimale", "due cifre decimali",
                                             "tre cifre decimali"};
    static constexpr const char* quantiDecimali[] = {"un decimale", "due decimali", "tre decimali"};
    if (decimali >= 1 && decimali <= 3)
        return ancheInteri ? std::string("Con la virgola, se c'è il resto: ") + quantiDecimali[decimali - 1] + "."
                           : std::string("Se c'è il resto, trova ") + quante[decimali - 1] + ".";
    return prova ? "Esegui le divisioni e fai la prova." : "Esegui le divisioni.";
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
    // The box is as tall as a page holding every division of the sheet needs.
    impaginaArea(f.quaderno, g, forma, conVirgole, area,
                 forma.pagina.autocorrezione ? risultatiDaControllare(divisioni, 0)
                                             : std::vector<std::string>{});
    // Every block as large as the largest division's needs, so the rows and columns stay straight.
    Misure div;
    Misure prova;
    Misure tab;
    for (const DivisioneScritta& s : f.divisioni) {
        div.almeno(s.divisione);
        prova.almeno(s.prova);
        tab.almeno(s.tabellina);
    }
    const Misure blocco = impaginaBlocco(f.quaderno, div, prova, tab);
    std::vector<int> altezze;
    for (const DivisioneScritta& s : f.divisioni)
        altezze.push_back(altezzaDi(f.quaderno, s));
    impaginaBlocchi(f.quaderno, blocco, altezze);
    return f;
}

} // namespace restolino
