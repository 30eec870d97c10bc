// SPDX-License-Identifier: GPL-3.0-or-later
#include "stampascheda.h"

#include "geometriapagina.h"
#include "quaderno.h"

#include <QLoggingCategory>

#include <algorithm>
#include <optional>

namespace restolino {

namespace {

Q_LOGGING_CATEGORY(lcStampa, "restolino.stampa")

// What to tell when no face passes the font check, or the one that does cannot draw the page.
constexpr const char* CausaFontMancante =
    "Né la stampante né il computer hanno un font che si chiami esattamente \"Courier\" o \"Courier "
    "New\" e sappia disegnare le cifre. Su Debian basta il pacchetto fonts-urw-base35, a cui Restolino "
    "dà il nome Courier.";

// The first of the page's fonts named exactly "Courier" or "Courier New", in the page's order.
std::optional<std::string> scegliFont(Pagina& pagina)
{
    const int numero = pagina.numeroFont();
    for (int n = 0; n < numero; ++n) {
        std::string nome = pagina.nomeFont(n);
        if (nome == "Courier" || nome == "Courier New")
            return nome;
    }
    return std::nullopt;
}

void stampaIn(Pagina& pagina, Posto posto, const std::string& testo)
{
    pagina.impostaX(posto.x);
    pagina.impostaY(posto.y);
    pagina.stampa(testo);
}

// The title in 16 points at `yTitolo`, and the header's second line under it in 12.
void stampaIntestazione(Pagina& pagina, double yTitolo, const std::string& secondaRiga)
{
    const GeometriaPagina& g = GeometriaScheda;
    pagina.impostaX(g.xSinistra);
    pagina.impostaY(yTitolo);
    pagina.impostaDimensioneFont(16);
    pagina.stampa("SCHEDA RESTOLINO");
    pagina.impostaX(g.xSinistra);
    pagina.impostaY(yTitolo + g.staccoSecondaRiga);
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

// The pages of a set (StampaFogli), drawn from the general model of a division, at the places of
// the worksheet's QuadernoFoglio.

// A number's digits as the pages without squares write them: a blank before each, so that every
// digit takes two character places, a digit place of 2 × 144 twips at 12 points; the comma takes the
// blank before the first digit after it (" 4 5,6").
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

NumeroScritto intero(int n)
{
    return {cifreDi(n), 0};
}

// The text of one worksheet page, drawn at the places of its grid: a character centred in its place.
class Quaderno {
public:
    Quaderno(Pagina& pagina, const QuadernoFoglio& q) : m_pagina(pagina), m_q(q) {}

    // Where a character of the digits' size stands centred in place (colonna, linea).
    Posto posto(int colonna, int linea) const
    {
        return {m_q.x(colonna) + (m_q.lato - carattere()) / 2, m_q.y(linea) + (m_q.passo - 20 * m_q.punti) / 2};
    }

    // A number's digits from place `colonna` on, one to a place: without squares as one text, each
    // digit after a blank; with them each digit alone, centred in its square, and the comma on the
    // edge between two squares, at the digits' foot, as written by hand.
    void cifre(int colonna, int linea, const NumeroScritto& n) const
    {
        if (!m_q.griglia) {
            const Posto p = posto(colonna, linea);
            stampaIn(m_pagina, {p.x - carattere(), p.y}, cifreSpaziate(n));
            return;
        }
        for (std::size_t k = 0; k < n.cifre.size(); ++k)
            stampaIn(m_pagina, posto(colonna + static_cast<int>(k), linea), std::string(1, n.cifre[k]));
        if (n.decimali > 0) {
            const int dopo = colonna + static_cast<int>(n.cifre.size()) - n.decimali;
            stampaIn(m_pagina, {m_q.x(dopo) - carattere() / 2, posto(dopo, linea).y}, ",");
        }
    }

    // A number whose last digit stands in place `ultima`.
    void numeroA(int ultima, int linea, const NumeroScritto& n) const
    {
        cifre(ultima - static_cast<int>(n.cifre.size()) + 1, linea, n);
    }

    void testo(int colonna, int linea, const std::string& testo) const
    {
        stampaIn(m_pagina, posto(colonna, linea), testo);
    }

    // A line along the edges of the places: across from place `da` to `a` at the top of `linea`, or
    // down at the left of `colonna` from the top of line `da` to the top of `a`.
    void orizzontale(int da, int a, int linea) const
    {
        m_pagina.traccia(m_q.x(da), m_q.y(linea), m_q.x(a), m_q.y(linea), Tratto::Nero);
    }
    void verticale(int colonna, int da, int a) const
    {
        m_pagina.traccia(m_q.x(colonna), m_q.y(da), m_q.x(colonna), m_q.y(a), Tratto::Nero);
    }

    const QuadernoFoglio& foglio() const { return m_q; }
    Pagina& pagina() const { return m_pagina; }

private:
    double carattere() const { return 12 * m_q.punti; }

    Pagina& m_pagina;
    const QuadernoFoglio& m_q;
};

// The line "dividend : divisor = quotient" from place c, "In riga": without squares as one text,
// " 2 5 4: 4 = 63"; with them a place for each digit and sign. With `uguale` an "=" follows the divisor,
// and the quotient when there is one; with `davanti` the line starts with an "=" in place c − 1.
void stampaRiga(const Quaderno& qd, int c, int l, const NumeroScritto& dividendo, const NumeroScritto& divisore,
                bool uguale, const NumeroDecimale* quoziente, bool davanti = false)
{
    if (!qd.foglio().griglia) {
        const Posto p = qd.posto(c, l);
        std::string testo = (davanti ? " =" : "") + cifreSpaziate(dividendo) + ":" + cifreSpaziate(divisore);
        if (uguale)
            testo += " = " + (quoziente ? testoDecimale(*quoziente) : std::string());
        stampaIn(qd.pagina(), {p.x - (davanti ? 3 : 1) * 12 * qd.foglio().punti, p.y}, testo);
        return;
    }
    const int D = static_cast<int>(dividendo.cifre.size());
    const int ds = static_cast<int>(divisore.cifre.size());
    if (davanti)
        qd.testo(c - 1, l, "=");
    qd.cifre(c, l, dividendo);
    qd.testo(c + D, l, ":");
    qd.cifre(c + D + 1, l, divisore);
    if (!uguale)
        return;
    qd.testo(c + D + ds + 1, l, "=");
    if (quoziente)
        qd.cifre(c + D + ds + 2, l, numeroScritto(*quoziente));
}

// The division in its block at (c, l), worked out on the solutions page. "In riga": the first line
// "dividend : divisor = quotient" and each step line under the dividend's digits it stands under;
// "In colonna": the divisor right of a vertical line beside the dividend, a line under the divisor
// and the quotient under it, the step lines under the dividend. On the pupil page the dividend is the
// one given, without the zeros added, and the room the same. A division with a decimal divisor is
// first written as given and changed (postiDivisione); on the pupil page only as given.
void stampaDivisione(const Quaderno& qd, const Divisione& d, int c, int l, bool svolta)
{
    const bool colonna = qd.foglio().disposizione == Disposizione::InColonna;
    const NumeroScritto divisore = intero(d.divisore);
    if (conCambio(d)) {
        stampaRiga(qd, c, l, numeroScritto(dividendoDato(d)), numeroScritto(divisoreDato(d)), true, nullptr);
        if (!svolta)
            return;
        qd.testo(c, l + 1, rigaCambio(d));
        if (colonna)
            stampaRiga(qd, c + 1, l + 2, numeroScritto(dividendoCambiato(d)), divisore, false, nullptr, true);
    }
    const PostiDivisione posti = postiDivisione(d, qd.foglio().disposizione);
    c += posti.colonna;
    l += posti.linea;
    const NumeroScritto lavorato = numeroScritto(dividendoLavorato(d));
    const NumeroScritto dividendo = svolta ? lavorato : numeroScritto(dividendoDato(d));
    const NumeroDecimale quoziente = quozienteDi(d);
    if (colonna) {
        // The pupil's frame as wide and as long as the division would be had it never stopped.
        const int e = svolta ? 0 : zeriInPiu(d, qd.foglio().decimali);
        const int D = static_cast<int>(lavorato.cifre.size()) + e;
        const NumeroScritto q = numeroScritto(quoziente);
        qd.cifre(c, l, dividendo);
        qd.cifre(c + D, l, divisore);
        if (svolta)
            qd.cifre(c + D, l + 1, q);
        const int lunghezza = static_cast<int>(std::max(divisore.cifre.size(), q.cifre.size() + e));
        qd.verticale(c + D, l, l + 2 + static_cast<int>(d.righe.size()) + e);
        qd.orizzontale(c + D, c + D + lunghezza, l + 1);
    } else {
        stampaRiga(qd, c, l, dividendo, divisore, true, svolta ? &quoziente : nullptr, posti.colonna > 0);
    }
    if (!svolta)
        return;
    for (std::size_t k = 0; k < d.righe.size(); ++k)
        qd.cifre(c + d.righe[k].colonna, l + static_cast<int>(k) + 1, NumeroScritto{d.righe[k].cifre, 0});
}

// The proof in its area at (c, l): the label and, worked out, the multiplication in column (the
// quotient, "×" and the divisor as given, for a two-digit divisor the two partial products as whole
// digits, the product), then "+" and the remainder and the dividend, each number ending in the area's
// last place but one partial product, which stands one place to the left, and a line under each
// operation. Their commas stand where they are written; the product, the remainder and the sum have
// the same decimals, so theirs are aligned.
void stampaProva(const Quaderno& qd, const Divisione& d, int c, int l, bool svolta)
{
    qd.testo(c, l, EtichettaProva);
    if (!svolta)
        return;
    const ProvaDecimale prova = provaDi(d);
    const NumeroScritto quoziente = numeroScritto(quozienteDi(d));
    const NumeroScritto divisore = numeroScritto(divisoreDato(d));
    const NumeroScritto prodotto = numeroScritto(prova.prodotto);
    const NumeroScritto somma = numeroScritto(prova.somma);
    const std::size_t W =
        std::max({quoziente.cifre.size(), divisore.cifre.size(), prodotto.cifre.size(), somma.cifre.size()});
    const int ultima = c + static_cast<int>(W) + 1;
    int linea = l + 1;
    qd.numeroA(ultima, linea++, quoziente);
    qd.testo(c, linea, "×");
    qd.numeroA(ultima, linea++, divisore);
    qd.orizzontale(c, ultima + 1, linea);
    const int cifreDivisore = static_cast<int>(divisoreDato(d).cifre);
    if (cifreDivisore >= 10) {
        qd.numeroA(ultima, linea++, intero(d.quoziente * (cifreDivisore % 10)));
        qd.numeroA(ultima - 1, linea++, intero(d.quoziente * (cifreDivisore / 10)));
        qd.orizzontale(c, ultima + 1, linea);
    }
    qd.numeroA(ultima, linea++, prodotto);
    if (prova.resto.cifre == 0)
        return;
    qd.testo(c, linea, "+");
    qd.numeroA(ultima, linea++, numeroScritto(prova.resto));
    qd.orizzontale(c, ultima + 1, linea);
    qd.numeroA(ultima, linea, somma);
}

// The header as the pages of a set have always had it, higher than StampaIntestazione's: the title,
// and under it "Nome", "Classe" and "Data" with their lines, or "Soluzioni".
void stampaIntestazioneFoglio(Pagina& pagina, const QuadernoFoglio& q, TipoFoglio tipo)
{
    pagina.impostaDimensioneFont(16);
    stampaIn(pagina, {q.xSinistra, q.yTitolo}, "SCHEDA RESTOLINO");
    pagina.impostaDimensioneFont(12);
    stampaIn(pagina, {q.xSinistra, q.ySecondaRiga}, tipo == TipoFoglio::Alunno ? q.rigaAlunno : RigaSoluzioni);
}

// Under the header of a worksheet whose quotients are carried on after the comma, how far to go.
void stampaIstruzione(Pagina& pagina, const QuadernoFoglio& q, const SchedaDaStampare& s)
{
    const std::string riga = rigaIstruzione(s.decimali);
    if (q.yIstruzione > 0 && !riga.empty())
        stampaIn(pagina, {q.xSinistra, q.yIstruzione}, riga);
}

// The squares over the whole writing area, so that the pupil's page is a page of the notebook, and
// the pupil and solutions pages have them in the same places whatever their divisions.
void stampaQuadretti(Pagina& pagina, const QuadernoFoglio& q)
{
    const double destra = q.x(q.colonneArea);
    const double basso = q.y(q.lineeArea);
    for (int c = 0; c <= q.colonneArea; ++c)
        pagina.traccia(q.x(c), q.yArea, q.x(c), basso, Tratto::Grigio);
    for (int l = 0; l <= q.lineeArea; ++l)
        pagina.traccia(q.xArea, q.y(l), destra, q.y(l), Tratto::Grigio);
}

// StampaScheda's footer with the kind's name, and the sheet's code in place of its last, empty line,
// at the bottom of the paper.
void stampaPiePaginaFoglio(Pagina& pagina, const QuadernoFoglio& q, const SchedaDaStampare& s)
{
    stampaPiePagina(pagina, {q.xSinistra, q.yPiePagina}, std::string(descrizione(s.tipo).nome), rigaCodice(s.codice));
}

// Each page of the worksheet with its header, its squares, the divisions, then the proofs, the
// multiples in their small type, and the footer: the font changes size only a few times a page, as a
// PDF page that switches between two sizes at every division takes a quarter longer to make.
void stampaFoglio(Pagina& pagina, const Foglio& f)
{
    const std::vector<Divisione>& divisioni = f.scheda->divisioni;
    const FormaFoglio forma{f.prova, f.quadretti, f.disposizione, f.tabellina, f.scheda->decimali};
    const QuadernoFoglio q = impaginaFoglio(divisioni, forma, pagina.area().value_or(AreaA4));
    const Quaderno qd(pagina, q);
    const int quante = static_cast<int>(divisioni.size());
    const int perPagina = q.colonne * q.righe;
    for (int p = 0; p < q.pagine; ++p) {
        if (p > 0)
            pagina.nuovaPagina();
        stampaIntestazioneFoglio(pagina, q, f.tipo);
        stampaIstruzione(pagina, q, *f.scheda);
        if (q.griglia)
            stampaQuadretti(pagina, q);
        pagina.impostaDimensioneFont(q.punti);
        const int fine = std::min(quante, (p + 1) * perPagina);
        for (int n = p * perPagina; n < fine; ++n) {
            const QuadernoFoglio::Blocco b = q.blocco(n);
            const bool svolta = f.tipo == TipoFoglio::Soluzioni || (f.esempio && n == 0);
            stampaDivisione(qd, divisioni[n], b.colonna, b.linea, svolta);
            if (f.prova)
                stampaProva(qd, divisioni[n], b.colonna + q.colonnaProva, b.linea + q.lineaProva, svolta);
        }
        pagina.impostaDimensioneFont(PuntiTabellina);
        if (f.tabellina && f.tipo == TipoFoglio::Alunno) {
            for (int n = p * perPagina; n < fine; ++n) {
                const QuadernoFoglio::Blocco b = q.blocco(n);
                const std::vector<std::string> righe = righeTabellina(divisioni[n].divisore);
                for (std::size_t k = 0; k < righe.size(); ++k)
                    stampaIn(pagina,
                             {q.x(b.colonna + q.colonnaTabellina),
                              q.y(b.linea + q.lineaTabellina) + PassoTabellina * static_cast<double>(k)},
                             righe[k]);
            }
        }
        stampaPiePaginaFoglio(pagina, q, *f.scheda);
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
    stampaIntestazione(pagina, GeometriaScheda.yTitolo, secondaRiga);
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
