// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTranslator>

#include <functional>

namespace restolino {

// The program's application object. No exception ever crosses Qt's event loop: every event handler
// of the windows runs through eseguiGestore(), and notify() catches whatever else gets through. A
// run-time error that no handler caught shows a message box with its number and text and then ends
// the program with a non-zero status.
class Applicazione : public QApplication {
public:
    Applicazione(int& argc, char** argv);

    bool notify(QObject* destinatario, QEvent* evento) override;

    static constexpr int UscitaPerErrore = 1;

private:
    QTranslator m_traduzioneQt;
};

// The program's palette: every colour of every group from the standard palette of `stile`.
QPalette tavolozzaPropria(const QStyle& stile);

// Runs one event handler of a window; a failure it lets through ends the program as above.
void eseguiGestore(const std::function<void()>& gestore);

// The text of the box for a run-time error: its number and its text.
QString testoErroreRuntime(int numero, const QString& testo);

} // namespace restolino
