// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads, through Qt's accessibility interfaces in the program itself: the
// intro buttons' names, each slot as one sentence, the option groups with their choice, the message
// box, and the accessible actions of the options.

#include "form1.h"
#include "frminizio.h"
#include "stampascheda.h"
#include "supporto.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

using namespace restolino;
using namespace restolino::prova;

namespace {

// Qt owns the interface: callers must not delete it. QVERIFY returns from its function without a
// value, so it sits in a lambda; a failure leaves only the lambda, and the result can still be
// null.
QAccessibleInterface* interfaccia(QObject* oggetto)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(oggetto);
    [&] { QVERIFY(i); }();
    return i;
}

// An empty name for a missing interface makes the comparison fail instead of crashing the test.
QString nome(QObject* oggetto)
{
    QAccessibleInterface* i = interfaccia(oggetto);
    return i ? i->text(QAccessible::Name) : QString();
}

// The slot of exercise i (0-based) is the frame that holds its labels.
QString fraseCasella(const Form1& f, int i)
{
    return nome(f.casella(i).cornice());
}

// Dividends are written with spaces between digits for the column layout, while the sentence has
// the plain number: " 9 5" becomes "95".
QString senzaSpazi(const std::string& testo)
{
    return QString::fromStdString(testo).remove(u' ');
}

// The sentence of exercise i from the worksheet tables, independently of what the slot shows.
QString fraseDaiTabelle(int i, int cifre)
{
    // Reads the tables as they are at the call, so compare before anything draws again. `cifre` is
    // the digit count the worksheet was drawn with, passed in because the current setting may have
    // changed since. Index 2 gives "Esercizio 3".
    const Scheda& s = scheda();
    const Int16 e(i);
    return QStringLiteral("Esercizio %1: %2 diviso %3 uguale %4, resto %5")
        .arg(i + 1)
        .arg(senzaSpazi(s.Dividendo(e)))
        .arg(s.Divisore(e).valore())
        .arg(s.Quoziente(e).valore())
        .arg(s.Resto(e, Int16(cifre)).valore());
}

using Azione = std::function<void(Form1&)>;

} // namespace

class TestAccessibilita : public QObject {
    Q_OBJECT

    Form1* f = nullptr;

    // Each test that needs the worksheet window calls this first: clicks need a window that is on
    // screen. The lambda is there because QVERIFY cannot return from a function with a result, so
    // a failed wait is recorded and the test goes on.
    Form1& scheda1()
    {
        f = &finestre().scheda();
        f->mostra();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(f)); }();
        return *f;
    }

