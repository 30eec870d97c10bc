// SPDX-License-Identifier: GPL-3.0-or-later
#include "stampascheda.h"

#include "casuale.h"
#include "generatoretipi.h"
#include "geometriapagina.h"
#include "quaderno.h"

#include <QLoggingCategory>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace restolino {

namespace {

Q_LOGGING_CATEGORY(lcStampa, "restolino.stampa")

// A character of 12 points of the fixed-pitch face, in twips.
constexpr double CarattereDodici = 12 * 12;

// What to tell when no face passes the font check, or the one that does cannot draw the page.
constexpr const char* CausaFontMancante =
    "Né la stampante né il computer hanno un font che si chiami esattamente \"Courier\" o \"Courier "
    "New\" e sappia disegnare le cifre. Su Debian basta il pacchetto fonts-urw-base35, a cui Restolino "
    "dà il nome Courier.";

// The first of the page's fonts named exactly one of `nomi`, in the page's order.
std::optional<std::string> primoFont(Pagina& pagina, std::initializer_list<const char*> nomi)
{
    const int numero = pagina.numeroFont();
    for (int n = 0; n < numero; ++n) {
        std::string nome = pagina.nomeFont(n);
        if (std::any_of(nomi.begin(), nomi.end(), [&](const char* cercato) { return nome == cercato; }))
            return nome;
    }
    return std::nullopt;
}

std::optional<std::string> scegliFont(Pagina& pagina)
{
    return primoFont(pagina, {"Courier", "Courier New"});
}

// The facilitated version's clear face without serifs: the one Debian ships (fonts-dejavu-core, which
// the package depends on), or one that every Windows has.
constexpr const char* CausaFontChiaro =
    "per la versione facilitata serve un carattere senza grazie, DejaVu Sans (su Debian il pacchetto "
    "fonts-dejavu-core) o, su Windows, Verdana o Arial, e questo computer non ne ha nessuno";

std::string fontChiaro(Pagina& pagina)
{
    if (const std::optional<std::string> font = primoFont(pagina, {"DejaVu Sans", "Verdana", "Arial"}))
        return *font;
    throw ErroreStampa(ErroreStampa::Tipo::Guasto, CausaFontChiaro);
}

void stampaIn(Pagina& pagina, Posto posto, const std::string& testo)
{
    pagina.impostaX(posto.x);
    pagina.impostaY(posto.y);
    pagina.stampa(testo);
}

// The title in 16 points at `titolo`, and the header's second line in 12 at `seconda`.
void stampaIntestazione(Pagina& pagina, Posto titolo, Posto seconda, const std::string& secondaRiga,
                        const std::string& testoTitolo = "SCHEDA RESTOLINO")
{
    pagina.impostaX(titolo.x);
    pagina.impostaY(titolo.y);
    pagina.impostaDimensioneFont(16);
    pagina.stampa(testoTitolo);
    pagina.impostaX(seconda.x);
    pagina.impostaY(seconda.y);
    pagina.impostaDimensioneFont(12);
    pagina.stampa(secondaRiga);
}

// A variant joined to a text: empty gives nothing, a number its plain digits.
std::string testoVariante(const Variante& valore)
{
    return valore.vuota() ? std::string() : std::to_string(valore.comeInt16().valore());
}

std::string rigaEsercizio(const Scheda& scheda, Int16 i)
{
    return scheda.Dividendo(i) + ":" + scheda.DivisoreTesto(i) + " = " +
           std::to_string(scheda.Quoziente(i).valore());
}

// The places of the page's exercises: two columns of two blocks of ten. Step line k of the worksheet
// on screen stands k lines below its exercise line and k − 1 digit places to the right of it, one
// place further for each step.
constexpr int UltimoPosto = 2 * GeometriaScheda.eserciziPerBlocco - 1;

void stampaEsercizi(Pagina& pagina, const Scheda& scheda, Int16 ultima, Int16 passi)
{
    for (Int16 i = 0; i <= ultima; ++i) {
        const int n = i.valore();
        if (n > UltimoPosto)
            continue;
        const Posto posto = GeometriaScheda.esercizio(n);
        stampaIn(pagina, posto, rigaEsercizio(scheda, i));
        for (Int16 k = 1; k <= passi; ++k)
            stampaIn(pagina, GeometriaScheda.cifra(posto, k.valore() - 1, k.valore()), scheda.Riga(i, k));
    }
}

// The footer's three lines in 8 points, the same on every page: an empty one, the level, and a last
// one that the pages of a set give to the sheet's code.
void stampaPiePagina(Pagina& pagina, Posto inizio, const std::string& livello, const std::string& ultimaRiga)
{
    const double passo = GeometriaScheda.passoPiePagina;
    pagina.impostaDimensioneFont(8);
    stampaIn(pagina, inizio, "");
    stampaIn(pagina, {inizio.x, inizio.y + passo}, "Livello di difficoltà: " + livello);
    stampaIn(pagina, {inizio.x, inizio.y + 2 * passo}, ultimaRiga);
}

// One page of StampaScheda, once the font is set.
struct PaginaDaStampare {
    const Scheda& scheda;
    Int16 ultima;
    Int16 passi;
    std::string secondaRiga;
};

void stampaPagina(Pagina& pagina, const PaginaDaStampare& p)
{
    StampaIntestazione(pagina, p.secondaRiga);
    pagina.impostaDimensioneFont(12);
    stampaEsercizi(pagina, p.scheda, p.ultima, p.passi);
    stampaPiePagina(pagina, {GeometriaScheda.xSinistra, GeometriaScheda.yPiePagina},
                    testoVariante(p.scheda.LivelloDifficolta), "");
}

// The pages of a set (StampaFogli): each division's written form (scritto.h) emitted at the places of
// the worksheet's QuadernoFoglio.

// Draws the marks of written forms on one worksheet page.
class Quaderno {
public:
    Quaderno(Pagina& pagina, const QuadernoFoglio& q) : m_pagina(pagina), m_q(q) {}

