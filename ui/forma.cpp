// SPDX-License-Identifier: GPL-3.0-or-later
#include "forma.h"

#include <QPainter>

namespace restolino {

Forma::Forma(Rgb riempimento, int spessoreBordo, QWidget* parent)
    : QWidget(parent), m_riempimento(riempimento.r, riempimento.g, riempimento.b),
      m_spessoreBordo(spessoreBordo)
{
}

void Forma::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen bordo(palette().color(QPalette::WindowText), m_spessoreBordo);
    painter.setPen(bordo);
    painter.setBrush(m_riempimento);
    // Keep the whole outline inside the widget, and round the corners by a sixth of the shorter side.
    const qreal meta = m_spessoreBordo / 2.0;
    const QRectF area = QRectF(rect()).adjusted(meta, meta, -meta, -meta);
    const qreal raggio = std::min(area.width(), area.height()) / 6.0;
    painter.drawRoundedRect(area, raggio, raggio);
}

} // namespace restolino
