// SPDX-License-Identifier: GPL-3.0-or-later
// The real page routine into a PDF file, read back with poppler: every word where the layout puts it,
// in an embedded face, on one page; and a file that cannot be written.

#include "documento.h"
#include "lavoro.h"
#include "paginaattesa.h"
#include "paginachesiguasta.h"
#include "paginaqt.h"
#include "parolepdf.h"
#include "stampa.h"
#include "stampascheda.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

using namespace restolino;

class TestStampaPdf : public QObject {
    Q_OBJECT

private slots:
    void paginaNelPdf_data();
    void paginaNelPdf();
    void fileNonScrivibile();
    void staSullaCarta_data();
    void staSullaCarta();
    void a4ComeSempre();
    void unFileEsistenteCambiaSoloPerIntero();
    void pagineDelDialogo_data();
    void pagineDelDialogo();
    void uscitaStandard();
    void pdfIntero_data();
    void pdfIntero();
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
// no file is left behind. No printer was involved, and the message does not say one was.
void TestStampaPdf::fileNonScrivibile()
{
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QString pdf = cartella.filePath(QStringLiteral("manca/scheda.pdf"));
    QStringList avvisi;

    StampaScheda(
        schedaDisegnata(3, 9), [&] { return apriFilePdf(pdf); }, raccogliAvvisi(avvisi));

    QCOMPARE(avvisi, QStringList{"Il PDF non è stato salvato."});
    QVERIFY(!QFile::exists(pdf));
}

// On Letter, A5 and Legal the pages of a set are laid out for the paper: what does not fit goes on
// the next page, nothing shrinks, and every word is still there, on the sheet.
void TestStampaPdf::staSullaCarta_data()
{
    QTest::addColumn<QPageSize>("carta");
    QTest::addColumn<bool>("alunno");
    for (const auto& [nome, id] : {std::pair{"Letter", QPageSize::Letter}, std::pair{"A5", QPageSize::A5},
                                   std::pair{"A4", QPageSize::A4}, std::pair{"Legal", QPageSize::Legal}}) {
        QTest::addRow("%s, solutions", nome) << QPageSize(id) << false;
        QTest::addRow("%s, pupil page", nome) << QPageSize(id) << true;
    }
}

void TestStampaPdf::staSullaCarta()
{
    QFETCH(QPageSize, carta);
    QFETCH(bool, alunno);
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("scheda.pdf"));
    const Scheda tabelle = schedaDisegnata(4, 19);
    const std::vector<SchedaDaStampare> schede{schedaAttuale(tabelle)};
    QStringList avvisi;

    StampaFogli(
        fogliDellaSerie(schede, alunno, !alunno),
        [&] { return std::make_unique<PaginaPdf>(pdf, PaginaPdf::impaginazione(carta)); },
        raccogliAvvisi(avvisi));

    QCOMPARE(avvisi, QStringList());
    const LetturaPdf lettura = leggiParole(pdf);
    QVERIFY2(lettura.errore.isEmpty(), qPrintable(lettura.errore));
    QVERIFY(lettura.pagine >= 1);
    const QSizeF foglio = lettura.fogli.at(0);
    QVERIFY(std::abs(foglio.width() - carta.size(QPageSize::Point).width()) < 1);
    // Every word inside the printable area, 18 pt from each side of the sheet and 36 pt from its top.
    for (const ParolaPdf& p : lettura.parole) {
        QVERIFY2(p.x >= 18 - 0.5 && p.y >= 36 - 0.5, qPrintable(p.testo));
        QVERIFY2(p.xMax <= foglio.width() - 18 + 0.5,
                 qPrintable(QStringLiteral("%1 ends at x %2 on a sheet %3 wide")
                                .arg(p.testo)
                                .arg(p.xMax)
                                .arg(foglio.width())));
        QVERIFY2(p.yMax <= foglio.height() - 18 + 0.5,
                 qPrintable(QStringLiteral("%1 ends at y %2 on a sheet %3 high")
                                .arg(p.testo)
                                .arg(p.yMax)
                                .arg(foglio.height())));
    }
    // Nothing is lost: as many words as the divisions have, each page with its header and footer,
    // and the divisions' digits at their size.
    const auto attese =
        foglioAtteso(alunno ? paginaAttesaAlunno(tabelle, 20, 4, "") : paginaAttesa(tabelle, 20, 4), alunno,
                     "Divisore da 4 a 8", schede[0].codice);
    const auto parole = [](const std::vector<RigaAttesa>& righe) {
        std::size_t n = 0;
        for (const RigaAttesa& r : righe)
            n += static_cast<std::size_t>(QString::fromStdString(r.testo).split(u' ', Qt::SkipEmptyParts).size());
        return n;
    };
    // The header, the instruction and the footer are on every page.
    const std::size_t cornice = parole({attese.begin(), attese.begin() + 3}) + parole({attese.end() - 3, attese.end()});
    QCOMPARE(lettura.parole.size(), parole(attese) + (static_cast<std::size_t>(lettura.pagine) - 1) * cornice);
    for (const ParolaPdf& p : lettura.parole) {
        if (p.testo.front().isDigit() && p.y > OrigineAreaStampabile.y() + 1700 / 20.0 &&
            p.y < foglio.height() - 36 - 45)
            QVERIFY2(inchiostro(p).height() > 11 * 0.55, qPrintable(p.testo));
    }
}

