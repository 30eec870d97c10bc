// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class QByteArray;
class QString;

namespace restolino {

// Writes `dati` to the file whole or not at all: beside it first, then renamed over it, keeping an
// existing file's mode. Throws ErroreStampa of kind File, its cause naming the file in words for the
// person, when it cannot: a missing folder, no permission, a full disk, a name too long, or a name
// that is not a regular file (a folder, a device, a FIFO), which is refused rather than replaced by
// one; a file that nobody may write is refused too. On failure nothing is left beside the file.
void salvaFileIntero(const QString& percorso, const QByteArray& dati);

// Throws ErroreStampa of kind File: "impossibile scrivere NOME: CAUSA".
[[noreturn]] void fileNonScritto(const std::string& nome, const std::string& causa);

// The cause of a failed system call (an errno value), in Italian, as a message continues after
// "impossibile scrivere …: ". The disk is blamed only when it is full.
std::string causaDiSistema(int numero);

} // namespace restolino
