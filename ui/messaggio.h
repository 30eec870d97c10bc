// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace restolino {

// The program's message box: modal, the text, an OK button only, no icon, titled "Restolino". A
// cause, when given, is the box's informative text, under the message.
void mostraMessaggio(const QString& testo, const QString& causa = {});

// For as long as it lives, every message goes to `ricevitore` (with or without its cause) in place of
// the box; then the receiver in force before it, or the box, comes back, whatever way a test ends.
// Guards nest; each must end before the one made before it.
class MessaggiIntercettati {
public:
    explicit MessaggiIntercettati(std::function<void(const QString& testo)> ricevitore);
    explicit MessaggiIntercettati(std::function<void(const QString& testo, const QString& causa)> ricevitore);
    ~MessaggiIntercettati();
    MessaggiIntercettati(const MessaggiIntercettati&) = delete;
    MessaggiIntercettati& operator=(const MessaggiIntercettati&) = delete;

private:
    std::function<void(const QString&, const QString&)> m_precedente;
};

} // namespace restolino
