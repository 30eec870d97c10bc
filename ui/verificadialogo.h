// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Verifica…" of the print options dialog: the kinds of a test, each checked in a list from the easiest
// to the hardest, the order in which the test holds them. Two kinds or more make a test; one is a
// worksheet of that kind; none leaves the kind chosen in the options dialog.

#include "tipodivisione.h"

#include <QDialog>

class QLabel;
class QListWidget;

namespace restolino {

// What the options dialog says of a test: "3 tipi: Divisioni esatte, …", or that there is none.
QString descrizioneVerifica(TipiVerifica tipi);

class DialogoVerifica final : public QDialog {
    Q_OBJECT

public:
    DialogoVerifica(TipiVerifica tipi, QWidget* genitore = nullptr);

    QListWidget* elenco() const { return m_elenco; }
    QLabel* esito() const { return m_esito; }
    // The kinds checked.
    TipiVerifica tipi() const;

private:
    void mostraEsito();

    QListWidget* m_elenco;
    QLabel* m_esito;
};

} // namespace restolino
