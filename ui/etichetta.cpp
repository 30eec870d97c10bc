#include "etichetta.h"

#include <QPainter>
#include <QStyleOption>

namespace restolino {

// Prepares the glyph run for the label's text and font at the label's resolution, unless the one
// kept from the last paint is still that; false when QLabel must paint the text itself.
bool Etichetta::preparaTesto()
{
    const QString t = text();
    const Qt::Alignment allineamento = alignment();
    if (t.isEmpty() || frameWidth() != 0 || margin() != 0 || indent() > 0 || textFormat() != Qt::PlainText ||
        !(allineamento & Qt::AlignTop) || !(allineamento & Qt::AlignLeft) || t.contains(QLatin1Char('\n')))
        return false;
    const int dpi = logicalDpiY();
    if (t != m_perTesto || font() != m_perCarattere || dpi != m_perDpi) {
        m_testo.setTextFormat(Qt::PlainText);
        m_testo.setText(t);
        const QFont qui(font(), this);
        m_testo.prepare(QTransform(), qui);
        m_larghezza = QFontMetricsF(qui).horizontalAdvance(t);
        m_perTesto = t;
        m_perCarattere = font();
        m_perDpi = dpi;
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
    // foreground role, the contents' top left corner.
    QStyleOption opzione;
    opzione.initFrom(this);
    QPainter pittore(this);
    pittore.setPen(QPen(opzione.palette.brush(foregroundRole()), 1));
    pittore.setFont(font());
    pittore.drawStaticText(contentsRect().topLeft(), m_testo);
}

} // namespace restolino
