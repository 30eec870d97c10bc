// The other ways out of the worksheet window: Ctrl+P (Qt's print dialog with the program's tab) and
// Ctrl+Shift+P (the preview), with no print server at all; and "STAMPA" against a print server that
// accepts the connection and never answers: the window keeps painting, the wait ends at the limit or
// at "Annulla", and nothing is sent.

#include "codice.h"
#include "messaggio.h"
#include "paginaattesa.h"
#include "parolepdf.h"
#include "servercups.h"
#include "stampadialogo.h"
#include "supporto.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <functional>

using namespace restolino;
using namespace restolino::prova;

namespace {

// A print server that takes every connection and never says a word.
class ServerMuto {
public:
    ServerMuto()
    {
        m_server.listen(m_cartella.filePath(QStringLiteral("cups.sock")));
        QObject::connect(&m_server, &QLocalServer::newConnection, [this] {
            while (QLocalSocket* s = m_server.nextPendingConnection())
                m_connessi.push_back(s);
        });
        qputenv("CUPS_SERVER", m_server.fullServerName().toLocal8Bit());
    }
    ~ServerMuto()
    {
        qunsetenv("CUPS_SERVER");
        impostaLimiteServer(std::chrono::seconds(15));
    }

private:
    QTemporaryDir m_cartella;
    QLocalServer m_server;
    std::vector<QLocalSocket*> m_connessi;
};

} // namespace

class TestStampaDialogo : public QObject {
    Q_OBJECT

    Form1* f = nullptr;
    QStringList messaggi;
    QStringList cause;
    std::optional<MessaggiIntercettati> intercettati;

    void premi(QKeyCombination tasti) { QTest::keyClick(f, tasti.key(), tasti.keyboardModifiers()); }

private slots:
    void init()
    {
        qputenv("CUPS_SERVER", "/nonexistent/restolino-no-cupsd.sock");
        messaggi.clear();
        cause.clear();
        intercettati.emplace([this](const QString& m, const QString& c) {
            messaggi << m;
            cause << c;
        });
        f = &Form1::istanza();
        f->mostra();
        QVERIFY(QTest::qWaitForWindowActive(f));
    }

    void cleanup()
    {
        qunsetenv("CUPS_SERVER");
        ripristinaProgramma();
        intercettati.reset();
    }

