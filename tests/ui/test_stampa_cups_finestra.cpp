// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program on a real CUPS printer: a teacher enters the worksheet window, chooses "3 cifre"
// and "10 operazioni", presses "VISUALIZZA" and "STAMPA", and the page the queue writes holds the ten
// divisions the window shows, with their step lines, where the layout puts them. Run by
// tests/print/cups_e2e.sh, which starts a private cupsd whose default queue writes each job as a PDF
// into RESTOLINO_CUPS_PDF; run alone, it skips. Also the print dialog on that queue. Both through
// whichever way to the printers the program is built with.

#include "lavoricups.h"
#include "lavoro.h"
#include "messaggio.h"
#include "paginaattesa.h"
#include "parolepdf.h"
#include "provasucups.h"
#include "supporto.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace restolino;
using namespace restolino::prova;

class TestStampaCupsFinestra : public ProvaSuCups {
    Q_OBJECT

private slots:
    void stampaFromTheWindowReachesThePrinter()
    {
        frmInizio& inizio = finestre().inizio();
        inizio.mostra();
        clicca(inizio.Command1());
        Form1* f = finestre().schedaCaricata();
        QVERIFY(f);
        clicca(f->Opt1(1));
        clicca(f->Opt5());
        clicca(f->Command1());
        clicca(f->cmdStampa());
        QVERIFY2(messaggi.testi.isEmpty(), qPrintable(messaggi.tutti()));

        QCOMPARE(attendiFineLavori(), 0);

        // The expected page is built from the engine's numbers; first make sure it is what the window shows.
        const std::vector<RigaAttesa> attese = paginaAttesa(scheda(), 10, 3);
        for (int i = 0; i < 10; ++i) {
            const std::size_t riga = 2 + static_cast<std::size_t>(i) * 4;
            const QString mostrata =
                f->Label10(i)->text() + ":" + f->Label9(i)->text() + " = " + f->Label18(i)->text();
            QCOMPARE(QString::fromStdString(attese[riga].testo), mostrata);
            QCOMPARE(QString::fromStdString(attese[riga + 1].testo), f->Label11(i)->text());
            QCOMPARE(QString::fromStdString(attese[riga + 2].testo), f->Label12(i)->text());
            QCOMPARE(QString::fromStdString(attese[riga + 3].testo), f->Label13(i)->text());
        }

        const LetturaPdf lettura = leggiParole(pdf);
        QVERIFY2(lettura.errore.isEmpty(), qPrintable(lettura.errore));
        QCOMPARE(lettura.pagine, 1);
        const QString problemi = confrontaParole(attese, lettura.parole, OrigineAreaStampabile);
        QVERIFY2(problemi.isEmpty(), qPrintable(problemi));
    }

    // Ctrl+P, "Stampa…" and the system's dialog as it opens, on the default queue: one job, the pupil page
    // and the solutions page, each with the sheet's code.
    void ctrlPSendsThePupilPageAndTheSolutions()
    {
        Form1& f = finestre().scheda();
        f.mostra();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        clicca(f.Command1());
        QVERIFY(conDialogoStampa(f, [](DialogoStampa& dialogo) { QVERIFY(stampaDalSistema(dialogo)); }));
        QVERIFY2(messaggi.testi.isEmpty(), qPrintable(messaggi.tutti()));
        QCOMPARE(attendiFineLavori(), 0);

        const LetturaPdf lettura = leggiParole(pdf);
        QVERIFY2(lettura.errore.isEmpty(), qPrintable(lettura.errore));
        QCOMPARE(lettura.pagine, 2);
        const QString codice = QString::fromStdString(schedaAttuale(scheda()).codice);
        QStringList codici;
        for (const ParolaPdf& p : lettura.parole)
            if (p.testo == codice)
                codici << QString::number(p.pagina);
        QCOMPARE(codici, (QStringList{"0", "1"}));
    }
};

RESTOLINO_TEST_MAIN(TestStampaCupsFinestra)
#include "test_stampa_cups_finestra.moc"