// The solutions page keeps its size on A4 with the generic PDF printer's margins, to the twip; the
// smaller sheets shrink it.
void TestStampaPdf::a4ComeSempre()
{
    const Scheda scheda = schedaDisegnata(4, 19);
    PaginaDiTesti testi;
    for (const RigaAttesa& r : paginaAttesa(scheda, 20, 4))
        testi.push_back({QStringLiteral("Courier"), r.punti, r.x, r.y, QString::fromStdString(r.testo)});
    QCOMPARE(scalaPerLaCarta(testi, PaginaPdf::impaginazione(), 1200), 1.0);
    QVERIFY(scalaPerLaCarta(testi, PaginaPdf::impaginazione(QPageSize(QPageSize::Letter)), 1200) < 0.95);
    QVERIFY(scalaPerLaCarta(testi, PaginaPdf::impaginazione(QPageSize(QPageSize::A5)), 1200) < 0.75);
}

// A file already there is replaced only by a whole new one: a job that fails at any point leaves it
// as it was.
void TestStampaPdf::unFileEsistenteCambiaSoloPerIntero()
{
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("scheda.pdf"));
    const auto scrivi = [&](const QByteArray& dati) {
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(dati);
    };
    const auto contenuto = [&] {
        QFile f(pdf);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    scrivi("la scheda di ieri");
    const Scheda scheda = schedaDisegnata(2, 9);
    for (int chiamata : {1, 40, 80}) {
        QStringList avvisi;
        StampaScheda(
            scheda, [&] { return std::make_unique<PaginaCheSiGuasta>(apriFilePdf(pdf), chiamata); },
            raccogliAvvisi(avvisi));
        QCOMPARE(avvisi, QStringList{MessaggioProblemaStampa});
        QCOMPARE(contenuto(), QByteArray("la scheda di ieri"));
    }
    QStringList avvisi;
    StampaScheda(
        scheda, [&] { return apriFilePdf(pdf); }, raccogliAvvisi(avvisi));
    QCOMPARE(avvisi, QStringList());
    QVERIFY(restolino::pdfIntero(contenuto()));
    QCOMPARE(QDir(cartella.path()).entryList(QDir::Files), QStringList{QStringLiteral("scheda.pdf")});
}

void TestStampaPdf::pdfIntero_data()
{
    QTest::addColumn<QByteArray>("dati");
    QTest::addColumn<bool>("intero");
    QByteArray vero;
    {
        Documento documento{{{QStringLiteral("Courier"), 12, 1000, 1000, QStringLiteral("1 2 3")}}};
        vero = pdfInMemoria(documento, PaginaPdf::impaginazione());
    }
    QTest::newRow("a whole PDF") << vero << true;
    QTest::newRow("cut in the middle") << vero.left(vero.size() / 2) << false;
    QTest::newRow("cut before its last line") << vero.left(vero.lastIndexOf("%%EOF")) << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("not a PDF") << QByteArray("%%EOF") << false;
}

void TestStampaPdf::pdfIntero()
{
    QFETCH(QByteArray, dati);
    QFETCH(bool, intero);
    QCOMPARE(restolino::pdfIntero(dati), intero);
}

