// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What differs between the systems Restolino runs on, behind one header: sistema_unix.cpp (Linux and
// other X11 or Wayland desktops) or sistema_windows.cpp, chosen by CMake. Shared code calls these and
// never tests the system itself.

#include <QByteArray>
#include <QString>

#include <cstdio>

namespace restolino {

// Whether the windows have a screen to open on. On Linux: a platform chosen by the user, an X display
// or a Wayland one. On Windows there always is one: the desktop the program was started on.
bool schermoDisponibile();

// Called once before the command line makes its QGuiApplication: the Qt platform it works on with no
// window (offscreen on Linux, which needs no display; Windows' own, which draws fonts as the windows
// and the printer do) unless the user chose one, and on Windows the console the program was started
// from, which a program without a console of its own borrows to print on and read nothing from.
void preparaRigaDiComando();

// One line on standard output or standard error (`verso` is stdout or stderr), in the encoding the
// reader expects: the locale's on Linux; on a Windows console its own wide characters, so accented
// letters come out right whatever its code page; into a file or a pipe UTF-8 with CR LF, after each of
// its own lines too (the help is one riga of many lines).
void scriviRiga(std::FILE* verso, const QString& riga);

// The help's words for this system's own way to print: a command line that sends the PDF on standard
// output to a printer (or, where there is none, into a file), and what --stampante names.
QString aiutoPdfInUscita();
QString aiutoStampante();

// Bytes onto standard output as they are (a PDF for a pipe): on Windows no CR is put before a LF, as
// a text stream would. Whether every byte was written.
bool scriviDati(const QByteArray& dati);

} // namespace restolino
