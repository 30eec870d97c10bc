#include "messaggio.h"

#include <QMessageBox>

namespace restolino {

namespace {
std::function<void(const QString&)> ricevitoreMessaggi;
}

void mostraMessaggio(const QString& testo)
{
    if (ricevitoreMessaggi) {
        ricevitoreMessaggi(testo);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Restolino"), testo, QMessageBox::Ok);
    box.exec();
}

void intercettaMessaggi(std::function<void(const QString&)> ricevitore)
{
    ricevitoreMessaggi = std::move(ricevitore);
}

} // namespace restolino
