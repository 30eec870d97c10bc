// SPDX-License-Identifier: GPL-3.0-or-later
#include "icona.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <vector>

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

namespace {

// Draws the icon at a size only when the window system asks for it, once: drawing all eight sizes up
// front, 256 x 256 antialiased among them, took about 4 ms of every start.
class MotoreIcona final : public QIconEngine {
public:
    void paint(QPainter* pittore, const QRect& rettangolo, QIcon::Mode, QIcon::State) override
    {
        pittore->save();
        pittore->translate(rettangolo.topLeft());
        disegnaIcona(*pittore, std::min(rettangolo.width(), rettangolo.height()));
        pittore->restore();
    }

    QPixmap pixmap(const QSize& dimensione, QIcon::Mode, QIcon::State) override
    {
        const int lato = std::min(dimensione.width(), dimensione.height());
        if (lato <= 0)
            return {};
        for (const QPixmap& p : m_disegnate) {
            if (p.width() == lato)
                return p;
        }
        m_disegnate.push_back(QPixmap::fromImage(immagineIcona(lato)));
        return m_disegnate.back();
    }

    // The sizes a window system takes for a window's icon; larger ones come from the icon theme
    // installed with the program, and a larger pixmap asked for is still drawn at its own size.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> dimensioni;
        for (int lato : latiIcona) {
            if (lato <= 64)
                dimensioni.append(QSize(lato, lato));
        }
        return dimensioni;
    }

    QIconEngine* clone() const override { return new MotoreIcona(*this); }
    QString key() const override { return QStringLiteral("restolino"); }

private:
    std::vector<QPixmap> m_disegnate;
};

} // namespace

QIcon iconaRestolino()
{
    return QIcon(new MotoreIcona);
}

} // namespace restolino
