// SPDX-License-Identifier: GPL-3.0-or-later
// The page on a real CUPS printer through libcups, what only libcups can tell: the queue's resident
// fonts from its PPD, and a queue that refuses jobs. Run by cups_e2e.sh; run alone, it skips.

#include "lavoricups.h"
#include "paginaattesa.h"
#include "paginaqt.h"
#include "stampa.h"
#include "stampascheda.h"

#include <QFile>
#include <QFontDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace restolino;
using namespace restolino::prova;

class TestStampaCupsLibcups : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fontDellaStampante();
    void codaCheRifiuta();
};

void TestStampaCupsLibcups::initTestCase()
{
    if (qEnvironmentVariable("RESTOLINO_CUPS_PDF").isEmpty())
        QSKIP("needs the private cupsd that cups_e2e.sh starts");
}

void TestStampaCupsLibcups::fontDellaStampante()
{
    const int prima = lavoriCups();
    QFile ppd(qEnvironmentVariable("RESTOLINO_CUPS_PPD"));
    QVERIFY2(ppd.open(QIODevice::ReadOnly), qPrintable(ppd.fileName()));
    QStringList attesi;
    static const QRegularExpression voceFont(QStringLiteral(R"(^\*Font ([^:]+):)"),
                                             QRegularExpression::MultilineOption);
    for (auto voce = voceFont.globalMatch(QString::fromLatin1(ppd.readAll())); voce.hasNext();)
        attesi << voce.next().captured(1);
    QCOMPARE(attesi.size(), 35);
    attesi += QFontDatabase::families();

    {
        PaginaStampante pagina;
        QCOMPARE(pagina.coda(), qEnvironmentVariable("RESTOLINO_CUPS_CODA"));
        QStringList elenco;
        for (int n = 0; n < pagina.numeroFont(); ++n)
            elenco << QString::fromStdString(pagina.nomeFont(n));
        QCOMPARE(elenco, attesi);
    }
    // A page that was only asked for its fonts sends nothing.
    QCOMPARE(lavoriCups(), prima);
}

// A queue that refuses jobs takes the page without a word from Qt's own printer path; through
// libcups the page reports it, and no job is left.
void TestStampaCupsLibcups::codaCheRifiuta()
{
    const QString coda = qEnvironmentVariable("RESTOLINO_CUPS_CODA");
    const int prima = lavoriCups();
    QCOMPARE(QProcess::execute(QStringLiteral("cupsreject"), {coda}), 0);
    QStringList avvisi;

    StampaScheda(schedaDisegnata(2, 9), apriStampantePredefinita, raccogliAvvisi(avvisi));

    QCOMPARE(QProcess::execute(QStringLiteral("cupsaccept"), {coda}), 0);
    QCOMPARE(avvisi, QStringList{MessaggioProblemaStampa});
    QCOMPARE(lavoriCups(), prima);
}

QTEST_MAIN(TestStampaCupsLibcups)
#include "test_stampa_cups_libcups.moc"
