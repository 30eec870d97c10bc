// SPDX-License-Identifier: GPL-3.0-or-later
// Restolino: prints worksheets of long divisions already worked out. With no argument it opens its
// windows; with --classe its print options dialog alone; with --pdf, --stampa or --elenco-codici it
// works from the command line, with no window.

#include "applicazione.h"
#include "frminizio.h"
#include "perlaclasse.h"
#include "rigacomando.h"
#include "sistema.h"

#include <QTimer>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    const bool perLaClasse = argc == 2 && std::strcmp(argv[1], restolino::ArgomentoPerLaClasse) == 0;
    if (!perLaClasse && restolino::chiedeLaRigaDiComando(argc, argv))
        return restolino::eseguiRigaDiComando(argc, argv);
    if (!restolino::schermoDisponibile()) {
        std::fprintf(stderr,
                     "restolino: nessuno schermo disponibile per le finestre; senza schermo si possono "
                     "preparare le schede con restolino --pdf FILE (restolino --help)\n");
        return restolino::UscitaGuasto;
    }
    restolino::Applicazione app(argc, argv);
    // The intro window loads inside the event loop, so that a failure there ends the program as any
    // other run-time error does.
    QTimer::singleShot(0, &app, [perLaClasse] {
        restolino::eseguiGestore([perLaClasse] {
            if (!perLaClasse) {
                restolino::finestre().inizio().mostra();
                return;
            }
            restolino::schedePerLaClasse();
            QCoreApplication::quit();
        });
    });
    return app.exec();
}
