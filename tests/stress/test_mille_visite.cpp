// SPDX-License-Identifier: GPL-3.0-or-later
// A thousand visits: "E N T R A" and back by "ESCI", and by the close box, a thousand times each and
// more, then "VISUALIZZA" ten thousand times. The worksheet window has its 213 controls at every
// visit, and the heap stays flat once Qt's own caches are warm. In the sanitizer build LeakSanitizer
// checks at exit that nothing of the program's own is left behind.

#include "modello.h"
#include "supporto.h"

#include <QPushButton>

using namespace restolino;
using namespace restolino::prova;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool MemoriaMisurabile = false; // the sanitizer holds freed memory back on purpose
#else
constexpr bool MemoriaMisurabile = true;
#endif

// Growth allowed from visit 1,000 to visit 3,000: a leak of one window a visit is 2,000 windows.
constexpr double CrescitaAmmessa = 1024.0 * 1024.0;
// A thousand visits by each way out; where the heap is measured, a thousand more after the first
// thousand, with Qt's caches warm.
constexpr int Visite = MemoriaMisurabile ? 3000 : 2000;

} // namespace

class TestMilleVisite : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { ripristinaProgramma(); }

    void visitsLeaveNothingBehind()
    {
        const MessaggiIntercettati intercettati(
            [](const QString& m) { QFAIL(qPrintable("message box: " + m)); });
        frmInizio& inizio = finestre().inizio();
        inizio.mostra();
        double memoria1000 = 0;
        for (int visita = 1; visita <= Visite; ++visita) {
            clicca(inizio.Command1());
            Form1* f = finestre().schedaCaricata();
            QVERIFY2(f && f->isVisible(), qPrintable(QString::number(visita)));
            QCOMPARE(f->Count(), 213);
            // Odd visits leave by "ESCI", even ones by the close box.
            if (visita % 2)
                clicca(f->Command2());
            else
                QVERIFY(f->close());
            eliminaFinestreScaricate();
            QVERIFY2(!finestre().schedaCaricata() && inizio.isVisible(), qPrintable(QString::number(visita)));
            if (visita == 1000)
                memoria1000 = memoriaInUso();
        }
        const double crescita = memoriaInUso() - memoria1000;
        qInfo("heap in use from visit 1000 to visit %d: %+.0f bytes", Visite, crescita);
        if (MemoriaMisurabile)
            QVERIFY2(crescita < CrescitaAmmessa, qPrintable(QString::number(crescita)));
    }

    void tenThousandWorksheetsInOneVisit()
    {
        const MessaggiIntercettati intercettati(
            [](const QString& m) { QFAIL(qPrintable("message box: " + m)); });
        Form1& f = finestre().scheda();
        f.mostra();
        const VistaScheda vista{.caselleRiempite = 20, .stampaVisibile = true};
        double memoria1000 = 0;
        for (int volta = 1; volta <= 10000; ++volta) {
            clicca(f.Command1());
            if (volta % 100 == 0) {
                QCoreApplication::processEvents();
                const QString differenza = differenzaScheda(f, vista);
                QVERIFY2(differenza.isEmpty(), qPrintable(QString::number(volta) + ": " + differenza));
            }
            if (volta == 1000)
                memoria1000 = memoriaInUso();
        }
        const double crescita = memoriaInUso() - memoria1000;
        qInfo("heap in use from worksheet 1000 to worksheet 10000: %+.0f bytes", crescita);
        if (MemoriaMisurabile)
            QVERIFY2(crescita < CrescitaAmmessa, qPrintable(QString::number(crescita)));
    }
};

RESTOLINO_TEST_MAIN(TestMilleVisite)
#include "test_mille_visite.moc"
