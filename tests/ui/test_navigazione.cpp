// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the intro window and the ways between the two windows and out of the program.

#include "form1.h"
#include "frminizio.h"
#include "perlaclasse.h"
#include "supporto.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

using namespace restolino;
using namespace restolino::prova;

namespace {

// Counts the program's own windows on screen. A top-level widget that is not a Finestra, such as
// the plain QWidget one test opens, adds nothing, so a test can check that one window took the
// other's place.
int finestreVisibili()
{
    int visibili = 0;
    // The cast gives null for other widgets and the && then stops, so each widget adds 0 or 1.
    for (QWidget* w : QApplication::topLevelWidgets())
        visibili += qobject_cast<Finestra*>(w) && w->isVisible();
    return visibili;
}

// Shows the intro window held by finestre() and returns a reference to that same object, which the
// caller must not delete.
frmInizio& avviaProgramma()
{
    frmInizio& inizio = finestre().inizio();
    inizio.mostra();
    return inizio;
}

// Goes from the intro window to the worksheet window by pressing Command1, and returns once the
// intro has hidden, so callers can count visible windows straight away. The intro must already be
// shown.
Form1& entra(frmInizio& inizio)
{
    clicca(inizio.Command1());
    Form1* f = finestre().schedaCaricata();
    // QVERIFY leaves its function with a bare return, which does not compile in a function that
    // returns a reference; the lambda gives it a void one. The next check is wrapped for the same
    // reason.
    [&] { QVERIFY(f); }();
    [&] { QVERIFY(QTest::qWaitFor([&] { return !inizio.isVisible(); })); }();
    return *f;
}

} // namespace

