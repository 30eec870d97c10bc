// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "finestre.h"
#include "gestore.h"

#include <QApplication>
#include <QTranslator>

namespace restolino {

// The program's application object: its name, style, palette, icon and Qt's texts in Italian, and its
// two windows (finestre.h). Its notify() lets no exception through (gestore.h).
class Applicazione : public QApplication {
public:
    Applicazione(int& argc, char** argv);

    bool notify(QObject* destinatario, QEvent* evento) override;
    Finestre& finestre() { return m_finestre; }

    static constexpr int UscitaPerErrore = UscitaGestorePerErrore;

private:
    QTranslator m_traduzioneQt;
    Finestre m_finestre;
};

// The running program's windows: its Applicazione's.
Finestre& finestre();

// The program's palette: every colour of every group from the standard palette of `stile`.
QPalette tavolozzaPropria(const QStyle& stile);

} // namespace restolino
