#include "etichetta.h"

#include <QPainter>
#include <QStyleOption>

#include <cmath>

namespace restolino {

// How the label's text is painted now: a text seen for the first time, as most are after
// "VISUALIZZA", costs least drawn straight onto its baseline when it is at the left and surely fits
// on one line; a text painted again is drawn from the glyph run prepared at its second paint.
Etichetta::Via Etichetta::via()
{
    const QString t = text();
    const Qt::Alignment allineamento = alignment();
    // A disabled label's style may etch its text, and one with a buddy underlines its shortcut.
    if (t.isEmpty() || frameWidth() != 0 || margin() != 0 || indent() > 0 || textFormat() != Qt::PlainText ||
        !(allineamento & Qt::AlignTop) || t.contains(QLatin1Char('\n')) || !isEnabled() || buddy())
        return Via::QLabel;
    // The font's measures at the label's resolution, asked again only when either changes.
    const int dpi = logicalDpiY();
    if (font() != m_carattere || dpi != m_dpi) {
        const QFontMetricsF misure(font(), this);
        m_carattere = font();
        m_dpi = dpi;
        m_ascesa = misure.ascent();
        m_piuLargo = misure.maxWidth();
        m_preparato = false;
    }
    const int larghezza = contentsRect().width();
    if (t != m_perTesto) {
        m_perTesto = t;
        m_preparato = false;
        // No character is wider than the font's widest: a text that fits so never wraps.
        const bool entra = static_cast<qreal>(t.size()) * m_piuLargo <= larghezza;
        return (allineamento & Qt::AlignLeft) && entra ? Via::Diretta : Via::QLabel;
    }
    // A centred text lands where QLabel puts it only without blanks, whose width QLabel counts in
    // its own way, and on whole device pixels.
    const qreal scala = devicePixelRatioF();
    const bool centrata = allineamento & Qt::AlignHCenter;
    if (!(allineamento & Qt::AlignLeft) &&
        !(centrata && !t.contains(QLatin1Char(' ')) && scala == std::floor(scala)))
        return Via::QLabel;
    if (!m_preparato) {
        const QFont qui(font(), this);
        m_testo.setTextFormat(Qt::PlainText);
        m_testo.setText(t);
        m_testo.prepare(QTransform(), qui);
        m_larghezza = QFontMetricsF(qui).horizontalAdvance(t);
        m_preparato = true;
    }
    return m_larghezza <= larghezza ? Via::Preparata : Via::QLabel;
}

void Etichetta::paintEvent(QPaintEvent* event)
{
    const Via v = via();
    if (v == Via::QLabel) {
        QLabel::paintEvent(event);
        return;
    }
    // The pen and place QLabel's style would give the text: the palette of the label's state, its
    // foreground role, the contents' top edge, at the left or centred.
    QStyleOption opzione;
    opzione.initFrom(this);
    QPainter pittore(this);
    pittore.setPen(QPen(opzione.palette.brush(foregroundRole()), 1));
    pittore.setFont(font());
    const QRect contenuto = contentsRect();
    if (v == Via::Diretta) {
        pittore.drawText(QPointF(contenuto.left(), contenuto.top() + m_ascesa), text());
        return;
    }
    qreal x = contenuto.left();
    if (alignment() & Qt::AlignHCenter)
        x += (contenuto.width() - m_larghezza) / 2;
    pittore.drawStaticText(QPointF(x, contenuto.top()), m_testo);
}

} // namespace restolino
