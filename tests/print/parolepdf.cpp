// SPDX-License-Identifier: GPL-3.0-or-later
#include "parolepdf.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include <cmath>

namespace {

// Runs one of poppler's tools to its end and returns what it wrote to standard output. The call
// blocks, for 60 seconds at most. `errore` is written only on failure and never cleared, so a
// caller that tells success by an empty `errore` must pass it in empty.
QString esegui(const QString& programma, const QStringList& argomenti, QString& errore)
{
    QProcess processo;
    processo.start(programma, argomenti);
    // A program that could not be started fails this test too, as waitForFinished then returns
    // false; a crash or an exit code other than 0 counts as a failure even if there was output.
    if (!processo.waitForFinished(60000) || processo.exitStatus() != QProcess::NormalExit ||
        processo.exitCode() != 0) {
        errore = QStringLiteral("%1 %2 failed: %3 %4")
                     .arg(programma, argomenti.join(u' '), processo.errorString(),
                          QString::fromLocal8Bit(processo.readAllStandardError()));
        return {};
    }
    return QString::fromUtf8(processo.readAllStandardOutput());
}

QString testoXml(QString testo)
{
    // "&amp;" must come last: the text "&amp;lt;" stands for "&lt;", and undoing the ampersand
    // first would turn it into "<".
    return testo.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&apos;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

} // namespace

LetturaPdf leggiParole(const QString& pdf)
{
    LetturaPdf lettura;
    const QString html = esegui(QStringLiteral("pdftotext"),
                                {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}, lettura.errore);
    if (!lettura.errore.isEmpty())
        return lettura;
    lettura.pagine = static_cast<int>(html.count(QLatin1String("<page ")));
    // Pages and words share one expression so that the matches come in document order, which is
    // what ties each word to its page.
    static const QRegularExpression elemento(QStringLiteral(
        R"re(<page width="([0-9.]+)" height="([0-9.]+)">|<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re"));
    for (auto trovato = elemento.globalMatch(html); trovato.hasNext();) {
        const auto m = trovato.next();
        // The width needs at least one character to match, so an empty first capture means that
        // the match is a word.
        if (!m.captured(1).isEmpty()) {
            lettura.fogli.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
            continue;
        }
        // A word belongs to the page opened last: with two sheets read so far its index is 1.
        lettura.parole.push_back({testoXml(m.captured(7)), m.captured(3).toDouble(), m.captured(4).toDouble(),
                                  m.captured(5).toDouble(), m.captured(6).toDouble(),
                                  static_cast<int>(lettura.fogli.size()) - 1});
    }
    return lettura;
}

std::vector<FontPdf> leggiFont(const QString& pdf, QString& errore)
{
    const QString tabella = esegui(QStringLiteral("pdffonts"), {pdf}, errore);
    std::vector<FontPdf> font;
    // name, type (one or two words), encoding, then emb sub uni as yes/no, then the object id.
    static const QRegularExpression riga(
        QStringLiteral(R"(^(\S+)\s.*\s(yes|no)\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+$)"));
    const QStringList righe = tabella.split(u'\n', Qt::SkipEmptyParts);
    // The first two lines are the column headings and the rule under them. When the tool failed
    // the table is empty, the loop does not run and the empty list goes back with `errore` set.
    for (const QString& r : righe.mid(2)) {
        const auto m = riga.match(r.trimmed());
        if (!m.hasMatch()) {
            errore = QStringLiteral("unexpected pdffonts line: ") + r;
            return {};
        }
        font.push_back({m.captured(1), m.captured(2) == QLatin1String("yes")});
    }
    return font;
}

// Pairs each expected word with one word read, then reports what is left over on either side.
// `pagina` is not looked at, so the words given should be those of a single page.
QString confrontaParole(const std::vector<RigaAttesa>& attese, const std::vector<ParolaPdf>& parole,
                        QPointF origine, double tolleranza)
{
    std::vector<bool> usata(parole.size(), false);
    QStringList problemi;
    for (const RigaAttesa& riga : attese) {
        const QString testo = QString::fromStdString(riga.testo);
        // The width of one character in twips: 120 at 10 points, so a word starting 7 characters
        // into the text is expected 840 twips to the right of riga.x.
        const double passo = 0.6 * riga.punti * 20;
        for (qsizetype c = 0; c < testo.size(); ++c) {
            // Goes on only where a word begins: in "7 : 2" at 0, 2 and 4.
            if (testo[c] == u' ' || (c > 0 && testo[c - 1] != u' '))
                continue;
            const qsizetype fine = testo.indexOf(u' ', c);
            const QString attesa = testo.mid(c, fine < 0 ? -1 : fine - c);
            const double x = riga.x + static_cast<double>(c) * passo;
            bool trovata = false;
            for (std::size_t n = 0; n < parole.size() && !trovata; ++n) {
                const ParolaPdf& p = parole[n];
                // A word read serves one expected word only, so a text printed twice must be found
                // twice and a surplus copy is reported below.
                if (usata[n] || p.testo != attesa)
                    continue;
                const double px = (p.x - origine.x()) * 20;
                const double py = (p.y - origine.y()) * 20;
                if (std::abs(px - x) <= tolleranza && std::abs(py - riga.y) <= tolleranza)
                    usata[n] = trovata = true;
            }
            if (!trovata)
                problemi << QStringLiteral("missing \"%1\" at (%2, %3) twips, from \"%4\"")
                                .arg(attesa)
                                .arg(x)
                                .arg(riga.y)
                                .arg(testo);
        }
    }
    for (std::size_t n = 0; n < parole.size(); ++n)
        if (!usata[n])
            problemi << QStringLiteral("unexpected \"%1\" at (%2, %3) twips")
                            .arg(parole[n].testo)
                            .arg((parole[n].x - origine.x()) * 20)
                            .arg((parole[n].y - origine.y()) * 20);
    return problemi.join(u'\n');
}

QRectF inchiostro(const ParolaPdf& parola, const QString& font)
{
    // Measured at 100 points on an image of 72 dots per inch, one pixel a point, and scaled: the
    // metrics of small sizes are rounded.
    constexpr double Riferimento = 100;
    static QImage immagine = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(2835);
        i.setDotsPerMeterY(2835);
        return i;
    }();
    QFont f(font);
    f.setPointSizeF(Riferimento);
    const QFontMetricsF metriche(f, &immagine);
    // The size of the word relative to the 100-point metrics: a line box 12 points high against
    // one of 120 gives 0.1.
    const double scala = (parola.yMax - parola.y) / (metriche.ascent() + metriche.descent());
    const QRectF tratto = metriche.tightBoundingRect(parola.testo);
    // The tight box is measured from the baseline, with negative y above it, so the baseline is
    // found first, one scaled ascent below the top of the word's box.
    const double base = parola.y + metriche.ascent() * scala;
    return {parola.x + tratto.x() * scala, base + tratto.y() * scala, tratto.width() * scala,
            tratto.height() * scala};
}

