// The page on a real CUPS printer, end to end. Run by cups_e2e.sh, which starts a private cupsd whose
// default queue writes each job as a PDF into RESTOLINO_CUPS_PDF; run alone, it skips.
//
// In order: the printer's fonts (the PPD's resident fonts, then the installed families), a job that
// fails half way (nothing must reach the queue), a whole worksheet (one job, every word where the
// layout puts it on the sheet), and a queue that refuses jobs (a printing problem, no job).

#include "errore.h"
#include "lavoricups.h"
#include "paginaattesa.h"
#include "paginachesiguasta.h"
#include "paginaqt.h"
#include "parolepdf.h"
#include "stampa.h"
#include "stampascheda.h"

#include <QFile>
#include <QFontDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace restolino;
using namespace restolino::prova;

class TestStampaCups : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fontDellaStampante();
    void lavoroInterrotto();
    void paginaStampata();
    void codaCheRifiuta();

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

void TestStampaCups::fontDellaStampante()
{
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
    QCOMPARE(lavoriCups(), 0);
}

void TestStampaCups::lavoroInterrotto()
{
    QStringList avvisi;
    const auto apri = [] { return std::make_unique<PaginaCheSiGuasta>(apriStampantePredefinita(), 60); };

    StampaScheda(schedaDisegnata(3, 9), apri, raccogliAvvisi(avvisi));

    QCOMPARE(avvisi, QStringList{"Problema di stampa nella stampante utilizzata."});
    QCOMPARE(lavoriCups(), 0);
}

void TestStampaCups::paginaStampata()
{
    const Scheda scheda = schedaDisegnata(3, 9);
    QStringList avvisi;

    StampaScheda(scheda, apriStampantePredefinita, raccogliAvvisi(avvisi));

    QCOMPARE(avvisi, QStringList());
    QCOMPARE(lavoriCups(), 1);
    QCOMPARE(attendiFineLavori(), 0);

    const LetturaPdf lettura = leggiParole(m_pdf);
    QVERIFY2(lettura.errore.isEmpty(), qPrintable(lettura.errore));
    QCOMPARE(lettura.pagine, 1);
    const QString problemi =
        confrontaParole(paginaAttesa(scheda, 10, 3), lettura.parole, OrigineAreaStampabile);
    QVERIFY2(problemi.isEmpty(), qPrintable(problemi));
}

// A queue that refuses jobs takes the page without a word from Qt; the page still reports it.
void TestStampaCups::codaCheRifiuta()
{
    const QString coda = qEnvironmentVariable("RESTOLINO_CUPS_CODA");
    QCOMPARE(QProcess::execute(QStringLiteral("cupsreject"), {coda}), 0);
    QStringList avvisi;

    StampaScheda(schedaDisegnata(2, 9), apriStampantePredefinita, raccogliAvvisi(avvisi));

    QCOMPARE(QProcess::execute(QStringLiteral("cupsaccept"), {coda}), 0);
    QCOMPARE(avvisi, QStringList{"Problema di stampa nella stampante utilizzata."});
    QCOMPARE(lavoriCups(), 1);
}

QTEST_MAIN(TestStampaCups)
#include "test_stampa_cups.moc"