    void withNoWorksheetNeitherOpens_data()
    {
        QTest::addColumn<QKeyCombination>("tasti");
        QTest::newRow("Ctrl+P") << QKeyCombination(Qt::CTRL, Qt::Key_P);
        QTest::newRow("Ctrl+Shift+P") << QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_P);
    }

    void withNoWorksheetNeitherOpens()
    {
        QFETCH(QKeyCombination, tasti);
        bool aperto = false;
        conLaFinestraModale([&] { premi(tasti); },
                            [&](QWidget* d) {
                                aperto = true;
                                d->close();
                                return true;
                            });
        QVERIFY(!aperto);
        QCOMPARE(messaggi, QStringList{MessaggioNessunaScheda});
    }

    void thePreviewShowsThePupilPageThenTheSolutions()
    {
        clicca(f->Command1());
        int pagine = -1;
        conLaFinestraModale([&] { premi(QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_P)); },
                            [&](QWidget* d) {
                                auto* anteprima = qobject_cast<QPrintPreviewDialog*>(d);
                                auto* vista =
                                    anteprima ? anteprima->findChild<QPrintPreviewWidget*>() : nullptr;
                                if (!vista || vista->pageCount() == 0)
                                    return false;
                                pagine = vista->pageCount();
                                anteprima->reject();
                                return true;
                            });
        QCOMPARE(pagine, 2);
        QCOMPARE(messaggi, QStringList());
    }

    // The dialog's tab with a code, more sheets and a PDF file: the file holds each sheet's pupil page
    // and solutions page, the first one the code's; the window and the tables are left as they were.
    void theDialogPrintsTheCodesSheetsIntoAPdf()
    {
        clicca(f->Command1());
        const QStringList finestra = statoFinestra(*f);
        const std::string tabelle = impronta(scheda());
        QTemporaryDir cartella;
        const QString pdf = cartella.filePath(QStringLiteral("classe.pdf"));
        const QString codice = QStringLiteral("0N91G5DXPMHC"); // 3 digits, 10 exercises

        QVERIFY(conDialogoStampa(*f, [&](DialogoStampa& dialogo) {
            stampaInFile(dialogo, pdf);
            dialogo.opzioni()->codiceScheda()->setText(codice);
            dialogo.opzioni()->schedeDiverse()->setValue(3);
            dialogo.accept();
        }));

        QCOMPARE(messaggi, QStringList());
        const LetturaPdf lettura = leggiParole(pdf);
        QVERIFY2(lettura.errore.isEmpty(), qPrintable(lettura.errore));
        QCOMPARE(lettura.pagine, 6);
        QStringList codici;
        for (const ParolaPdf& p : lettura.parole)
            if (p.testo.size() == 12 &&
                std::holds_alternative<SchedaDelCodice>(leggiCodice(p.testo.toStdString())))
                codici << QStringLiteral("%1:%2").arg(p.pagina).arg(p.testo);
        QCOMPARE(codici.size(), 6);
        QCOMPARE(codici[0], QStringLiteral("0:") + codice);
        QCOMPARE(codici[1], QStringLiteral("1:") + codice);
        QCOMPARE(codici[2].mid(2), codici[3].mid(2));
        QVERIFY(codici[2].mid(2) != codice && codici[4].mid(2) != codici[2].mid(2));
        QCOMPARE(statoFinestra(*f), finestra);
        QVERIFY(impronta(scheda()) == tabelle);
    }

    // A choice that cannot be printed is a message, and the dialog stays open to mend it; giving up
    // prints nothing.
    void aBadChoiceKeepsTheDialogOpen_data()
    {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<bool>("nessunTipo");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("wrong check character")
            << "0AM0QJ6YBA8M" << false
            << "Il codice scheda non è valido: controlla di averlo ricopiato bene.";
        QTest::newRow("too short") << "0AM0QJ" << false
                                   << "Il codice scheda deve avere 12 caratteri, questo ne ha 6.";
        QTest::newRow("a letter no code has")
            << "0AM0QJ6YBA8O" << false
            << "Il carattere \"O\" non può stare in un codice scheda (si usano le "
               "cifre e le lettere maiuscole tranne I, L, O, U e Z).";
        QTest::newRow("neither kind of page")
            << "" << true
            << "Scegli che cosa stampare: la copia per l'alunno, le soluzioni o "
               "tutte e due.";
    }

    void aBadChoiceKeepsTheDialogOpen()
    {
        QFETCH(QString, codice);
        QFETCH(bool, nessunTipo);
        QFETCH(QString, messaggio);
        clicca(f->Command1());
        const QStringList finestra = statoFinestra(*f);
        QTemporaryDir cartella;
        const QString pdf = cartella.filePath(QStringLiteral("scheda.pdf"));
        bool restaAperto = false;

        QVERIFY(conDialogoStampa(*f, [&](DialogoStampa& dialogo) {
            stampaInFile(dialogo, pdf);
            dialogo.opzioni()->codiceScheda()->setText(codice);
            if (nessunTipo) {
                dialogo.opzioni()->copiaAlunno()->setChecked(false);
                dialogo.opzioni()->soluzioni()->setChecked(false);
            }
            dialogo.accept();
            restaAperto = dialogo.isVisible();
            dialogo.reject();
        }));

        QVERIFY(restaAperto);
        QCOMPARE(messaggi, QStringList{messaggio});
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(statoFinestra(*f), finestra);
    }

    // The server takes the connection and never answers: "STAMPA" gives up at the limit, says why,
    // sends nothing, and all the while the window's event loop runs and the progress box shows.
    void aSilentServerIsGivenUpAtTheLimit()
    {
        ServerMuto server;
        impostaLimiteServer(std::chrono::milliseconds(1000));
        clicca(f->Command1());
        int battiti = 0;
        bool boxVisto = false;
        QTimer battito;
        QObject::connect(&battito, &QTimer::timeout, [&] {
            ++battiti;
            boxVisto |= qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()) != nullptr;
        });
        battito.start(20);
        QElapsedTimer durata;
        durata.start();

        clicca(f->cmdStampa());

        QVERIFY(durata.elapsed() < 8000);
        QVERIFY2(battiti >= 25, qPrintable(QString::number(battiti)));
        QVERIFY(boxVisto);
        QCOMPARE(messaggi, QStringList{MessaggioProblemaStampa});
        QVERIFY2(cause.at(0).contains(QStringLiteral("non ha risposto entro 1 secondo")),
                 qPrintable(cause.at(0)));
        QVERIFY(cause.at(0).contains(QStringLiteral("Ctrl+P")));
    }

    void annullaStopsTheWaitAndSaysNothing()
    {
        ServerMuto server;
        clicca(f->Command1());
        QElapsedTimer durata;
        durata.start();
        QString testoBox;
        conLaFinestraModale([&] { clicca(f->cmdStampa()); },
                            [&](QWidget* d) {
                                auto* box = qobject_cast<QProgressDialog*>(d);
                                if (!box)
                                    return false;
                                testoBox = box->labelText();
                                box->findChild<QPushButton*>()->click();
                                return true;
                            });
        QVERIFY(durata.elapsed() < 8000);
        QCOMPARE(testoBox, QStringLiteral("Invio alla stampante…"));
        QCOMPARE(messaggi, QStringList());
    }
};

RESTOLINO_TEST_MAIN(TestStampaDialogo)
#include "test_stampa_dialogo.moc"
