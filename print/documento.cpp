// SPDX-License-Identifier: GPL-3.0-or-later
#include "documento.h"

#include "pagina.h"
#include "unita.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace restolino {

namespace {

// Draws a recorded job, pages of texts and lines in twips, onto a printer, into a PDF in memory or
// as a picture. A finished job is checked for glyphs first, then cut to the chosen pages, then
// laid out as a PDF if a paper is given. Printer and PDF share disegnaDocumento, which measures
// each page and shrinks it before drawing; the picture takes the same page drawing without
// shrinking. Measuring, drawing and the glyph check all build their fonts here, so they judge the
// same face.
QFont carattere(const TestoPagina& t)
{
    QFont font;
    if (!t.font.isEmpty()) {
        font.setFamily(t.font);
        // The page's face is the Courier the font check found; a stand-in for it still keeps the
        // digits in their columns.
        font.setStyleHint(QFont::Monospace);
    }
    font.setPointSizeF(t.punti);
    return font;
}

// A device of the right resolution for font metrics without painting anything.
class Misuratore final : public QPaintDevice {
public:
    explicit Misuratore(int risoluzione) : m_risoluzione(risoluzione) {}
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    // Qt sizes a font given in points by the device's dots per inch, which it asks for here.
    // Logical and physical values are the same, so widths come out in the dots of the real device.
    int metric(PaintDeviceMetric metrica) const override
    {
        switch (metrica) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_risoluzione;
        case PdmDevicePixelRatio:
            return 1;
        // Qt divides this answer by the same scale, so it reads a pixel ratio of exactly 1.
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 1;
        }
    }

private:
    int m_risoluzione;
};

// 360 twips.
constexpr double QuartoDiPollice = TwipsPerPollice / 4;

// A division's lines in black, half a point wide; the squares behind it in light grey, a quarter
// point wide, so that a digit written over them still reads first.
QPen pennaDi(Tratto tratto, const MappaTwips& mappa)
{
    const bool grigia = tratto == Tratto::Grigio;
    QPen penna(grigia ? QColor(175, 175, 175) : QColor(Qt::black));
    penna.setWidthF(mappa.aDispositivo(grigia ? 5 : 10));
    penna.setCapStyle(Qt::FlatCap);
    return penna;
}

// A character that can stand in a run of single characters: one of the face's glyphs, never a space
// or half of a pair.
bool carattereDaSolo(const QString& testo)
{
    return testo.size() == 1 && !testo[0].isSpace() && !testo[0].isSurrogate();
}

// Texts of one character each, on one baseline in one face, drawn as one run of glyphs, each at its
// own place: a page of squares writes a row of digits one to a square, and a text each would have Qt
// shape and write them one by one. The glyphs and places are those that drawing each alone gives.
class CorsaDiCaratteri {
public:
    explicit CorsaDiCaratteri(QPainter& pittore) : m_pittore(pittore) {}

    // The font changed: the run drawn, the face's glyphs taken anew.
    void nuovoFont()
    {
        disegna();
        m_font = QRawFont::fromFont(m_pittore.font());
    }
    // Whether the character at `dove` (its baseline) joins the run, which is drawn first when it
    // stood on another baseline.
    void aggiungi(QChar carattere, QPointF dove)
    {
        if (!m_posti.isEmpty() && dove.y() != m_posti.back().y())
            disegna();
        const QList<quint32> glifo = m_font.glyphIndexesForString(QString(carattere));
        m_glifi.append(glifo.isEmpty() ? 0 : glifo.front());
        m_posti.append(dove);
    }
    void disegna()
    {
        if (m_glifi.isEmpty())
            return;
        QGlyphRun corsa;
        corsa.setRawFont(m_font);
        corsa.setGlyphIndexes(m_glifi);
        corsa.setPositions(m_posti);
        m_pittore.drawGlyphRun(QPointF(0, 0), corsa);
        m_glifi.clear();
        m_posti.clear();
    }

private:
    QPainter& m_pittore;
    QRawFont m_font;
    QList<quint32> m_glifi;
    QList<QPointF> m_posti;
};

// How a page is drawn: into a PDF of our own making gathered, its texts of one character in runs
// (CorsaDiCaratteri) and each series of lines of one pen in one stroke; onto any other device each
// text and line as it is, a text as the string it is: a picture on the screen, and Qt's printers,
// whose preview records texts as strings.
enum class Disegno { UnoAllaVolta, Raccolto };

