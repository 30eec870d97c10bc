// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The guard of every window test program (tests/CMakeLists.txt links it into each one; it starts with
// the application object, without being asked). A modal window that no test code is handling and that
// stays open longer than the program's longest wait box (the print server's limit, 15 s) would hold
// the test until its whole time runs out: the guard fails the test function at the limit, naming the
// window and what it says, and closes it. Until that function ends, every other modal window that
// nothing handles is then closed at once, so that the function runs to its end.
//
// RESTOLINO_LIMITE_MODALE=<seconds> sets the limit; 20 s unless told.

#include <QString>

class QWidget;

namespace restolino::prova {

// A modal window marked as handled by test code for as long as this lives: the guard leaves it alone.
class FinestraInCura {
public:
    explicit FinestraInCura(QWidget* finestra);
    ~FinestraInCura();
    FinestraInCura(const FinestraInCura&) = delete;
    FinestraInCura& operator=(const FinestraInCura&) = delete;

private:
    QWidget* m_finestra;
};

// A window as a failure names it: its class, its name and title, and what it says (a message box's
// text, a file dialog's folder, its chosen files and those in the folder, a progress box's label, or
// else the texts of its labels).
QString descriviFinestra(QWidget* finestra);

// The limit in milliseconds: RESTOLINO_LIMITE_MODALE, else 20 s.
int limiteModaleMillisecondi();

} // namespace restolino::prova
