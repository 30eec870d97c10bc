// The printers through Qt's own printer path, where the program is built without libcups: Qt's
// printer, drawn on directly. Qt spools the job itself, so there is no wait of the program's own to
// bound, and a queue's resident fonts are not known: the installed families serve.

#include "coda.h"

#include "pagina.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace restolino {

namespace {

[[noreturn]] void guasto(const std::string& causa)
{
    throw ErroreStampa(ErroreStampa::Tipo::Guasto, causa);
}

} // namespace

Coda trovaCoda(const QString& nome, const std::optional<QPageSize>& carta)
{
    const QPrinterInfo coda =
        nome.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(nome);
    if (coda.isNull())
        guasto(nome.isEmpty() ? "non c'è una stampante predefinita"
                              : "la stampante " + nome.toStdString() + " non esiste");
    QPrinter stampante(coda, QPrinter::HighResolution);
    if (carta)
        stampante.setPageSize(*carta);
    return {coda.printerName(), {}, stampante.pageLayout()};
}

QStringList fontResidenti(const QString&)
{
    return {};
}

void consegnaAllaCoda(const Coda& coda, const Documento& documento, const std::optional<QPageSize>& carta)
{
    QPrinterInfo info = QPrinterInfo::printerInfo(coda.nome);
    if (info.isNull())
        guasto("la stampante " + coda.nome.toStdString() + " non c'è più");
    QPrinter stampante(info, QPrinter::HighResolution);
    if (carta)
        stampante.setPageSize(*carta);
    stampante.setFullPage(false);
    stampante.setDocName(QStringLiteral("Scheda Restolino"));
    if (stampante.outputFormat() != QPrinter::NativeFormat || !stampante.isValid())
        guasto("la stampante " + coda.nome.toStdString() + " non risponde");
    disegnaSuStampante(stampante, documento);
}

void consegnaAllaStampante(QPrinter& stampante, const Documento& documento)
{
    disegnaSuStampante(stampante, documento);
}

} // namespace restolino
