#include "paginaqt.h"

#include "errore.h"
#include "fontresidenti.h"
#include "unita.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinterInfo>

#include <cmath>

#include <cups/cups.h>

namespace restolino {

namespace {

[[noreturn]] void guastoStampante(const std::string& dettaglio)
{
    throw ErroreRuntime(CodiceErrore::ErroreStampante, "Errore della stampante: " + dettaglio);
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

} // namespace

void PaginaQt::verificaAperto() const
{
    if (m_stato != Stato::Aperto)
        argomentoNonValido("il lavoro di stampa è già chiuso");
}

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

void PaginaQt::stampa(const std::string& testo)
{
    verificaAperto();
    m_testi.push_back({m_nomeFont, m_punti, m_x, m_y, QString::fromStdString(testo)});
}

void PaginaQt::chiudiLavoro()
{
    verificaAperto();
    QPainter pittore;
    if (!pittore.begin(&dispositivo()))
        guastoStampante("la pagina non si apre");
    m_disegnoIniziato = true;

    const MappaTwips mappa(risoluzione());
    for (const Testo& t : m_testi) {
        QFont carattere;
        if (!t.font.isEmpty())
            carattere.setFamily(t.font);
        carattere.setPointSizeF(t.punti);
        pittore.setFont(carattere);
        // The position is the text's top-left corner; Qt draws from the baseline.
        const qreal ascesa = QFontMetricsF(pittore.font(), pittore.device()).ascent();
        pittore.drawText(QPointF(mappa.aDispositivo(t.x), mappa.aDispositivo(t.y) + ascesa), t.testo);
    }
    if (!pittore.end())
        guastoStampante("la pagina non si chiude");
    verificaLavoro();
    m_stato = Stato::Chiuso;
}

void PaginaQt::annullaLavoro() noexcept
{
    if (m_stato != Stato::Aperto)
        return;
    m_testi.clear();
    if (m_disegnoIniziato)
        scartaLavoroIniziato();
    m_stato = Stato::Annullato;
}

PaginaStampante::PaginaStampante()
{
    const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
    if (predefinita.isNull())
        guastoStampante("nessuna stampante predefinita");
    m_stampante = std::make_unique<QPrinter>(predefinita, QPrinter::HighResolution);
    if (m_stampante->outputFormat() != QPrinter::NativeFormat || !m_stampante->isValid())
        guastoStampante("la stampante " + predefinita.printerName().toStdString() + " non risponde");
    m_stampante->setFullPage(false);
    m_stampante->setDocName(QStringLiteral("Scheda Restolino"));
    // An instance of a queue ("coda/istanza") has the queue's PPD.
    m_coda = predefinita.printerName().section(QLatin1Char('/'), 0, 0);
}

QStringList PaginaStampante::elencaFont()
{
    QStringList elenco;
    for (const std::string& nome : fontResidenti(m_coda.toStdString()))
        elenco.append(QString::fromStdString(nome));
    return elenco + fontInstallati();
}

void PaginaStampante::verificaLavoro()
{
    if (m_stampante->printerState() == QPrinter::Error)
        guastoStampante("il lavoro non è stato consegnato");
    // Qt hands the file to CUPS while the painter ends and ignores the answer, so a queue that refuses
    // the job goes unnoticed there; libcups keeps that answer for this thread.
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        guastoStampante(std::string("la coda ha rifiutato il lavoro (") + cupsLastErrorString() + ")");
}

PaginaPdf::PaginaPdf(const QString& percorso) : m_percorso(percorso), m_pdf(percorso)
{
    m_pdf.setResolution(1200);
    m_pdf.setCreator(QStringLiteral("Restolino"));
    m_pdf.setTitle(QStringLiteral("Scheda Restolino"));
    if (!m_pdf.setPageLayout(impaginazione()))
        guastoStampante("impaginazione del PDF rifiutata");
}

QPageLayout PaginaPdf::impaginazione()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 36, 18, 36),
                       QPageLayout::Point);
}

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

void PaginaPdf::scartaLavoroIniziato() noexcept
{
    QFile::remove(m_percorso);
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
