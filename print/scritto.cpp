// SPDX-License-Identifier: GPL-3.0-or-later
#include "scritto.h"

#include "casuale.h"

#include <algorithm>
#include <cmath>

namespace restolino {

namespace {

// A character of the fixed-pitch face is 0.6 em wide: 12 twips for each point of its size.
constexpr double TwipsPerCarattere = 12;

// Places (or lines) of `lato` twips each that `twips` reach into.
int postiPer(double twips, double lato)
{
    return static_cast<int>(std::ceil(twips / lato - 1e-9));
}

// A number as the pages write it: its digits, one to a place, and how many of the last stand after
// the comma, which takes no place of its own but stands between two places, as a pupil writes it on
// the line between two squares: 0,75 is "075" with 2, 7 is "7" with 0.
struct NumeroScritto {
    std::string cifre;
    int decimali = 0;
};

NumeroScritto scritto(NumeroDecimale n)
{
    std::string cifre = std::to_string(n.cifre);
    const auto almeno = static_cast<std::size_t>(n.decimali) + 1;
    if (cifre.size() < almeno)
        cifre.insert(0, almeno - cifre.size(), '0');
    return {cifre, n.decimali};
}

NumeroScritto intero(int n)
{
    return {cifreDi(n), 0};
}

int posti(const NumeroScritto& n)
{
    return static_cast<int>(n.cifre.size());
}

// A number's digits as the pages without squares write them: a blank before each, so that every
// digit takes two character places, one place of the grid; the comma takes the blank before the first
// digit after it (" 4 5,6").
std::string cifreSpaziate(const NumeroScritto& n)
{
    std::string testo;
    const std::size_t virgola = n.cifre.size() - static_cast<std::size_t>(n.decimali);
    for (std::size_t k = 0; k < n.cifre.size(); ++k) {
        testo += n.decimali > 0 && k == virgola ? ',' : ' ';
        testo += n.cifre[k];
    }
    return testo;
}

// Writes the marks of one part, each carried by the pages `quando` says.
class Penna {
public:
    Penna(Scritto& scritto, const Griglia& griglia) : m_scritto(scritto), m_griglia(griglia) {}

    Quando quando = Quando::Sempre;
    // Whether the digits written now are worked digits a page to complete may leave blank.
    bool completabili = false;

    void testo(int colonna, int linea, std::string testo, int indietro = 0)
    {
        segno({.tipo = Segno::Tipo::Testo,
               .colonna = colonna,
               .linea = linea,
               .testo = std::move(testo),
               .indietro = indietro});
    }

    // A number's digits from place `colonna` on, one to a place: without squares as one text, each
    // digit after a blank; with them each digit alone, centred in its square, and the comma on the
    // edge between two squares, at the digits' foot, as written by hand.
    void cifre(int colonna, int linea, const NumeroScritto& n)
    {
        if (!m_griglia.quadretti) {
            testo(colonna, linea, cifreSpaziate(n), 1);
            return;
        }
        for (std::size_t k = 0; k < n.cifre.size(); ++k) {
            testo(colonna + static_cast<int>(k), linea, std::string(1, n.cifre[k]));
            m_scritto.segni.back().completabile = completabili;
        }
        if (n.decimali > 0)
            segno({.tipo = Segno::Tipo::Virgola, .colonna = colonna + posti(n) - n.decimali, .linea = linea});
    }

    // A number whose last digit stands in place `ultima`.
    void numeroA(int ultima, int linea, const NumeroScritto& n) { cifre(ultima - posti(n) + 1, linea, n); }

    void orizzontale(int da, int a, int linea)
    {
        segno({.tipo = Segno::Tipo::Orizzontale, .colonna = da, .linea = linea, .fine = a});
    }
    void verticale(int colonna, int da, int a)
    {
        segno({.tipo = Segno::Tipo::Verticale, .colonna = colonna, .linea = da, .fine = a});
    }

    void spazio(int colonna, int linea, int larghezza, int altezza)
    {
        segno({.tipo = Segno::Tipo::Spazio,
               .colonna = colonna,
               .linea = linea,
               .larghezza = larghezza,
               .altezza = altezza});
    }

