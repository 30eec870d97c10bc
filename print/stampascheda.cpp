#include "stampascheda.h"

#include "errore.h"

#include <QLoggingCategory>

#include <algorithm>
#include <optional>

namespace restolino {

namespace {

Q_LOGGING_CATEGORY(lcStampa, "restolino.stampa")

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

// Two columns, even exercises on the left; the rows are 1200 twips apart, and the second block of ten
// starts a further 1000 lower. Step line k stands 200 × k below its exercise line and 280 × (k − 1)
// to the right of it.
void stampaEsercizi(Pagina& pagina, const Scheda& scheda, const SchedaDisegnata& disegnata)
{
    Int16 y = 500;
    const Int16 ultima = std::min(scheda.UltimaOperazione, disegnata.ultimaOperazione);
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
        stampaIn(pagina, x0, y0, rigaEsercizio(scheda, i));
        for (Int16 k = 1; k <= disegnata.numeroCifre; ++k)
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

} // namespace

void StampaIntestazione(Pagina& pagina, const Scheda& scheda)
{
    pagina.impostaX(1000);
    pagina.impostaY(1000);
    pagina.impostaDimensioneFont(16);
    pagina.stampa("SCHEDA RESTOLINO");
    pagina.impostaX(1000);
    pagina.impostaY(1500);
    pagina.impostaDimensioneFont(12);
    pagina.stampa(scheda.SecondaRigaIntestazione);
}

void StampaScheda(const Scheda& scheda, const ApriPagina& apri, const Avvisa& avvisa)
{
    if (!scheda.Disegnata) {
        avvisa(MessaggioNessunaScheda);
        return;
    }
    const SchedaDisegnata disegnata = *scheda.Disegnata;

    enum class Esito { Stampata, FontMancante, Guasto };
    Esito esito = Esito::Stampata;
    std::unique_ptr<Pagina> pagina;
    try {
        pagina = apri();
        if (!pagina)
            throw ErroreRuntime(CodiceErrore::ErroreStampante,
                                "Errore della stampante: nessuna pagina aperta");
        if (const std::optional<std::string> font = scegliFont(*pagina)) {
            pagina->impostaNomeFont(*font);
            StampaIntestazione(*pagina, scheda);
            pagina->impostaDimensioneFont(12);
            stampaEsercizi(*pagina, scheda, disegnata);
            stampaPiePagina(*pagina, scheda);
            pagina->chiudiLavoro();
        } else {
            esito = Esito::FontMancante;
        }
    } catch (const ErroreRuntime& errore) {
        qCWarning(lcStampa, "stampa non riuscita: errore %d: %s", errore.numero(), errore.what());
        esito = Esito::Guasto;
    } catch (const std::exception& errore) {
        qCWarning(lcStampa, "stampa non riuscita: %s", errore.what());
        esito = Esito::Guasto;
    }
    // The message is shown once the page is gone, so that a failed job has been dropped by then.
    if (pagina && esito == Esito::Guasto)
        pagina->annullaLavoro();
    pagina.reset();
    switch (esito) {
    case Esito::Stampata:
        break;
    case Esito::FontMancante:
        avvisa(MessaggioFontMancante);
        break;
    case Esito::Guasto:
        avvisa(MessaggioProblemaStampa);
        break;
    }
}

} // namespace restolino
