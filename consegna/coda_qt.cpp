// SPDX-License-Identifier: GPL-3.0-or-later
// The printers through Qt's own printer path, where the program is built without libcups: Qt's
// printer, drawn on directly. Qt spools the job itself, so there is no wait of the program's own to
// bound, and a queue's resident fonts are not known: the installed families serve.

#include "coda.h"

#include "guasto.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace restolino {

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

FormaDocumento formaPerLaCoda(const Coda&)
{
    return {};
}

FormaDocumento formaPerLaStampante(QPrinter& stampante)
{
    return {stampante.pageRanges(), std::nullopt};
}

void consegnaAllaCoda(const Coda& coda, const DocumentoFinito& documento,
                      const std::optional<QPageSize>& carta)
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
    documento.disegnaSu(stampante);
}

void consegnaAllaStampante(QPrinter& stampante, const DocumentoFinito& documento)
{
    documento.disegnaSu(stampante);
}

} // namespace restolino
