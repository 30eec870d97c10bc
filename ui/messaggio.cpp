// SPDX-License-Identifier: GPL-3.0-or-later
#include "messaggio.h"

#include <QMessageBox>

namespace restolino {

namespace {
// Shows a message in a modal box, or hands it to the receiver in this one program-wide variable,
// which each MessaggiIntercettati swaps for its own and puts back when destroyed.
std::function<void(const QString&, const QString&)> ricevitoreMessaggi;
}

void mostraMessaggio(const QString& testo, const QString& causa)
{
    if (ricevitoreMessaggi) {
        ricevitoreMessaggi(testo, causa);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Restolino"), testo, QMessageBox::Ok);
    if (!causa.isEmpty())
        box.setInformativeText(causa);
    box.exec();
}

// Wraps the receiver in a two-argument one that drops the cause, so a single type serves both
// constructors.
MessaggiIntercettati::MessaggiIntercettati(std::function<void(const QString&)> ricevitore)
    : MessaggiIntercettati(std::function<void(const QString&, const QString&)>(
          [ricevitore = std::move(ricevitore)](const QString& testo, const QString&) { ricevitore(testo); }))
{
}

MessaggiIntercettati::MessaggiIntercettati(std::function<void(const QString&, const QString&)> ricevitore)
    : m_precedente(std::exchange(ricevitoreMessaggi, std::move(ricevitore)))
{
}

MessaggiIntercettati::~MessaggiIntercettati()
{
    // Destroyed out of order, a guard would bring back a receiver whose own guard has already
    // ended.
    ricevitoreMessaggi = std::move(m_precedente);
}

} // namespace restolino
