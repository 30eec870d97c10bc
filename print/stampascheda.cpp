#include "stampascheda.h"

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
    "dà il nome Courier; oppure, con Ctrl+P, si può salvare la scheda in PDF, che ha sempre il suo "
    "Courier.";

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

void stampaIn(Pagina& pagina, Int16 x, Int16 y, const std::string& testo)
{
    pagina.impostaX(x.valore());
    pagina.impostaY(y.valore());
    pagina.stampa(testo);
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

// The pupil's line: the division to work out, with nothing after "=".
std::string rigaAlunno(const Scheda& scheda, Int16 i)
{
    return scheda.Dividendo(i) + ":" + scheda.DivisoreTesto(i) + " = ";
}

// Two columns, even exercises on the left; the rows are 1200 twips apart, and the second block of ten
// starts a further 1000 lower. Step line k stands 200 × k below its exercise line and 280 × (k − 1)
// to the right of it; the pupil page has no step lines.
void stampaEsercizi(Pagina& pagina, const Scheda& scheda, Int16 ultima, Int16 passi, TipoFoglio tipo)
{
    Int16 y = 500;
    for (Int16 i = 0; i <= ultima; ++i) {
        const int n = i.valore();
        Int16 x0;
        Int16 y0;
        if (n >= 0 && n < 10 && n % 2 == 0) {
            y += 1200;
            x0 = 1000;
            y0 = y;
        } else if (n >= 0 && n < 10) {
            x0 = 5000;
            y0 = y;
        } else if (n >= 10 && n < 20 && n % 2 == 0) {
            y += 1200;
            x0 = 1000;
            y0 = y + 1000;
        } else if (n >= 10 && n < 20) {
            x0 = 5000;
            y0 = y + 1000;
        } else {
            continue;
        }
        if (tipo == TipoFoglio::Alunno) {
            stampaIn(pagina, x0, y0, rigaAlunno(scheda, i));
            continue;
        }
        stampaIn(pagina, x0, y0, rigaEsercizio(scheda, i));
        for (Int16 k = 1; k <= passi; ++k)
            stampaIn(pagina, x0 + (k - 1) * 280, y0 + k * 200, scheda.Riga(i, k));
    }
}

void stampaPiePagina(Pagina& pagina, const Scheda& scheda)
{
    pagina.impostaDimensioneFont(8);
    stampaIn(pagina, 1000, 15100, "");
    stampaIn(pagina, 1000, 15300, "Livello di difficoltà: " + testoVariante(scheda.LivelloDifficolta));
    stampaIn(pagina, 1000, 15500, "");
}

// One page of a job, once the font is set.
struct PaginaDaStampare {
    const Scheda& scheda;
    Int16 ultima;
    Int16 passi;
    TipoFoglio tipo;
    std::string secondaRiga;
};

void stampaPagina(Pagina& pagina, const PaginaDaStampare& p)
{
    StampaIntestazione(pagina, p.secondaRiga);
    pagina.impostaDimensioneFont(12);
    stampaEsercizi(pagina, p.scheda, p.ultima, p.passi, p.tipo);
    stampaPiePagina(pagina, p.scheda);
}

// Opens the page, checks the font, draws every page and ends the job; tells any other outcome once,
// after the page is gone, so that a failed job has been dropped by then.
void stampaLavoro(const std::vector<PaginaDaStampare>& pagine, const ApriPagina& apri, const Avvisa& avvisa)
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
                stampaPagina(*pagina, pagine[n]);
            }
            pagina->chiudiLavoro();
        } else {
            avviso = Avviso{MessaggioFontMancante, CausaFontMancante};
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
        case ErroreStampa::Tipo::FontSenzaCifre:
            avviso = Avviso{MessaggioFontMancante, errore.causa() + " " + CausaFontMancante};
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
    pagina.impostaX(1000);
    pagina.impostaY(1000);
    pagina.impostaDimensioneFont(16);
    pagina.stampa("SCHEDA RESTOLINO");
    pagina.impostaX(1000);
    pagina.impostaY(1500);
    pagina.impostaDimensioneFont(12);
    pagina.stampa(secondaRiga);
}

std::string secondaRigaAlunno(const std::string& codice)
{
    return "Nome ____________________   Data __________   Codice scheda: " + codice;
}

std::string secondaRigaSoluzioni(const std::string& codice)
{
    return "Codice scheda: " + codice;
}

void StampaScheda(const Scheda& scheda, const ApriPagina& apri, const Avvisa& avvisa)
{
    if (!scheda.Disegnata) {
        avvisa(Avviso{MessaggioNessunaScheda});
        return;
    }
    const SchedaDisegnata& disegnata = *scheda.Disegnata;
    const Int16 ultima = std::min(scheda.UltimaOperazione, disegnata.ultimaOperazione);
    stampaLavoro(
        {{scheda, ultima, disegnata.numeroCifre, TipoFoglio::Soluzioni, scheda.SecondaRigaIntestazione}},
        apri, avvisa);
}

void StampaFogli(const std::vector<Foglio>& fogli, const ApriPagina& apri, const Avvisa& avvisa)
{
    std::vector<PaginaDaStampare> pagine;
    for (const Foglio& f : fogli) {
        if (!f.scheda || !f.scheda->Disegnata) {
            avvisa(Avviso{MessaggioNessunaScheda});
            return;
        }
        const SchedaDisegnata& d = *f.scheda->Disegnata;
        pagine.push_back(
            {*f.scheda, d.ultimaOperazione, d.numeroCifre, f.tipo,
             f.tipo == TipoFoglio::Alunno ? secondaRigaAlunno(f.codice) : secondaRigaSoluzioni(f.codice)});
    }
    stampaLavoro(pagine, apri, avvisa);
}

} // namespace restolino
