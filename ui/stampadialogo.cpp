// SPDX-License-Identifier: GPL-3.0-or-later
#include "stampadialogo.h"

#include "lavoro.h"

namespace restolino {

// Both functions refuse tables with no drawn worksheet, then part ways: one hands everything to a
// modal dialog, the other turns the remembered choices into a request, a job and a preview.
void stampaConDialogo(QWidget* genitore, const Scheda& tabelle, const Avvisa& avvisa)
{
    if (!tabelle.Disegnata) {
        avvisa(Avviso{MessaggioNessunaScheda});
        return;
    }
    DialogoStampa dialogo(tabelle, avvisa, genitore);
    // Blocks until the dialog closes, so the tables it holds by reference outlive it.
    dialogo.exec();
}

void mostraAnteprima(QWidget* genitore, const Scheda& tabelle, const Avvisa& avvisa)
{
    if (!tabelle.Disegnata) {
        avvisa(Avviso{MessaggioNessunaScheda});
        return;
    }
    QString problema;
    // No code is passed, so a remembered kind other than today's worksheet previews newly drawn
    // divisions.
    const std::optional<RichiestaStampa> richiesta =
        richiestaDelleScelte(scelteRicordate(), QString(), tabelle, problema);
    if (!richiesta) {
        avvisa(Avviso{problema.toStdString()});
        return;
    }
    SorgentePredefinita casuale;
    const LavoroDiStampa lavoro = lavoroDellaRichiesta(*richiesta, casuale, &tabelle);
    anteprimaDelLavoro(genitore, lavoro, avvisa);
}

} // namespace restolino
