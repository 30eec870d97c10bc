#include "messaggio.h"

#include <QMessageBox>

namespace restolino {

namespace {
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

void intercettaMessaggi(std::function<void(const QString&)> ricevitore)
{
    if (!ricevitore) {
        ripristinaMessaggi();
        return;
    }
    ricevitoreMessaggi = [ricevitore = std::move(ricevitore)](const QString& testo, const QString&) {
        ricevitore(testo);
    };
}

void intercettaMessaggi(std::function<void(const QString&, const QString&)> ricevitore)
{
    ricevitoreMessaggi = std::move(ricevitore);
}

void ripristinaMessaggi()
{
    ricevitoreMessaggi = nullptr;
}

} // namespace restolino
