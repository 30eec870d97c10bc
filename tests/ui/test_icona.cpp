// SPDX-License-Identifier: GPL-3.0-or-later
// The icons installed for the desktop and the window icon are one picture: every PNG the build drew
// is the window icon at that size, pixel for pixel, and the SVG drawn at 256 px is the 256 px PNG.

#include "icona.h"
#include "supporto.h"

#include <QPainter>
#include <QSvgRenderer>

using namespace restolino;

namespace {

const QString cartella = QStringLiteral(RESTOLINO_ICONE "/hicolor");

// The largest difference of one channel between two images of the same size.
int differenzaMassima(const QImage& a, const QImage& b)
{
    int massima = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            massima = std::max({massima, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return massima;
}

} // namespace

class TestIcona : public QObject {
    Q_OBJECT

private slots:
    void pngIsTheWindowIcon_data()
    {
        QTest::addColumn<int>("lato");
        for (int lato : latiIcona)
            QTest::addRow("%d px", lato) << lato;
    }

    void pngIsTheWindowIcon()
    {
        QFETCH(int, lato);
        const QImage png(QStringLiteral("%1/%2x%2/apps/restolino.png").arg(cartella).arg(lato));
        QCOMPARE(png.size(), QSize(lato, lato));
        const QImage finestra = iconaRestolino().pixmap(lato, lato).toImage();
        QCOMPARE(finestra.size(), QSize(lato, lato));
        QCOMPARE(differenzaMassima(png.convertToFormat(QImage::Format_ARGB32),
                                   finestra.convertToFormat(QImage::Format_ARGB32)),
                 0);
    }

    void svgIsTheSamePicture()
    {
        QSvgRenderer svg(cartella + QStringLiteral("/scalable/apps/restolino.svg"));
        QVERIFY(svg.isValid());
        QImage disegnata(256, 256, QImage::Format_ARGB32);
        disegnata.fill(Qt::transparent);
        QPainter p(&disegnata);
        svg.render(&p);
        p.end();
        const QImage png(cartella + QStringLiteral("/256x256/apps/restolino.png"));
        // Two rasterisers: edges may differ by a little anti-aliasing, shapes and colours may not.
        QVERIFY(differenzaMassima(disegnata, png.convertToFormat(QImage::Format_ARGB32)) <= 48);
        QCOMPARE(disegnata.pixel(16 * 8, 16 * 8), png.pixel(16 * 8, 16 * 8));
        QCOMPARE(disegnata.pixel(16 * 8, 9 * 8), png.pixel(16 * 8, 9 * 8));
        QCOMPARE(disegnata.pixel(4 * 8, 4 * 8), png.pixel(4 * 8, 4 * 8));
    }
};

RESTOLINO_TEST_MAIN(TestIcona)
#include "test_icona.moc"