// The page range chosen in the print dialog keeps those pages of the job, in order, and a range with
// none of them is a failure that writes nothing. The job is two worksheets, each its pupil page then its
// solutions page; each page is named by its kind and its worksheet's code.
void TestStampaPdf::pagineDelDialogo_data()
{
    QTest::addColumn<QPageRanges>("scelte");
    QTest::addColumn<QStringList>("pagine");
    const auto intervallo = [](std::initializer_list<std::pair<int, int>> tratti) {
        QPageRanges r;
        for (const auto& [da, a] : tratti)
            r.addRange(da, a);
        return r;
    };
    QTest::newRow("no range: every page")
        << QPageRanges() << QStringList{"Nome PRIMA", "Soluzioni PRIMA", "Nome SECONDA", "Soluzioni SECONDA"};
    QTest::newRow("2-3") << intervallo({{2, 3}}) << QStringList{"Soluzioni PRIMA", "Nome SECONDA"};
    QTest::newRow("1 and 4") << intervallo({{1, 1}, {4, 4}})
                             << QStringList{"Nome PRIMA", "Soluzioni SECONDA"};
    QTest::newRow("3-9, past the end")
        << intervallo({{3, 9}}) << QStringList{"Nome SECONDA", "Soluzioni SECONDA"};
    QTest::newRow("5-6, none of them") << intervallo({{5, 6}}) << QStringList();
}

void TestStampaPdf::pagineDelDialogo()
{
    QFETCH(QPageRanges, scelte);
    QFETCH(QStringList, pagine);
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("scheda.pdf"));
    std::vector<SchedaDaStampare> schede{schedaAttuale(schedaDisegnata(2, 9)),
                                         schedaAttuale(schedaDisegnata(3, 9))};
    schede[0].codice = "PRIMA";
    schede[1].codice = "SECONDA";
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(pdf);
    stampante.setPageRanges(scelte);
    QStringList avvisi;
    QStringList cause;

    StampaFogli(
        fogliDellaSerie(schede, true, true), [&] { return std::make_unique<PaginaDialogo>(stampante); },
        raccogliAvvisi(avvisi, &cause));

    if (pagine.isEmpty()) {
        QCOMPARE(avvisi, QStringList{MessaggioProblemaStampa});
        QCOMPARE(cause, QStringList{"l'intervallo di pagine scelto non contiene pagine"});
        QVERIFY(!QFile::exists(pdf));
        return;
    }
    QCOMPARE(avvisi, QStringList());
    const LetturaPdf lettura = leggiParole(pdf);
    QVERIFY2(lettura.errore.isEmpty(), qPrintable(lettura.errore));
    QStringList lette(lettura.pagine);
    for (const ParolaPdf& p : lettura.parole) {
        if (p.testo == u"Nome" || p.testo == u"Soluzioni" || p.testo == u"PRIMA" || p.testo == u"SECONDA")
            lette[p.pagina] += (lette[p.pagina].isEmpty() ? QString() : QStringLiteral(" ")) + p.testo;
    }
    QCOMPARE(lette, pagine);
}

// Standard output takes the job once, as one whole PDF; an output that does not take all of it (a
// closed pipe, a full disk) is a failure that says so, as a file that could not be written.
void TestStampaPdf::uscitaStandard()
{
    const std::vector<SchedaDaStampare> schede{schedaAttuale(schedaDisegnata(3, 9))};
    for (const bool accetta : {true, false}) {
        std::vector<QByteArray> scritti;
        QStringList avvisi;
        QStringList cause;
        StampaFogli(
            fogliDellaSerie(schede, true, true),
            [&] {
                return std::make_unique<PaginaUscitaStandard>(PaginaPdf::impaginazione(),
                                                              [&](const QByteArray& dati) {
                                                                  scritti.push_back(dati);
                                                                  return accetta;
                                                              });
            },
            raccogliAvvisi(avvisi, &cause));

        QCOMPARE(scritti.size(), std::size_t{1});
        QVERIFY(restolino::pdfIntero(scritti[0]));
        if (accetta) {
            QCOMPARE(avvisi, QStringList());
        } else {
            // No printer is involved: the message says what was not written.
            QCOMPARE(avvisi, QStringList{MessaggioFileNonScritto});
            QCOMPARE(cause, QStringList{"impossibile scrivere il PDF sull'uscita standard"});
        }
    }
}

QTEST_MAIN(TestStampaPdf)
#include "test_stampa_pdf.moc"
