#include "icona.h"

#include <QPainter>
#include <QPixmap>

namespace restolino {

QIcon iconaRestolino()
{
    QPixmap immagine(32, 32);
    immagine.fill(Qt::transparent);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 192), 2));
    p.setBrush(QColor(255, 192, 128));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(192, 0, 0));
    p.drawRect(QRectF(7, 14.5, 18, 3));
    p.drawEllipse(QPointF(16, 9), 2.6, 2.6);
    p.drawEllipse(QPointF(16, 23), 2.6, 2.6);
    p.end();
    return QIcon(immagine);
}

} // namespace restolino
