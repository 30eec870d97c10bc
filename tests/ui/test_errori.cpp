// SPDX-License-Identifier: GPL-3.0-or-later
// A run-time error that reaches a window's event handler: one message box with its number and
// text, then the program ends with a non-zero status. And the look of the program's message box.

#include "casuale.h"
#include "form1.h"
#include "frminizio.h"
#include "messaggio.h"
#include "sorgentescritta.h"
#include "stampascheda.h"
#include "supporto.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

using namespace restolino;
using namespace restolino::prova;

class TestErrori : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { ripristinaProgramma(); }
    void programMessageBoxHasTitleTextAndOkOnly()
    {
        QString titolo, testo;
        // Starts at a value the box must not have, so the comparison with NoIcon below holds only
        // if the lambda has really read the box.
        QMessageBox::Icon icona = QMessageBox::Critical;
        QList<QAbstractButton*> pulsanti;
        // Queued before the message is shown, because a modal box runs its own event loop and the
        // call returns only once the box is closed; the zero timer fires inside that loop, reads
        // the box and accepts it.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            titolo = box->windowTitle();
            testo = box->text();
            icona = box->icon();
            pulsanti = box->buttons();
            QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
            box->accept();
        });
        mostraMessaggio(QString::fromUtf8(MessaggioProblemaStampa));
        QCOMPARE(titolo, QStringLiteral("Restolino"));
        QCOMPARE(testo, QString::fromUtf8(MessaggioProblemaStampa));
        QCOMPARE(icona, QMessageBox::NoIcon);
        QCOMPARE(pulsanti.size(), 1);
    }

    // Nested guards, as a fixture's and a test's own: each puts back what was in force before it.
    void guardsPutBackWhatWasInForceBeforeThem()
    {
        SorgenteCasuale* const programma = &sorgenteCasuale();
        SorgenteGuasta esterna;
        SorgenteGuasta interna;
        QStringList fuori, dentro;
        {
            const SorgenteCasualeSostituita primo(esterna);
            const MessaggiIntercettati intercettatiFuori([&](const QString& m) { fuori << m; });
            {
                const SorgenteCasualeSostituita secondo(interna);
                const MessaggiIntercettati intercettatiDentro(
                    [&](const QString& m, const QString& causa) { dentro << m + causa; });
                QCOMPARE(&sorgenteCasuale(), &interna);
                mostraMessaggio(QStringLiteral("a"), QStringLiteral("b"));
            }
            QCOMPARE(&sorgenteCasuale(), &esterna);
            mostraMessaggio(QStringLiteral("c"), QStringLiteral("d"));
        }
        QCOMPARE(&sorgenteCasuale(), programma);
        // The inner handler takes the cause too and joins both strings, "a" and "b" giving "ab";
        // the outer one takes the text alone, so "c" arrives without "d". One entry in each list
        // also shows that no message reached both handlers.
        QCOMPARE(dentro, QStringList{"ab"});
        QCOMPARE(fuori, QStringList{"c"});
    }

    void runTimeErrorInAClickHandlerShowsItAndEndsTheProgram()
    {
        SorgenteGuasta guasta;
        const SorgenteCasualeSostituita sorgente(guasta);
        QStringList messaggi;
        const MessaggiIntercettati intercettati([&](const QString& m) { messaggi << m; });

        Form1& f = finestre().scheda();
        f.mostra();
        const int uscita = eseguiFinoAllaFine([&] { clicca(f.Command1()); });

        QCOMPARE(uscita, Applicazione::UscitaPerErrore);
        QCOMPARE(messaggi, QStringList{testoErroreRuntime(6, QStringLiteral("Overflow"))});
        // The expected text above is built by testoErroreRuntime, so the number is also looked for
        // literally. Indexing is in range because the previous check has already required exactly
        // one message.
        QVERIFY(messaggi[0].contains(QStringLiteral(" 6:")));
    }
};

RESTOLINO_TEST_MAIN(TestErrori)
#include "test_errori.moc"
