#pragma once

#include <QString>

#include <functional>

namespace restolino {

// The program's message box: modal, the text, an OK button only, no icon, titled "Restolino". A
// cause, when given, is the box's informative text, under the message.
void mostraMessaggio(const QString& testo, const QString& causa = {});

// Tests put a receiver in place of the box, with or without the cause; ripristinaMessaggi() brings
// the box back.
void intercettaMessaggi(std::function<void(const QString& testo)> ricevitore);
void intercettaMessaggi(std::function<void(const QString& testo, const QString& causa)> ricevitore);
void ripristinaMessaggi();

} // namespace restolino
