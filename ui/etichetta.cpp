#include "etichetta.h"

#include <QPainter>
#include <QStyleOption>

#include <cmath>

namespace restolino {

// Whether the text can be drawn from the prepared glyph run, preparing it when the label paints the
// same text a second time: a text painted only once, as most are after "VISUALIZZA", costs less
// through QLabel than laid out into a glyph run first, and its first paint asks nothing more.
bool Etichetta::preparaTesto()
{
    const QString t = text();
    if (t != m_perTesto) {
        m_perTesto = t;
        m_preparato = false;
        return false;
    }
    const Qt::Alignment allineamento = alignment();
    if (t.isEmpty() || frameWidth() != 0 || margin() != 0 || indent() > 0 || textFormat() != Qt::PlainText ||
        !(allineamento & Qt::AlignTop) || t.contains(QLatin1Char('\n')))
        return false;
    // A centred text lands where QLabel puts it only without blanks, whose width QLabel counts in
    // its own way, and on whole device pixels.
    const qreal scala = devicePixelRatioF();
    const bool centrata = allineamento & Qt::AlignHCenter;
    if (!(allineamento & Qt::AlignLeft) &&
        !(centrata && !t.contains(QLatin1Char(' ')) && scala == std::floor(scala)))
        return false;
    const int dpi = logicalDpiY();
    if (!m_preparato || font() != m_perCarattere || dpi != m_perDpi) {
        const QFont qui(font(), this);
        m_testo.setTextFormat(Qt::PlainText);
        m_testo.setText(t);
        m_testo.prepare(QTransform(), qui);
        m_larghezza = QFontMetricsF(qui).horizontalAdvance(t);
        m_perCarattere = font();
        m_perDpi = dpi;
        m_preparato = true;
    }
    return m_larghezza <= contentsRect().width();
}

void Etichetta::paintEvent(QPaintEvent* event)
{
    if (!preparaTesto()) {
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
    qreal x = contenuto.left();
    if (alignment() & Qt::AlignHCenter)
        x += (contenuto.width() - m_larghezza) / 2;
    pittore.drawStaticText(QPointF(x, contenuto.top()), m_testo);
}

} // namespace restolino