    // The marks of a part whose corner is place `colonna` of line `linea`, those the page carries. The
    // digits to complete (their indices, in order) the pupil page leaves blank and the solutions page
    // writes in a circle.
    void emetti(const Scritto& scritto, int colonna, int linea, bool svolta, bool paginaAlunno,
                const std::vector<std::size_t>& mancanti = {}) const
    {
        auto mancante = mancanti.begin();
        for (std::size_t k = 0; k < scritto.segni.size(); ++k) {
            const Segno& s = scritto.segni[k];
            const bool daCompletare = mancante != mancanti.end() && *mancante == k;
            if (daCompletare)
                ++mancante;
            if (!visibile(s.quando, svolta, paginaAlunno) || (daCompletare && paginaAlunno))
                continue;
            emetti(s, colonna, linea);
            if (daCompletare)
                cerchio(colonna + s.colonna, linea + s.linea);
        }
    }

private:
    // Where a character of the digits' size stands centred in place (colonna, linea).
    Posto posto(int colonna, int linea) const
    {
        return {m_q.x(colonna) + (m_q.lato - carattere()) / 2,
                m_q.y(linea) + (m_q.passo - 20 * m_q.punti) / 2};
    }

    void emetti(const Segno& s, int c, int l) const
    {
        const int colonna = c + s.colonna;
        const int linea = l + s.linea;
        switch (s.tipo) {
        case Segno::Tipo::Testo: {
            const Posto p = posto(colonna, linea);
            stampaIn(m_pagina, {s.indietro == 0 ? p.x : p.x - s.indietro * carattere(), p.y}, s.testo);
            break;
        }
        case Segno::Tipo::Virgola:
            stampaIn(m_pagina, {m_q.x(colonna) - carattere() / 2, posto(colonna, linea).y}, ",");
            break;
        case Segno::Tipo::Orizzontale:
            m_pagina.traccia(m_q.x(colonna), m_q.y(linea), m_q.x(c + s.fine), m_q.y(linea), Tratto::Nero);
            break;
        case Segno::Tipo::Verticale:
            m_pagina.traccia(m_q.x(colonna), m_q.y(linea), m_q.x(colonna), m_q.y(l + s.fine), Tratto::Nero);
            break;
        case Segno::Tipo::Posizione: {
            // The largest size at which a name of two letters stays inside its square.
            const double punti = std::min(m_q.punti, std::floor(m_q.lato * 0.9 / (2 * 12)));
            const double larga = 12 * punti * static_cast<double>(s.testo.size());
            m_pagina.impostaDimensioneFont(punti);
            stampaIn(m_pagina,
                     {m_q.x(colonna) + (m_q.lato - larga) / 2, m_q.y(linea) + (m_q.passo - 20 * punti) / 2},
                     s.testo);
            m_pagina.impostaDimensioneFont(m_q.punti);
            break;
        }
        case Segno::Tipo::Spazio:
            break;
        }
    }

