// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A print job as the page routines leave it: pages of texts at places in twips from the top-left of
// the printable area. It is drawn onto a paged device only once it is complete, so that nothing half
// drawn ever reaches a printer or a file: the recording page (paginadocumento.h) makes it a
// DocumentoFinito, checked and laid out, and only that goes on to a delivery.

#include "alunni.h"
#include "pagina.h"

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QPageRanges>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class QIODevice;
class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace restolino {

// A straight line from a text's place (x, y) to here, in twips; such an element has no text.
struct LineaPagina {
    double x2;
    double y2;
    Tratto tratto;
};

struct TestoPagina {
    QString font;
    double punti;
    double x;
    double y;
    QString testo;
    std::optional<LineaPagina> linea{};
};

using PaginaDiTesti = std::vector<TestoPagina>;
using Documento = std::vector<PaginaDiTesti>;

// How much a page must shrink to stay on the paper: 1 unless one of its texts would end outside the
// paper or within its last quarter inch, on the right or at the bottom; then the factor that brings
// every text inside the printable area and out of that quarter inch. Never above 1. The extents are
// those of the texts in their fonts at the device's resolution; empty texts draw nothing and count
// for nothing.
double scalaPerLaCarta(const PaginaDiTesti& pagina, const QPageLayout& impaginazione, int risoluzione);

// The printable area of a paper, in twips.
AreaPagina areaDi(const QPageLayout& impaginazione);

// Draws the pages onto a device whose painter has begun, one device page each, each shrunk as
// scalaPerLaCarta says; the origin is the top-left of the printable area.
void disegnaDocumento(QPainter& pittore, QPagedPaintDevice& dispositivo, const Documento& documento,
                      const QPageLayout& impaginazione, int risoluzione);

// One page as a picture of the whole sheet at this resolution, on white, the texts and lines where
// they print: the options dialog's picture of the first page.
QImage immagineDellaPagina(const PaginaDiTesti& pagina, const QPageLayout& impaginazione,
                           double puntiPerPollice);

// Draws the job straight onto a printer of Qt's, on its own paper and resolution: the preview, and
// Qt's own printer path. Throws ErroreStampa when the printer will not open or take the pages.
void disegnaSuStampante(QPrinter& stampante, const Documento& documento);

// The whole job as a PDF in memory, on paper of this layout. Throws ErroreStampa when the PDF cannot
// be made whole.
QByteArray pdfInMemoria(const Documento& documento, const QPageLayout& impaginazione);

// Whether a PDF is whole: its header at the start and its end-of-file mark at the end.
bool pdfIntero(const QByteArray& pdf);

// The pages a range chosen in the print dialog keeps (counted from 1); an empty range keeps all.
Documento pagineScelte(const Documento& documento, const QPageRanges& scelte);

// Throws ErroreStampa(FontSenzaCifre) when a face of the job has no glyph for one of the characters
// its texts use: the page would come out as empty boxes.
void verificaGlifi(const Documento& documento);

// The first of these pupils whose name the page's face (Courier, as the page routines choose it)
// cannot draw, which would print as boxes; nothing when it can draw them all.
const Alunno* alunnoSenzaGlifi(const std::vector<Alunno>& alunni);
inline constexpr const char* MotivoNomeSenzaGlifi =
    "il font Courier non ha tutte le lettere di questo nome, che si stamperebbero come quadratini";

// The characters each face of a job uses, gathered page by page, and the same check of them.
class CaratteriUsati {
public:
    void aggiungi(const PaginaDiTesti& pagina);
    void verifica() const;

private:
    std::map<QString, std::set<char16_t>> m_perFont;
};

// A PDF made page by page as a job is drawn, on paper of this layout: each page is drawn into it as it
// is finished and then forgotten. It grows in memory, or, given a device, is written there as it grows,
// so that a job of thousands of pages keeps no more than a page whatever its length; the device must
// outlive it. Throws ErroreStampa when the PDF cannot be begun, a page cannot be added or the PDF made
// whole.
class PdfInCorso {
public:
    explicit PdfInCorso(const QPageLayout& impaginazione, QIODevice* destinazione = nullptr);
    ~PdfInCorso();
    PdfInCorso(const PdfInCorso&) = delete;
    PdfInCorso& operator=(const PdfInCorso&) = delete;

    void aggiungi(const PaginaDiTesti& pagina);
    // The whole PDF, empty when it went to a device; nothing can be added after.
    QByteArray finisci();

private:
    struct Scrittura;
    std::unique_ptr<Scrittura> m_scrittura;
    QPageLayout m_impaginazione;
    std::size_t m_pagine = 0;
};

// How a delivery takes a finished job: which of its pages, and whether laid out as a PDF (on this
// paper) or as pages for a printer of Qt's to draw on, on its own paper and resolution.
struct FormaDocumento {
    // The pages kept, counted from 1; empty keeps all.
    QPageRanges pagine{};
    // The paper of the PDF; none for a job drawn onto a printer of Qt's.
    std::optional<QPageLayout> cartaPdf{};
};

// A job that can go out as it is: every face of it checked, the pages chosen, and, in the PDF form,
// laid out and made into a whole PDF. A delivery only hands it on.
class DocumentoFinito {
public:
    // Throws ErroreStampa: FontSenzaCifre when a face cannot draw the job (verificaGlifi, over every
    // page recorded), Guasto when the pages chosen are none or the PDF cannot be made whole.
    DocumentoFinito(const Documento& registrato, const FormaDocumento& forma);
    // A job made into a whole PDF as it was drawn (PdfInCorso), its faces checked.
    explicit DocumentoFinito(QByteArray pdf) : m_pdf(std::move(pdf)) {}

    // The whole PDF; empty in the form for a printer of Qt's.
    const QByteArray& pdf() const { return m_pdf; }
    const Documento& pagine() const { return m_pagine; }
    // Draws the pages onto a printer of Qt's (disegnaSuStampante): the preview, Qt's own printer path.
    void disegnaSu(QPrinter& stampante) const;

private:
    Documento m_pagine;
    QByteArray m_pdf;
};

} // namespace restolino
