// restolino from the command line, run as a script would run it: with no display and no
// QT_QPA_PLATFORM. A table of command lines with their exit status, their one line on standard error
// and whether the file is there afterwards; a class set whose codes draw the same pages again; and a
// job that fails after some pages, in-process, which leaves no file.

#include "paginachesiguasta.h"
#include "paginaqt.h"
#include "rigacomando.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace restolino;

namespace {

struct Esito {
    int uscita = -1;
    QString uscitaStandard;
    QStringList errori; // the lines on standard error
};

Esito restolinoCon(const QStringList& argomenti, const QStringList& ambienteInPiu = {})
{
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char* via : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        ambiente.remove(QString::fromLatin1(via));
    for (const QString& coppia : ambienteInPiu)
        ambiente.insert(coppia.section(u'=', 0, 0), coppia.section(u'=', 1));
    processo.setProcessEnvironment(ambiente);
    processo.start(QStringLiteral(RESTOLINO_ESEGUIBILE), argomenti);
    Esito e;
    if (!processo.waitForFinished(60000) || processo.exitStatus() != QProcess::NormalExit)
        return e;
    e.uscita = processo.exitCode();
    e.uscitaStandard = QString::fromLocal8Bit(processo.readAllStandardOutput());
    e.errori = QString::fromLocal8Bit(processo.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    return e;
}

// The text of a PDF, page by page, as pdftotext reads it.
QString testoPdf(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pagine(const QString& pdf)
{
    return static_cast<int>(testoPdf(pdf).count(u'\f'));
}

} // namespace

class TestRigaComando : public QObject {
    Q_OBJECT

    QTemporaryDir cartella;

private slots:
    void righeDiComando_data()
    {
        QTest::addColumn<QStringList>("argomenti");
        QTest::addColumn<int>("uscita");
        QTest::addColumn<QString>("errore"); // the start of the one line on standard error
        QTest::addColumn<int>("pagine");     // of FILE afterwards; 0: no file
        const QString codice = QStringLiteral("0N91G5DXPMHC");
        const auto riga = [&](const char* nome, QStringList a, int uscita, const char* errore, int pagine) {
            QTest::newRow(nome) << a << uscita << QString::fromUtf8(errore) << pagine;
        };
        riga("defaults: one sheet, both pages", {"--pdf", "FILE"}, 0, "", 2);
        riga("three sheets of 10 with 4 digits",
             {"--pdf", "FILE", "--cifre", "4", "--operazioni", "10", "--schede", "3"}, 0, "", 6);
        riga("pupil copies only", {"--pdf", "FILE", "--schede", "2", "--solo-alunno"}, 0, "", 2);
        riga("solutions only, on Letter", {"--pdf", "FILE", "--solo-soluzioni", "--carta", "Letter"}, 0, "",
             1);
        riga("two codes", {"--pdf", "FILE", "--codice", codice, "--codice", "0AM0QJ6YBA8N"}, 0, "", 4);
        riga("digits out of range", {"--pdf", "FILE", "--cifre", "5"}, 2,
             "restolino: --cifre accetta 2, 3 o 4, non \"5\"", 0);
        riga("no sheets", {"--pdf", "FILE", "--schede", "0"}, 2,
             "restolino: --schede accetta un numero da 1 a 200", 0);
        riga("too many sheets", {"--pdf", "FILE", "--schede", "1000"}, 2,
             "restolino: --schede accetta un numero da 1 a 200, non \"1000\"", 0);
        riga("count not 10 or 20", {"--pdf", "FILE", "--operazioni", "15"}, 2,
             "restolino: --operazioni accetta 10 o 20", 0);
        riga("paper unknown", {"--pdf", "FILE", "--carta", "B5"}, 2,
             "restolino: --carta accetta A4, Letter o A5", 0);
        riga("unknown option", {"--pdf", "FILE", "--colori"}, 2, "restolino: opzione sconosciuta: --colori",
             0);
        riga("missing value at the end", {"--pdf"}, 2, "restolino: manca il valore dopo --pdf", 0);
        riga("missing value before another option", {"--pdf", "FILE", "--cifre", "--schede", "2"}, 2,
             "restolino: manca il valore dopo --cifre", 0);
        riga("a bad code", {"--pdf", "FILE", "--codice", "0AM0QJ6YBA8M"}, 2,
             "restolino: --codice \"0AM0QJ6YBA8M\": Il codice scheda non è valido", 0);
        riga("a code with digits", {"--pdf", "FILE", "--codice", codice, "--cifre", "3"}, 2,
             "restolino: --codice non va insieme a --cifre", 0);
        riga("a code with sheets", {"--pdf", "FILE", "--schede", "2", "--codice", codice}, 2,
             "restolino: --codice non va insieme a --schede", 0);
        riga("both kinds left out", {"--pdf", "FILE", "--solo-alunno", "--solo-soluzioni"}, 2,
             "restolino: --solo-alunno e --solo-soluzioni non vanno insieme", 0);
        riga("a file and the printer", {"--pdf", "FILE", "--stampa"}, 2,
             "restolino: --pdf e --stampa non vanno insieme", 0);
        riga("a queue with a file", {"--pdf", "FILE", "--stampante", "TESTPDF"}, 2,
             "restolino: --stampante vale solo con --stampa", 0);
        riga("nothing to do", {"--cifre", "3"}, 2,
             "restolino: manca --pdf <file>, --stampa o --elenco-codici", 0);
        riga("an argument of no option", {"--pdf", "FILE", "scheda"}, 2,
             "restolino: argomento inatteso: \"scheda\"", 0);
        riga("the same option twice", {"--pdf", "FILE", "--cifre", "2", "--cifre", "3"}, 2,
             "restolino: --cifre si può dare una volta sola", 0);
        riga("a folder that is not there", {"--pdf", "MANCA/scheda.pdf"}, 1,
             "restolino: Problema di stampa nella stampante utilizzata. (la cartella di", 0);
        riga("no print server", {"--stampa"}, 1, "restolino: Problema di stampa nella stampante utilizzata.",
             0);
    }

    void righeDiComando()
    {
        QFETCH(QStringList, argomenti);
        QFETCH(int, uscita);
        QFETCH(QString, errore);
        QFETCH(int, pagine);
        const QString file = cartella.filePath(QStringLiteral("scheda.pdf"));
        QFile::remove(file);
        argomenti.replaceInStrings(QStringLiteral("MANCA"), cartella.filePath(QStringLiteral("manca")));
        argomenti.replaceInStrings(QStringLiteral("FILE"), file);

        const Esito e = restolinoCon(argomenti, {QStringLiteral("CUPS_SERVER=/nonexistent/restolino.sock")});

        QCOMPARE(e.uscita, uscita);
        if (errore.isEmpty()) {
            QCOMPARE(e.errori, QStringList());
        } else {
            QCOMPARE(e.errori.size(), 1);
            QVERIFY2(e.errori[0].startsWith(errore), qPrintable(e.errori[0]));
        }
        QCOMPARE(QFile::exists(file), pagine > 0);
        if (pagine > 0)
            QCOMPARE(::pagine(file), pagine);
        // Nothing but the file itself, not even a file half written beside it.
        QVERIFY(QDir(cartella.path()).entryList(QDir::Files).size() <= 1);
    }

    // A file already there stays as it was when the command fails, in its arguments or later.
    void unFileEsistenteRestaIntatto()
    {
        const QString file = cartella.filePath(QStringLiteral("ieri.pdf"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("la scheda di ieri");
        f.close();
        QCOMPARE(restolinoCon({"--pdf", file, "--cifre", "7"}).uscita, 2);
        QCOMPARE(restolinoCon({"--pdf", file + "/dentro.pdf"}).uscita, 1);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("la scheda di ieri"));
    }

    // A class set of 25: fifty pages, 25 different codes in page order, and those codes given back
    // draw exactly the same pages.
    void unaClasseERifattaDaiCodici()
    {
        const QString classe = cartella.filePath(QStringLiteral("classe.pdf"));
        const Esito e = restolinoCon({"--pdf", classe, "--schede", "25", "--cifre", "3", "--elenco-codici"});
        QCOMPARE(e.uscita, 0);
        const QStringList codici = e.uscitaStandard.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(codici.size(), 25);
        QCOMPARE(QSet<QString>(codici.begin(), codici.end()).size(), 25);
        QCOMPARE(pagine(classe), 50);
        const QString testo = testoPdf(classe);
        for (const QString& c : codici)
            QCOMPARE(testo.count(c), 2);
        QVERIFY(testo.indexOf(codici[0]) < testo.indexOf(codici[1]));

        QStringList argomenti{"--pdf", cartella.filePath(QStringLiteral("di-nuovo.pdf"))};
        for (const QString& c : codici)
            argomenti << "--codice" << c;
        QCOMPARE(restolinoCon(argomenti).uscita, 0);
        QCOMPARE(testoPdf(cartella.filePath(QStringLiteral("di-nuovo.pdf"))), testo);
    }

    void aiutoEVersione()
    {
        const Esito aiuto = restolinoCon({"--help"});
        QCOMPARE(aiuto.uscita, 0);
        for (const char* opzione :
             {"--pdf", "--stampa", "--stampante", "--cifre", "--operazioni", "--schede", "--codice",
              "--solo-alunno", "--solo-soluzioni", "--carta", "--elenco-codici"})
            QVERIFY2(aiuto.uscitaStandard.contains(QString::fromLatin1(opzione)), opzione);
        const Esito versione = restolinoCon({"--version"});
        QCOMPARE(versione.uscita, 0);
        QCOMPARE(versione.uscitaStandard.trimmed(), QStringLiteral("restolino " RESTOLINO_VERSIONE));
    }

    // The windows with no screen at all: one line that says so and points to --pdf, not Qt's abort.
    void leFinestreSenzaSchermo()
    {
        const Esito e = restolinoCon({});
        QCOMPARE(e.uscita, 1);
        QCOMPARE(e.errori.size(), 1);
        QVERIFY2(e.errori[0].contains(QStringLiteral("nessuno schermo")) &&
                     e.errori[0].contains(QStringLiteral("--pdf")),
                 qPrintable(e.errori[0]));
    }

    // The page fails late, after the pupil pages of several sheets: no file, status 1.
    void unGuastoDopoQualchePagina()
    {
        const QString file = cartella.filePath(QStringLiteral("guasto.pdf"));
        for (int chiamata : {200, 600}) {
            const int uscita = eseguiArgomenti({"restolino", "--pdf", file, "--schede", "4"}, [&] {
                return std::make_unique<PaginaCheSiGuasta>(std::make_unique<PaginaPdf>(file), chiamata);
            });
            QCOMPARE(uscita, 1);
            QVERIFY(!QFile::exists(file));
        }
    }
};

QTEST_MAIN(TestRigaComando)
#include "test_riga_comando.moc"