// A page's texts and lines, once the painter stands at the printable area's top-left, in their order.
// The pen changes only where a line of another kind follows, or a text a line: the squares of a page
// are hundreds of lines of one pen.
void disegnaPagina(QPainter& pittore, const MappaTwips& mappa, const PaginaDiTesti& pagina, Disegno disegno)
{
    std::pair<QString, double> fontAttuale;
    bool primo = true;
    qreal ascesa = 0;
    const QPen pennaDelTesto = pittore.pen();
    std::optional<Tratto> trattoAttuale;
    CorsaDiCaratteri corsa(pittore);
    QList<QLineF> linee;
    const auto tracciaLinee = [&] {
        if (!linee.isEmpty())
            pittore.drawLines(linee);
        linee.clear();
    };
    for (const TestoPagina& t : pagina) {
        if (t.linea) {
            corsa.disegna();
            if (trattoAttuale != t.linea->tratto) {
                tracciaLinee();
                trattoAttuale = t.linea->tratto;
                pittore.setPen(pennaDi(t.linea->tratto, mappa));
            }
            linee.append(QLineF(mappa.aDispositivo(t.x), mappa.aDispositivo(t.y),
                                mappa.aDispositivo(t.linea->x2), mappa.aDispositivo(t.linea->y2)));
            if (disegno == Disegno::UnoAllaVolta)
                tracciaLinee();
            continue;
        }
        tracciaLinee();
        if (t.testo.isEmpty())
            continue;
        if (trattoAttuale) {
            trattoAttuale.reset();
            pittore.setPen(pennaDelTesto);
        }
        if (primo || fontAttuale != std::pair{t.font, t.punti}) {
            primo = false;
            fontAttuale = {t.font, t.punti};
            pittore.setFont(carattere(t));
            corsa.nuovoFont();
            // The position is the text's top-left corner; Qt draws from the baseline.
            ascesa = QFontMetricsF(pittore.font(), pittore.device()).ascent();
        }
        const QPointF dove(mappa.aDispositivo(t.x), mappa.aDispositivo(t.y) + ascesa);
        if (disegno == Disegno::Raccolto && carattereDaSolo(t.testo)) {
            corsa.aggiungi(t.testo[0], dove);
        } else {
            corsa.disegna();
            pittore.drawText(dove, t.testo);
        }
    }
    corsa.disegna();
    tracciaLinee();
}

} // namespace

QImage immagineDellaPagina(const PaginaDiTesti& pagina, const QPageLayout& impaginazione,
                           double puntiPerPollice)
{
    const QSizeF carta = impaginazione.fullRect(QPageLayout::Inch).size() * puntiPerPollice;
    QImage immagine(carta.toSize(), QImage::Format_RGB32);
    const int puntiPerMetro = static_cast<int>(std::lround(puntiPerPollice / 0.0254));
    immagine.setDotsPerMeterX(puntiPerMetro);
    immagine.setDotsPerMeterY(puntiPerMetro);
    immagine.fill(Qt::white);
    QPainter pittore(&immagine);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setRenderHint(QPainter::TextAntialiasing);
    pittore.translate(impaginazione.paintRect(QPageLayout::Inch).topLeft() * puntiPerPollice);
    disegnaPagina(pittore, MappaTwips(puntiPerPollice), pagina, Disegno::UnoAllaVolta);
    return immagine;
}

AreaPagina areaDi(const QPageLayout& impaginazione)
{
    const QRectF area = impaginazione.paintRect(QPageLayout::Point);
    // 20 twips to the point: an area of 540 by 720 points is 10800 by 14400 twips.
    const double twipsPerPunto = TwipsPerPollice / 72.0;
    return {area.width() * twipsPerPunto, area.height() * twipsPerPunto};
}

