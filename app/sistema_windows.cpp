// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: see sistema.h. The Linux side is sistema_unix.cpp.
//
// restolino.exe is a GUI program, so that no console window opens beside the windows when it is
// started from the Start menu. From a console, the command line reaches it through restolino.com
// (windows/console.cpp), which hands over its own standard handles and waits for the exit status;
// restolino.exe started straight from a console borrows that console for its lines.

#include "sistema.h"

#include <windows.h>

#include <algorithm>

namespace restolino {

namespace {

bool manicoValido(HANDLE manico)
{
    return manico != nullptr && manico != INVALID_HANDLE_VALUE && GetFileType(manico) != FILE_TYPE_UNKNOWN;
}

// A standard handle that was not given to the program becomes the console's own output.
void versoLaConsole(DWORD quale)
{
    if (manicoValido(GetStdHandle(quale)))
        return;
    const HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, 0, nullptr);
    if (console != INVALID_HANDLE_VALUE)
        SetStdHandle(quale, console);
}

} // namespace

bool schermoDisponibile()
{
    return true;
}

void preparaRigaDiComando()
{
    // Qt's platform stays Windows' own, the one the program ships: it needs no window to be shown,
    // and it measures and draws fonts through GDI as the windows and the printer do, so a PDF from the
    // command line is the page the windows print.
    if (GetConsoleWindow() == nullptr && !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    versoLaConsole(STD_OUTPUT_HANDLE);
    versoLaConsole(STD_ERROR_HANDLE);
}

void scriviRiga(std::FILE* verso, const QString& riga)
{
    const HANDLE manico = GetStdHandle(verso == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (!manicoValido(manico))
        return;
    DWORD modo = 0;
    DWORD scritti = 0;
    if (GetConsoleMode(manico, &modo)) {
        const QString testo = riga + u'\n';
        WriteConsoleW(manico, reinterpret_cast<const wchar_t*>(testo.utf16()),
                      static_cast<DWORD>(testo.size()), &scritti, nullptr);
        return;
    }
    // One line ending throughout: a file gets CR LF after every line, the riga's own ones included.
    const QByteArray byte =
        (QString(riga).replace(u'\n', QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    WriteFile(manico, byte.constData(), static_cast<DWORD>(byte.size()), &scritti, nullptr);
}

// Windows has no command that prints a PDF from a pipe: the PDF goes into a file, and --stampa prints.
QString aiutoPdfInUscita()
{
    return QStringLiteral("restolino --pdf - > schede.pdf");
}

QString aiutoStampante()
{
    return QStringLiteral("il nome che le dà Windows in Stampanti e scanner");
}

bool scriviDati(const QByteArray& dati)
{
    // Straight to the handle, past the C library's text stream, which would turn each LF into CR LF.
    std::fflush(stdout);
    const HANDLE manico = GetStdHandle(STD_OUTPUT_HANDLE);
    if (!manicoValido(manico))
        return false;
    const char* dove = dati.constData();
    qsizetype resto = dati.size();
    while (resto > 0) {
        DWORD scritti = 0;
        const DWORD pezzo = static_cast<DWORD>(std::min<qsizetype>(resto, 1 << 20));
        if (!WriteFile(manico, dove, pezzo, &scritti, nullptr) || scritti == 0)
            return false;
        dove += scritti;
        resto -= scritti;
    }
    return true;
}

} // namespace restolino
