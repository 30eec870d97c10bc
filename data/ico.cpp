// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon as one Windows .ico file holding it at every size of latiIcona, each
// entry a PNG (as Windows has read them since Vista), drawn by the same code as the window icon. The
// Windows build links it into restolino.exe through a resource file; it is made on the build machine
// by this program, since a cross build cannot run a program of its own (scripts/windows.sh).

#include "icona.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>
#include <vector>

using namespace restolino;

namespace {

void scrivi16(QByteArray& verso, unsigned valore)
{
    verso.append(static_cast<char>(valore & 0xffu));
    verso.append(static_cast<char>((valore >> 8) & 0xffu));
}

void scrivi32(QByteArray& verso, unsigned valore)
{
    scrivi16(verso, valore & 0xffffu);
    scrivi16(verso, valore >> 16);
}

QByteArray ico()
{
    std::vector<QByteArray> immagini;
    for (int lato : latiIcona) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!immagineIcona(lato).save(&buffer, "PNG"))
            return {};
        immagini.push_back(png);
    }
    // The header, one 16-byte entry per image (a side of 256 is written 0), then the images.
    QByteArray file;
    scrivi16(file, 0);
    scrivi16(file, 1);
    scrivi16(file, static_cast<unsigned>(immagini.size()));
    unsigned posizione = 6 + 16 * static_cast<unsigned>(immagini.size());
    for (size_t k = 0; k < immagini.size(); ++k) {
        const auto lato = static_cast<unsigned>(latiIcona[k]);
        file.append(static_cast<char>(lato & 0xffu));
        file.append(static_cast<char>(lato & 0xffu));
        file.append('\0');
        file.append('\0');
        scrivi16(file, 1);
        scrivi16(file, 32);
        scrivi32(file, static_cast<unsigned>(immagini[k].size()));
        scrivi32(file, posizione);
        posizione += static_cast<unsigned>(immagini[k].size());
    }
    for (const QByteArray& png : immagini)
        file.append(png);
    return file;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.ico\n", argv[0]);
        return 2;
    }
    // No window is opened; the offscreen platform is enough to paint and needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QByteArray dati = ico();
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (dati.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(dati) != dati.size() ||
        !file.commit()) {
        std::fprintf(stderr, "cannot write the icon %s\n", argv[1]);
        return 1;
    }
    return 0;
}
