// SPDX-License-Identifier: GPL-3.0-or-later
// The printers through libcups: the queue's resident fonts and paper from its PPD, the job sent as
// one PDF, every wait on the print server bounded (servercups.h).

#include "coda.h"

#include "servercups.h"

#include <QPrintEngine>
#include <QPrinter>

namespace restolino {

namespace {

QStringList comeQt(const std::vector<std::string>& nomi)
{
    QStringList elenco;
    for (const std::string& nome : nomi)
        elenco.append(QString::fromStdString(nome));
    return elenco;
}

QPageLayout impaginazioneDi(const std::optional<CartaCoda>& carta)
{
    if (!carta)
        return impaginazioneGenerica();
    const QPageSize formato(QSizeF(carta->larghezza, carta->altezza), QPageSize::Point,
                            QString::fromStdString(carta->nome));
    const QMarginsF margini(carta->sinistra, carta->altezza - carta->alto, carta->larghezza - carta->destra,
                            carta->basso);
    return QPageLayout(formato, QPageLayout::Portrait, margini, QPageLayout::Point);
}

// What the print dialog chose, as options of the job. Qt's dialog keeps its own CUPS options (pages
// per sheet, page set, banners and the like) as a flat list of names and values in an engine property
// that Qt's CUPS engine reads when it prints itself (key 0xfe00); they are passed on, and the copies,
// the sides and the paper are set from the printer. The page range is applied to the document itself.
OpzioniLavoro opzioniDelDialogo(QPrinter& stampante)
{
    OpzioniLavoro opzioni;
    const auto metti = [&](const std::string& nome, const std::string& valore) {
        std::erase_if(opzioni, [&](const auto& o) { return o.first == nome; });
        opzioni.emplace_back(nome, valore);
    };
    const QVariant diQt = stampante.printEngine()->property(QPrintEngine::PrintEnginePropertyKey(0xfe00));
    const QStringList coppie = diQt.toStringList();
    for (qsizetype k = 0; k + 1 < coppie.size(); k += 2) {
        if (coppie[k] != QLatin1String("page-ranges"))
            metti(coppie[k].toStdString(), coppie[k + 1].toStdString());
    }
    metti("copies", std::to_string(std::max(1, stampante.copyCount())));
    if (stampante.copyCount() > 1)
        metti("multiple-document-handling", stampante.collateCopies()
                                                ? "separate-documents-collated-copies"
                                                : "separate-documents-uncollated-copies");
    switch (stampante.duplex()) {
    case QPrinter::DuplexNone:
        metti("sides", "one-sided");
        break;
    case QPrinter::DuplexAuto:
    case QPrinter::DuplexLongSide:
        metti("sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        metti("sides", "two-sided-short-edge");
        break;
    }
    const QPageSize carta = stampante.pageLayout().pageSize();
    if (carta.isValid() && carta.id() != QPageSize::Custom)
        metti("media", carta.key().toStdString());
    return opzioni;
}

} // namespace

Coda trovaCoda(const QString& nome, const std::optional<QPageSize>& carta)
{
    const std::string formato = carta ? carta->key().toStdString() : std::string();
    const CodaCups coda =
        nome.isEmpty() ? codaPredefinita(formato) : codaChiamata(nome.toStdString(), formato);
    Coda trovata{QString::fromStdString(coda.nome), comeQt(coda.fontResidenti), impaginazioneDi(coda.carta)};
    if (carta && (!coda.carta || trovata.impaginazione.pageSize().id() != carta->id()))
        trovata.impaginazione = impaginazioneGenerica(*carta);
    return trovata;
}

QStringList fontResidenti(const QString& nome)
{
    return comeQt(codaChiamata(nome.toStdString(), {}).fontResidenti);
}

FormaDocumento formaPerLaCoda(const Coda& coda)
{
    return {{}, coda.impaginazione};
}

FormaDocumento formaPerLaStampante(QPrinter& stampante)
{
    return {stampante.pageRanges(), stampante.pageLayout()};
}

void consegnaAllaCoda(const Coda& coda, const DocumentoFinito& documento,
                      const std::optional<QPageSize>& carta)
{
    OpzioniLavoro opzioni;
    if (carta)
        opzioni.emplace_back("media", carta->key().toStdString());
    inviaLavoro(coda.nome.toStdString(), documento.pdf(), opzioni, "Scheda Restolino");
}

void consegnaAllaStampante(QPrinter& stampante, const DocumentoFinito& documento)
{
    inviaLavoro(stampante.printerName().toStdString(), documento.pdf(), opzioniDelDialogo(stampante),
                stampante.docName().isEmpty() ? "Scheda Restolino" : stampante.docName().toStdString());
}

} // namespace restolino