QString sovrapposizioni(const std::vector<ParolaPdf>& parole)
{
    std::vector<QRectF> inchiostri;
    inchiostri.reserve(parole.size());
    for (const ParolaPdf& p : parole)
        inchiostri.push_back(inchiostro(p));
    QStringList problemi;
    for (std::size_t a = 0; a < parole.size(); ++a)
        for (std::size_t b = a + 1; b < parole.size(); ++b) {
            // Boxes that merely share an edge do not intersect; starting `b` after `a` reports
            // each pair once.
            if (parole[a].pagina != parole[b].pagina || !inchiostri[a].intersects(inchiostri[b]))
                continue;
            problemi << QStringLiteral("page %1: \"%2\" at (%3, %4) overlaps \"%5\" at (%6, %7)")
                            .arg(parole[a].pagina + 1)
                            .arg(parole[a].testo)
                            .arg(parole[a].x)
                            .arg(parole[a].y)
                            .arg(parole[b].testo)
                            .arg(parole[b].x)
                            .arg(parole[b].y);
        }
    return problemi.join(u'\n');
}

std::vector<SegnoLetto> segni(const LetturaPdf& l, int pagina)
{
    std::vector<SegnoLetto> r;
    for (const ParolaPdf& p : l.parole) {
        if (p.pagina != pagina)
            continue;
        // The box is split evenly among the characters: "345" from x 100 to 118 gives steps of 6
        // and middles at 103, 109 and 115, which become 1700, 1820 and 1940 twips once the area's
        // corner at 18 is taken off.
        const double passo = (p.xMax - p.x) / static_cast<double>(p.testo.size());
        for (qsizetype k = 0; k < p.testo.size(); ++k)
            r.push_back({p.testo[k],
                         (p.x + passo * (static_cast<double>(k) + 0.5) - OrigineAreaStampabile.x()) * 20,
                         ((p.y + p.yMax) / 2 - OrigineAreaStampabile.y()) * 20});
    }
    return r;
}

// Nothing is put between words, so "79 : 23" read as three words comes back as "79:23".
QString testo(const std::vector<SegnoLetto>& segni)
{
    QString t;
    for (const SegnoLetto& g : segni)
        t += g.c;
    return t;
}
