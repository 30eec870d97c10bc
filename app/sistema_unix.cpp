// SPDX-License-Identifier: GPL-3.0-or-later
// Linux, and any X11 or Wayland desktop: see sistema.h. The Windows side is sistema_windows.cpp.

#include "sistema.h"

namespace restolino {

bool schermoDisponibile()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void preparaRigaDiComando()
{
    // No window is opened: fonts and PDF need Qt's GUI side, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
