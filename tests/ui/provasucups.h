// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "supporto.h"

#include <QObject>
#include <QString>
#include <QTest>

namespace restolino::prova {

// The base of the window tests on the private cupsd of tests/print/cups_e2e.sh: each test function
// runs with the PDF its queue writes and the program's messages gathered, and the program as it was
// after it; without that cupsd it is skipped.
class ProvaSuCups : public QObject {
    Q_OBJECT

protected:
    QString pdf;
    MessaggiRaccolti messaggi;

private slots:
    void init()
    {
        pdf = qEnvironmentVariable("RESTOLINO_CUPS_PDF");
        if (pdf.isEmpty())
            QSKIP("needs the private cupsd that tests/print/cups_e2e.sh starts");
        messaggi.raccogli();
    }

    void cleanup()
    {
        ripristinaProgramma();
        messaggi.smetti();
    }
};

} // namespace restolino::prova
