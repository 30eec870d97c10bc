// SPDX-License-Identifier: GPL-3.0-or-later
// The print options remembered between runs, from a settings file that is not what the program
// wrote: values it never writes, a FIFO where the file should be, a folder it cannot write into.
// The dialog opens with its defaults where a value cannot be read, never waits on the file, and says
// once, in Italian, that the choices will not be kept.

#include "supporto.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace restolino;
using namespace restolino::prova;

class TestImpostazioni : public QObject {
    Q_OBJECT

    // The settings folder of this run (supporto.h's), where the program looks for its file.
    QString cartella;
    QString file;
    QStringList messaggi;
    QStringList cause;
    Form1* f = nullptr;

    void scrivi(const QByteArray& testo)
    {
        QDir().mkpath(QFileInfo(file).path());
        QFile conf(file);
        QVERIFY(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
        conf.write(testo);
    }

    // "Salva PDF…" into a folder of its own: the choices are remembered as the job goes.
    void salvaUnPdf(DialogoStampa& d)
    {
        QTemporaryDir pdf;
        d.show();
        d.salvaPdf(pdf.filePath(QStringLiteral("scheda.pdf")));
        QVERIFY(QFile::exists(pdf.filePath(QStringLiteral("scheda.pdf"))));
    }

    DialogoStampa* nuovoDialogo()
    {
        return new DialogoStampa(scheda(), [this](const Avviso& a) {
            messaggi << QString::fromStdString(a.testo);
            cause << QString::fromStdString(a.causa);
        });
    }

private slots:
    void initTestCase()
    {
        // supporto.h points Qt's settings at a folder of this run; the program checks the files there
        // by the XDG folder, which must be the same one.
        cartella = QFileInfo(QSettings(QStringLiteral("Restolino"), QStringLiteral("Restolino")).fileName())
                       .dir()
                       .absolutePath();
        cartella = QFileInfo(cartella).path();
        QVERIFY(cartella.startsWith(QDir::tempPath()));
        qputenv("XDG_CONFIG_HOME", cartella.toLocal8Bit());
        file = cartella + QStringLiteral("/Restolino/Restolino.conf");
        qputenv("CUPS_SERVER", "/nonexistent/restolino-no-cupsd.sock");
    }

    void init()
    {
        messaggi.clear();
        cause.clear();
        f = &finestre().scheda();
        f->mostra();
        QVERIFY(QTest::qWaitForWindowActive(f));
        clicca(f->Command1());
    }

    // The settings as never written, after the fresh start, which writes the defaults.
    void cleanup()
    {
        QFile::remove(file);
        QDir(cartella + QStringLiteral("/Restolino")).removeRecursively();
        QFile::remove(cartella + QStringLiteral("/Restolino"));
        ripristinaProgramma();
        QFile::remove(file);
    }

    // Each value is read strictly: only what the program writes counts, anything else is the default,
    // so a hand-edited "maybe" never turns the proof on. The values that are sound still count.
    void unknownValuesGiveTheDefaults()
    {
        scrivi("[stampa]\nprova=maybe\ncopiaAlunno=garbage\nsoluzioni=1\nschedeDiverse=3x\n"
               "tipo=esatte\n");
        QVERIFY(scelteRicordate() == (ScelteStampa{.tipo = TipoDivisione::Esatte}));
        scrivi("[stampa]\nprova=true\ncopiaAlunno=false\nsoluzioni=true\nschedeDiverse=3\nsottrazioni=si\n");
        QVERIFY(scelteRicordate() == (ScelteStampa{.alunno = false, .schede = 3, .pagina = {.prova = true}}));
        scrivi("[stampa]\nsottrazioni=true\n");
        QVERIFY(scelteRicordate() == (ScelteStampa{.pagina = {.sottrazioni = true}}));
        std::unique_ptr<DialogoStampa> d(nuovoDialogo());
        salvaUnPdf(*d);
        QCOMPARE(messaggi, QStringList());
    }

    // A file that cannot be read whole as settings is not trusted in part, nor rewritten: the
    // dialog opens with its defaults, says once that the choices will not be kept, and keeps none.
    void aFileThatIsNotSettingsIsLeftAsItIs()
    {
        const QByteArray guasto = "[stampa\nprova=true\nschedeDiverse=3\n[altro]\nchiave=valore\n";
        scrivi(guasto);
        QVERIFY(scelteRicordate() == ScelteStampa{});
        for (int volta = 0; volta < 2; ++volta) {
            std::unique_ptr<DialogoStampa> d(nuovoDialogo());
            QVERIFY(d->scelte() == ScelteStampa{});
            d->tabellina()->setChecked(true);
            salvaUnPdf(*d);
        }
        QCOMPARE(messaggi, QStringList{MessaggioSceltePerse});
        QVERIFY2(cause[0].startsWith(file + QStringLiteral(" non è un file di impostazioni")),
                 qPrintable(cause[0]));
        QFile letto(file);
        QVERIFY(letto.open(QIODevice::ReadOnly));
        QCOMPARE(letto.readAll(), guasto);
    }

    // Settings that cannot be read or kept: the dialog opens with its defaults at once, the job is
    // still done, the person is told once why the choices will not be kept, and what is at the
    // settings' place stays as it was.
    void unusableSettingsAreToldOnce_data()
    {
        QTest::addColumn<QString>("fatto"); // what is at the settings' place
        QTest::addColumn<QString>("causa"); // the start of the cause told
        QTest::newRow("a FIFO") << QStringLiteral("fifo") << QStringLiteral("%1 non è un file");
        QTest::newRow("a folder") << QStringLiteral("cartella") << QStringLiteral("%1 non è un file");
        // The settings' folder is a file: nothing can be written under it.
        QTest::newRow("no folder can be made")
            << QStringLiteral("cartella-file") << QStringLiteral("impossibile scrivere %1");
    }

    void unusableSettingsAreToldOnce()
    {
        QFETCH(QString, fatto);
        QFETCH(QString, causa);
        QDir().mkpath(QFileInfo(file).path());
        QFile::remove(file);
        if (fatto == QLatin1String("fifo")) {
            QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
        } else if (fatto == QLatin1String("cartella")) {
            QVERIFY(QDir().mkpath(file));
        } else {
            QDir(QFileInfo(file).path()).removeRecursively();
            QFile segnaposto(QFileInfo(file).path());
            QVERIFY(segnaposto.open(QIODevice::WriteOnly));
        }

        for (int volta = 0; volta < 2; ++volta) {
            std::unique_ptr<DialogoStampa> d(nuovoDialogo());
            QVERIFY(d->scelte() == ScelteStampa{});
            d->prova()->setChecked(true);
            salvaUnPdf(*d);
        }
        QCOMPARE(messaggi, QStringList{MessaggioSceltePerse});
        QVERIFY2(cause[0].startsWith(causa.arg(file)), qPrintable(cause[0]));
        QVERIFY(scelteRicordate() == ScelteStampa{});

        struct stat stato {};
        if (fatto == QLatin1String("fifo")) {
            QVERIFY(::stat(QFile::encodeName(file).constData(), &stato) == 0);
            QVERIFY(S_ISFIFO(stato.st_mode));
        }
    }
};

RESTOLINO_TEST_MAIN(TestImpostazioni)

#include "test_impostazioni.moc"
