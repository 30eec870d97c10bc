#include "icona.h"

#include <QPainter>
#include <QPixmap>

namespace restolino {

void disegnaIcona(QPainter& p, qreal lato)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lato / 32, lato / 32);
    p.setPen(QPen(QColor(0, 0, 192), 2));
    p.setBrush(QColor(255, 192, 128));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(192, 0, 0));
    p.drawRect(QRectF(7, 14.5, 18, 3));
    p.drawEllipse(QPointF(16, 9), 2.6, 2.6);
    p.drawEllipse(QPointF(16, 23), 2.6, 2.6);
    p.restore();
}

QImage immagineIcona(int lato)
{
    QImage immagine(lato, lato, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::transparent);
    QPainter p(&immagine);
    disegnaIcona(p, lato);
    p.end();
    return immagine;
}

QIcon iconaRestolino()
{
    QIcon icona;
    for (int lato : latiIcona)
        icona.addPixmap(QPixmap::fromImage(immagineIcona(lato)));
    return icona;
}

} // namespace restolino