class TestNavigazione : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and after each data row, so no test depends on
    // windows an earlier one left loaded.
    void cleanup() { ripristinaProgramma(); }

    // "Schede per la classe": the options dialog alone, with no window of the program, on a worksheet
    // drawn for it; new sheets saved from it; back once it is closed.
    void theClassEntryOpensTheDialogAlone()
    {
        QTemporaryDir cartella;
        const QString pdf = cartella.filePath(QStringLiteral("classe.pdf"));
        // Set inside the handler: if the dialog never appears, the check after the call fails
        // instead of the test passing with nothing tried.
        bool aperto = false;
        conLaFinestraModale([] { schedePerLaClasse(); },
                            [&](QWidget* finestra) {
                                auto* d = qobject_cast<DialogoStampa*>(finestra);
                                if (!d)
                                    return false;
                                aperto = true;
                                // The handler returns bool, so the checks sit in a void lambda of
                                // their own. They run while the dialog is open, when neither
                                // program window may be loaded, not even hidden.
                                [&] {
                                    QCOMPARE(finestreVisibili(), 0);
                                    QVERIFY(!finestre().schedaCaricata() && !finestre().inizioCaricata());
                                    QVERIFY(!d->figura()->pixmap().isNull());
                                }();
                                d->schedeDiverse()->setValue(3);
                                d->salvaPdf(pdf);
                                return true;
                            });
        QVERIFY(aperto);
        QVERIFY(QFile::exists(pdf));
        // Checked again after the dialog has closed: coming back must not load either window.
        QCOMPARE(finestre().schedaCaricata(), nullptr);
        QCOMPARE(finestre().inizioCaricata(), nullptr);
    }

    void startShowsOnlyTheIntroWindowWithItsTexts()
    {
        QVERIFY(!finestre().schedaCaricata());
        frmInizio& inizio = avviaProgramma();
        QVERIFY(QTest::qWaitForWindowExposed(&inizio));
        QCOMPARE(finestreVisibili(), 1);
        QVERIFY(!finestre().schedaCaricata());
        QCOMPARE(inizio.windowTitle(), QStringLiteral("Stampa Restolino"));
        QCOMPARE(inizio.Count(), 17);
        const auto testo = [&](const char* nome) { return inizio.widget<QLabel>(nome)->text(); };
        // The version the program answers with --version, from the one version of the build.
        QCOMPARE(testo("Label6"), QStringLiteral("Ver. 1.0.0"));
        QCOMPARE(testo("Label1"),
                 QStringLiteral("Programma per la stampa di schede con divisioni già eseguite:"));
        QCOMPARE(testo("Label2"), QStringLiteral(" * numeri interi"));
        QCOMPARE(testo("Label7"), QStringLiteral(" * la cifra del divisore è sempre minore della prima"));
        QCOMPARE(testo("Label8"), QStringLiteral("    cifra del dividendo"));
        QCOMPARE(inizio.Command1()->text(), QStringLiteral("E N T R A"));
        // The focus chain is the Tab order: from Command1 the next stop must be Command2.
        QCOMPARE(inizio.Command1()->nextInFocusChain(), inizio.Command2());
    }

    void bannerLabelsStandOnTheShapes()
    {
        frmInizio& inizio = avviaProgramma();
        QWidget* banner = inizio.trova("Frame1").widget();
        const QObjectList figli = banner->children();
        // Qt paints later children on top: from the bottom up.
        QStringList dalBasso;
        for (QObject* figlio : figli)
            dalBasso << figlio->objectName();
        // The whole list is compared, so a child added, removed or moved in the stacking order
        // fails here. Shape5 is at the very bottom, and the three labels come after all four
        // shapes, so no shape covers their text.
        QCOMPARE(dalBasso,
                 QStringList({"Shape5", "Shape3", "Shape1", "Shape2", "Label11", "Label10", "Label6"}));
    }

    void entraLeavesOnlyTheWorksheetWindowVisible()
    {
        frmInizio& inizio = avviaProgramma();
        QVERIFY(QTest::qWaitForWindowActive(&inizio));
        Form1& f = entra(inizio);
        QVERIFY(f.isVisible());
        QCOMPARE(finestreVisibili(), 1);
        // Compares addresses: the intro is the same object as before, not one created anew.
        QVERIFY2(finestre().inizioCaricata() == &inizio, "hidden, still loaded");
    }

    void anotherApplicationBecomingActiveLeavesTheIntroWindowShown()
    {
        frmInizio& inizio = avviaProgramma();
        QVERIFY(QTest::qWaitForWindowActive(&inizio));
        // A top-level window that is not one of the program's windows stands for another application.
        QWidget estranea;
        estranea.show();
        estranea.activateWindow();
        // The check below means something only once the other window has really become active;
        // before that, the intro would still be visible whatever it does on losing activation.
        QVERIFY(QTest::qWaitForWindowActive(&estranea));
        QVERIFY(inizio.isVisible());
    }

    void everyWayOutOfTheWorksheetWindowReturnsToTheIntro_data()
    {
        QTest::addColumn<bool>("perChiusura");
        QTest::newRow("ESCI") << false;
        QTest::newRow("close box") << true;
    }

    void everyWayOutOfTheWorksheetWindowReturnsToTheIntro()
    {
        QFETCH(bool, perChiusura);
        frmInizio& inizio = avviaProgramma();
        // QPointer turns null by itself when the window is destroyed, which a plain pointer would
        // not show.
        QPointer<Form1> f = &entra(inizio);
        if (perChiusura)
            QVERIFY(f->close());
        else
            clicca(f->Command2());
        QVERIFY(!finestre().schedaCaricata());
        QVERIFY(inizio.isVisible());
        // The window is out of finestre() before this call; its object is checked as destroyed
        // only after it.
        eliminaFinestreScaricate();
        QVERIFY2(f.isNull(), "the window and its controls are gone");
        QCOMPARE(finestreVisibili(), 1);
    }

    // Changes the choices, the numbers and the window size, leaves, and enters again: the window
    // must be back to its design, while scheda() still holds the dividend drawn before.
    void reenteringStartsFromTheDesignWhileTheTablesKeepTheWorksheet()
    {
        frmInizio& inizio = avviaProgramma();
        Form1* f = &entra(inizio);
        const QRect progettoTitolo = f->trova("Label4").widget()->geometry();
        clicca(f->Opt1(2));
        clicca(f->Opt5());
        clicca(f->Command1());
        // Kept as a string of its own, so the later comparison is with the text from before
        // leaving.
        const std::string dividendo = scheda().Dividendo(0);
        f->resize(1000, 300);
        clicca(f->Command2());

        // The earlier window was unloaded by Command2, so the pointer has to be taken again.
        f = &entra(inizio);
        QVERIFY(f->Opt1(0)->isChecked() && f->Opt10()->isChecked());
        QVERIFY(!f->Opt1(2)->isChecked() && !f->Opt5()->isChecked());
        // isVisibleTo asks whether the control itself is hidden, apart from whether its window is
        // on screen yet.
        QVERIFY(!f->cmdStampa()->isVisibleTo(f));
        QVERIFY(f->Label10(0)->text().isEmpty());
        QVERIFY(!f->Label16(0)->isVisibleTo(f));
        QCOMPARE(scheda().NumeroCifre.comeInt16().valore(), 2);
        // The index of the last operation, counted from 0: 19 means twenty operations, matching
        // Opt10, although Opt5 was chosen before leaving.
        QCOMPARE(scheda().UltimaOperazione.valore(), 19);
        QCOMPARE(scheda().Dividendo(0), dividendo);
        QCOMPARE(dividendo.size(), 8u);
        QCOMPARE(f->size(), QSize(808, 573));
        QCOMPARE(f->trova("Label4").widget()->geometry(), progettoTitolo);
        // The width is a share of the design width: 12120 units over 808 pixels is 15 to a pixel,
        // so 11475 units are 765 pixels, about 0.947 of the window. Measured against the 1000
        // pixels set earlier it would come to 0.765.
        QCOMPARE(f->Posizioni()[0].larghezza, 11475.0f / 12120.0f);
    }

    // These end the event loop, which the next test starts again.
    void esciOrClosingTheIntroWindowEndsTheProgram_data()
    {
        QTest::addColumn<bool>("perChiusura");
        QTest::newRow("E S C I") << false;
        QTest::newRow("close box") << true;
    }

    void esciOrClosingTheIntroWindowEndsTheProgram()
    {
        QFETCH(bool, perChiusura);
        frmInizio& inizio = avviaProgramma();
        // The action is passed in so that it happens within the run whose exit code is returned;
        // closing the window and pressing Command2 must both give 0.
        const int uscita = eseguiFinoAllaFine([&] {
            if (perChiusura)
                inizio.close();
            else
                clicca(inizio.Command2());
        });
        QCOMPARE(uscita, 0);
        QVERIFY(!finestre().inizioCaricata());
        // Hidden windows would count here too, so the end of the program must have unloaded every
        // Finestra, not just hidden it.
        QCOMPARE(Finestra::finestreCaricate(), 0);
    }
};

RESTOLINO_TEST_MAIN(TestNavigazione)
#include "test_navigazione.moc"
