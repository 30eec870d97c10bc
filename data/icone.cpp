// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon into the layout of the desktop's hicolor icon theme:
//   CARTELLA/hicolor/NxN/apps/restolino.png for every size of latiIcona, and
//   CARTELLA/hicolor/scalable/apps/restolino.svg,
// all drawn by the same code as the window icon. Run at build time.

#include "icona.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

using namespace restolino;

namespace {

bool scriviPng(const QDir& radice, int lato)
{
    const QString cartella = QStringLiteral("hicolor/%1x%1/apps").arg(lato);
    return radice.mkpath(cartella) &&
           immagineIcona(lato).save(radice.filePath(cartella + "/restolino.png"), "PNG");
}

bool scriviSvg(const QDir& radice)
{
    const QString cartella = QStringLiteral("hicolor/scalable/apps");
    if (!radice.mkpath(cartella))
        return false;
    QSvgGenerator svg;
    svg.setFileName(radice.filePath(cartella + "/restolino.svg"));
    svg.setSize(QSize(32, 32));
    svg.setViewBox(QRect(0, 0, 32, 32));
    svg.setTitle(QStringLiteral("Restolino"));
    svg.setDescription(QStringLiteral("Icona di Restolino"));
    QPainter p;
    if (!p.begin(&svg))
        return false;
    disegnaIcona(p, 32);
    return p.end();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    // No window is opened; the offscreen platform is enough to paint and needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir radice(QString::fromLocal8Bit(argv[1]));
    for (int lato : latiIcona) {
        if (!scriviPng(radice, lato)) {
            std::fprintf(stderr, "cannot write the %d px icon in %s\n", lato, argv[1]);
            return 1;
        }
    }
    if (!scriviSvg(radice)) {
        std::fprintf(stderr, "cannot write the SVG icon in %s\n", argv[1]);
        return 1;
    }
    return 0;
}
