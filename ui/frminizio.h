// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The intro window, the program's home: the banner with the version, what the worksheets hold,
// "E N T R A" to the worksheet window and "E S C I" to end the program. It hides itself as soon as
// another window of the program becomes the active one.

#include "finestra.h"

class QPushButton;
class QWindow;

namespace restolino {

class frmInizio final : public Finestra {
    Q_OBJECT

public:
    frmInizio();

    QPushButton* Command1() const;
    QPushButton* Command2() const;

signals:
    // "E N T R A": to the worksheet window.
    void allaScheda();

private:
    void Load() override;
    void Deactivate();

    void finestraAttivaCambiata(QWindow* attiva);
    void clickCommand1();
    void clickCommand2();
};

} // namespace restolino
