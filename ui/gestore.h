// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// No exception ever crosses Qt's event loop: every event handler of the windows runs through
// eseguiGestore(), and the application object's notify() through protetto(). A run-time error that no
// handler caught shows a message box with its number and text and then ends the program with status
// UscitaGestorePerErrore.

#include "errore.h"

#include <QString>

#include <functional>

namespace restolino {

inline constexpr int UscitaGestorePerErrore = 1;

// Shows `testo` in the program's message box, once however often it is asked, and ends the program.
void terminaConErrore(const QString& testo);

// The text of the box for a run-time error: its number and its text.
QString testoErroreRuntime(int numero, const QString& testo);

// Calls `azione`; if it throws, reports the error and ends the program. Returns whether it ran through.
template <typename Azione> bool protetto(Azione&& azione)
{
    try {
        azione();
        return true;
    } catch (const ErroreRuntime& e) {
        terminaConErrore(testoErroreRuntime(e.numero(), QString::fromStdString(e.testo())));
    } catch (const std::exception& e) {
        terminaConErrore(testoErroreRuntime(0, QString::fromLocal8Bit(e.what())));
    }
    return false;
}

// Runs one event handler of a window; a failure it lets through ends the program as above.
void eseguiGestore(const std::function<void()>& gestore);

} // namespace restolino
