// The other ways out of the worksheet window: Ctrl+P (Qt's print dialog with the program's tab) and
// Ctrl+Shift+P (the preview), with no print server at all.

#include "codice.h"
#include "messaggio.h"
#include "paginaattesa.h"
#include "parolepdf.h"
#include "stampadialogo.h"
#include "supporto.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <functional>

using namespace restolino;
using namespace restolino::prova;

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
        const auto testoDi = [](CodiceNonValido motivo) { return QString::fromStdString(motivo.testo()); };
        QTest::newRow("wrong check character")
            << "0AM0QJ6YBA8M" << false << testoDi({CodiceNonValido::Motivo::Controllo, 0, {}});
        QTest::newRow("too short") << "0AM0QJ" << false
                                   << testoDi({CodiceNonValido::Motivo::Lunghezza, 6, {}});
        QTest::newRow("a letter no code has")
            << "0AM0QJ6YBA8O" << false << testoDi({CodiceNonValido::Motivo::Carattere, 0, "O"});
        QTest::newRow("neither kind of page") << "" << true << QString::fromUtf8(MessaggioNienteDaStampare);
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
};

RESTOLINO_TEST_MAIN(TestStampaDialogo)
#include "test_stampa_dialogo.moc"
