// SPDX-License-Identifier: GPL-3.0-or-later
// The windows with the keyboard only, through real key events to the window that has the focus:
// Enter and Return on the buttons, Tab and Shift+Tab through the focus chain, the arrow keys in the
// option groups, and the keys that press a button of the worksheet window.

#include "casuale.h"
#include "form1.h"
#include "frminizio.h"
#include "sorgentescritta.h"
#include "stampascheda.h"
#include "supporto.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace restolino;
using namespace restolino::prova;

namespace {

// Types a key as the keyboard does: to the window that has the focus, its shortcuts first.
void premi(Qt::Key tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier)
{
    // A failed check returns from premi alone: the failure is recorded, but the calling test runs
    // on to its own next check.
    QWindow* finestra = QGuiApplication::focusWindow();
    QVERIFY(finestra);
    QTest::keyClick(finestra, tasto, modificatori);
}

// Holds a key down long enough for it to repeat once, then lets it go; each event goes to the window
// that has the focus at that moment, as the key may change it.
void tieni(Qt::Key tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier)
{
    QTest::keyPress(QGuiApplication::focusWindow(), tasto, modificatori);
    // The first `true` makes this a press and the last one marks it as auto-repeat. Together with
    // the press before it, a button that also acted on repeats would click twice.
    QTest::simulateEvent(QGuiApplication::focusWindow(), true, tasto, modificatori, QString(), true);
    QTest::keyRelease(QGuiApplication::focusWindow(), tasto, modificatori);
}

// The object name of the focused widget. With no focus it gives a placeholder, so a lost focus
// shows up as a readable mismatch in a compared list instead of a null dereference.
QString fuoco()
{
    const QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("<nessuno>");
}

frmInizio& apriInizio()
{
    // On the offscreen platform a window hidden while it had the focus keeps it, and showing it
    // again activates nothing: let another window take the focus first, as a desktop would.
    if (const QWindow* nascosta = QGuiApplication::focusWindow(); nascosta && !nascosta->isVisible()) {
        // Destroyed at the closing brace of this block, once it has taken the focus and before the
        // intro window is shown.
        QWidget altra;
        altra.show();
        altra.activateWindow();
        // QVERIFY expands to a plain `return;`, which does not compile in a function that returns
        // a reference, hence the lambda. A timeout is recorded as a failure, yet the function goes
        // on and still returns its window.
        [&] { QVERIFY(QTest::qWaitForWindowActive(&altra)); }();
    }
    frmInizio& inizio = finestre().inizio();
    inizio.mostra();
    [&] { QVERIFY(QTest::qWaitForWindowActive(&inizio)); }();
    return inizio;
}

// Waits until the window is active, because premi and tieni send their keys to whichever window
// has the focus at that moment.
Form1& apriScheda()
{
    Form1& f = finestre().scheda();
    f.mostra();
    [&] { QVERIFY(QTest::qWaitForWindowActive(&f)); }();
    return f;
}

// Does `azione` with the program's message box once it is open, from inside the box's own loop.
void conIlMessaggioAperto(std::function<void(QMessageBox&)> azione)
{
    // Call this before the step that opens the box: that step blocks in the box's event loop, and
    // it is there that the timer fires. What `azione` captures by reference must live until the
    // box has closed.
    auto* attesa = new QTimer(qApp);
    attesa->setInterval(10);
    QObject::connect(attesa, &QTimer::timeout, qApp, [attesa, azione = std::move(azione)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The box can already be the modal widget while its native window still lacks the focus.
        // Keys sent by premi would then go elsewhere, so the timer waits for another tick.
        if (!box || QGuiApplication::focusWindow() != box->windowHandle())
            return;
        // Stopped before `azione` runs, so that events processed inside it cannot start it a
        // second time. The deletion is deferred because the timer is still emitting, and this
        // lambda, with `azione` in it, belongs to its connection.
        attesa->deleteLater();
        attesa->stop();
        azione(*box);
    });
    attesa->start();
}

using Pulsante = std::function<QAbstractButton*()>;
using Verifica = std::function<void()>;

} // namespace

class TestTastiera : public QObject {
    Q_OBJECT

    MessaggiRaccolti messaggi;

private slots:
    void init() { messaggi.raccogli(); }

