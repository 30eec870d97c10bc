// The real page routine into a PDF file, read back with poppler: every word where the layout puts it,
// in an embedded face, on one page; and a file that cannot be written.

#include "paginaattesa.h"
#include "paginaqt.h"
#include "parolepdf.h"
#include "stampa.h"
#include "stampascheda.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace restolino;

class TestStampaPdf : public QObject {
    Q_OBJECT

private slots:
    void paginaNelPdf_data();
    void paginaNelPdf();
    void fileNonScrivibile();
};

void TestStampaPdf::paginaNelPdf_data()
{
    QTest::addColumn<int>("esercizi");
    QTest::addColumn<int>("cifre");
    QTest::newRow("20 esercizi, 4 cifre") << 20 << 4;
    QTest::newRow("10 esercizi, 2 cifre") << 10 << 2;
}

void TestStampaPdf::paginaNelPdf()
{
    QFETCH(int, esercizi);
    QFETCH(int, cifre);
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QString pdf = cartella.filePath(QStringLiteral("scheda.pdf"));
    const Scheda scheda = schedaDisegnata(cifre, esercizi - 1);
    QStringList avvisi;

    StampaScheda(
        scheda, [&] { return apriFilePdf(pdf); }, raccogliAvvisi(avvisi));

    QCOMPARE(avvisi, QStringList());
    const LetturaPdf lettura = leggiParole(pdf);
    QVERIFY2(lettura.errore.isEmpty(), qPrintable(lettura.errore));
    QCOMPARE(lettura.pagine, 1);
    const QString problemi =
        confrontaParole(paginaAttesa(scheda, esercizi, cifre), lettura.parole, OrigineAreaStampabile);
    QVERIFY2(problemi.isEmpty(), qPrintable(problemi));

    QString errore;
    const std::vector<FontPdf> font = leggiFont(pdf, errore);
    QVERIFY2(errore.isEmpty(), qPrintable(errore));
    QVERIFY(!font.empty());
    for (const FontPdf& f : font)
        QVERIFY2(f.incorporato, qPrintable(f.nome + QStringLiteral(" is not embedded")));
}

// The file is opened only when the job is closed: a folder that is not there fails the job then, and
// no file is left behind.
void TestStampaPdf::fileNonScrivibile()
{
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QString pdf = cartella.filePath(QStringLiteral("manca/scheda.pdf"));
    QStringList avvisi;

    StampaScheda(
        schedaDisegnata(3, 9), [&] { return apriFilePdf(pdf); }, raccogliAvvisi(avvisi));

    QCOMPARE(avvisi, QStringList{"Problema di stampa nella stampante utilizzata."});
    QVERIFY(!QFile::exists(pdf));
}

QTEST_MAIN(TestStampaPdf)
#include "test_stampa_pdf.moc"
