// SPDX-License-Identifier: GPL-3.0-or-later
// Resizes to extreme sizes and back: every control of both windows returns to within one pixel of its
// design place.

#include "modello.h"
#include "supporto.h"

using namespace restolino;
using namespace restolino::prova;

class TestRidimensioniEstreme : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { ripristinaProgramma(); }

    void extremeSizeAndBackRestoresEveryPlace_data()
    {
        QTest::addColumn<bool>("inizio");
        QTest::addColumn<QSize>("dimensione");
        for (const bool inizio : {false, true}) {
            const char* finestra = inizio ? "intro" : "worksheet";
            QTest::addRow("%s 0x0", finestra) << inizio << QSize(0, 0);
            QTest::addRow("%s 1x1", finestra) << inizio << QSize(1, 1);
            QTest::addRow("%s 20000x20000", finestra) << inizio << QSize(20000, 20000);
            QTest::addRow("%s 1x20000", finestra) << inizio << QSize(1, 20000);
        }
    }

    void extremeSizeAndBackRestoresEveryPlace()
    {
        QFETCH(bool, inizio);
        QFETCH(QSize, dimensione);
        const MessaggiIntercettati intercettati(
            [](const QString& m) { QFAIL(qPrintable("message box: " + m)); });
        Finestra* finestra = inizio ? static_cast<Finestra*>(&finestre().inizio()) : &finestre().scheda();
        finestra->mostra();
        QVERIFY(QTest::qWaitForWindowExposed(finestra));
        const QSize progetto = finestra->size();
        QCOMPARE(differenzaPosti(*finestra), QString());
        // No painting in between: a 20000 x 20000 frame would need 1.6 GB of backing store.
        finestra->resize(dimensione);
        finestra->resize(progetto);
        QCOMPARE(differenzaPosti(*finestra), QString());
        QCoreApplication::processEvents();
        QCOMPARE(finestra->size(), progetto);
    }
};

RESTOLINO_TEST_MAIN(TestRidimensioniEstreme)
#include "test_ridimensioni_estreme.moc"