    // Qt Test calls this after each data row, failed ones included, so a row that returns early
    // does not leave its windows to the next. Messages are still being collected during the
    // restore. After the message box test `smetti` runs a second time here.
    void cleanup()
    {
        ripristinaProgramma();
        messaggi.smetti();
    }

    void enterAndReturnPressTheFocusedButtonOnce_data()
    {
        QTest::addColumn<bool>("inizio");
        // A function and not a pointer: the data rows are all built before the first of them runs,
        // when the windows they speak of have not been opened.
        QTest::addColumn<Pulsante>("pulsante");
        QTest::addColumn<Verifica>("verifica");
        // Makes two rows of one case: "STAMPA" becomes "STAMPA, Return" and "STAMPA, keypad
        // Enter". The values are streamed in the order of the columns, so the two must change
        // together.
        const auto righe = [](const char* caso, bool inizio, Pulsante pulsante, Verifica verifica) {
            QTest::newRow(qPrintable(QStringLiteral("%1, Return").arg(QLatin1String(caso))))
                << inizio << pulsante << verifica << int(Qt::Key_Return) << int(Qt::NoModifier);
            // Qt reports the keypad's Enter as a key of its own that carries KeypadModifier, so a
            // handler that accepts just Key_Return, or insists on no modifiers, fails this row.
            QTest::newRow(qPrintable(QStringLiteral("%1, keypad Enter").arg(QLatin1String(caso))))
                << inizio << pulsante << verifica << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        };
        // Last because `righe` streams them last. They have to exist before `righe` is first
        // called, not before it is defined.
        QTest::addColumn<int>("tasto");
        QTest::addColumn<int>("modificatori");
        righe(
            "E N T R A", true, [] { return finestre().inizioCaricata()->Command1(); },
            [] {
                QVERIFY(finestre().schedaCaricata());
                QVERIFY(finestre().schedaCaricata()->isVisible());
                // Polled, so that the intro window may also be hidden a little after the click has
                // been handled.
                QVERIFY(QTest::qWaitFor([] { return !finestre().inizioCaricata()->isVisible(); }));
            });
        righe(
            "VISUALIZZA", false, [] { return finestre().schedaCaricata()->Command1(); },
            [] {
                QVERIFY(scheda().Disegnata.has_value());
                // The window opens on 20 operations, numbered 0 to 19, so text in label 19 shows
                // that the sheet was filled to its end.
                QVERIFY(!finestre().schedaCaricata()->Label10(19)->text().isEmpty());
            });
        righe(
            "STAMPA", false,
            [] {
                // STAMPA is hidden in a new window and appears once a number of digits is chosen;
                // without this click it could not take the focus. Its result is a message, which
                // the test body compares, so the check below is empty.
                clicca(finestre().schedaCaricata()->Opt1(1));
                return finestre().schedaCaricata()->cmdStampa();
            },
            [] {});
        // The repeat reaches the intro window, whose focused "E N T R A" must not take it.
        righe(
            "ESCI", false, [] { return finestre().schedaCaricata()->Command2(); },
            [] {
                QVERIFY(!finestre().schedaCaricata());
                QVERIFY(finestre().inizioCaricata()->isVisible());
            });
    }