double scalaPerLaCarta(const PaginaDiTesti& pagina, const QPageLayout& impaginazione, int risoluzione)
{
    // Everything in twips from the top-left of the printable area.
    const double twipsPerPunto = TwipsPerPollice / 72.0;
    const QRectF carta = impaginazione.fullRect(QPageLayout::Point);
    const QRectF area = impaginazione.paintRect(QPageLayout::Point);
    const double finoAlBordoDestro = (carta.right() - area.left()) * twipsPerPunto - QuartoDiPollice;
    const double finoAlBordoBasso = (carta.bottom() - area.top()) * twipsPerPunto - QuartoDiPollice;

    const Misuratore misuratore(risoluzione);
    const MappaTwips mappa(risoluzione);
    // A face's metrics, and the advance of each text already measured in it: a page of squares
    // writes the same digit hundreds of times.
    struct Misure {
        QFontMetricsF metriche;
        QHash<QString, qreal> avanzamenti;
    };
    std::map<std::pair<QString, double>, Misure> metrichePerFont;
    double destra = 0;
    double basso = 0;
    for (const TestoPagina& t : pagina) {
        if (t.linea) {
            destra = std::max({destra, t.x, t.linea->x2});
            basso = std::max({basso, t.y, t.linea->y2});
            continue;
        }
        if (t.testo.isEmpty())
            continue;
        auto trovate = metrichePerFont.find({t.font, t.punti});
        if (trovate == metrichePerFont.end())
            trovate = metrichePerFont
                          .emplace(std::pair{t.font, t.punti},
                                   Misure{QFontMetricsF(carattere(t), &misuratore), QHash<QString, qreal>()})
                          .first;
        Misure& misure = trovate->second;
        auto avanzamento = misure.avanzamenti.constFind(t.testo);
        if (avanzamento == misure.avanzamenti.constEnd())
            avanzamento = misure.avanzamenti.insert(t.testo, misure.metriche.horizontalAdvance(t.testo));
        destra = std::max(destra, t.x + mappa.aTwips(*avanzamento));
        basso = std::max(basso, t.y + mappa.aTwips(misure.metriche.height()));
    }
    if (destra <= finoAlBordoDestro && basso <= finoAlBordoBasso)
        return 1;
    const double limiteDestro = std::min(finoAlBordoDestro, area.width() * twipsPerPunto);
    const double limiteBasso = std::min(finoAlBordoBasso, area.height() * twipsPerPunto);
    double scala = 1;
    if (destra > limiteDestro)
        scala = std::min(scala, limiteDestro / destra);
    if (basso > limiteBasso)
        scala = std::min(scala, limiteBasso / basso);
    return std::max(scala, 0.0);
}

namespace {

// Page `numero` (from 0) of a job onto a device whose painter has begun: a new device page but for
// the first, and the page shrunk as scalaPerLaCarta says.
void aggiungiPagina(QPainter& pittore, QPagedPaintDevice& dispositivo, const PaginaDiTesti& pagina,
                    std::size_t numero, const QPageLayout& impaginazione, int risoluzione, Disegno disegno)
{
    if (numero > 0 && !dispositivo.newPage())
        throw ErroreStampa(ErroreStampa::Tipo::Guasto,
                           "impossibile cominciare la pagina " + std::to_string(numero + 1));
    const double scala = scalaPerLaCarta(pagina, impaginazione, risoluzione);
    pittore.save();
    pittore.scale(scala, scala);
    disegnaPagina(pittore, MappaTwips(risoluzione), pagina, disegno);
    pittore.restore();
}

} // namespace

void disegnaDocumento(QPainter& pittore, QPagedPaintDevice& dispositivo, const Documento& documento,
                      const QPageLayout& impaginazione, int risoluzione)
{
    for (std::size_t n = 0; n < documento.size(); ++n)
        aggiungiPagina(pittore, dispositivo, documento[n], n, impaginazione, risoluzione,
                       Disegno::UnoAllaVolta);
}

void disegnaSuStampante(QPrinter& stampante, const Documento& documento)
{
    QPainter pittore;
    if (!pittore.begin(&stampante))
        throw ErroreStampa(ErroreStampa::Tipo::Guasto, "la stampante non si apre");
    disegnaDocumento(pittore, stampante, documento, stampante.pageLayout(), stampante.resolution());
    // The job is finished by end(), so its result and the printer's state can be judged only from
    // here on.
    if (!pittore.end())
        throw ErroreStampa(ErroreStampa::Tipo::Guasto, "la stampante non ha accettato la pagina");
    if (stampante.printerState() == QPrinter::Error)
        throw ErroreStampa(ErroreStampa::Tipo::Guasto, "il lavoro non è stato consegnato");
}

bool pdfIntero(const QByteArray& pdf)
{
    // trimmed() drops the line break that may follow the end mark. Empty data fails the first
    // test.
    return pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF");
}

QByteArray pdfInMemoria(const Documento& documento, const QPageLayout& impaginazione)
{
    PdfInCorso pdf(impaginazione);
    for (const PaginaDiTesti& pagina : documento)
        pdf.aggiungi(pagina);
    return pdf.finisci();
}

Documento pagineScelte(const Documento& documento, const QPageRanges& scelte)
{
    // An empty QPageRanges contains no page, so the loop below would keep nothing.
    if (scelte.isEmpty())
        return documento;
    Documento scelto;
    for (std::size_t n = 0; n < documento.size(); ++n) {
        // Pages past the end are ignored: 2-9 of a three-page job keeps 2 and 3, and 5-6 keeps
        // none, which DocumentoFinito refuses.
        if (scelte.contains(static_cast<int>(n) + 1))
            scelto.push_back(documento[n]);
    }
    return scelto;
}

