// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>

#include <array>

class QPainter;

namespace restolino {

// The program's icon: a division sign in a few flat colours on a rounded square, drawn on a grid of
// 32 x 32 units. The window icon and the icons installed for the desktop (every size below, and the
// SVG) are all drawn by disegnaIcona(), so they are one picture.
void disegnaIcona(QPainter& pittore, qreal lato);

// The icon as an image of lato x lato pixels.
QImage immagineIcona(int lato);

// The sizes, in pixels, at which the icon is drawn for the window and installed in the desktop's
// icon theme; the one list of them: the build draws a folder NxN for each (data/icone.cpp), and the
// package check (scripts/verifica_pacchetto.sh) takes the sizes from those folders.
inline constexpr std::array<int, 8> latiIcona{16, 22, 24, 32, 48, 64, 128, 256};

// The window icon of both windows, at every size above.
QIcon iconaRestolino();

} // namespace restolino