    // The line "dividend : divisor = quotient" from place `colonna`, "In riga": without squares as one
    // text, " 2 5 4: 4 = 63"; with them a place for each digit and sign. With `uguale` an "=" follows
    // the divisor, and the quotient when there is one; with `davanti` the line starts with an "=" in
    // the place before. The dividend takes `postiDividendo` places when it is more than its own, the
    // ones after its digits left blank.
    void riga(int colonna, int linea, const NumeroScritto& dividendo, const NumeroScritto& divisore,
              bool uguale, const NumeroDecimale* quoziente, bool davanti = false, int postiDividendo = 0)
    {
        const int vuoti = std::max(0, postiDividendo - posti(dividendo));
        if (!m_griglia.quadretti) {
            std::string t = (davanti ? " =" : "") + cifreSpaziate(dividendo) +
                            std::string(2 * static_cast<std::size_t>(vuoti), ' ') + ":" +
                            cifreSpaziate(divisore);
            if (uguale)
                t += " = " + (quoziente ? testoDecimale(*quoziente) : std::string());
            testo(davanti ? colonna - 1 : colonna, linea, t, 1);
            return;
        }
        const int D = posti(dividendo) + vuoti;
        const int ds = posti(divisore);
        if (davanti)
            testo(colonna - 1, linea, "=");
        cifre(colonna, linea, dividendo);
        testo(colonna + D, linea, ":");
        cifre(colonna + D + 1, linea, divisore);
        if (!uguale)
            return;
        testo(colonna + D + ds + 1, linea, "=");
        if (quoziente) {
            completabili = true;
            cifre(colonna + D + ds + 2, linea, scritto(*quoziente));
            completabili = false;
        }
    }

    // A step's line under place `colonna`: the remainder's digits, which a page to complete may leave
    // blank, and but for the last line the digit brought down, which it never does.
    void rigaPasso(int colonna, int linea, const RigaPasso& riga, bool ultima)
    {
        const std::string& c = riga.cifre;
        if (!m_griglia.quadretti) {
            cifre(colonna, linea, NumeroScritto{c, 0});
            return;
        }
        const std::size_t resto = ultima ? c.size() : c.size() - 1;
        completabili = true;
        cifre(colonna, linea, NumeroScritto{c.substr(0, resto), 0});
        completabili = false;
        if (resto < c.size())
            cifre(colonna + static_cast<int>(resto), linea, NumeroScritto{c.substr(resto), 0});
    }

    // The room a line "dividend : divisor =" of numbers of these many places takes from `colonna`.
    int postiRiga(int dividendo, int divisore) const
    {
        Scritto prova;
        Penna(prova, m_griglia)
            .riga(0, 0, NumeroScritto{std::string(static_cast<std::size_t>(dividendo), '0')},
                  NumeroScritto{std::string(static_cast<std::size_t>(divisore), '0')}, true, nullptr);
        return prova.larghezza;
    }

private:
    void segno(Segno s)
    {
        s.quando = quando;
        const auto [destra, basso] = dove(s);
        m_scritto.larghezza = std::max(m_scritto.larghezza, destra);
        m_scritto.altezza = std::max(m_scritto.altezza, basso);
        m_scritto.segni.push_back(std::move(s));
    }

    // Where a mark reaches, across and down: a text as far as its characters go from its place.
    std::pair<int, int> dove(const Segno& s) const
    {
        const double carattere = TwipsPerCarattere * m_griglia.punti;
        switch (s.tipo) {
        case Segno::Tipo::Testo:
            return {s.colonna + postiPer(caratteri(s.testo) * carattere, m_griglia.lato), s.linea + 1};
        case Segno::Tipo::Virgola:
            return {s.colonna, s.linea + 1};
        case Segno::Tipo::Orizzontale:
            return {s.fine, s.linea};
        case Segno::Tipo::Verticale:
            return {s.colonna, s.fine};
        case Segno::Tipo::Posizione:
            return {s.colonna + 1, s.linea + 1};
        case Segno::Tipo::Spazio:
            return {s.colonna + s.larghezza, s.linea + s.altezza};
        }
        return {0, 0};
    }

