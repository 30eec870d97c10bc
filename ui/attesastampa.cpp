// SPDX-License-Identifier: GPL-3.0-or-later
#include "attesastampa.h"

#include "attesa.h"

#include <QApplication>
#include <QProgressDialog>
#include <QTimer>

namespace restolino {

void installaAttesaConFinestra()
{
    impostaModoDiAttesa([](Avanzamento& avanzamento, const std::function<bool()>& finito) {
        QProgressDialog box(QString::fromUtf8(TestoAttesaStampa), QStringLiteral("Annulla"), 0, 1000,
                            QApplication::activeWindow());
        box.setWindowTitle(QStringLiteral("Restolino"));
        box.setWindowModality(Qt::ApplicationModal);
        box.setAutoClose(false);
        box.setAutoReset(false);
        box.setMinimumDuration(500);
        box.setValue(0);
        QObject::connect(&box, &QProgressDialog::canceled, [&] { avanzamento.annullato = true; });
        // Wakes the loop below, which otherwise waits for events.
        QTimer sveglia;
        sveglia.start(20);
        while (!finito()) {
            const long long totale = avanzamento.totale;
            if (totale > 0)
                box.setValue(static_cast<int>(std::min(1000LL, avanzamento.fatto * 1000 / totale)));
            // Until the box shows, no click or key reaches the windows; then the box is modal.
            QEventLoop::ProcessEventsFlags modo = QEventLoop::WaitForMoreEvents;
            if (!box.isVisible())
                modo |= QEventLoop::ExcludeUserInputEvents;
            QCoreApplication::processEvents(modo);
        }
    });
}

} // namespace restolino
