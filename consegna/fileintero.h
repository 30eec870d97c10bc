// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QByteArray;
class QString;

namespace restolino {

// Writes `dati` to the file whole or not at all: beside it first, then renamed over it. Throws
// ErroreStampa, in words for the person, when the folder is missing or not writable, or the disk full.
void salvaFileIntero(const QString& percorso, const QByteArray& dati);

} // namespace restolino
