// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The page that records a job: the page routines draw on it as on any Pagina, and nothing reaches a
// device until the job is closed. Then the recorded pages become a DocumentoFinito, checked and laid
// out in the form the delivery asked for, and only that is handed to the delivery. The deliveries
// (consegna/: a queue, the print dialog's printer or file, a PDF file, standard output, the preview)
// say which fonts they offer, which form they take the job in, and where it goes.

#include "documento.h"
#include "pagina.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace restolino {

class PaginaDocumento : public Pagina {
public:
    int numeroFont() override;
    std::string nomeFont(int indice) override;
    void impostaNomeFont(const std::string& nome) override;
    void impostaDimensioneFont(double punti) override;
    void impostaX(double twips) override;
    void impostaY(double twips) override;
    void stampa(const std::string& testo) override;
    void traccia(double x1, double y1, double x2, double y2, Tratto tratto) override;
    void nuovaPagina() override;
    // Finishes the job (DocumentoFinito) and hands it to the delivery; a job that fails is dropped.
    void chiudiLavoro() override;
    void annullaLavoro() noexcept override;

protected:
    PaginaDocumento() = default;

    // The fonts the device offers, in its own order. Asked once, at the first numeroFont or nomeFont.
    virtual QStringList elencaFont() = 0;
    // The form the delivery takes the finished job in; asked when the job is closed.
    virtual FormaDocumento forma() = 0;
    // For a delivery that takes every page as a PDF on a paper it knows from the start: that paper.
    // The PDF is then made page by page as the job is drawn (PdfInCorso), and the job keeps only the
    // page being drawn and the PDF, whatever its length; forma() is not asked.
    virtual std::optional<QPageLayout> pdfPaginaPerPagina() const { return std::nullopt; }
    // Where that PDF is written as it grows, for a delivery that writes it out as it comes; none keeps
    // it in memory until the job is closed, and then the DocumentoFinito holds it. Asked once, when the
    // first page is finished; the device must stay until the job is closed or dropped.
    virtual QIODevice* destinazionePdf() { return nullptr; }
    // Hands the finished job to the device, whole; throws ErroreStampa when it cannot.
    virtual void consegna(const DocumentoFinito& documento) = 0;

private:
    enum class Stato { Aperto, Chiuso, Annullato };

    void verificaAperto() const;
    const QStringList& font();
    // Draws the page just finished into the PDF being made, when the delivery takes one so; whether
    // it does.
    bool passaAlPdf();

    std::optional<QStringList> m_font;
    QString m_nomeFont;
    double m_punti = 12;
    double m_x = 0;
    double m_y = 0;
    Documento m_documento{PaginaDiTesti{}};
    std::unique_ptr<PdfInCorso> m_pdf;
    CaratteriUsati m_caratteri;
    Stato m_stato = Stato::Aperto;
};

} // namespace restolino
