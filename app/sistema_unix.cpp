// SPDX-License-Identifier: GPL-3.0-or-later
// Linux, and any X11 or Wayland desktop: see sistema.h. The Windows side is sistema_windows.cpp.

#include "sistema.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace restolino {

bool schermoDisponibile()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void preparaRigaDiComando()
{
    // No window is opened: fonts and PDF need Qt's GUI side, not a screen. So the command line works
    // on the offscreen platform whatever QT_QPA_PLATFORM names for the windows: a platform that needs a
    // display (xcb over ssh, a Wayland session ended) would end it before it had read an argument.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A reader that closes the pipe early (restolino --pdf - | head -c 10) is a write that fails,
    // told once on standard error with exit status 1, as any other lost output is, rather than a
    // death by signal with no word: the PDF, which is only of use whole, did not get there.
    std::signal(SIGPIPE, SIG_IGN);
    // Standard input, output or error closed (restolino --pdf - >&-): the next file opened would
    // take its number, and what is meant for it would be written into that file, or a list read from
    // it. A number held open for reading only keeps the place: reading it gives nothing, and a write
    // to it fails as writing to a closed output does.
    for (const int numero : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(numero, F_GETFD) == -1 && errno == EBADF) {
            const int segnaposto = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (segnaposto >= 0 && segnaposto != numero) {
                ::dup2(segnaposto, numero);
                ::close(segnaposto);
            }
        }
    }
}

void scriviRiga(std::FILE* verso, const QString& riga)
{
    std::fprintf(verso, "%s\n", riga.toLocal8Bit().constData());
}

QString aiutoPdfInUscita()
{
    return QStringLiteral("restolino --pdf - | lp");
}

QString aiutoStampante()
{
    return QStringLiteral("su Linux la coda di CUPS");
}

bool scriviDati(const QByteArray& dati)
{
    const auto quanti = static_cast<std::size_t>(dati.size());
    return std::fwrite(dati.constData(), 1, quanti, stdout) == quanti && std::fflush(stdout) == 0;
}

} // namespace restolino
