#pragma once

#include <QString>

#include <functional>

namespace restolino {

// The program's message box: modal, the text, an OK button only, no icon, titled "Restolino".
void mostraMessaggio(const QString& testo);

// Tests put a receiver in place of the box; an empty function brings the box back.
void intercettaMessaggi(std::function<void(const QString&)> ricevitore);

} // namespace restolino
