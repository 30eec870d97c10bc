// SPDX-License-Identifier: GPL-3.0-or-later
#include "paginadocumento.h"

#include <cmath>

namespace restolino {

namespace {

[[noreturn]] void argomentoNonValido(const std::string& dettaglio)
{
    throw ErroreRuntime(CodiceErrore::ChiamataNonValida,
                        ErroreRuntime::testoPredefinito(CodiceErrore::ChiamataNonValida) + ": " + dettaglio);
}

} // namespace

// Passes only while the job is open; a cancelled job is refused with the same message as a closed
// one.
void PaginaDocumento::verificaAperto() const
{
    if (m_stato != Stato::Aperto)
        argomentoNonValido("il lavoro di stampa è già chiuso");
}

// Asks elencaFont once, on first use, and keeps the list, so the count and the indexes seen by
// numeroFont and nomeFont belong to the same list.
const QStringList& PaginaDocumento::font()
{
    if (!m_font)
        m_font = elencaFont();
    return *m_font;
}

int PaginaDocumento::numeroFont()
{
    verificaAperto();
    return static_cast<int>(font().size());
}

std::string PaginaDocumento::nomeFont(int indice)
{
    verificaAperto();
    const QStringList& elenco = font();
    if (indice < 0 || indice >= elenco.size())
        throw ErroreRuntime(CodiceErrore::IndiceFuoriIntervallo);
    return elenco.at(indice).toStdString();
}

void PaginaDocumento::impostaNomeFont(const std::string& nome)
{
    verificaAperto();
    if (nome.empty())
        argomentoNonValido("nome del font vuoto");
    m_nomeFont = QString::fromStdString(nome);
}

void PaginaDocumento::impostaDimensioneFont(double punti)
{
    verificaAperto();
    // The finite test is needed beside the comparison, because NaN <= 0 is false and would get
    // through.
    if (!std::isfinite(punti) || punti <= 0)
        argomentoNonValido("dimensione del font " + std::to_string(punti));
    m_punti = punti;
}

void PaginaDocumento::impostaX(double twips)
{
    verificaAperto();
    if (!std::isfinite(twips))
        argomentoNonValido("posizione orizzontale non finita");
    m_x = twips;
}

void PaginaDocumento::impostaY(double twips)
{
    verificaAperto();
    if (!std::isfinite(twips))
        argomentoNonValido("posizione verticale non finita");
    m_y = twips;
}

void PaginaDocumento::stampa(const std::string& testo)
{
    verificaAperto();
    // Font, size and position stay as last set, from one text to the next and across pages; each
    // text takes its own copy of them.
    m_documento.back().push_back({m_nomeFont, m_punti, m_x, m_y, QString::fromStdString(testo)});
}

void PaginaDocumento::traccia(double x1, double y1, double x2, double y2, Tratto tratto)
{
    verificaAperto();
    for (double v : {x1, y1, x2, y2}) {
        if (!std::isfinite(v))
            argomentoNonValido("linea fuori dalla pagina");
    }
    // A line is stored as an element with an empty font and text: its start goes in the text's
    // place and its end in LineaPagina.
    m_documento.back().push_back({{}, m_punti, x1, y1, {}, LineaPagina{x2, y2, tratto}});
}

// Moves the current page into the growing PDF when pdfPaginaPerPagina gives a paper; otherwise
// returns false and leaves the page recorded. The page's characters are gathered before it is
// cleared, since the check at closing has no other record of them.
bool PaginaDocumento::passaAlPdf()
{
    const std::optional<QPageLayout> carta = pdfPaginaPerPagina();
    if (!carta)
        return false;
    if (!m_pdf)
        m_pdf = std::make_unique<PdfInCorso>(*carta, destinazionePdf());
    m_caratteri.aggiungi(m_documento.back());
    m_pdf->aggiungi(m_documento.back());
    m_documento.back().clear();
    return true;
}

void PaginaDocumento::nuovaPagina()
{
    verificaAperto();
    // In the page-by-page form the page just emptied serves as the next one, so a new page is
    // appended only when the whole job is being kept.
    if (!passaAlPdf())
        m_documento.emplace_back();
}

void PaginaDocumento::chiudiLavoro()
{
    verificaAperto();
    // The last page has not been through nuovaPagina, so it is passed on here: in a job of three
    // pages, nuovaPagina passes two and this call the third.
    if (passaAlPdf()) {
        // Every face of the whole job checked before anything is handed on, as for a job laid out
        // whole.
        m_caratteri.verifica();
        consegna(DocumentoFinito(m_pdf->finisci()));
    } else {
        consegna(DocumentoFinito(m_documento, forma()));
    }
    // Reached only when the delivery has not thrown; after a failure the job is still open, and
    // annullaLavoro can drop it.
    m_stato = Stato::Chiuso;
}

void PaginaDocumento::annullaLavoro() noexcept
{
    // A job already closed or cancelled is left as it is, so a second call does nothing.
    if (m_stato != Stato::Aperto)
        return;
    m_documento.clear();
    m_pdf.reset();
    // From here verificaAperto refuses every drawing call, which matters because the document no
    // longer has a last page to draw on.
    m_stato = Stato::Annullato;
}

} // namespace restolino
