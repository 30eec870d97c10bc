// SPDX-License-Identifier: GPL-3.0-or-later
#include "perlaclasse.h"

#include "casuale.h"
#include "generatore.h"
#include "messaggio.h"
#include "opzionistampa.h"
#include "scheda.h"
#include "traduzione.h"

namespace restolino {

namespace {

// A message box as the windows show it; with no Courier, the way round it that the dialog has.
void mostraAvviso(const Avviso& avviso)
{
    QString causa = testo(avviso.causa);
    if (avviso.tipo == TipoAvviso::FontMancante)
        causa +=
            QStringLiteral(" Oppure, con \"Salva PDF…\", si può salvare la scheda in PDF, che ha sempre il "
                           "suo Courier.");
    mostraMessaggio(testo(avviso.testo), causa.trimmed());
}

} // namespace

void schedePerLaClasse()
{
    // The worksheet the dialog starts from, as "VISUALIZZA" would draw it on a fresh window: two
    // digits, twenty divisions.
    Scheda& nuova = scheda();
    nuova.NumeroCifre = Int16(2);
    nuova.UltimaOperazione = 19;
    DisegnaScheda(nuova, sorgenteCasuale());
    DialogoStampa dialogo(nuova, mostraAvviso, nullptr);
    dialogo.exec();
}

} // namespace restolino