private slots:
    // QtTest calls this after every function and every data row, failed ones too. Unloading the
    // windows leaves `f` dangling, hence the reset.
    void cleanup()
    {
        ripristinaProgramma();
        f = nullptr;
    }

    // A button's accessible name defaults to its caption, and "E N T R A" would be read letter by
    // letter. The name must therefore be set apart from the text, and both are checked.
    void introButtonsReadAsWordsWhileTheirCaptionsStaySpaced()
    {
        frmInizio& inizio = finestre().inizio();
        inizio.mostra();
        QCOMPARE(nome(inizio.Command1()), QStringLiteral("Entra"));
        QCOMPARE(nome(inizio.Command2()), QStringLiteral("Esci"));
        QCOMPARE(interfaccia(inizio.Command1())->role(), QAccessible::Button);
        QCOMPARE(inizio.Command1()->text(), QStringLiteral("E N T R A"));
        QCOMPARE(inizio.Command2()->text(), QStringLiteral("E S C I"));
    }

    void aSlotReadsItsDivisionAsOneSentence_data()
    {
        // The index of the Opt1 button; the dividend has `opzione` + 2 digits, so index 1 stands
        // for 3.
        QTest::addColumn<int>("opzione");
        QTest::newRow("2 cifre") << 0;
        QTest::newRow("3 cifre") << 1;
        QTest::newRow("4 cifre") << 2;
    }

    void aSlotReadsItsDivisionAsOneSentence()
    {
        QFETCH(int, opzione);
        Form1& w = scheda1();
        // The digits are chosen before drawing, as a click on a digit option empties the slots.
        clicca(w.Opt1(opzione));
        clicca(w.Command1());
        for (int i = 0; i < 20; ++i)
            QCOMPARE(fraseCasella(w, i), fraseDaiTabelle(i, opzione + 2));

        // The slot is a child of the window in the accessible tree; its labels keep their own texts.
        QAccessibleInterface* casella = interfaccia(w.Label10(7)->parentWidget());
        // The parent must be the window itself, with no other accessible object between them.
        QCOMPARE(casella->parent()->object(), &w);
        QCOMPARE(casella->role(), QAccessible::Grouping);
        for (QLabel* l : {w.Label10(7), w.Label9(7), w.Label18(7), w.Label11(7)}) {
            QCOMPARE(nome(l), l->text());
            // indexOfChild() gives -1 for an interface that is not a child, so this proves the
            // labels can still be reached one by one under the slot.
            QVERIFY(casella->indexOfChild(interfaccia(l)) >= 0);
        }
    }

    // The labels are rewritten behind the worksheet's back, so the tables no longer agree with
    // them: the expected sentence can only come from the labels' current texts.
    void aSlotReadsWhatItShowsAtTheMomentItIsAsked()
    {
        Form1& w = scheda1();
        clicca(w.Command1());
        // Slot 3 as the window shows 95 : 8 = 11 with its steps 15 and 7.
        w.Label10(2)->setText(QStringLiteral(" 9 5"));
        w.Label9(2)->setText(QStringLiteral(" 8"));
        w.Label18(2)->setText(QStringLiteral("11"));
        w.Label11(2)->setText(QStringLiteral(" 1 5"));
        // The last step filled in is the remainder: 9 - 8 leaves 1, the 5 comes down to make 15,
        // and 15 - 8 leaves 7. The sentence must take this 7 and not the 15 above it.
        w.Label12(2)->setText(QStringLiteral(" 7"));
        QCOMPARE(fraseCasella(w, 2), QStringLiteral("Esercizio 3: 95 diviso 8 uguale 11, resto 7"));
    }

    void emptySlotsReadAsEmpty()
    {
        Form1& w = scheda1();
        for (int i = 0; i < 20; ++i)
            QCOMPARE(fraseCasella(w, i), QStringLiteral("Esercizio %1: vuoto").arg(i + 1));

        // With 10 operations only slots 0 to 9 are filled. The digits were never chosen, so the
        // dividends have the initial 2.
        clicca(w.Opt5());
        clicca(w.Command1());
        for (int i = 0; i < 10; ++i)
            QCOMPARE(fraseCasella(w, i), fraseDaiTabelle(i, 2));
        for (int i = 10; i < 20; ++i)
            QCOMPARE(fraseCasella(w, i), QStringLiteral("Esercizio %1: vuoto").arg(i + 1));

        // Choosing another digit count empties the slots at once, without a new draw.
        clicca(w.Opt1(1));
        QCOMPARE(fraseCasella(w, 0), QStringLiteral("Esercizio 1: vuoto"));
    }

    void aSlotReadsTheWorksheetShownNotTheCurrentSettings()
    {
        Form1& w = scheda1();
        clicca(w.Opt1(2));
        clicca(w.Command1());
        // 10 operations chosen after drawing 20: the window still shows 20, of 4 digits.
        clicca(w.Opt5());
        // UltimaOperazione is the 0-based index of the last operation: 9 for 10 operations, 19 for
        // 20. Slots 14 and 19 lie beyond it, so a sentence bounded by the current setting would
        // wrongly read them as empty.
        QCOMPARE(scheda().UltimaOperazione.valore(), 9);
        QCOMPARE(fraseCasella(w, 14), fraseDaiTabelle(14, 4));
        QCOMPARE(fraseCasella(w, 19), fraseDaiTabelle(19, 4));
    }

    void optionGroupsReadTheirHeadingWithTheChoice()
    {
        Form1& w = scheda1();
        // The groups are reached through their buttons' parents. The cast gives null if a parent
        // is not a group box, so both are verified before use.
        QGroupBox* cifre = qobject_cast<QGroupBox*>(w.Opt1(0)->parentWidget());
        QGroupBox* operazioni = qobject_cast<QGroupBox*>(w.Opt5()->parentWidget());
        QVERIFY(cifre && operazioni);
        QCOMPARE(interfaccia(cifre)->role(), QAccessible::Grouping);
        QCOMPARE(nome(cifre), QStringLiteral("Cifre del dividendo: 2 cifre"));
        QCOMPARE(nome(operazioni), QStringLiteral("Numero delle operazioni: 20 operazioni"));
        QCOMPARE(nome(w.Opt1(1)), QStringLiteral("3 cifre"));
        QCOMPARE(interfaccia(w.Opt1(1))->role(), QAccessible::RadioButton);

        clicca(w.Opt1(2));
        clicca(w.Opt5());

        // Nothing is refreshed by hand between the clicks and these reads: the name has to follow
        // the choice by itself.
        QCOMPARE(nome(cifre), QStringLiteral("Cifre del dividendo: 4 cifre"));
        QCOMPARE(nome(operazioni), QStringLiteral("Numero delle operazioni: 10 operazioni"));
    }

    void theMessageBoxReadsItsText()
    {
        QString titolo, testo;
        // Scheduled before the box opens, because mostraMessaggio() returns only once it is
        // closed. The timer fires in the box's own event loop, reads it and accepts it; the
        // captured locals are still alive then.
        QTimer::singleShot(10, qApp, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            QAccessibleInterface* i = interfaccia(box);
            titolo = i->text(QAccessible::Name);
            // The box's title is its accessible name, and the message is its value.
            testo = i->text(QAccessible::Value);
            qobject_cast<QMessageBox*>(box)->accept();
        });
        mostraMessaggio(QString::fromUtf8(MessaggioProblemaStampa));
        QCOMPARE(titolo, QStringLiteral("Restolino"));
        QCOMPARE(testo, QString::fromUtf8(MessaggioProblemaStampa));
    }

    void anOptionsAccessibleActionRunsItsHandlerOnce_data()
    {
        QTest::addColumn<Azione>("prepara");
        // A function rather than a button: the rows are built before the test function creates the
        // window.
        QTest::addColumn<std::function<QRadioButton*(Form1&)>>("opzione");
        QTest::addColumn<QString>("azione");
        // NumeroCifre for a digit option, UltimaOperazione for a count option.
        QTest::addColumn<int>("impostazione");
        // For rows that start from the initial choices, 2 digits and 20 operations.
        const Azione niente = [](Form1&) {};
        // The parameters turn each lambda into the std::function type its column declares; a
        // lambda streamed directly would have a type of its own and not match the column.
        const auto riga = [](const char* caso, Azione prepara, std::function<QRadioButton*(Form1&)> opzione,
                             const QString& azione, int impostazione) {
            QTest::newRow(caso) << prepara << opzione << azione << impostazione;
        };
        const QString toggle = QAccessibleActionInterface::toggleAction();
        const QString press = QAccessibleActionInterface::pressAction();
        riga(
            "toggle 3 cifre", niente, [](Form1& w) { return w.Opt1(1); }, toggle, 3);
        riga(
            "toggle 4 cifre", niente, [](Form1& w) { return w.Opt1(2); }, toggle, 4);
        // 2 digits is the initial choice, so another option is clicked first to give the action
        // something to change.
        riga(
            "toggle 2 cifre", [](Form1& w) { clicca(w.Opt1(2)); }, [](Form1& w) { return w.Opt1(0); }, toggle,
            2);
        // Here the option stays checked, yet its handler must still run once, as with a mouse
        // click.
        riga(
            "toggle 2 cifre while checked, as a click on it", niente, [](Form1& w) { return w.Opt1(0); },
            toggle, 2);
        riga(
            "press 3 cifre", niente, [](Form1& w) { return w.Opt1(1); }, press, 3);
        riga(
            "toggle 10 operazioni", niente, [](Form1& w) { return w.Opt5(); }, toggle, 9);
        riga(
            "toggle 20 operazioni", [](Form1& w) { clicca(w.Opt5()); }, [](Form1& w) { return w.Opt10(); },
            toggle, 19);
    }

    void anOptionsAccessibleActionRunsItsHandlerOnce()
    {
        QFETCH(Azione, prepara);
        QFETCH(std::function<QRadioButton*(Form1&)>, opzione);
        QFETCH(QString, azione);
        QFETCH(int, impostazione);
        Form1& w = scheda1();
        // Before the draw, since a digit click in `prepara` would empty the slots and the check on
        // them below would prove nothing.
        prepara(w);
        clicca(w.Command1());
        QRadioButton* o = opzione(w);
        // Options in the same group box as Opt1(0) set the digits, the others the number of
        // operations.
        const bool cifre = o->parentWidget() == w.Opt1(0)->parentWidget();
        QAccessibleActionInterface* azioni = interfaccia(o)->actionInterface();
        QVERIFY(azioni);
        QVERIFY(azioni->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        // Created after `prepara`, so that its clicks are not counted. It watches clicked() rather
        // than toggled(), which stays silent when the option is already checked.
        QSignalSpy clic(o, &QAbstractButton::clicked);

        azioni->doAction(azione);

        QCOMPARE(clic.count(), 1);
        QVERIFY(o->isChecked());
        QVERIFY(interfaccia(o)->state().checked);
        if (cifre) {
            QCOMPARE(scheda().NumeroCifre.comeInt16().valore(), impostazione);
            // The digit handler empties the slots that VISUALIZZA filled.
            QCOMPARE(fraseCasella(w, 0), QStringLiteral("Esercizio 1: vuoto"));
        } else {
            // A count option changes only the setting: the slots drawn before stay filled until
            // the next draw.
            QCOMPARE(scheda().UltimaOperazione.valore(), impostazione);
            QVERIFY(fraseCasella(w, 0) != QStringLiteral("Esercizio 1: vuoto"));
        }
    }
};

// The test class with its Q_OBJECT is declared in a source file, so the moc output has to be
// included after it for the program to link.
RESTOLINO_TEST_MAIN(TestAccessibilita)
#include "test_accessibilita.moc"
