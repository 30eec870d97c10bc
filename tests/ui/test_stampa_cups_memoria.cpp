// SPDX-License-Identifier: GPL-3.0-or-later
// "STAMPA" on a real CUPS printer through libcups with no spool folder to write in. Run by
// tests/print/cups_e2e.sh; run alone, it skips.

#include "lavoricups.h"
#include "messaggio.h"
#include "paginaattesa.h"
#include "parolepdf.h"
#include "provasucups.h"
#include "supporto.h"

#include <QPushButton>
#include <QRadioButton>

#include <optional>

using namespace restolino;
using namespace restolino::prova;

class TestStampaCupsMemoria : public ProvaSuCups {
    Q_OBJECT

private slots:
    // Qt spooled its job under TMPDIR and ignored a full disk there; the job goes out of memory now,
    // so a spool folder that cannot be written changes nothing.
    void aSpoolFolderThatCannotBeWrittenDoesNotCutTheJob()
    {
        const std::optional<QByteArray> vecchio =
            qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
        qputenv("TMPDIR", "/proc/restolino-no-spool");
        Form1& f = finestre().scheda();
        f.mostra();
        clicca(f.Opt1(2));
        clicca(f.Command1());
        clicca(f.cmdStampa());
        if (vecchio)
            qputenv("TMPDIR", *vecchio);
        else
            qunsetenv("TMPDIR");
        QVERIFY2(messaggi.testi.isEmpty(), qPrintable(messaggi.tutti()));
        QCOMPARE(attendiFineLavori(), 0);

        const LetturaPdf lettura = leggiParole(pdf);
        QVERIFY2(lettura.errore.isEmpty(), qPrintable(lettura.errore));
        QCOMPARE(lettura.pagine, 1);
        const QString problemi =
            confrontaParole(paginaAttesa(scheda(), 20, 4), lettura.parole, OrigineAreaStampabile);
        QVERIFY2(problemi.isEmpty(), qPrintable(problemi));
    }
};

RESTOLINO_TEST_MAIN(TestStampaCupsMemoria)
#include "test_stampa_cups_memoria.moc"