    double carattere() const { return 12 * m_q.punti; }

    // A circle round the square of place (colonna, linea), in short strokes.
    void cerchio(int colonna, int linea) const
    {
        constexpr int Tratti = 24;
        constexpr double DuePi = 6.283185307179586;
        const double cx = m_q.x(colonna) + m_q.lato / 2;
        const double cy = m_q.y(linea) + m_q.passo / 2;
        const double r = 0.46 * std::min(m_q.lato, m_q.passo);
        for (int k = 0; k < Tratti; ++k) {
            const double a = DuePi * k / Tratti;
            const double b = DuePi * (k + 1) / Tratti;
            m_pagina.traccia(cx + r * std::cos(a), cy + r * std::sin(a), cx + r * std::cos(b),
                             cy + r * std::sin(b), Tratto::Nero);
        }
    }

    Pagina& m_pagina;
    const QuadernoFoglio& m_q;
};

// The title of a worksheet's pages; a test says it is one.
std::string titoloDelFoglio(const SchedaDaStampare& s)
{
    return s.verifica != 0 ? "SCHEDA RESTOLINO - Verifica" : "SCHEDA RESTOLINO";
}

// The footer's level: the kind's name; of a test, "Verifica" and its kinds' names from the easiest,
// or, where they do not fit in `posti` characters, their short names, or how many they are.
std::string livelloDellaScheda(const SchedaDaStampare& s, std::size_t posti)
{
    if (s.verifica == 0)
        return std::string(descrizione(s.tipo).nome);
    const std::vector<TipoDivisione> tipi = tipiInOrdine(s.verifica);
    std::string nomi;
    std::string brevi;
    for (const TipoDivisione t : tipi) {
        nomi += (nomi.empty() ? "" : ", ") + std::string(descrizione(t).nome);
        brevi += (brevi.empty() ? "" : ", ") + std::string(descrizione(t).breve);
    }
    for (const std::string& livello : {"Verifica (" + nomi + ")", "Verifica (" + brevi + ")"}) {
        if (static_cast<std::size_t>(caratteri(livello)) <= posti)
            return livello;
    }
    return "Verifica di " + std::to_string(tipi.size()) + " tipi";
}

// The header as the pages of a set have always had it, higher than StampaIntestazione's: the title,
// and under it "Nome", "Classe" and "Data" with their lines, or "Soluzioni". A pupil's name stands on
// the name's line, made smaller where it is longer than the line, and after "Soluzioni: ".
void stampaIntestazioneFoglio(Pagina& pagina, const QuadernoFoglio& q, const Foglio& f)
{
    const std::string& alunno = f.scheda->alunno;
    const std::string titolo = titoloDelFoglio(*f.scheda);
    if (alunno.empty()) {
        stampaIntestazione(pagina, {q.xSinistra, q.yTitolo}, {q.xSinistra, q.ySecondaRiga},
                           f.tipo == TipoFoglio::Alunno ? q.rigaAlunno : std::string(RigaSoluzioni), titolo);
        return;
    }
    if (f.tipo == TipoFoglio::Soluzioni) {
        // "Soluzioni: " and the name, made smaller where it is longer than the pupil page's line.
        const std::string prima = std::string(RigaSoluzioni) + ": ";
        stampaIntestazione(pagina, {q.xSinistra, q.yTitolo}, {q.xSinistra, q.ySecondaRiga}, prima, titolo);
        const double posto =
            static_cast<double>(static_cast<std::size_t>(caratteri(q.rigaAlunno)) - prima.size());
        const double punti = std::min(12.0, 12.0 * posto / static_cast<double>(caratteri(alunno)));
        pagina.impostaDimensioneFont(punti);
        stampaIn(pagina,
                 {q.xSinistra + static_cast<double>(prima.size()) * CarattereDodici,
                  q.ySecondaRiga + (12 - punti) * 20 * 0.8},
                 alunno);
        pagina.impostaDimensioneFont(12);
        return;
    }
    constexpr std::size_t Nome = 5; // "Nome "
    const auto posti = static_cast<std::size_t>(q.postiNome);
    stampaIntestazione(pagina, {q.xSinistra, q.yTitolo}, {q.xSinistra, q.ySecondaRiga},
                       q.rigaAlunno.substr(0, Nome), titolo);
    stampaIn(pagina, {q.xSinistra + static_cast<double>(Nome + posti) * CarattereDodici, q.ySecondaRiga},
             q.rigaAlunno.substr(Nome + posti));
    const double punti =
        std::min(12.0, 12.0 * static_cast<double>(posti) / static_cast<double>(caratteri(alunno)));
    pagina.impostaDimensioneFont(punti);
    // On the line's baseline: a smaller face stands lower by the difference of the ascents.
    stampaIn(pagina, {q.xSinistra + Nome * CarattereDodici, q.ySecondaRiga + (12 - punti) * 20 * 0.8},
             alunno);
    pagina.impostaDimensioneFont(12);
}

// Under the header, what to do: how far to go after the comma, or to work the divisions out.
void stampaIstruzione(Pagina& pagina, const QuadernoFoglio& q, const Foglio& f)
{
    const std::vector<TipoDivisione> tipi = tipiDellaScheda(*f.scheda);
    const bool ancheInteri =
        std::any_of(tipi.begin(), tipi.end(), [](TipoDivisione t) { return !descrizione(t).conVirgola; });
    stampaIn(pagina, {q.xSinistra, q.yIstruzione},
             f.pagina.completa > 0 ? std::string(IstruzioneCompleta)
                                   : rigaIstruzione(f.scheda->cifreDecimali, f.pagina.prova, ancheInteri));
}

// The squares over the whole writing area, so that the pupil's page is a page of the notebook, and
// the pupil and solutions pages have them in the same places whatever their divisions.
void stampaQuadretti(Pagina& pagina, const QuadernoFoglio& q)
{
    // The example's label line over the blocks is a line of the squares too.
    const int linee = q.lineeArea + q.lineeEsempio;
    const double destra = q.x(q.colonneArea);
    const double basso = q.y(linee);
    for (int c = 0; c <= q.colonneArea; ++c)
        pagina.traccia(q.x(c), q.yArea, q.x(c), basso, Tratto::Grigio);
    for (int l = 0; l <= linee; ++l)
        pagina.traccia(q.xArea, q.y(l), destra, q.y(l), Tratto::Grigio);
}

// StampaScheda's footer with the kind's name, and the sheet's code in place of its last, empty line,
// at the bottom of the paper.
void stampaPiePaginaFoglio(Pagina& pagina, const QuadernoFoglio& q, const SchedaDaStampare& s)
{
    // The footer's characters in 8 points, as many as the writing area's width holds.
    const auto posti =
        static_cast<std::size_t>((q.x(q.colonneArea) - q.xSinistra) / (CarattereDodici * 8 / 12));
    const auto prima = static_cast<std::size_t>(caratteri("Livello di difficoltà: "));
    stampaPiePagina(
        pagina, {q.xSinistra, q.yPiePagina}, livelloDellaScheda(s, posti > prima ? posti - prima : 0),
        rigaCodice(s.codice) + (s.facilitata && !s.codice.empty() ? ", versione facilitata" : ""));
}

// Whether every block with the multiples or in the long form stands in the writing area; its last
// line, which it keeps free, may go past it. The multiples stand under the division when the paper is
// narrow, nine lines more; the long form takes two lines for each step.
bool nellaPagina(const QuadernoFoglio& q, const OpzioniPagina& pagina)
{
    return !(pagina.tabellina || pagina.sottrazioni) || q.altezzaBlocco - 1 <= q.lineeArea;
}

bool nellaPagina(const std::vector<Divisione>& divisioni, const FormaFoglio& forma, AreaPagina area)
{
    return nellaPagina(impaginaFoglio(divisioni, forma, area), forma.pagina);
}

// Why a worksheet's blocks are taller than its page, or nothing: the multiples alone, the long form
// alone, or only the two together, so that what it says to leave out is what makes them fit.
std::optional<std::string> causaFuoriPagina(const std::vector<Divisione>& divisioni, const FormaFoglio& forma,
                                            AreaPagina area)
{
    if (nellaPagina(divisioni, forma, area))
        return std::nullopt;
    FormaFoglio senza = forma;
    senza.pagina.sottrazioni = false;
    if (forma.pagina.tabellina && !nellaPagina(divisioni, senza, area))
        return "una divisione con la sua tabellina (e la prova, se c'è) è più alta della pagina: togli la "
               "tabellina o la prova, o scegli quadretti più piccoli o una carta più grande";
    senza = forma;
    senza.pagina.tabellina = false;
    if (!nellaPagina(divisioni, senza, area))
        return "una divisione con le sottrazioni (e la prova, se c'è) è più alta della pagina: togli le "
               "sottrazioni o la prova, o scegli quadretti più piccoli o una carta più grande";
    return "una divisione con le sottrazioni e la tabellina (e la prova, se c'è) è più alta della pagina: "
           "togli le sottrazioni, la tabellina o la prova, o scegli quadretti più piccoli o una carta più "
           "grande";
}

constexpr const char* CausaTroppoLarga =
    "una divisione per 10, 100 o 1000 con i suoi numeri è più larga dei quadretti della pagina: scegli "
    "quadretti più piccoli o una carta più grande";
constexpr const char* CausaTroppoLargaFacilitata =
    "una divisione per 10, 100 o 1000 con i suoi numeri è più larga dei quadretti da 1 cm della versione "
    "facilitata: scegli una carta più grande o meno cifre";

// Why a worksheet with divisions by 10, 100 or 1000 cannot stand on these squares, or nothing: on
// squares one of them, whose quotient's zeros make it the widest of its digits, can be wider than the
// writing area. Reckoned from the worksheet's shape, the widest it can draw, so that the same choices
// are refused whatever is drawn.
std::optional<std::string> troppoLarga(const Foglio& f, AreaPagina area)
{
    const SchedaDaStampare& s = *f.scheda;
    const std::vector<TipoDivisione> tipi = tipiDellaScheda(s);
    if (f.pagina.quadretti == Quadretti::Nessuno || s.cifre < 2 ||
        std::find(tipi.begin(), tipi.end(), TipoDivisione::PerDieci) == tipi.end())
        return std::nullopt;
    const QuadernoFoglio q = impaginaFoglio(piuLarghePerDieci(s.cifre), {f.pagina, s.cifreDecimali}, area);
    if (q.larghezzaBlocco <= q.colonneArea)
        return std::nullopt;
    return std::string(s.facilitata ? CausaTroppoLargaFacilitata : CausaTroppoLarga);
}

// A sheet code's imprint (FNV-1a), the same on every machine, which the orders drawn from the code
// start from.
std::uint64_t improntaDelCodice(const std::string& codice)
{
    std::uint64_t h = 14695981039346656037ULL;
    for (const char c : codice) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

// The seed of a page's self-check order: from the sheet's code, so that the same code lists the same
// page's results the same way on every machine, and from the page.
std::uint64_t semeAutocorrezione(const std::string& codice, int pagina)
{
    return (improntaDelCodice(codice) + static_cast<std::uint64_t>(pagina)) &
           SorgentePredefinita::SemeMassimo;
}

// The seed of the digits to complete of a worksheet's division `n`, from its code the same way, so that
// the same code leaves the same digits blank on every machine.
std::uint64_t semeCompleta(const std::string& codice, int n)
{
    return (improntaDelCodice(codice) ^ (static_cast<std::uint64_t>(n) + 1) * 0x9E3779B97F4A7C15ULL) &
           SorgentePredefinita::SemeMassimo;
}

// Under the squares of a pupil page, a box with its label and the page's results, scrambled.
void stampaAutocorrezione(Pagina& pagina, const QuadernoFoglio& q, const std::vector<Divisione>& divisioni,
                          const std::string& codice, int numero)
{
    const double x0 = q.xArea;
    const double x1 = q.xArea + q.larghezzaAutocorrezione;
    const double y0 = q.yAutocorrezione;
    const double y1 = y0 + (1 + q.righeAutocorrezione) * RigaAutocorrezione + 2 * MargineAutocorrezione;
    for (const auto& [a, b, c, d] : {std::array{x0, y0, x1, y0}, std::array{x1, y0, x1, y1},
                                     std::array{x1, y1, x0, y1}, std::array{x0, y1, x0, y0}})
        pagina.traccia(a, b, c, d, Tratto::Nero);
    pagina.impostaDimensioneFont(12);
    const double x = x0 + MargineAutocorrezione;
    double y = y0 + MargineAutocorrezione;
    stampaIn(pagina, {x, y}, EtichettaAutocorrezione);
    for (const std::string& riga :
         righeRisultati(risultatiDaControllare(divisioni, semeAutocorrezione(codice, numero)),
                        q.larghezzaAutocorrezione - 2 * MargineAutocorrezione)) {
        y += RigaAutocorrezione;
        stampaIn(pagina, {x, y}, riga);
    }
}

// The faces of a facilitated page: the clear one of its divisions, and the job's own of the rest,
// whose texts stand by the fixed pitch.
struct FacceFacilitata {
    std::string chiara;
    std::string delLavoro;
};

// Page p of a worksheet's pages of one kind: its header, its instruction, its squares, the divisions
// with their proofs and multiples, over the pupil page's example its label, the self-check box, and
// the footer.
void stampaPaginaDelFoglio(Pagina& pagina, const Foglio& f, const FoglioScritto& foglio, int p,
                           const std::optional<FacceFacilitata>& facce)
{
    const QuadernoFoglio& q = foglio.quaderno;
    const Quaderno qd(pagina, q);
    const int quante = static_cast<int>(foglio.divisioni.size());
    const bool alunno = f.tipo == TipoFoglio::Alunno;
    stampaIntestazioneFoglio(pagina, q, f);
    stampaIstruzione(pagina, q, f);
    if (q.griglia)
        stampaQuadretti(pagina, q);
    if (facce)
        pagina.impostaNomeFont(facce->chiara);
    pagina.impostaDimensioneFont(q.punti);
    const int inizio = q.inizioPagina(p);
    const int fine = std::min(quante, q.inizioPagina(p + 1));
    for (int n = inizio; n < fine; ++n) {
        const QuadernoFoglio::Blocco b = q.blocco(n);
        const bool esempio = f.pagina.esempio && n == 0;
        const bool svolta = !alunno || esempio;
        const DivisioneScritta& d = foglio.divisioni[static_cast<std::size_t>(n)];
        if (n == 0 && q.lineeEsempio > 0)
            qd.emetti(scriviEtichettaEsempio(grigliaDi(f.pagina.quadretti)), b.colonna,
                      b.linea - q.lineeEsempio, svolta, alunno);
        // To complete, every division but the example is worked on both pages, with its missing digits.
        const bool daCompletare = f.pagina.completa > 0 && !esempio;
        const std::vector<std::size_t> mancanti =
            daCompletare ? cifreMancanti(d.divisione, f.pagina.completa, semeCompleta(f.scheda->codice, n))
                         : std::vector<std::size_t>{};
        qd.emetti(d.divisione, b.colonna, b.linea, svolta || daCompletare, alunno, mancanti);
        qd.emetti(d.prova, b.colonna + q.colonnaProva, b.linea + q.lineaProva, svolta, alunno);
        qd.emetti(d.tabellina, b.colonna + q.colonnaTabellina, b.linea + q.lineaTabellina, svolta, alunno);
    }
    if (facce)
        pagina.impostaNomeFont(facce->delLavoro);
    if (alunno && q.righeAutocorrezione > 0) {
        const auto& tutte = f.scheda->divisioni;
        stampaAutocorrezione(pagina, q, {tutte.begin() + inizio, tutte.begin() + fine}, f.scheda->codice, p);
    }
    stampaPiePaginaFoglio(pagina, q, *f.scheda);
}

// Every page of the worksheet of one kind; the facilitated version's divisions in its clear face.
void stampaFoglio(Pagina& pagina, const Foglio& f)
{
    const FormaFoglio forma{f.pagina, f.scheda->cifreDecimali};
    const AreaPagina area = pagina.area().value_or(AreaA4);
    const FoglioScritto foglio = scriviFoglio(f.scheda->divisioni, forma, area);
    if (!nellaPagina(foglio.quaderno, f.pagina))
        throw ErroreStampa(ErroreStampa::Tipo::Guasto,
                           causaFuoriPagina(f.scheda->divisioni, forma, area).value_or(std::string()));
    if (const auto causa = troppoLarga(f, area))
        throw ErroreStampa(ErroreStampa::Tipo::Guasto, *causa);
    std::optional<FacceFacilitata> facce;
    if (f.scheda->facilitata)
        facce = FacceFacilitata{fontChiaro(pagina), scegliFont(pagina).value_or(std::string())};
    for (int p = 0; p < foglio.quaderno.pagine; ++p) {
        if (p > 0)
            pagina.nuovaPagina();
        stampaPaginaDelFoglio(pagina, f, foglio, p, facce);
    }
}

using DisegnaPagina = std::function<void(Pagina&)>;

// Opens the page, checks the font, draws every page and ends the job; tells any other outcome once,
// after the page is gone, so that a failed job has been dropped by then.
void stampaLavoro(const std::vector<DisegnaPagina>& pagine, const ApriPagina& apri, const Avvisa& avvisa)
{
    std::optional<Avviso> avviso;
    std::unique_ptr<Pagina> pagina;
    bool guasto = false;
    try {
        pagina = apri();
        if (!pagina)
            throw ErroreStampa(ErroreStampa::Tipo::Guasto, "nessuna pagina aperta");
        if (const std::optional<std::string> font = scegliFont(*pagina)) {
            pagina->impostaNomeFont(*font);
            for (std::size_t n = 0; n < pagine.size(); ++n) {
                if (n > 0)
                    pagina->nuovaPagina();
                pagine[n](*pagina);
            }
            pagina->chiudiLavoro();
        } else {
            avviso = Avviso{MessaggioFontMancante, CausaFontMancante, TipoAvviso::FontMancante};
        }
    } catch (const ErroreStampa& errore) {
        if (errore.tipo() == ErroreStampa::Tipo::Annullato)
            qCInfo(lcStampa, "stampa annullata");
        else
            qCWarning(lcStampa, "stampa non riuscita: %s", errore.what());
        guasto = true;
        switch (errore.tipo()) {
        case ErroreStampa::Tipo::Guasto:
            avviso = Avviso{MessaggioProblemaStampa, errore.causa(), TipoAvviso::ProblemaStampa};
            break;
        case ErroreStampa::Tipo::File:
            avviso = Avviso{MessaggioFileNonScritto, errore.causa(), TipoAvviso::File};
            break;
        case ErroreStampa::Tipo::FontSenzaCifre:
            avviso = Avviso{MessaggioFontMancante, errore.causa() + " " + CausaFontMancante,
                            TipoAvviso::FontMancante};
            break;
        case ErroreStampa::Tipo::Annullato:
            break;
        }
    } catch (const ErroreRuntime& errore) {
        qCWarning(lcStampa, "stampa non riuscita: errore %d: %s", errore.numero(), errore.what());
        guasto = true;
        avviso = Avviso{MessaggioProblemaStampa, errore.testo(), TipoAvviso::ProblemaStampa};
    } catch (const std::exception& errore) {
        qCWarning(lcStampa, "stampa non riuscita: %s", errore.what());
        guasto = true;
        avviso = Avviso{MessaggioProblemaStampa, errore.what(), TipoAvviso::ProblemaStampa};
    }
    if (pagina && guasto)
        pagina->annullaLavoro();
    pagina.reset();
    if (avviso)
        avvisa(*avviso);
}

} // namespace

void StampaIntestazione(Pagina& pagina, const std::string& secondaRiga)
{
    const GeometriaPagina& g = GeometriaScheda;
    stampaIntestazione(pagina, {g.xSinistra, g.yTitolo}, {g.xSinistra, g.yTitolo + g.staccoSecondaRiga},
                       secondaRiga);
}

std::string rigaCodice(const std::string& codice)
{
    return codice.empty() ? std::string() : "Codice scheda: " + codice;
}

void StampaScheda(const Scheda& scheda, const ApriPagina& apri, const Avvisa& avvisa)
{
    if (!scheda.Disegnata) {
        avvisa(Avviso{MessaggioNessunaScheda});
        return;
    }
    const FormaScheda& disegnata = *scheda.Disegnata;
    const Int16 ultima = std::min(scheda.UltimaOperazione, Int16(disegnata.esercizi - 1));
    const PaginaDaStampare p{scheda, ultima, Int16(disegnata.cifre), scheda.SecondaRigaIntestazione};
    stampaLavoro({[&p](Pagina& pagina) { stampaPagina(pagina, p); }}, apri, avvisa);
}

std::optional<std::string> motivoFuoriPagina(const std::vector<Foglio>& fogli, AreaPagina area)
{
    for (const Foglio& f : fogli) {
        if (!f.scheda)
            continue;
        const FormaFoglio forma{f.pagina, f.scheda->cifreDecimali};
        if (auto causa = causaFuoriPagina(f.scheda->divisioni, forma, area))
            return causa;
        if (auto causa = troppoLarga(f, area))
            return causa;
    }
    return std::nullopt;
}

void StampaFogli(const std::vector<Foglio>& fogli, const ApriPagina& apri, const Avvisa& avvisa)
{
    std::vector<DisegnaPagina> pagine;
    for (const Foglio& f : fogli) {
        if (!f.scheda || f.scheda->divisioni.empty()) {
            avvisa(Avviso{MessaggioNessunaScheda});
            return;
        }
        pagine.push_back([f](Pagina& pagina) { stampaFoglio(pagina, f); });
    }
    stampaLavoro(pagine, apri, avvisa);
}

} // namespace restolino