    void enterAndReturnPressTheFocusedButtonOnce()
    {
        QFETCH(bool, inizio);
        QFETCH(Pulsante, pulsante);
        QFETCH(Verifica, verifica);
        QFETCH(int, tasto);
        QFETCH(int, modificatori);
        // Opened for the worksheet rows too: ESCI has to find the intro window to go back to.
        apriInizio();
        if (!inizio)
            apriScheda();
        QAbstractButton* b = pulsante();
        b->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), b);
        // Read before the key is sent: ESCI unloads the worksheet window, so `b` must not be used
        // afterwards. The spy is a separate object and keeps its count.
        const bool stampa = b->objectName() == QLatin1String("cmdStampa");
        QSignalSpy clic(b, &QAbstractButton::clicked);

        tieni(Qt::Key(tasto), Qt::KeyboardModifiers(modificatori));

        QCOMPARE(clic.count(), 1);
        verifica();
        // Nothing has been drawn yet, so STAMPA gives its "no worksheet" message. The list must
        // hold it exactly once; a click from the repeat would add a second.
        if (stampa)
            QCOMPARE(messaggi.testi, QStringList{QString::fromUtf8(MessaggioNessunaScheda)});
        else
            QVERIFY(messaggi.testi.isEmpty());
    }

    void enterOnEsciEndsTheProgram_data()
    {
        QTest::addColumn<int>("tasto");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    void enterOnEsciEndsTheProgram()
    {
        QFETCH(int, tasto);
        frmInizio& inizio = apriInizio();
        // The focus is set and the key sent from inside the run, so that the button's handler can
        // end it. An exit code of 0 tells this normal end from the error exit, UscitaPerErrore.
        const int uscita = eseguiFinoAllaFine([&] {
            inizio.Command2()->setFocus(Qt::TabFocusReason);
            premi(Qt::Key(tasto));
        });
        QCOMPARE(uscita, 0);
        QCOMPARE(Finestra::finestreCaricate(), 0);
    }

    void tabAndShiftTabGoThroughTheStopsInTheDesignedOrder_data()
    {
        QTest::addColumn<Verifica>("prepara");
        QTest::addColumn<bool>("indietro");
        // The focus after `prepara`, then after each key.
        QTest::addColumn<QStringList>("attesi");
        const Verifica inizio = [] { apriInizio(); };
        // With two stops both directions give the same list; it is the worksheet rows that tell
        // Tab from Shift+Tab.
        QTest::newRow("intro, Tab") << inizio << false << QStringList{"Command1", "Command2", "Command1"};
        QTest::newRow("intro, Shift+Tab")
            << inizio << true << QStringList{"Command1", "Command2", "Command1"};

        // The window opens on the checked "20 operazioni"; "STAMPA" is hidden.
        const Verifica nuova = [] { apriScheda(); };
        // Each option group is a single stop. The digits have no choice yet and are entered on
        // their first option, which gets the focus without being chosen: choosing it would show
        // STAMPA, and that would be the next stop instead of Command2.
        QTest::newRow("new worksheet window, Tab")
            << nuova << false << QStringList{"Opt10", "Opt1_0", "Command2", "Command1", "Opt10"};
        QTest::newRow("new worksheet window, Shift+Tab")
            << nuova << true << QStringList{"Opt10", "Command1", "Command2", "Opt1_0", "Opt10"};

        const Verifica scelte = [] {
            Form1& f = apriScheda();
            clicca(f.Opt5());
            clicca(f.Opt1(2));
        };
        // Opt1_2 is clicked last, so the walk starts there. Both groups are now entered on their
        // new choices, and STAMPA, shown by the choice of digits, has joined the chain before
        // Command2.
        QTest::newRow("10 operazioni and 4 cifre chosen, Tab")
            << scelte << false
            << QStringList{"Opt1_2", "cmdStampa", "Command2", "Command1", "Opt5", "Opt1_2"};
        QTest::newRow("10 operazioni and 4 cifre chosen, Shift+Tab")
            << scelte << true << QStringList{"Opt1_2", "Opt5", "Command1", "Command2", "cmdStampa", "Opt1_2"};

        // After VISUALIZZA STAMPA is a stop, although no digit option was clicked.
        QTest::newRow("after VISUALIZZA, Tab")
            << Verifica([] { clicca(apriScheda().Command1()); }) << false
            << QStringList{"Command1", "Opt10", "Opt1_0", "cmdStampa", "Command2", "Command1"};

        // A press on an option let go outside it gives the focus and chooses nothing; the group is
        // still entered on its checked option.
        QTest::newRow("an unchecked option holding the focus, Tab") << Verifica([] {
            QRadioButton* quattro = apriScheda().Opt1(2);
            // The press lands inside the option, near its left edge; the release at (-40, -40) is
            // outside it, so Qt emits no click and the option stays unchecked.
            QTest::mousePress(quattro, Qt::LeftButton, {}, QPoint(8, quattro->height() / 2));
            QTest::mouseRelease(quattro, Qt::LeftButton, {}, QPoint(-40, -40));
            QVERIFY(!quattro->isChecked());
        }) << false << QStringList{"Opt1_2", "Command2", "Command1", "Opt10", "Opt1_0"};
    }

    void tabAndShiftTabGoThroughTheStopsInTheDesignedOrder()
    {
        QFETCH(Verifica, prepara);
        QFETCH(bool, indietro);
        QFETCH(QStringList, attesi);
        prepara();
        QStringList visti{fuoco()};
        // Starts at 1 because the first entry is the focus before any key: a list of five names
        // means four key presses.
        for (qsizetype k = 1; k < attesi.size(); ++k) {
            // Qt's widgets take Key_Tab with Shift as a step backwards, just as they take
            // Key_Backtab.
            premi(Qt::Key_Tab, indietro ? Qt::ShiftModifier : Qt::NoModifier);
            visti << fuoco();
        }
        QCOMPARE(visti, attesi);
    }

    void arrowKeysChooseWithinTheGroupOncePerChange_data()
    {
        QTest::addColumn<bool>("cifre");
        QTest::addColumn<QList<int>>("tasti");
        // The option checked after each key, by its place in the group.
        QTest::addColumn<QList<int>>("scelte");
        // The walk starts on place 0, focused but unchecked, so the first Down chooses place 1,
        // the second place 2, and the third wraps round to 0.
        QTest::newRow("digits, Down to the last and round")
            << true << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << QList<int>{1, 2, 0};
        QTest::newRow("digits, Up round from the first")
            << true << QList<int>{Qt::Key_Up, Qt::Key_Up} << QList<int>{2, 1};
        QTest::newRow("digits, Right and Left")
            << true << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Left} << QList<int>{1, 2, 1};
        // The count group starts on place 1, the checked "20 operazioni", so one Down already
        // wraps to place 0.
        QTest::newRow("count, Down round and back")
            << false << QList<int>{Qt::Key_Down, Qt::Key_Down} << QList<int>{0, 1};
        QTest::newRow("count, Up and Left")
            << false << QList<int>{Qt::Key_Up, Qt::Key_Left} << QList<int>{0, 1};
    }

    void arrowKeysChooseWithinTheGroupOncePerChange()
    {
        QFETCH(bool, cifre);
        QFETCH(QList<int>, tasti);
        QFETCH(QList<int>, scelte);
        Form1& f = apriScheda();
        // The order here gives the places that the `scelte` column refers to.
        const std::vector<QRadioButton*> gruppo =
            cifre ? std::vector<QRadioButton*>{f.Opt1(0), f.Opt1(1), f.Opt1(2)}
                  : std::vector<QRadioButton*>{f.Opt5(), f.Opt10()};
        const auto impostazione = [&] {
            return cifre ? scheda().NumeroCifre.comeInt16().valore() : scheda().UltimaOperazione.valore();
        };
        // Turns a place into the value the program should hold. Digits at places 0, 1, 2 mean 2,
        // 3, 4; the count is kept as the index of the last operation, 9 for ten and 19 for twenty.
        // The row with places 1, 2, 0 therefore expects 3, 4, 2.
        const auto attesa = [&](int scelta) { return cifre ? 2 + scelta : (scelta == 0 ? 9 : 19); };
        // The window opens with the focus on the count group; one Tab reaches the digits.
        if (cifre)
            premi(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), cifre ? f.Opt1(0) : f.Opt10());
        std::vector<std::unique_ptr<QSignalSpy>> clic;
        for (QRadioButton* o : gruppo)
            clic.push_back(std::make_unique<QSignalSpy>(o, &QAbstractButton::clicked));

        for (qsizetype k = 0; k < tasti.size(); ++k) {
            // Cleared before each key, so that the counts below belong to that key alone. After
            // the first Down in the digits they must be 0, 1, 0: one click on the option entered
            // and none on the one left.
            for (auto& spia : clic)
                spia->clear();
            premi(Qt::Key(tasti[k]));
            const auto scelta = static_cast<std::size_t>(scelte[k]);
            QCOMPARE(QApplication::focusWidget(), gruppo[scelta]);
            for (std::size_t o = 0; o < gruppo.size(); ++o) {
                QCOMPARE(gruppo[o]->isChecked(), o == scelta);
                QCOMPARE(clic[o]->count(), o == scelta ? 1 : 0);
            }
            QCOMPARE(impostazione(), attesa(scelte[k]));
        }
        // The digit handler ran as a click's does.
        QCOMPARE(f.cmdStampa()->isVisibleTo(&f), cifre);

        // Leaving the group and coming back lands on the new choice.
        premi(Qt::Key_Tab);
        premi(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), gruppo[static_cast<std::size_t>(scelte.last())]);
    }

    void keysPressTheirButtonOnceFromAnywhereInTheWindow_data()
    {
        QTest::addColumn<int>("tasto");
        QTest::addColumn<QString>("nomeTasto");
        QTest::addColumn<Pulsante>("pulsante");
        QTest::addColumn<Verifica>("verifica");
        QTest::newRow("F5 is VISUALIZZA")
            << int(Qt::Key_F5) << "F5" << Pulsante([] { return finestre().schedaCaricata()->Command1(); })
            << Verifica([] {
                   QVERIFY(scheda().Disegnata.has_value());
                   QVERIFY(!finestre().schedaCaricata()->Label10(0)->text().isEmpty());
               });
        QTest::newRow("Esc is ESCI") << int(Qt::Key_Escape) << "Esc"
                                     << Pulsante([] { return finestre().schedaCaricata()->Command2(); })
                                     << Verifica([] {
                                            QVERIFY(!finestre().schedaCaricata());
                                            QVERIFY(finestre().inizioCaricata()->isVisible());
                                        });
    }

    void keysPressTheirButtonOnceFromAnywhereInTheWindow()
    {
        QFETCH(int, tasto);
        QFETCH(QString, nomeTasto);
        QFETCH(Pulsante, pulsante);
        QFETCH(Verifica, verifica);
        apriInizio();
        Form1& f = apriScheda();
        QAbstractButton* b = pulsante();
        // The tooltip has to name the key in brackets, such as "(F5)"; on failure the actual
        // tooltip is printed.
        QVERIFY2(b->toolTip().contains(QStringLiteral("(%1)").arg(nomeTasto)), qPrintable(b->toolTip()));
        // The focus in an option group, away from the button.
        premi(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.Opt1(0));
        QSignalSpy clic(b, &QAbstractButton::clicked);

        // Esc unloads the worksheet window, so its repeat goes to the intro window, which must
        // stay open. With F5 the repeat reaches the same window again and must not press the
        // button twice.
        tieni(Qt::Key(tasto));

        QCOMPARE(clic.count(), 1);
        verifica();
    }

    void aRunTimeErrorFromF5TakesTheProgramsErrorPath()
    {
        // Declared before `sorgente`, which is built on it, so that it is destroyed after it.
        SorgenteGuasta guasta;
        const SorgenteCasualeSostituita sorgente(guasta);
        apriScheda();
        // The key is pressed inside the run, so the error raised by the handler becomes the run's
        // exit code and one collected message.
        const int uscita = eseguiFinoAllaFine([] { premi(Qt::Key_F5); });
        QCOMPARE(uscita, Applicazione::UscitaPerErrore);
        QCOMPARE(messaggi.testi, QStringList{testoErroreRuntime(6, QStringLiteral("Overflow"))});
    }

    void whileAMessageBoxIsOpenEscClosesItAndF5DoesNothing()
    {
        // The program's own box.
        messaggi.smetti();
        Form1& f = apriScheda();
        // Makes STAMPA visible, so that it can be clicked below.
        clicca(f.Opt1(1));
        QSignalSpy visualizza(f.Command1(), &QAbstractButton::clicked);
        QSignalSpy esci(f.Command2(), &QAbstractButton::clicked);
        QString testo;
        bool apertoDopoF5 = false;
        // The action stores what it sees and leaves the checks for later: a QVERIFY failing in
        // here would return before Esc is sent, and the box would stay open and block the test.
        conIlMessaggioAperto([&](QMessageBox& box) {
            testo = box.text();
            premi(Qt::Key_F5);
            apertoDopoF5 = box.isVisible();
            premi(Qt::Key_Escape);
        });
        // STAMPA before any VISUALIZZA: the box returns once Esc has closed it.
        clicca(f.cmdStampa());

        QCOMPARE(testo, QString::fromUtf8(MessaggioNessunaScheda));
        QVERIFY(apertoDopoF5);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(visualizza.count(), 0);
        QCOMPARE(esci.count(), 0);
        QVERIFY(!scheda().Disegnata.has_value());
        // Esc closed the box and nothing more: the same worksheet window is still loaded.
        QCOMPARE(finestre().schedaCaricata(), &f);
        QVERIFY(f.isVisible());
    }
};

RESTOLINO_TEST_MAIN(TestTastiera)
#include "test_tastiera.moc"
