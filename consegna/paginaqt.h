// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pages that really print: the default printer, the printer or file chosen in the print dialog,
// a PDF file, standard output, and the print preview. Each records the job as PaginaDocumento does
// and differs only in the fonts it offers, the form it takes the finished job in, and where that goes.
//
// Nothing reaches a printer or a target before the whole job has been drawn and finished
// (DocumentoFinito: every character checked against its face, the pages laid out, each shrunk only if
// it would not stay on the paper); then it is handed over whole. For a printer that means the PDF made
// in memory sent to the print server as one job; for a file, a file written beside the target as the
// pages are drawn and renamed over it once complete. A job that fails or is dropped leaves nothing
// behind.

#include "coda.h"
#include "paginadocumento.h"

#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QIODevice;
class QPrinter;

namespace restolino {

class FileIntero;

// A printer: the default one unless named, on its default paper unless told another, with the origin
// at the top left of its printable area.
class PaginaStampante final : public PaginaDocumento {
public:
    // Throws ErroreStampa when there is no such printer (no print server, no queue, or no queue made
    // the default), before anything is drawn.
    explicit PaginaStampante(const QString& coda = {}, const std::optional<QPageSize>& carta = std::nullopt);

    QString coda() const { return m_coda.nome; }
    const QPageLayout& impaginazione() const { return m_coda.impaginazione; }

    std::optional<AreaPagina> area() const override { return areaDi(m_coda.impaginazione); }

protected:
    // The resident fonts from the queue's PPD, then the installed families: a font the printer holds
    // and one the computer sends along both serve.
    QStringList elencaFont() override;
    FormaDocumento forma() override;
    void consegna(const DocumentoFinito& documento) override;

private:
    Coda m_coda;
    std::optional<QPageSize> m_carta;
};

// A PDF made whole on a paper and handed, once the job is closed, to where it goes: a file or standard
// output. It offers the 14 faces every PDF reader has, then the installed families.
class PaginaPdfIntera : public PaginaDocumento {
public:
    std::optional<AreaPagina> area() const final { return areaDi(m_impaginazione); }

protected:
    explicit PaginaPdfIntera(const QPageLayout& impaginazione) : m_impaginazione(impaginazione) {}
    // The standard faces, then the installed families.
    QStringList elencaFont() final;
    FormaDocumento forma() final;
    // Every page, on its paper: made into the PDF as it is drawn.
    std::optional<QPageLayout> pdfPaginaPerPagina() const final { return m_impaginazione; }

    QPageLayout m_impaginazione;
};

// A PDF file, on A4 with the printable area of the generic PDF printer queue (18 pt left and right,
// 36 pt top and bottom) unless told another paper, so that a file and a printout on that queue put
// every text at the same place on the sheet. The PDF goes into a file beside the target page by page,
// so that a class set of thousands of pages is never held in memory, and an existing file is replaced
// only by a complete one, when the job is closed.
class PaginaPdf final : public PaginaPdfIntera {
public:
    explicit PaginaPdf(const QString& percorso,
                       const QPageLayout& impaginazione = PaginaPdf::impaginazione());
    // A job still open is dropped, with the file beside the target.
    ~PaginaPdf() override;

    static QPageLayout impaginazione();
    // The printable area of the generic PDF printer queue on another paper.
    static QPageLayout impaginazione(const QPageSize& carta);
    // The 14 faces that every PDF reader has. The file offers them first, as a PostScript or PDF
    // printer offers its resident fonts; Qt embeds whatever face fontconfig gives for the name
    // ("Courier" is Nimbus Mono PS with fonts-urw-base35), just as it does for the printer.
    static QStringList fontStandardPdf();

protected:
    // The file beside the target, made when the first page is finished: the target is checked then.
    QIODevice* destinazionePdf() override;
    // The PDF is in the file already: it takes the target's place.
    void consegna(const DocumentoFinito& documento) override;

private:
    QString m_percorso;
    std::unique_ptr<FileIntero> m_file;
};

// The printer as the print dialog leaves it: a queue, with the copies, sides, paper, page range and
// options chosen there, or a PDF file. The printer must outlive the page.
class PaginaDialogo final : public PaginaDocumento {
public:
    explicit PaginaDialogo(QPrinter& stampante);

    std::optional<AreaPagina> area() const override;

protected:
    QStringList elencaFont() override;
    FormaDocumento forma() override;
    void consegna(const DocumentoFinito& documento) override;

private:
    QPrinter& m_stampante;
    QStringList m_fontResidenti;
};

// The print preview's printer: the pages are drawn straight onto it. The printer must outlive the page.
class PaginaAnteprima final : public PaginaDocumento {
public:
    explicit PaginaAnteprima(QPrinter& stampante) : m_stampante(stampante) {}

    std::optional<AreaPagina> area() const override;

protected:
    QStringList elencaFont() override;
    FormaDocumento forma() override;
    void consegna(const DocumentoFinito& documento) override;

private:
    QPrinter& m_stampante;
};

// The PDF onto standard output, for a pipe (restolino --pdf - | lp), through `scrivi`, which says
// whether every byte was written. Like a file, it is written only once the whole job has been laid out
// and made into a PDF, so a failure writes nothing there at all. It offers the faces of PaginaPdf, so
// that the output is the file's byte for byte in layout.
class PaginaUscitaStandard final : public PaginaPdfIntera {
public:
    using Scrivi = std::function<bool(const QByteArray& dati)>;

    PaginaUscitaStandard(const QPageLayout& impaginazione, Scrivi scrivi);

protected:
    void consegna(const DocumentoFinito& documento) override;

private:
    Scrivi m_scrivi;
};

// The pages as the options dialog pictures them: on A4 in a PDF file's printable area and with its
// faces, the finished pages left in `pagine` for the dialog to draw; nothing goes anywhere.
class PaginaFigura final : public PaginaDocumento {
public:
    explicit PaginaFigura(Documento& pagine) : m_pagine(pagine) {}
    std::optional<AreaPagina> area() const override { return areaDi(PaginaPdf::impaginazione()); }

protected:
    QStringList elencaFont() override;
    FormaDocumento forma() override { return {}; }
    void consegna(const DocumentoFinito& documento) override { m_pagine = documento.pagine(); }

private:
    Documento& m_pagine;
};

// The real page: the default printer. Throws ErroreStampa when there is none.
std::unique_ptr<Pagina> apriStampantePredefinita();
std::unique_ptr<Pagina> apriFilePdf(const QString& percorso);

} // namespace restolino
