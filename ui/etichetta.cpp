// SPDX-License-Identifier: GPL-3.0-or-later
#include "etichetta.h"

#include <QPainter>
#include <QStyleOption>

#include <utility>

namespace restolino {

bool Etichetta::glifiPronti()
{
    const QString t = text();
    // A disabled label's style may etch its text, and one with a buddy underlines its shortcut.
    if (t.isEmpty() || textFormat() != Qt::PlainText || frameWidth() != 0 || margin() != 0 || indent() > 0 ||
        alignment() != (Qt::AlignTop | Qt::AlignLeft) || layoutDirection() != Qt::LeftToRight ||
        t.isRightToLeft() || t.contains(QLatin1Char('\n')) || !isEnabled() || buddy())
        return false;
    const qreal scala = devicePixelRatioF();
    const int dpi = logicalDpiY();
    const QSize dimensione = size();
    const QSize dimensionePrima = std::exchange(m_dimensione, dimensione);
    if (t != m_testo || font() != m_carattere || scala != m_scala || dpi != m_dpi) {
        // First paint of this text here: QLabel's. The glyphs are made only once the same text is
        // painted at another size, as at every resize.
        m_testo = t;
        m_carattere = font();
        m_scala = scala;
        m_dpi = dpi;
        m_preparati = false;
        m_glifi = QStaticText();
        return false;
    }
    if (!m_preparati) {
        // Painted again at the same size, as when a new worksheet repaints the slot around it: a
        // glyph run would cost more than it saves.
        if (dimensione == dimensionePrima)
            return false;
        const QFont qui(font(), this);
        m_glifi.setTextFormat(Qt::PlainText);
        m_glifi.setText(t);
        m_glifi.prepare(QTransform(), qui);
        m_larghezza = QFontMetricsF(qui).horizontalAdvance(t);
        m_preparati = true;
    }
    return m_larghezza <= contentsRect().width();
}

void Etichetta::paintEvent(QPaintEvent* event)
{
    if (!glifiPronti()) {
        QLabel::paintEvent(event);
        return;
    }
    // The pen QLabel's style gives the text: the palette of the label's state, its foreground role.
    QStyleOption opzione;
    opzione.initFrom(this);
    QPainter pittore(this);
    pittore.setPen(QPen(opzione.palette.brush(foregroundRole()), 1));
    pittore.setFont(font());
    pittore.drawStaticText(contentsRect().topLeft(), m_glifi);
}

} // namespace restolino
