// SPDX-License-Identifier: GPL-3.0-or-later
#include "stampascheda.h"

#include "geometriapagina.h"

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
void stampaPiePagina(Pagina& pagina, const std::string& livello, const std::string& ultimaRiga)
{
    const GeometriaPagina& g = GeometriaScheda;
    pagina.impostaDimensioneFont(8);
    stampaIn(pagina, {g.xSinistra, g.yPiePagina}, "");
    stampaIn(pagina, {g.xSinistra, g.yPiePagina + g.passoPiePagina}, "Livello di difficoltà: " + livello);
    stampaIn(pagina, {g.xSinistra, g.yPiePagina + 2 * g.passoPiePagina}, ultimaRiga);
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
    stampaPiePagina(pagina, testoVariante(p.scheda.LivelloDifficolta), "");
}

// The pages of a set (StampaFogli), drawn from the general model of a division.

// A number's digits as the exercise and step lines write them: a blank before each, so that every
// digit takes two character places, 2 × 144 twips at 12 points.
std::string cifreSpaziate(const std::string& cifre)
{
    std::string testo;
    for (char c : cifre) {
        testo += ' ';
        testo += c;
    }
    return testo;
}

// The exercises stand at the places of StampaScheda's page, and step line k (counted from 1) k lines
// below its exercise line, at the digit place its first digit stands under.
//
// The proof is written out beside the step lines (GeometriaPagina::prova), on two lines: "Prova: q × d
// = p" and "p + r = dividend" with its numbers under those of the first. A column multiplication would
// need four or five lines more under each division, and the rows are 1200 twips apart with the step
// lines reaching 1100 below the exercise line's top. The step lines end at most 1144 twips right of
// the column (three digits from the second place, or one from the fourth); the proof starts 256
// further on, and its longest line, 23 characters ("       9900 + 97 = 9997"), ends 3884 right of the
// column at 9 points (108 twips a character), inside the column's 4000, so that the left column's
// never reaches the right column's exercises: 9 points is the largest size that fits (at 10 points,
// 120 twips a character, it would end at 4160). It starts below the exercise line's box (12 points,
// 300 twips high) and each line takes the height of a line of 12 points, 240 twips; the pupil page has
// the label alone in the same place, and the room to its right and below it, to the next row, for the
// pupil's own proof.
constexpr double PuntiProva = 9;

void stampaDivisione(Pagina& pagina, const Divisione& d, Posto posto, TipoFoglio tipo)
{
    std::string esercizio =
        cifreSpaziate(cifreDi(d.dividendo)) + ":" + cifreSpaziate(cifreDi(d.divisore)) + " = ";
    if (tipo == TipoFoglio::Soluzioni)
        esercizio += std::to_string(d.quoziente);
    stampaIn(pagina, posto, esercizio);
    if (tipo == TipoFoglio::Alunno)
        return;
    for (std::size_t k = 0; k < d.righe.size(); ++k) {
        const RigaPasso& r = d.righe[k];
        stampaIn(pagina, GeometriaScheda.cifra(posto, r.colonna, static_cast<int>(k) + 1),
                 cifreSpaziate(r.cifre));
    }
}

void stampaProva(Pagina& pagina, const Divisione& d, Posto posto, TipoFoglio tipo)
{
    const std::vector<std::string> righe =
        tipo == TipoFoglio::Soluzioni ? righeProva(d) : std::vector<std::string>{EtichettaProva};
    for (std::size_t k = 0; k < righe.size(); ++k)
        stampaIn(pagina, GeometriaScheda.prova(posto, static_cast<int>(k)), righe[k]);
}

// The title and the second line sit higher than StampaIntestazione's, each as far below the one above
// as there: the pupil's line's box (12 points, 300 twips high) then ends 400 twips above the first
// row at 1700, room for more than a line of 12 points.
void stampaIntestazioneFoglio(Pagina& pagina, TipoFoglio tipo)
{
    stampaIntestazione(pagina, GeometriaScheda.yTitoloFoglio,
                       tipo == TipoFoglio::Alunno ? RigaNomeAlunno : RigaSoluzioni);
}

// StampaScheda's footer with the kind's name, and the sheet's code in place of its last, empty line.
void stampaPiePaginaFoglio(Pagina& pagina, const SchedaDaStampare& s)
{
    stampaPiePagina(pagina, std::string(descrizione(s.tipo).nome), rigaCodice(s.codice));
}

// The divisions first and then their proofs, so that the page changes its font size once: a PDF
// page that switches between two sizes at every division takes a quarter longer to make. A page has
// places for 20 divisions; a worksheet of more is a programming error, never cut short.
void stampaFoglio(Pagina& pagina, const Foglio& f)
{
    stampaIntestazioneFoglio(pagina, f.tipo);
    const std::vector<Divisione>& divisioni = f.scheda->divisioni;
    if (divisioni.size() > 20)
        throw ErroreRuntime(CodiceErrore::ChiamataNonValida,
                            ErroreRuntime::testoPredefinito(CodiceErrore::ChiamataNonValida) +
                                ": più di 20 divisioni in una pagina");
    const std::size_t quante = divisioni.size();
    pagina.impostaDimensioneFont(12);
    for (std::size_t n = 0; n < quante; ++n)
        stampaDivisione(pagina, divisioni[n], GeometriaScheda.esercizio(static_cast<int>(n)), f.tipo);
    if (f.prova) {
        pagina.impostaDimensioneFont(PuntiProva);
        for (std::size_t n = 0; n < quante; ++n)
            stampaProva(pagina, divisioni[n], GeometriaScheda.esercizio(static_cast<int>(n)), f.tipo);
    }
    stampaPiePaginaFoglio(pagina, *f.scheda);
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

std::vector<std::string> righeProva(const Divisione& d)
{
    const std::string prodotto = std::to_string(d.quoziente * d.divisore);
    std::vector<std::string> righe{"Prova: " + std::to_string(d.quoziente) + " × " +
                                   std::to_string(d.divisore) + " = " + prodotto};
    if (d.resto != 0)
        righe.push_back("       " + prodotto + " + " + std::to_string(d.resto) + " = " +
                        std::to_string(d.dividendo));
    return righe;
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