    Scritto& m_scritto;
    const Griglia& m_griglia;
};

// The lines each step takes under the dividend: its remainder with the digit brought down, and in the
// long form first the product it takes away, with its line.
int lineePerPasso(const OpzioniPagina& pagina)
{
    return pagina.sottrazioni ? 2 : 1;
}

// "In colonna" from (c, l): the dividend, the divisor right of a vertical line beside it, a line under
// the divisor and the quotient under it when there is one. The frame reaches `zeri` places and steps
// further than the worked division, for the zeros it could have added; a step takes `perPasso` lines.
void scriviColonna(Penna& p, const Divisione& d, int c, int l, const NumeroScritto& dividendo, int zeri,
                   bool conQuoziente, int perPasso)
{
    const NumeroScritto divisore = intero(d.divisore);
    const NumeroScritto quoziente = scritto(quozienteDi(d));
    const int D = posti(scritto(dividendoLavorato(d))) + zeri;
    p.cifre(c, l, dividendo);
    p.cifre(c + D, l, divisore);
    const Quando prima = p.quando;
    if (conQuoziente) {
        p.quando = Quando::Svolta;
        p.completabili = true;
        p.cifre(c + D, l + 1, quoziente);
        p.completabili = false;
        p.quando = prima;
    }
    const int lunghezza = std::max(posti(divisore), posti(quoziente) + zeri);
    p.verticale(c + D, l, l + 2 + perPasso * (static_cast<int>(d.righe.size()) + zeri));
    p.orizzontale(c + D, c + D + lunghezza, l + 1);
}

// A division with a decimal divisor: as given, on both pages; worked, its change under it and "In
// colonna" the changed division before the column, which keeps the room of the worked dividend's.
void scriviCambio(Penna& p, const Divisione& d, const FormaFoglio& forma)
{
    p.riga(0, 0, scritto(dividendoDato(d)), scritto(divisoreDato(d)), true, nullptr);
    p.quando = Quando::Svolta;
    p.testo(0, 1, rigaCambio(d));
    if (forma.pagina.disposizione != Disposizione::InColonna)
        return;
    const NumeroScritto divisore = intero(d.divisore);
    p.riga(1, 2, scritto(dividendoCambiato(d)), divisore, false, nullptr, true);
    const int zeri = zeriInPiu(d, forma.cifreDecimali);
    p.spazio(0, 2, 1 + p.postiRiga(posti(scritto(dividendoLavorato(d))) + zeri, posti(divisore)), 1);
}

// The long form of the steps under the dividend, whose first digit stands in place c of line l: for
// each step, under its partial dividend the product of its quotient digit by the divisor, its last
// digit under the partial dividend's last, "−" in the place before its first digit and a line under
// both, as far as the partial dividend's last place; and under the line the step's line as the short
// form writes it, the remainder and the next digit brought down, or the last remainder alone. The
// partial dividend is the dividend's first digits for the first step, and the line above for the
// others; a quotient digit 0 takes away "0".
void scriviSottrazioni(Penna& p, const Divisione& d, int c, int l)
{
    const std::vector<int> parziali = dividendiParziali(d);
    for (std::size_t k = 0; k < d.righe.size(); ++k) {
        const int passo = static_cast<int>(k);
        const int ultima = c + d.cifrePrimoParziale - 1 + passo;
        const int linea = l + 2 * passo + 1;
        const NumeroScritto prodotto = intero(parziali[k] / d.divisore * d.divisore);
        const int segno = ultima - posti(prodotto);
        p.testo(segno, linea, "−");
        p.completabili = true;
        p.numeroA(ultima, linea, prodotto);
        p.completabili = false;
        p.orizzontale(segno, ultima + 1, linea + 1);
        p.rigaPasso(c + d.righe[k].colonna, linea + 1, d.righe[k], k + 1 == d.righe.size());
    }
}

// The division: "In riga" the first line "dividend : divisor = quotient" and each step line under the
// dividend's digits it stands under; "In colonna" the dividend with its frame, the step lines under
// it; in the long form each step line with the product taken away over it. Given, the dividend is the
// one given, without the zeros added, and the room the same. A division with a decimal divisor is
// first written as given and changed, and given only that way.
Scritto scriviParteDivisione(const Divisione& d, const FormaFoglio& forma, const Griglia& griglia)
{
    Scritto s;
    Penna p(s, griglia);
    if (conCambio(d))
        scriviCambio(p, d, forma);
    const bool cambio = p.quando == Quando::Svolta;
    const PostiDivisione inizio = postiDivisione(d, disposizioneDi(d, forma.pagina.disposizione));
    const int c = inizio.colonna;
    const int l = inizio.linea;
    const NumeroScritto lavorato = scritto(dividendoLavorato(d));
    const NumeroScritto dato = scritto(dividendoDato(d));
    const int passi = static_cast<int>(d.righe.size());
    const int perPasso = lineePerPasso(forma.pagina);
    if (disposizioneDi(d, forma.pagina.disposizione) == Disposizione::InColonna) {
        const int zeri = zeriInPiu(d, forma.cifreDecimali);
        if (!cambio) {
            p.quando = Quando::Data;
            scriviColonna(p, d, c, l, dato, zeri, false, perPasso);
        }
        p.quando = Quando::Svolta;
        scriviColonna(p, d, c, l, lavorato, 0, true, perPasso);
        // The frame as wide and as long as the division would be had it never stopped.
        p.spazio(c, l,
                 posti(lavorato) + zeri +
                     std::max(posti(intero(d.divisore)), posti(scritto(quozienteDi(d))) + zeri),
                 2 + perPasso * (passi + zeri));
    } else {
        const NumeroDecimale quoziente = quozienteDi(d);
        // Given, the places of the zeros the division adds are left blank, so that ":" and "=" stand
        // where the worked division has them.
        if (!cambio) {
            p.quando = Quando::Data;
            p.riga(c, l, dato, intero(d.divisore), true, nullptr, c > 0, posti(lavorato));
        }
        p.quando = Quando::Svolta;
        p.riga(c, l, lavorato, intero(d.divisore), true, &quoziente, c > 0);
        // A free line under the last step line.
        p.spazio(0, 0, 0, l + perPasso * passi + 2);
    }
    p.quando = Quando::Svolta;
    if (forma.pagina.sottrazioni) {
        scriviSottrazioni(p, d, c, l);
        return s;
    }
    for (std::size_t k = 0; k < d.righe.size(); ++k)
        p.rigaPasso(c + d.righe[k].colonna, l + static_cast<int>(k) + 1, d.righe[k], k + 1 == d.righe.size());
    return s;
}

// The proof of a division by 10, 100 or 1000, from its corner: the label and, worked out, the
// multiplication by the same number on one line, "0,45 × 100 = 45", as a pupil writes it: without
// squares as one text, with them a digit or sign to a square; the room that of the line and a free one.
Scritto scriviProvaPerDieci(const Divisione& d, const Griglia& griglia)
{
    Scritto s;
    Penna p(s, griglia);
    p.testo(0, 0, EtichettaProva);
    const NumeroDecimale quoziente = quozienteDi(d);
    const NumeroDecimale divisore = divisoreDato(d);
    const NumeroDecimale prodotto = provaDi(d).prodotto;
    const NumeroScritto q = scritto(quoziente);
    const NumeroScritto ds = scritto(divisore);
    const NumeroScritto pr = scritto(prodotto);
    p.spazio(0, 0, posti(q) + posti(ds) + posti(pr) + 2, 3);
    p.quando = Quando::Svolta;
    if (!griglia.quadretti) {
        p.testo(0, 1,
                testoDecimale(quoziente) + " × " + testoDecimale(divisore) + " = " + testoDecimale(prodotto));
        return s;
    }
    p.cifre(0, 1, q);
    p.testo(posti(q), 1, "×");
    p.cifre(posti(q) + 1, 1, ds);
    p.testo(posti(q) + posti(ds) + 1, 1, "=");
    p.cifre(posti(q) + posti(ds) + 2, 1, pr);
    return s;
}

// The proof, from its corner: the label and, worked out, the multiplication in column (the quotient,
// "×" and the divisor as given, for a two-digit divisor the two partial products as whole digits, the
// product), then "+" and the remainder and the dividend, each number ending in the area's last place
// but one partial product, which stands one place to the left, and a line under each operation. Their
// commas stand where they are written; the product, the remainder and the sum have the same decimals,
// so theirs are aligned. The room is that of the whole proof and a free line under it, remainder and
// all, on both pages.
Scritto scriviProva(const Divisione& d, const Griglia& griglia)
{
    if (d.spostamento != 0)
        return scriviProvaPerDieci(d, griglia);
    Scritto s;
    Penna p(s, griglia);
    p.testo(0, 0, EtichettaProva);
    const ProvaDecimale prova = provaDi(d);
    const NumeroScritto quoziente = scritto(quozienteDi(d));
    const NumeroScritto divisore = scritto(divisoreDato(d));
    const NumeroScritto prodotto = scritto(prova.prodotto);
    const NumeroScritto somma = scritto(prova.somma);
    const int W = std::max({posti(quoziente), posti(divisore), posti(prodotto), posti(somma)});
    const int cifreDivisore = static_cast<int>(divisoreDato(d).cifre);
    const bool dueCifre = cifreDivisore >= 10;
    p.spazio(0, 0, W + 2, 1 + 2 + (dueCifre ? 3 : 1) + 2 + 1);
    p.quando = Quando::Svolta;
    const int ultima = W + 1;
    int linea = 1;
    p.numeroA(ultima, linea++, quoziente);
    p.testo(0, linea, "×");
    p.numeroA(ultima, linea++, divisore);
    p.orizzontale(0, ultima + 1, linea);
    if (dueCifre) {
        p.numeroA(ultima, linea++, intero(d.quoziente * (cifreDivisore % 10)));
        p.numeroA(ultima - 1, linea++, intero(d.quoziente * (cifreDivisore / 10)));
        p.orizzontale(0, ultima + 1, linea);
    }
    p.numeroA(ultima, linea++, prodotto);
    if (prova.resto.cifre == 0)
        return s;
    p.testo(0, linea, "+");
    p.numeroA(ultima, linea++, scritto(prova.resto));
    p.orizzontale(0, ultima + 1, linea);
    p.numeroA(ultima, linea, somma);
    return s;
}

// The divisor's multiples on the pupil page, one to a line in the digits' size, "1 × 7 = 7" to
// "9 × 7 = 63": on squares a digit or sign to a square, as a pupil writes them, the products' last
// digits one under the other; and a free line under them.
Scritto scriviTabellina(const Divisione& d, const Griglia& griglia)
{
    Scritto s;
    Penna p(s, griglia);
    p.quando = Quando::PaginaAlunno;
    const std::vector<std::string> righe = righeTabellina(d.divisore);
    const NumeroScritto divisore = intero(d.divisore);
    const int D = posti(divisore);
    const int ultima = D + 2 + posti(intero(9 * d.divisore));
    for (int k = 1; k <= 9; ++k) {
        const int linea = k - 1;
        if (!griglia.quadretti) {
            p.testo(0, linea, righe[static_cast<std::size_t>(linea)]);
            continue;
        }
        p.cifre(0, linea, intero(k));
        p.testo(1, linea, "×");
        p.cifre(2, linea, divisore);
        p.testo(2 + D, linea, "=");
        p.numeroA(ultima, linea, intero(k * d.divisore));
    }
    p.spazio(0, 0, 0, static_cast<int>(righe.size()) + 1);
    return s;
}

} // namespace

int caratteri(const std::string& testo)
{
    return static_cast<int>(std::count_if(
        testo.begin(), testo.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool visibile(Quando quando, bool svolta, bool paginaAlunno)
{
    switch (quando) {
    case Quando::Sempre:
        return true;
    case Quando::Svolta:
        return svolta;
    case Quando::Data:
        return !svolta;
    case Quando::PaginaAlunno:
        return paginaAlunno;
    case Quando::Esempio:
        return svolta && paginaAlunno;
    }
    return false;
}

// The places' names on a line of their own over the division, each over a digit of the dividend as
// given, which every layout writes from the corner of the division's first line.
void conLePosizioni(Scritto& s, const Divisione& d)
{
    for (Segno& segno : s.segni) {
        segno.linea += 1;
        if (segno.tipo == Segno::Tipo::Verticale)
            segno.fine += 1;
    }
    s.altezza += 1;
    const NumeroDecimale dato = dividendoDato(d);
    const std::vector<std::string> nomi =
        nomiDellePosizioni(static_cast<int>(std::to_string(dato.cifre).size()), dato.decimali);
    for (std::size_t k = 0; k < nomi.size(); ++k)
        s.segni.push_back({.tipo = Segno::Tipo::Posizione, .colonna = static_cast<int>(k), .testo = nomi[k]});
}

// Every mark of a part `posti` places further right, and its room as much wider.
void aDestra(Scritto& s, int posti)
{
    for (Segno& segno : s.segni) {
        segno.colonna += posti;
        if (segno.tipo == Segno::Tipo::Orizzontale)
            segno.fine += posti;
    }
    s.larghezza += posti;
}

DivisioneScritta scriviDivisione(const Divisione& d, const FormaFoglio& forma, const Griglia& griglia)
{
    DivisioneScritta s{scriviParteDivisione(d, forma, griglia), {}, {}};
    if (forma.pagina.posizioni)
        conLePosizioni(s.divisione, d);
    // In the long form the first step's "−" stands left of the dividend: a division whose dividend
    // starts at its corner moves one place right, its labels with it; one with a decimal divisor worked
    // in a row has the place already, after the "=" of its line. By 10, 100 or 1000 nothing is taken away.
    if (forma.pagina.sottrazioni && d.spostamento == 0 &&
        postiDivisione(d, forma.pagina.disposizione).colonna == 0)
        aDestra(s.divisione, 1);
    if (forma.pagina.prova)
        s.prova = scriviProva(d, griglia);
    // By 10, 100 or 1000 the multiples would be the divisor and zeros: none.
    if (forma.pagina.tabellina && d.spostamento == 0)
        s.tabellina = scriviTabellina(d, griglia);
    return s;
}

std::vector<std::size_t> cifreMancanti(const Scritto& divisione, int quante, std::uint64_t seme)
{
    std::vector<std::size_t> possibili;
    for (std::size_t k = 0; k < divisione.segni.size(); ++k) {
        if (divisione.segni[k].completabile)
            possibili.push_back(k);
    }
    // The first `quante` of the possible ones shuffled, back in their order.
    SorgentePredefinita casuale(seme);
    const std::size_t n = std::min(possibili.size(), static_cast<std::size_t>(std::max(0, quante)));
    for (std::size_t k = 0; k < n; ++k) {
        const auto j =
            k +
            std::min(possibili.size() - k - 1,
                     static_cast<std::size_t>(casuale.prossimo() * static_cast<float>(possibili.size() - k)));
        std::swap(possibili[k], possibili[j]);
    }
    possibili.resize(n);
    std::sort(possibili.begin(), possibili.end());
    return possibili;
}

std::vector<std::string> nomiDellePosizioni(int cifre, int decimali)
{
    static constexpr const char* interi[] = {"u", "da", "h", "k", "dak", "hk"};
    static constexpr const char* decimi[] = {"d", "c", "m"};
    std::vector<std::string> nomi;
    const int interiCifre = std::max(1, cifre - decimali);
    for (int k = interiCifre - 1; k >= 0; --k)
        nomi.emplace_back(interi[std::min(k, 5)]);
    for (int k = 0; k < decimali; ++k)
        nomi.emplace_back(decimi[std::min(k, 2)]);
    return nomi;
}

std::vector<std::string> righeTabellina(int divisore)
{
    std::vector<std::string> righe;
    for (int k = 1; k <= 9; ++k)
        righe.push_back(std::to_string(k) + " × " + std::to_string(divisore) + " = " +
                        std::to_string(k * divisore));
    return righe;
}

Scritto scriviEtichettaEsempio(const Griglia& griglia)
{
    Scritto s;
    Penna p(s, griglia);
    p.quando = Quando::Esempio;
    const std::string parola = EtichettaEsempio;
    if (!griglia.quadretti) {
        p.testo(0, 0, parola);
        return s;
    }
    for (std::size_t k = 0; k < parola.size(); ++k)
        p.testo(static_cast<int>(k), 0, parola.substr(k, 1));
    return s;
}

int zeriInPiu(const Divisione& d, int decimali)
{
    return d.virgole ? std::max(0, decimali - d.virgole->decimaliQuoziente) : 0;
}

Disposizione disposizioneDi(const Divisione& d, Disposizione pagina)
{
    return d.spostamento != 0 ? Disposizione::InRiga : pagina;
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
    return "= (" + testoDecimale(dividendoDato(d)) + per + " : (" + testoDecimale(divisoreDato(d)) + per +
           " =";
}

} // namespace restolino