const Alunno* alunnoSenzaGlifi(const std::vector<Alunno>& alunni)
{
    const QFontMetricsF metriche(carattere({QStringLiteral("Courier"), 12, 0, 0, {}}));
    for (const Alunno& a : alunni) {
        for (const char32_t c : QString::fromStdString(a.nome).toUcs4()) {
            if (!metriche.inFontUcs4(c))
                return &a;
        }
    }
    return nullptr;
}

void CaratteriUsati::aggiungi(const PaginaDiTesti& pagina)
{
    for (const TestoPagina& t : pagina) {
        auto& caratteri = m_perFont[t.font];
        for (QChar c : t.testo) {
            if (!c.isSpace())
                caratteri.insert(c.unicode());
        }
    }
}

void CaratteriUsati::verifica() const
{
    for (const auto& [font, caratteri] : m_perFont) {
        // The face fontconfig gives for the name; with no fonts at all it has no glyph for anything.
        const QFontMetricsF metriche(carattere({font, 12, 0, 0, {}}));
        for (char16_t c : caratteri) {
            if (!metriche.inFont(QChar(c)))
                throw ErroreStampa(ErroreStampa::Tipo::FontSenzaCifre,
                                   "Il font \"" + font.toStdString() +
                                       "\" di questo computer non sa disegnare \"" +
                                       QString(QChar(c)).toStdString() + "\".");
        }
    }
}

void verificaGlifi(const Documento& documento)
{
    CaratteriUsati usati;
    for (const PaginaDiTesti& pagina : documento)
        usati.aggiungi(pagina);
    usati.verifica();
}

struct PdfInCorso::Scrittura {
    QByteArray pdf;
    QBuffer buffer{&pdf};
    QIODevice* destinazione = nullptr;
    std::optional<QPdfWriter> scrittore;
    QPainter pittore;
};

PdfInCorso::PdfInCorso(const QPageLayout& impaginazione, QIODevice* destinazione)
    : m_scrittura(std::make_unique<Scrittura>()), m_impaginazione(impaginazione)
{
    Scrittura& s = *m_scrittura;
    s.destinazione = destinazione;
    if (!destinazione) {
        if (!s.buffer.open(QIODevice::WriteOnly))
            throw ErroreStampa(ErroreStampa::Tipo::Guasto, "impossibile preparare la stampa in memoria");
        destinazione = &s.buffer;
    }
    QPdfWriter& scrittore = s.scrittore.emplace(destinazione);
    scrittore.setResolution(1200);
    scrittore.setCreator(QStringLiteral("Restolino"));
    scrittore.setTitle(QStringLiteral("Scheda Restolino"));
    if (!scrittore.setPageLayout(impaginazione))
        throw ErroreStampa(ErroreStampa::Tipo::Guasto, "il formato della carta non è accettato");
    if (!s.pittore.begin(&scrittore))
        throw ErroreStampa(ErroreStampa::Tipo::Guasto, "impossibile cominciare la stampa");
}

PdfInCorso::~PdfInCorso()
{
    if (m_scrittura && m_scrittura->pittore.isActive())
        m_scrittura->pittore.end();
}

void PdfInCorso::aggiungi(const PaginaDiTesti& pagina)
{
    Scrittura& s = *m_scrittura;
    aggiungiPagina(s.pittore, *s.scrittore, pagina, m_pagine++, m_impaginazione, s.scrittore->resolution(),
                   Disegno::Raccolto);
}

QByteArray PdfInCorso::finisci()
{
    Scrittura& s = *m_scrittura;
    if (!s.pittore.end())
        throw ErroreStampa(ErroreStampa::Tipo::Guasto, "impossibile finire la stampa");
    if (s.destinazione)
        return {};
    s.buffer.close();
    QByteArray pdf = std::move(s.pdf);
    if (!pdfIntero(pdf))
        throw ErroreStampa(ErroreStampa::Tipo::Guasto, "la stampa preparata in memoria non è completa");
    return pdf;
}

DocumentoFinito::DocumentoFinito(const Documento& registrato, const FormaDocumento& forma)
{
    verificaGlifi(registrato);
    m_pagine = pagineScelte(registrato, forma.pagine);
    if (m_pagine.empty())
        throw ErroreStampa(ErroreStampa::Tipo::Guasto, "l'intervallo di pagine scelto non contiene pagine");
    // The PDF is made from the pages already chosen; the range must not be applied to it again.
    if (forma.cartaPdf)
        m_pdf = pdfInMemoria(m_pagine, *forma.cartaPdf);
}

void DocumentoFinito::disegnaSu(QPrinter& stampante) const
{
    disegnaSuStampante(stampante, m_pagine);
}

} // namespace restolino
