/*
 * Collects the texts of a print job page by page and hands the whole job over in one step, to a
 * print queue, a PDF file or a QPrinter given by the caller. The setters keep a current font, size
 * and position, stampa records them with its text on the last page, and nothing goes out until
 * chiudiLavoro has passed verificaGlifi and calls the subclass's consegna. With libcups a printout
 * travels as a PDF built in memory; without it, and for the preview, the pages are painted
 * directly. Once a job is closed or cancelled, verificaAperto makes further calls throw.
 */
#include "paginaqt.h"

#include "unita.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include <cmath>

#if RESTOLINO_CUPS
#include "servercups.h"
#endif

namespace restolino {

namespace {

// For failures of the printer, the queue or the file. Wrong calls go through argomentoNonValido,
// which throws another type, so a caller can tell the two apart.
[[noreturn]] void guasto(const std::string& causa)
{
    throw ErroreStampa(ErroreStampa::Tipo::Guasto, causa);
}

[[noreturn]] void argomentoNonValido(const std::string& dettaglio)
{
    throw ErroreRuntime(CodiceErrore::ChiamataNonValida,
                        ErroreRuntime::testoPredefinito(CodiceErrore::ChiamataNonValida) + ": " + dettaglio);
}

QStringList fontInstallati()
{
    return QFontDatabase::families();
}

// Draws the job straight onto a printer of Qt's: used where the print server is not reached through
// libcups, and for the preview.
void disegnaSuStampante(QPrinter& stampante, const Documento& documento)
{
    QPainter pittore;
    if (!pittore.begin(&stampante))
        guasto("la stampante non si apre");
    disegnaDocumento(pittore, stampante, documento, stampante.pageLayout(), stampante.resolution());
    // Ended by hand because the painter's destructor would end the job too, but lose the result.
    if (!pittore.end())
        guasto("la stampante non ha accettato la pagina");
    if (stampante.printerState() == QPrinter::Error)
        guasto("il lavoro non è stato consegnato");
}

#if RESTOLINO_CUPS
QStringList comeQt(const std::vector<std::string>& nomi)
{
    QStringList elenco;
    for (const std::string& nome : nomi)
        elenco.append(QString::fromStdString(nome));
    return elenco;
}

// The printable area comes as the positions of its edges, measured from the sheet's bottom left
// corner, while Qt wants margins in the order left, top, right, bottom. On a sheet 595 by 842
// points, a right edge at 577 gives a margin of 18 and a top edge at 806 one of 36. Without a
// paper the default layout stands in.
QPageLayout impaginazioneDi(const std::optional<CartaCoda>& carta)
{
    if (!carta)
        return PaginaPdf::impaginazione();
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
    // Replaces an earlier option of the same name, so each name is sent once and the last value
    // set wins.
    const auto metti = [&](const std::string& nome, const std::string& valore) {
        std::erase_if(opzioni, [&](const auto& o) { return o.first == nome; });
        opzioni.emplace_back(nome, valore);
    };
    const QVariant diQt = stampante.printEngine()->property(QPrintEngine::PrintEnginePropertyKey(0xfe00));
    const QStringList coppie = diQt.toStringList();
    // Names stand at even positions, each followed by its value; a last name without a value is
    // dropped.
    for (qsizetype k = 0; k + 1 < coppie.size(); k += 2) {
        // The pages were already picked out before the PDF was made. If pages 3 to 5 were chosen,
        // the document now has three pages, and the same range applied again would leave only its
        // last.
        if (coppie[k] != QLatin1String("page-ranges"))
            metti(coppie[k].toStdString(), coppie[k + 1].toStdString());
    }
    // From here on the printer's own settings are written after the dialog's list, so that they
    // override it.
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
    // A custom size has no standard name to send, so any "media" from the dialog's list is left as
    // it is.
    if (carta.isValid() && carta.id() != QPageSize::Custom)
        metti("media", carta.key().toStdString());
    return opzioni;
}
#endif

} // namespace

void PaginaQt::verificaAperto() const
{
    if (m_stato != Stato::Aperto)
        argomentoNonValido("il lavoro di stampa è già chiuso");
}

// The list is kept after the first request, so an index taken from numeroFont still means the same
// font in nomeFont.
const QStringList& PaginaQt::font()
{
    if (!m_font)
        m_font = elencaFont();
    return *m_font;
}

int PaginaQt::numeroFont()
{
    verificaAperto();
    return static_cast<int>(font().size());
}

std::string PaginaQt::nomeFont(int indice)
{
    verificaAperto();
    const QStringList& elenco = font();
    if (indice < 0 || indice >= elenco.size())
        throw ErroreRuntime(CodiceErrore::IndiceFuoriIntervallo);
    return elenco.at(indice).toStdString();
}

// The name is not looked up in the font list. It applies to later texts only; those already
// recorded keep theirs.
void PaginaQt::impostaNomeFont(const std::string& nome)
{
    verificaAperto();
    if (nome.empty())
        argomentoNonValido("nome del font vuoto");
    m_nomeFont = QString::fromStdString(nome);
}

void PaginaQt::impostaDimensioneFont(double punti)
{
    verificaAperto();
    // The finite check is needed beside the comparison, as NaN <= 0 is false and would get
    // through.
    if (!std::isfinite(punti) || punti <= 0)
        argomentoNonValido("dimensione del font " + std::to_string(punti));
    m_punti = punti;
}

void PaginaQt::impostaX(double twips)
{
    verificaAperto();
    if (!std::isfinite(twips))
        argomentoNonValido("posizione orizzontale non finita");
    m_x = twips;
}

void PaginaQt::impostaY(double twips)
{
    verificaAperto();
    if (!std::isfinite(twips))
        argomentoNonValido("posizione verticale non finita");
    m_y = twips;
}

// The position does not move on after a text: two calls with no impostaX or impostaY between them
// land on the same spot. back() needs a page to exist, and annullaLavoro, which empties the
// document, also leaves the open state, so the check above stops the call first.
void PaginaQt::stampa(const std::string& testo)
{
    verificaAperto();
    m_documento.back().push_back({m_nomeFont, m_punti, m_x, m_y, QString::fromStdString(testo)});
}

// Font, size and position carry over to the new page.
void PaginaQt::nuovaPagina()
{
    verificaAperto();
    m_documento.emplace_back();
}

// The state changes last. If the check or the delivery throws, the job stays open with its pages,
// and annullaLavoro can still drop it.
void PaginaQt::chiudiLavoro()
{
    verificaAperto();
    verificaGlifi(m_documento);
    consegna(m_documento);
    m_stato = Stato::Chiuso;
}

// Does nothing on a job already closed or cancelled, so cleanup code may call it whatever happened
// before.
void PaginaQt::annullaLavoro() noexcept
{
    if (m_stato != Stato::Aperto)
        return;
    m_documento.clear();
    m_stato = Stato::Annullato;
}

#if RESTOLINO_CUPS

PaginaStampante::PaginaStampante(const QString& nome, const std::optional<QPageSize>& carta) : m_carta(carta)
{
    const std::string formato = carta ? carta->key().toStdString() : std::string();
    // An empty name stands for the default queue.
    const CodaCups coda =
        nome.isEmpty() ? codaPredefinita(formato) : codaChiamata(nome.toStdString(), formato);
    m_coda = QString::fromStdString(coda.nome);
    m_fontResidenti = comeQt(coda.fontResidenti);
    m_impaginazione = impaginazioneDi(coda.carta);
    // When the queue reports no paper, or one other than the size asked for, the layout is built
    // from the requested size with the default margins.
    if (carta && (!coda.carta || m_impaginazione.pageSize().id() != carta->id()))
        m_impaginazione = PaginaPdf::impaginazione(*carta);
}

QStringList PaginaStampante::elencaFont()
{
    return m_fontResidenti + fontInstallati();
}

void PaginaStampante::consegna(const Documento& documento)
{
    OpzioniLavoro opzioni;
    // With no paper requested, no "media" option is sent.
    if (m_carta)
        opzioni.emplace_back("media", m_carta->key().toStdString());
    inviaLavoro(m_coda.toStdString(), pdfInMemoria(documento, m_impaginazione), opzioni, "Scheda Restolino");
}

PaginaDialogo::PaginaDialogo(QPrinter& stampante) : m_stampante(stampante)
{
    // Only a native printer has a queue to ask; for PDF output elencaFont offers the standard
    // faces instead.
    if (m_stampante.outputFormat() == QPrinter::NativeFormat)
        m_fontResidenti = comeQt(codaChiamata(m_stampante.printerName().toStdString(), {}).fontResidenti);
}

#else

// Without libcups, Qt's own printer path: its printer, drawn on directly.
PaginaStampante::PaginaStampante(const QString& nome, const std::optional<QPageSize>& carta) : m_carta(carta)
{
    const QPrinterInfo coda =
        nome.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(nome);
    if (coda.isNull())
        guasto(nome.isEmpty() ? "non c'è una stampante predefinita"
                              : "la stampante " + nome.toStdString() + " non esiste");
    m_coda = coda.printerName();
    // This printer serves only to read the layout; consegna opens another for the job.
    QPrinter stampante(coda, QPrinter::HighResolution);
    if (carta)
        stampante.setPageSize(*carta);
    m_impaginazione = stampante.pageLayout();
}

QStringList PaginaStampante::elencaFont()
{
    return fontInstallati();
}

void PaginaStampante::consegna(const Documento& documento)
{
    // Looked up again, as the queue may have been removed since the constructor ran.
    QPrinterInfo coda = QPrinterInfo::printerInfo(m_coda);
    if (coda.isNull())
        guasto("la stampante " + m_coda.toStdString() + " non c'è più");
    QPrinter stampante(coda, QPrinter::HighResolution);
    if (m_carta)
        stampante.setPageSize(*m_carta);
    // Puts the painter's origin at the corner of the printable area, not of the sheet.
    stampante.setFullPage(false);
    stampante.setDocName(QStringLiteral("Scheda Restolino"));
    // Qt may turn to PDF output when it cannot use a queue, so the format is checked as well as
    // the validity.
    if (stampante.outputFormat() != QPrinter::NativeFormat || !stampante.isValid())
        guasto("la stampante " + m_coda.toStdString() + " non risponde");
    disegnaSuStampante(stampante, documento);
}

PaginaDialogo::PaginaDialogo(QPrinter& stampante) : m_stampante(stampante) {}

#endif

// The page range is applied first, so the file, the queue and the direct drawing all get the same
// pages. PDF output returns early and goes through salvaFileIntero, not through Qt's own printing.
void PaginaDialogo::consegna(const Documento& documento)
{
    const Documento scelte = pagineScelte(documento, m_stampante.pageRanges());
    if (scelte.empty())
        guasto("l'intervallo di pagine scelto non contiene pagine");
    if (m_stampante.outputFormat() == QPrinter::PdfFormat) {
        if (m_stampante.outputFileName().isEmpty())
            guasto("non è stato scelto il file PDF");
        salvaFileIntero(m_stampante.outputFileName(), pdfInMemoria(scelte, m_stampante.pageLayout()));
        return;
    }
#if RESTOLINO_CUPS
    inviaLavoro(m_stampante.printerName().toStdString(), pdfInMemoria(scelte, m_stampante.pageLayout()),
                opzioniDelDialogo(m_stampante),
                m_stampante.docName().isEmpty() ? "Scheda Restolino" : m_stampante.docName().toStdString());
#else
    disegnaSuStampante(m_stampante, scelte);
#endif
}

QStringList PaginaDialogo::elencaFont()
{
    if (m_stampante.outputFormat() == QPrinter::PdfFormat)
        return PaginaPdf::fontStandardPdf() + fontInstallati();
    return m_fontResidenti + fontInstallati();
}

QStringList PaginaAnteprima::elencaFont()
{
    return PaginaPdf::fontStandardPdf() + fontInstallati();
}

void PaginaAnteprima::consegna(const Documento& documento)
{
    disegnaSuStampante(m_stampante, documento);
}

PaginaPdf::PaginaPdf(const QString& percorso, const QPageLayout& impaginazione)
    : m_percorso(percorso), m_impaginazione(impaginazione)
{
    if (!m_impaginazione.isValid())
        guasto("formato della carta non valido");
}

QPageLayout PaginaPdf::impaginazione()
{
    return impaginazione(QPageSize(QPageSize::A4));
}

// The margins are 18 points at the sides and 36 at top and bottom, whatever the paper: A4, about
// 595 by 842 points, keeps about 559 by 770.
QPageLayout PaginaPdf::impaginazione(const QPageSize& carta)
{
    return QPageLayout(carta, QPageLayout::Portrait, QMarginsF(18, 36, 18, 36), QPageLayout::Point);
}

// The order matters because nomeFont finds fonts by position: "Courier" is index 2, and in the
// lists that begin with these faces the installed families start at 14.
QStringList PaginaPdf::fontStandardPdf()
{
    return {
        QStringLiteral("Times-Roman"),
        QStringLiteral("Helvetica"),
        QStringLiteral("Courier"),
        QStringLiteral("Symbol"),
        QStringLiteral("Times-Bold"),
        QStringLiteral("Helvetica-Bold"),
        QStringLiteral("Courier-Bold"),
        QStringLiteral("ZapfDingbats"),
        QStringLiteral("Times-Italic"),
        QStringLiteral("Helvetica-Oblique"),
        QStringLiteral("Courier-Oblique"),
        QStringLiteral("Times-BoldItalic"),
        QStringLiteral("Helvetica-BoldOblique"),
        QStringLiteral("Courier-BoldOblique"),
    };
}

QStringList PaginaPdf::elencaFont()
{
    return fontStandardPdf() + fontInstallati();
}

void PaginaPdf::consegna(const Documento& documento)
{
    salvaFileIntero(m_percorso, pdfInMemoria(documento, m_impaginazione));
}

// QSaveFile writes to a temporary file and puts it in place at commit, so a failure leaves an
// existing file as it was. The folder and directory checks come first to give a clearer message.
void salvaFileIntero(const QString& percorso, const QByteArray& dati)
{
    const std::string nome = percorso.toStdString();
    const QFileInfo info(percorso);
    if (!info.absoluteDir().exists())
        guasto("la cartella di " + nome + " non esiste");
    if (info.isDir())
        guasto(nome + " è una cartella");
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        guasto("impossibile scrivere " + nome + " (" + file.errorString().toStdString() + ")");
    // A short write skips the commit, and the partial data is discarded when the file object goes.
    if (file.write(dati) != dati.size() || !file.commit())
        guasto("impossibile scrivere " + nome + " per intero (" + file.errorString().toStdString() +
               "): il disco potrebbe essere pieno");
}

std::unique_ptr<Pagina> apriStampantePredefinita()
{
    return std::make_unique<PaginaStampante>();
}

std::unique_ptr<Pagina> apriFilePdf(const QString& percorso)
{
    return std::make_unique<PaginaPdf>(percorso);
}

} // namespace restolino
