// SPDX-License-Identifier: GPL-3.0-or-later
#include "paginaqt.h"

#include "fileintero.h"
#include "guasto.h"

#include <QFontDatabase>
#include <QPrinter>

#include <cerrno>

namespace restolino {

namespace {

// Gives each kind of page its fonts, its form and the way its finished job leaves. Every font list
// ends with the installed families, after the names the destination itself offers. A printer page
// works from the queue found when it is built, while the dialog page asks its printer for the
// output format at each step and takes the PDF or the print path accordingly. For a PDF file,
// destinazionePdf must have opened the output before consegna can confirm it; standard output
// instead gets the whole PDF in consegna.
QStringList fontInstallati()
{
    return QFontDatabase::families();
}

} // namespace

// The queue is looked up once, here; fonts, form, area and delivery all use the m_coda it yields.
PaginaStampante::PaginaStampante(const QString& nome, const std::optional<QPageSize>& carta)
    : m_coda(trovaCoda(nome, carta)), m_carta(carta)
{
}

QStringList PaginaStampante::elencaFont()
{
    return m_coda.fontResidenti + fontInstallati();
}

FormaDocumento PaginaStampante::forma()
{
    return formaPerLaCoda(m_coda);
}

void PaginaStampante::consegna(const DocumentoFinito& documento)
{
    // The paper the queue was looked up with goes along with the job, so that both steps work from
    // the same choice.
    consegnaAllaCoda(m_coda, documento, m_carta);
}

PaginaDialogo::PaginaDialogo(QPrinter& stampante) : m_stampante(stampante)
{
    // Asked once, and only for a real printer; for a PDF the list stays empty and elencaFont
    // offers the standard names.
    if (m_stampante.outputFormat() == QPrinter::NativeFormat)
        m_fontResidenti = fontResidenti(m_stampante.printerName());
}

FormaDocumento PaginaDialogo::forma()
{
    if (m_stampante.outputFormat() == QPrinter::PdfFormat)
        return {m_stampante.pageRanges(), m_stampante.pageLayout()};
    return formaPerLaStampante(m_stampante);
}

void PaginaDialogo::consegna(const DocumentoFinito& documento)
{
    if (m_stampante.outputFormat() == QPrinter::PdfFormat) {
        // Tested before documento.pdf() is asked for, as there would be nowhere to put it.
        if (m_stampante.outputFileName().isEmpty())
            guasto("non è stato scelto il file PDF");
        salvaFileIntero(m_stampante.outputFileName(), documento.pdf());
        // Without this return the document would go to the printer as well.
        return;
    }
    consegnaAllaStampante(m_stampante, documento);
}

std::optional<AreaPagina> PaginaDialogo::area() const
{
    // Read from the printer at each call, so a layout changed after construction is followed.
    return areaDi(m_stampante.pageLayout());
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

std::optional<AreaPagina> PaginaAnteprima::area() const
{
    return areaDi(m_stampante.pageLayout());
}

QStringList PaginaFigura::elencaFont()
{
    return PaginaPdf::fontStandardPdf() + fontInstallati();
}

FormaDocumento PaginaAnteprima::forma()
{
    return {};
}

void PaginaAnteprima::consegna(const DocumentoFinito& documento)
{
    documento.disegnaSu(m_stampante);
}

QStringList PaginaPdfIntera::elencaFont()
{
    return PaginaPdf::fontStandardPdf() + fontInstallati();
}

FormaDocumento PaginaPdfIntera::forma()
{
    return {{}, m_impaginazione};
}

PaginaPdf::PaginaPdf(const QString& percorso, const QPageLayout& impaginazione)
    : PaginaPdfIntera(impaginazione), m_percorso(percorso)
{
    // No file exists yet, since m_file is made only in destinazionePdf, so a bad layout leaves the
    // target untouched.
    if (!m_impaginazione.isValid())
        guasto("formato della carta non valido");
}

QPageLayout PaginaPdf::impaginazione()
{
    return impaginazioneGenerica();
}

QPageLayout PaginaPdf::impaginazione(const QPageSize& carta)
{
    return impaginazioneGenerica(carta);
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

// Members are destroyed before the base class, so leaving this to the base destructor would let
// m_file go first.
PaginaPdf::~PaginaPdf()
{
    // The PDF under way writes its end into the file as it goes: before the file.
    annullaLavoro();
}

QIODevice* PaginaPdf::destinazionePdf()
{
    // The caller gets a bare pointer into this object, so m_file must keep it until the PDF has
    // been written.
    m_file = std::make_unique<FileIntero>(m_percorso);
    return &m_file->dispositivo();
}

void PaginaPdf::consegna(const DocumentoFinito& /*documento*/)
{
    // The next statement dereferences m_file, so this relies on guasto not returning.
    if (!m_file)
        guasto("il PDF non è stato scritto");
    m_file->conferma();
}

PaginaUscitaStandard::PaginaUscitaStandard(const QPageLayout& impaginazione, Scrivi scrivi)
    : PaginaPdfIntera(impaginazione), m_scrivi(std::move(scrivi))
{
}

void PaginaUscitaStandard::consegna(const DocumentoFinito& documento)
{
    // Cleared first, so that an old error is not reported when the writer fails without setting
    // errno.
    errno = 0;
    if (!m_scrivi(documento.pdf())) {
        // Copied at once, because building the message may itself change errno.
        const int numero = errno;
        throw ErroreStampa(ErroreStampa::Tipo::File,
                           "impossibile scrivere il PDF sull'uscita standard" +
                               (numero != 0 ? ": " + causaDiSistema(numero) : std::string()));
    }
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
