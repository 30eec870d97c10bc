#include "paginaqt.h"

#include "fileintero.h"

#include <QFontDatabase>
#include <QPrinter>

#include <cmath>

namespace restolino {

namespace {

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
    m_documento.back().push_back({m_nomeFont, m_punti, m_x, m_y, QString::fromStdString(testo)});
}

void PaginaQt::nuovaPagina()
{
    verificaAperto();
    m_documento.emplace_back();
}

void PaginaQt::chiudiLavoro()
{
    verificaAperto();
    verificaGlifi(m_documento);
    consegna(m_documento);
    m_stato = Stato::Chiuso;
}

void PaginaQt::annullaLavoro() noexcept
{
    if (m_stato != Stato::Aperto)
        return;
    m_documento.clear();
    m_stato = Stato::Annullato;
}

PaginaStampante::PaginaStampante(const QString& nome, const std::optional<QPageSize>& carta)
    : m_coda(trovaCoda(nome, carta)), m_carta(carta)
{
}

QStringList PaginaStampante::elencaFont()
{
    return m_coda.fontResidenti + fontInstallati();
}

void PaginaStampante::consegna(const Documento& documento)
{
    consegnaAllaCoda(m_coda, documento, m_carta);
}

PaginaDialogo::PaginaDialogo(QPrinter& stampante) : m_stampante(stampante)
{
    if (m_stampante.outputFormat() == QPrinter::NativeFormat)
        m_fontResidenti = fontResidenti(m_stampante.printerName());
}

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
    consegnaAllaStampante(m_stampante, scelte);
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

QPageLayout PaginaPdf::impaginazione(const QPageSize& carta)
{
    return QPageLayout(carta, QPageLayout::Portrait, QMarginsF(18, 36, 18, 36), QPageLayout::Point);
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

void PaginaPdf::consegna(const Documento& documento)
{
    salvaFileIntero(m_percorso, pdfInMemoria(documento, m_impaginazione));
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
