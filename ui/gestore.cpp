// SPDX-License-Identifier: GPL-3.0-or-later
#include "gestore.h"

#include "messaggio.h"

#include <QCoreApplication>

namespace restolino {

void terminaConErrore(const QString& testo)
{
    // Events delivered while the box is open may fail again; one box is enough.
    static bool terminando = false;
    if (!terminando) {
        terminando = true;
        mostraMessaggio(testo);
    }
    QCoreApplication::exit(UscitaGestorePerErrore);
}

void eseguiGestore(const std::function<void()>& gestore)
{
    protetto(gestore);
}

QString testoErroreRuntime(int numero, const QString& testo)
{
    return QStringLiteral("Errore di run-time %1:\n\n%2").arg(numero).arg(testo);
}

} // namespace restolino
