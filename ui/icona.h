#pragma once

#include <QIcon>

namespace restolino {

// The program's 32 x 32 icon, shared by both windows: a division sign in a few flat colours.
QIcon iconaRestolino();

} // namespace restolino
