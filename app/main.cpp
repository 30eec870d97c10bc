// Restolino: prints worksheets of long divisions already worked out.

#include "applicazione.h"
#include "frminizio.h"

#include <QTimer>

int main(int argc, char** argv)
{
    restolino::Applicazione app(argc, argv);
    // The intro window loads inside the event loop, so that a failure there ends the program as any
    // other run-time error does.
    QTimer::singleShot(0, &app,
                       [] { restolino::eseguiGestore([] { restolino::frmInizio::istanza().mostra(); }); });
    return app.exec();
}
