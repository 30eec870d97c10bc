// SPDX-License-Identifier: GPL-3.0-or-later
// The page on a real CUPS printer, end to end. Run by cups_e2e.sh, which starts a private cupsd whose
// default queue writes each job as a PDF into RESTOLINO_CUPS_PDF; run alone, it skips.
//
// A job that fails half way (nothing must reach the queue) and a whole worksheet (one job, every word
// where the layout puts it on the sheet), through whichever way to the printers the program is built
// with; what only libcups can tell is in test_stampa_cups_libcups.cpp.

#include "errore.h"
#include "lavoricups.h"
#include "paginaattesa.h"
#include "paginachesiguasta.h"
#include "paginaqt.h"
#include "parolepdf.h"
#include "stampa.h"
#include "stampascheda.h"

#include <QtTest>

using namespace restolino;
using namespace restolino::prova;

class TestStampaCups : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void lavoroInterrotto();
    void paginaStampata();

private:
    QString m_pdf;
};

void TestStampaCups::initTestCase()
{
    m_pdf = qEnvironmentVariable("RESTOLINO_CUPS_PDF");
    if (m_pdf.isEmpty())
        QSKIP("needs the private cupsd that cups_e2e.sh starts");
    QCOMPARE(lavoriCups(), 0);
}

void TestStampaCups::lavoroInterrotto()
{
    const int prima = lavoriCups();
    QStringList avvisi;
    const auto apri = [] { return std::make_unique<PaginaCheSiGuasta>(apriStampantePredefinita(), 60); };

    StampaScheda(schedaDisegnata(3, 9), apri, raccogliAvvisi(avvisi));

    QCOMPARE(avvisi, QStringList{MessaggioProblemaStampa});
    QCOMPARE(lavoriCups(), prima);
}

void TestStampaCups::paginaStampata()
{
    const int prima = lavoriCups();
    const Scheda scheda = schedaDisegnata(3, 9);
    QStringList avvisi;

    StampaScheda(scheda, apriStampantePredefinita, raccogliAvvisi(avvisi));

    QCOMPARE(avvisi, QStringList());
    QCOMPARE(lavoriCups(), prima + 1);
    QCOMPARE(attendiFineLavori(), 0);

    const LetturaPdf lettura = leggiParole(m_pdf);
    QVERIFY2(lettura.errore.isEmpty(), qPrintable(lettura.errore));
    QCOMPARE(lettura.pagine, 1);
    const QString problemi =
        confrontaParole(paginaAttesa(scheda, 10, 3), lettura.parole, OrigineAreaStampabile);
    QVERIFY2(problemi.isEmpty(), qPrintable(problemi));
}

QTEST_MAIN(TestStampaCups)
#include "test_stampa_cups.moc"
