// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ways between the program's two windows. A window asks to go to the other through a signal here,
// and the application, which wires the two (Applicazione), takes it there: no window calls the other.

#include <QObject>

namespace restolino {

class Navigazione final : public QObject {
    Q_OBJECT

public:
    static Navigazione& istanza();

signals:
    // "E N T R A": to the worksheet window.
    void allaScheda();
    // The worksheet window ends: back to the intro window.
    void allInizio();
};

} // namespace restolino
