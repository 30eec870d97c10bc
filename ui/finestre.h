// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's two windows, held by the application (Applicazione): each is made and loaded the first
// time it is named, and forgotten when it unloads, so that the next naming makes and loads a new one.
// A window asks to go to the other through a signal of its own, and this takes it there: no window
// names the other.

#include <QObject>
#include <QPointer>

namespace restolino {

class Form1;
class frmInizio;

class Finestre final : public QObject {
    Q_OBJECT

public:
    Finestre() = default;
    // The windows still loaded go with it.
    ~Finestre() override;
    Finestre(const Finestre&) = delete;
    Finestre& operator=(const Finestre&) = delete;

    frmInizio& inizio();
    Form1& scheda();
    // The loaded window, or nullptr.
    frmInizio* inizioCaricata() const;
    Form1* schedaCaricata() const;

private:
    QPointer<frmInizio> m_inizio;
    QPointer<Form1> m_scheda;
};

} // namespace restolino
