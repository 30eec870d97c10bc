// Restolino: prints worksheets of long divisions already worked out.

#include "applicazione.h"
#include "frminizio.h"

int main(int argc, char** argv)
{
    restolino::Applicazione app(argc, argv);
    restolino::frmInizio::istanza().mostra();
    return app.exec();
}
