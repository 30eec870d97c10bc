// SPDX-License-Identifier: GPL-3.0-or-later
// The other ways out of the worksheet window, with no print server at all: Ctrl+P, the program's own
// print options dialog (the request it makes, its buttons, its keys, what a screen reader reads, and
// the choices it remembers between runs), and Ctrl+Shift+P, the preview with those choices.

#include "alunnidialogo.h"
#include "codice.h"
#include "messaggio.h"
#include "paginaattesa.h"
#include "parolepdf.h"
#include "stampadialogo.h"
#include "supporto.h"
#include "traduzione.h"
#include "verificadialogo.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

// Drives the print options dialog, and the two shortcuts that lead out of the worksheet window, as
// a person would, then checks the requests, PDF files, messages and stored settings that result.
// Tables of rows feed choices into the dialog or straight into the function that turns them into a
// request, and a request is flattened to one line so that it can be compared as text. Modal
// windows are handled by callbacks that run while a click is still being served, so what they see
// is copied into locals and checked afterwards. A worksheet has to be drawn before a dialog is
// built, since the dialog is given it at construction. The window pointer and the message
// collector are shared by the tests and set up again around them.
Q_DECLARE_METATYPE(restolino::ScelteStampa)

using namespace restolino;
using namespace restolino::prova;

namespace {

// The method of drawing is taken from estrazioneNuova for the kind, so a caller gives just the
// sheet's own numbers: codiceDi(4, 20, 77, TipoDivisione::DueCifre) is the code of a sheet of 4
// digits, 20 exercises and seed 77. The decimals stay 0 for kinds with whole numbers.
QString codiceDi(int cifre, int esercizi, std::uint64_t seme, TipoDivisione tipo, int decimali = 0)
{
    return QString::fromStdString(
        codiceScheda({cifre, esercizi, seme, tipo, estrazioneNuova(tipo), decimali}));
}

// A request in one line, so that a row says all of it and a failure shows what was made instead.
QString descrizione(const RichiestaStampa& r)
{
    // The words are added in a fixed order, and the tests compare the whole line, so moving or
    // renaming a word here changes the expected text of many rows. Example: a request for 3
    // digits, 10 exercises and exact divisions, one sheet with both kinds of page, gives
    // "nuova=3x10 esatte schede=1 alunno soluzioni".
    QStringList d;
    for (const SchedaDelCodice& c : r.codici)
        d << QStringLiteral("codice=") + QString::fromStdString(codiceScheda(c));
    if (r.nuova)
        d << QStringLiteral("nuova=%1x%2 %3")
                 .arg(r.nuova->cifre)
                 .arg(r.nuova->esercizi)
                 .arg(testo(descrizione(r.nuova->tipo).breve));
    // Written when it differs from 0, which lets a row show that decimals left in the box were
    // dropped for a whole kind: the expected line then has no "decimali=" word.
    if (r.nuova && r.nuova->cifreDecimali != 0)
        d << QStringLiteral("decimali=%1").arg(r.nuova->cifreDecimali);
    // Neither a code nor a new sheet means that the worksheet on screen is the one to print.
    if (r.codici.empty() && !r.nuova)
        d << QStringLiteral("a-video");
    // Written even when it is 1, so the first two words are the source and the number of sheets
    // when one code is given; theDialogRemembersItsChoices relies on that when it cuts them off.
    d << QStringLiteral("schede=%1").arg(r.schede);
    if (r.alunno)
        d << QStringLiteral("alunno");
    if (r.soluzioni)
        d << QStringLiteral("soluzioni");
    if (r.pagina.prova)
        d << QStringLiteral("prova");
    // Squares and layout are named by the short word of their own table, and left out at their
    // default, so a row that does not touch the page has nothing to say about it.
    if (r.pagina.quadretti != Quadretti::Nessuno)
        d << QString::fromUtf8(voceDi(r.pagina.quadretti).breve);
    if (r.pagina.disposizione != Disposizione::InRiga)
        d << QString::fromUtf8(voceDi(r.pagina.disposizione).breve);
    if (r.pagina.esempio)
        d << QStringLiteral("esempio");
    if (r.pagina.tabellina)
        d << QStringLiteral("tabellina");
    if (r.pagina.autocorrezione)
        d << QStringLiteral("autocorrezione");
    if (r.pagina.sottrazioni)
        d << QStringLiteral("sottrazioni");
    if (r.pagina.completa > 0)
        d << QStringLiteral("completa=%1").arg(r.pagina.completa);
    return d.join(u' ');
}

// The sheet codes on the pages of a PDF, as "page:code".
QStringList codiciNelPdf(const QString& pdf)
{
    // A word counts as a code when it has the right length and leggiCodice accepts it, so ordinary
    // words of that length are passed over. Pages are numbered from 0. The callers cut the page
    // off with mid(2), which fits page numbers of one digit.
    QStringList codici;
    for (const ParolaPdf& p : leggiParole(pdf).parole)
        if (p.testo.size() == LunghezzaCodice &&
            std::holds_alternative<SchedaDelCodice>(leggiCodice(p.testo.toStdString())))
            codici << QStringLiteral("%1:%2").arg(p.pagina).arg(p.testo);
    return codici;
}

// A PDF's text as pdftotext reads it; what went wrong instead, should it not end, so that what is
// looked for in it is not found.
QString testoDelPdf(const QString& pdf)
{
    // The "-" makes pdftotext write to its standard output, which is read once the process has
    // ended.
    QProcess testo;
    testo.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // waitForFinished is false both when the program could not be started and when 60000 ms have
    // gone by, so the two cases end in the same returned text.
    if (!testo.waitForFinished(60000))
        return QStringLiteral("pdftotext non è finito: %1").arg(testo.errorString());
    return QString::fromUtf8(testo.readAllStandardOutput());
}

// Sets the kind box as a person would, by its Italian name.
void scegliTipo(DialogoStampa& d, TipoDivisione tipo)
{
    // The entry is found by its full name rather than by the number of the kind, so the order of
    // the box does not matter here. A name that is not in the box gives -1, which leaves the box
    // with nothing chosen.
    d.tipoDivisioni()->setCurrentIndex(d.tipoDivisioni()->findText(testo(descrizione(tipo).nome)));
}

void scegliDecimali(DialogoStampa& d, int decimali)
{
    // The entry is found by the number stored with it, not by its text. This works on a disabled
    // box too, since disabling stops a person's input but not setCurrentIndex; the rows that leave
    // decimals beside a whole kind need that.
    d.decimali()->setCurrentIndex(d.decimali()->findData(decimali));
}

} // namespace

// Qt Test calls init before a test function, and again before each row of its table, and cleanup
// after it even when a check has failed. A test can therefore start from a shown window with no
// worksheet drawn, and must click VISUALIZZA itself when it needs one.
class TestStampaDialogo : public QObject {
    Q_OBJECT

    Form1* f = nullptr;
    // Gathers the texts of the messages the program gives. Tests compare the whole list, so a
    // message too many fails as surely as one that did not come.
    MessaggiRaccolti messaggi;

    // The key goes to the window itself, not to one of its fields, so what answers is the window's
    // shortcut.
    void premi(QKeyCombination tasti) { QTest::keyClick(f, tasti.key(), tasti.keyboardModifiers()); }

    // VISUALIZZA with these digits and this count.
    void visualizza(int cifre, int esercizi)
    {
        // The option buttons are indexed from 0 for 2 digits: visualizza(4, 20) clicks Opt1(2),
        // and visualizza(2, 10) clicks Opt1(0).
        clicca(f->Opt1(cifre - 2));
        // A count of 10 is Opt5 and whatever else is passed falls to Opt10, which the tests use
        // for 20.
        clicca(esercizi == 10 ? f->Opt5() : f->Opt10());
        clicca(f->Command1());
    }

    // Runs `azione` and returns the class of each other window that opens meanwhile; each is closed.
    static QStringList finestreAperte(const std::function<void()>& azione)
    {
        // The callback gives false even after closing a window, so the watch goes on and a second
        // window opened by the same action would be listed too. The result is empty when nothing
        // opened.
        QStringList aperte;
        conLaFinestraModale(azione, [&](QWidget* w) {
            // The options dialog is often open itself while a button of it is being clicked; it
            // must be neither listed nor closed, or the test would end the dialog it is examining.
            if (qobject_cast<DialogoStampa*>(w))
                return false;
            aperte << QString::fromLatin1(w->metaObject()->className());
            w->close();
            return false;
        });
        return aperte;
    }

private slots:
    // Prepares one test or one row: no print server, messages gathered, the window shown and
    // active.
    void init()
    {
        // The path names a socket that does not exist, so a printer set up on the machine that
        // runs the tests cannot change what the dialog does. It has to be set before the program
        // asks CUPS for anything.
        qputenv("CUPS_SERVER", "/nonexistent/restolino-no-cupsd.sock");
        messaggi.raccogli();
        f = &finestre().scheda();
        f->mostra();
        // Shortcuts are matched in the active window, so a key sent before the window is active
        // could be lost. A failure here makes Qt Test skip the test function instead of running it
        // on a window that is not ready.
        QVERIFY(QTest::qWaitForWindowActive(f));
    }

    // Undoes init, and puts the program back in its starting state so that a worksheet drawn by
    // one test is not found by the next. Messages are still gathered while that happens.
    void cleanup()
    {
        qunsetenv("CUPS_SERVER");
        ripristinaProgramma();
        messaggi.smetti();
    }

    // One row for each shortcut; both must give the same message and open nothing.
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
        // No VISUALIZZA comes before this, so there is no worksheet to print. A window that opened
        // all the same is noted and closed, since a modal window left open would hold the test
        // inside the key press.
        conLaFinestraModale([&] { premi(tasti); },
                            [&](QWidget* d) {
                                aperto = true;
                                d->close();
                                return true;
                            });
        QVERIFY(!aperto);
        // The list must hold exactly one text: the shortcut is answered once, not by two handlers.
        QCOMPARE(messaggi.testi, QStringList{MessaggioNessunaScheda});
    }

    // Ctrl+Shift+P with the choices the dialog last used: its pages, or the reason it cannot.
    void thePreviewUsesTheLastChoices_data()
    {
        // When "ricordate" is false the choices in the row are not stored, so that row shows what
        // the preview does with settings that hold nothing. A row has either pages or a message,
        // not both.
        QTest::addColumn<bool>("ricordate");
        QTest::addColumn<ScelteStampa>("scelte");
        QTest::addColumn<int>("pagine"); // 0: no preview
        QTest::addColumn<QString>("messaggio");
        // One sheet with both kinds of page makes 2 pages.
        QTest::newRow("never chosen: the pupil page then the solutions")
            << false << ScelteStampa{} << 2 << "";
        // Three sheets with the pupil page switched off make 3 × 1 = 3 pages.
        QTest::newRow("the solutions of three sheets")
            << true << ScelteStampa{.alunno = false, .schede = 3} << 3 << "";
        // The expected text comes from the program's own motivoNonDisegnabile, so a change of
        // wording needs no change here. Reading through the result relies on that function having
        // a reason for this kind on 2 digits.
        QTest::newRow("a two-digit divisor on the 2-digit sheet on screen")
            << true << ScelteStampa{.tipo = TipoDivisione::DueCifre} << 0
            << QString::fromStdString(*motivoNonDisegnabile(TipoDivisione::DueCifre, 2));
    }

    void thePreviewUsesTheLastChoices()
    {
        QFETCH(bool, ricordate);
        QFETCH(ScelteStampa, scelte);
        QFETCH(int, pagine);
        QFETCH(QString, messaggio);
        // Stored before the shortcut is pressed, because the preview takes its choices from the
        // settings and no options dialog is opened in this test.
        if (ricordate)
            ricordaScelte(scelte);
        clicca(f->Command1());
        int mostrate = 0;
        conLaFinestraModale([&] { premi(QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_P)); },
                            [&](QWidget* d) {
                                auto* anteprima = qobject_cast<QPrintPreviewDialog*>(d);
                                auto* vista =
                                    anteprima ? anteprima->findChild<QPrintPreviewWidget*>() : nullptr;
                                // The preview window can be there before its pages are laid out.
                                // Giving false until the page count is above 0 makes the callback
                                // be tried again, so the count that is read is that of a finished
                                // preview.
                                if (!vista || vista->pageCount() == 0)
                                    return false;
                                mostrate = vista->pageCount();
                                // Rejecting ends the preview's own event loop; without it the key
                                // press would not return. In the row with a message no preview
                                // comes, and the count stays at its starting 0.
                                anteprima->reject();
                                return true;
                            });
        QCOMPARE(mostrate, pagine);
        QCOMPARE(messaggi.testi, messaggio.isEmpty() ? QStringList() : QStringList{messaggio});
    }

    // What the dialog's choices ask for: the sheet on screen, a new one of another kind with the
    // screen's digits and count, the code's own; or the reason, and nothing.
    void theChoicesMakeTheRequest_data()
    {
        // The digits and count describe the worksheet on screen, which is drawn before the dialog
        // is built. The last column is either the line made by descrizione or "no:" followed by
        // the reason, so one comparison covers both outcomes.
        QTest::addColumn<int>("cifre"); // of the sheet on screen, drawn with 20 or 10 exercises
        QTest::addColumn<int>("esercizi");
        QTest::addColumn<ScelteStampa>("scelte");
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("richiesta"); // or "no:" and the message
        const QString dueCifre = codiceDi(4, 20, 77, TipoDivisione::DueCifre);
        QTest::newRow("as it opens: the sheet on screen") << 2 << 20 << ScelteStampa{} << ""
                                                          << "a-video schede=1 alunno soluzioni";
        QTest::newRow("the proof, the solutions only, four sheets")
            << 3 << 10 << ScelteStampa{.alunno = false, .schede = 4, .pagina = {.prova = true}} << ""
            << "a-video schede=4 soluzioni prova";
        // A kind other than the one the box opens with cannot come from the sheet on screen, so a
        // new sheet is asked for; it borrows the 3 digits and 10 exercises from the screen, since
        // the dialog has no fields for them.
        QTest::newRow("exact divisions: a new sheet of the screen's digits and count")
            << 3 << 10 << ScelteStampa{.tipo = TipoDivisione::Esatte} << ""
            << "nuova=3x10 esatte schede=1 alunno soluzioni";
        QTest::newRow("a two-digit divisor on 4 digits")
            << 4 << 20 << ScelteStampa{.schede = 2, .tipo = TipoDivisione::DueCifre} << ""
            << "nuova=4x20 due-cifre schede=2 alunno soluzioni";
        // The code is typed in small letters and comes back in capitals, and its kind wins over
        // the exact divisions in the box. Its own 4 digits and 20 exercises also replace the 2
        // digits of the screen.
        QTest::newRow("a code names its own kind, whatever the box held")
            << 2 << 20 << ScelteStampa{.tipo = TipoDivisione::Esatte} << dueCifre.toLower()
            << "codice=" + dueCifre + " schede=1 alunno soluzioni";
        QTest::newRow("a two-digit divisor on 2 digits")
            << 2 << 10 << ScelteStampa{.tipo = TipoDivisione::DueCifre} << ""
            << "no:" + QString::fromStdString(*motivoNonDisegnabile(TipoDivisione::DueCifre, 2));
        QTest::newRow("neither kind of page")
            << 2 << 20 << ScelteStampa{.alunno = false, .soluzioni = false} << ""
            << "no:" + QString::fromUtf8(MessaggioNienteDaStampare);
        QTest::newRow("a decimal divisor to the thousandths")
            << 3 << 10 << ScelteStampa{.tipo = TipoDivisione::DivisoreDecimale, .cifreDecimali = 3} << ""
            << "nuova=3x10 divisore-decimale decimali=3 schede=1 alunno soluzioni";
        // The 3 decimals are set while the kind has whole numbers; the request must leave them
        // out, which shows as a line without "decimali=3".
        QTest::newRow("the decimals left for a whole kind")
            << 3 << 10 << ScelteStampa{.tipo = TipoDivisione::Esatte, .cifreDecimali = 3} << ""
            << "nuova=3x10 esatte schede=1 alunno soluzioni";
        QTest::newRow("a smaller dividend on 3 digits")
            << 3 << 10 << ScelteStampa{.tipo = TipoDivisione::DividendoMinore, .cifreDecimali = 1} << ""
            << "no:" + QString::fromStdString(*motivoNonDisegnabile(TipoDivisione::DividendoMinore, 3));
        // The box asks for 1 decimal and the code holds 3. The request repeats the code whole, so
        // the decimals of the box have not altered it.
        QTest::newRow("a code of decimal numbers names its own decimals")
            << 2 << 20 << ScelteStampa{.tipo = TipoDivisione::QuozienteDecimale, .cifreDecimali = 1}
            << codiceDi(4, 20, 8, TipoDivisione::QuozienteDecimale, 3)
            << "codice=" + codiceDi(4, 20, 8, TipoDivisione::QuozienteDecimale, 3) +
                   " schede=1 alunno soluzioni";
        // A refusal that depends on two choices together, the kind and the size of the squares,
        // where neither is refused by itself.
        QTest::newRow("decimal numbers on 1 cm squares")
            << 3 << 10
            << ScelteStampa{.tipo = TipoDivisione::DividendoDecimale, .pagina = {.quadretti = Quadretti::Cm1}}
            << ""
            << "no:" + QString::fromStdString(
                           *motivoQuadrettiNonAmmessi(TipoDivisione::DividendoDecimale, Quadretti::Cm1));
        // The same refusal when the kind comes from the code: the kind box is left at its default,
        // so a check that looked at the box instead of the code would let this through.
        QTest::newRow("a code of decimal numbers on 1 cm squares")
            << 3 << 10 << ScelteStampa{.pagina = {.quadretti = Quadretti::Cm1}}
            << codiceDi(3, 20, 8, TipoDivisione::DivisoreDecimale, 1)
            << "no:" + QString::fromStdString(
                           *motivoQuadrettiNonAmmessi(TipoDivisione::DivisoreDecimale, Quadretti::Cm1));
        QTest::newRow("a code with a wrong check character")
            << 2 << 20 << ScelteStampa{} << "0AM0QJ6YBA8M"
            << "no:" + QString::fromStdString(CodiceNonValido{CodiceNonValido::Motivo::Controllo}.testo());
    }

    // Sets the controls from a row and asks the dialog for its request without printing anything
    // or showing the dialog.
    void theChoicesMakeTheRequest()
    {
        QFETCH(int, cifre);
        QFETCH(int, esercizi);
        QFETCH(ScelteStampa, scelte);
        QFETCH(QString, codice);
        QFETCH(QString, richiesta);
        // Must come before the dialog, which is built on the worksheet that is on screen at that
        // moment.
        visualizza(cifre, esercizi);
        DialogoStampa d(scheda(), {});
        d.copiaAlunno()->setChecked(scelte.alunno);
        d.soluzioni()->setChecked(scelte.soluzioni);
        d.schedeDiverse()->setValue(scelte.schede);
        // The kind goes first and the decimals after it, the order a person has to follow, since
        // the decimals can be chosen by hand only for a kind that has them.
        scegliTipo(d, scelte.tipo);
        scegliDecimali(d, scelte.cifreDecimali);
        d.prova()->setChecked(scelte.pagina.prova);
        d.quadretti()->setCurrentIndex(d.quadretti()->findData(static_cast<int>(scelte.pagina.quadretti)));
        // The code is typed last because it takes over the boxes of the kind and of the decimals.
        // Setting those boxes after it would work on what the code shows and not on the person's
        // choice.
        d.codiceScheda()->setText(codice);
        QString problema;
        const std::optional<RichiestaStampa> r = d.richiesta(problema);
        // No request means that the reason is in "problema"; putting "no:" before it keeps a
        // refusal from being mistaken for a request.
        QCOMPARE(r ? descrizione(*r) : "no:" + problema, richiesta);
    }

    // The kind box: the nine names, today's worksheet first and chosen; a sound code shows its kind
    // there and the box cannot be changed; without the code the box is back at the person's choice.
    void theKindBoxAndACode()
    {
        clicca(f->Command1());
        DialogoStampa d(scheda(), {});
        QComboBox* tipo = d.tipoDivisioni();
        QStringList nomi;
        for (int k = 0; k < tipo->count(); ++k)
            nomi << tipo->itemText(k);
        // Names and order are both compared, fourteen of them, so a kind that is added, renamed or
        // moved has to be changed here too.
        QCOMPARE(nomi, (QStringList{
                           "Divisore da 4 a 8", "Divisore da 2 a 9", "Prima cifra più piccola del divisore",
                           "Con lo zero nel quoziente", "Divisioni esatte", "Divisore a due cifre",
                           "Divisore a due cifre: il quoziente va bene subito",
                           "Divisore a due cifre: prova una o più volte di meno",
                           "Divisore a due cifre: considera tre cifre al dividendo", "Dividendo decimale",
                           "Quoziente decimale", "Dividendo minore del divisore", "Divisore decimale",
                           "Per 10, 100, 1000"}));
        QCOMPARE(tipo->currentIndex(), 0);
        QVERIFY(tipo->toolTip().contains(QStringLiteral("codice")));

        // The decimals: chosen only for a kind with decimal numbers; a code shows its own.
        QComboBox* decimali = d.decimali();
        QCOMPARE(decimali->count(), 3);
        // The decimals box has its default chosen although it is disabled: the value is ready for
        // when a decimal kind is picked.
        QCOMPARE(decimali->currentData().toInt(), DecimaliPredefiniti);
        QVERIFY(!decimali->isEnabled());
        // Goes through the program's own table of kinds, so a new kind is tested without a change
        // here; the box must be enabled exactly when the table says the kind has decimal numbers.
        for (const DescrizioneTipo& t : TabellaTipi) {
            scegliTipo(d, t.numero);
            QCOMPARE(decimali->isEnabled(), t.conVirgola);
        }
        // The person's choice is 1 decimal and the code's is 3. While the code stands the box
        // shows 3 and is disabled; once the field is cleared it shows 1 again, so the dialog has
        // to keep the person's value apart from the one on display.
        scegliTipo(d, TipoDivisione::DivisoreDecimale);
        scegliDecimali(d, 1);
        d.codiceScheda()->setText(codiceDi(2, 10, 3, TipoDivisione::DividendoMinore, 3));
        QVERIFY(!decimali->isEnabled());
        QCOMPARE(decimali->currentData().toInt(), 3);
        d.codiceScheda()->clear();
        QVERIFY(decimali->isEnabled());
        QCOMPARE(decimali->currentData().toInt(), 1);
        QCOMPARE(d.scelte().cifreDecimali, 1);

        scegliTipo(d, TipoDivisione::ZeroNelQuoziente);
        d.codiceScheda()->setText(codiceDi(3, 20, 5, TipoDivisione::PrimaCifraPiccola));
        QVERIFY(!tipo->isEnabled());
        QCOMPARE(tipo->currentText(), QStringLiteral("Prima cifra più piccola del divisore"));
        // Taking one character off leaves a text in the field that is not a code. The box is freed
        // by the code ceasing to be valid, then, and not just by an empty field.
        d.codiceScheda()->setText(d.codiceScheda()->text().chopped(1)); // no longer a code
        QVERIFY(tipo->isEnabled());
        QCOMPARE(tipo->currentText(), QStringLiteral("Con lo zero nel quoziente"));
        // The choices hold the person's kind, not the one the code had shown for a while. That
        // matters because these choices are what gets remembered.
        QCOMPARE(d.scelte().tipo, TipoDivisione::ZeroNelQuoziente);
    }

    // "Stampa…" with a code and more sheets, the system's dialog at a PDF file: the file holds each
    // sheet's pupil page and solutions page, the first one the code's; the dialog closes; the window
    // and the tables are left as they were.
    void printingSendsTheCodesSheets()
    {
        // The window's state and the tables are copied after the worksheet is drawn, so that they
        // can be compared after printing; the two further sheets have to be made without touching
        // what is on screen.
        clicca(f->Command1());
        const QStringList finestra = statoFinestra(*f);
        const std::string tabelle = impronta(scheda());
        QTemporaryDir cartella;
        const QString pdf = cartella.filePath(QStringLiteral("classe.pdf"));
        const QString codice = QStringLiteral("0N91G5DXPMHC"); // 3 digits, 10 exercises
        bool chiuso = false;

        // A failed QVERIFY inside the callback leaves the callback and not the test. What it finds
        // is therefore kept in "chiuso", which stays false when the printing check fails, and is
        // checked again outside.
        QVERIFY(conDialogoStampa(*f, [&](DialogoStampa& dialogo) {
            dialogo.codiceScheda()->setText(codice);
            dialogo.schedeDiverse()->setValue(3);
            QVERIFY(stampaInFile(dialogo, pdf));
            chiuso = !dialogo.isVisible();
        }));

        QVERIFY(chiuso);
        QCOMPARE(messaggi.testi, QStringList());
        // Three sheets with two pages each make 6 pages.
        QCOMPARE(leggiParole(pdf).pagine, 6);
        const QStringList codici = codiciNelPdf(pdf);
        // The size is checked before the entries are read one by one: QCOMPARE leaves the test
        // when it fails, so the indexes below stay within the list.
        QCOMPARE(codici.size(), 6);
        QCOMPARE(codici[0], QStringLiteral("0:") + codice);
        QCOMPARE(codici[1], QStringLiteral("1:") + codice);
        // mid(2) drops the page number and its colon, "2:" and "3:" here, leaving the codes. Pages
        // 2 and 3 are the two pages of the second sheet and must share a code; page 4 begins the
        // third sheet.
        QCOMPARE(codici[2].mid(2), codici[3].mid(2));
        // The second sheet must differ from the typed code and the third from the second, or the
        // class would get copies instead of different sheets.
        QVERIFY(codici[2].mid(2) != codice && codici[4].mid(2) != codici[2].mid(2));
        QCOMPARE(statoFinestra(*f), finestra);
        QVERIFY(impronta(scheda()) == tabelle);
    }

    // "Stampa…" with no printer installed (none here): a message that says so, with "Salva PDF…",
    // which goes on to the file dialog, and "Annulla", which goes nowhere; the system's print dialog
    // never opens, and the options dialog stays open.
    void printingWithNoPrinterOffersAPdf_data()
    {
        // "poi" lists the classes of the windows expected after the button is pressed; an empty
        // list means that nothing more may open.
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<QStringList>("poi");
        QTest::newRow("Salva PDF…") << QStringLiteral("Salva PDF…")
                                    << QStringList{QStringLiteral("QFileDialog")};
        QTest::newRow("Annulla") << QStringLiteral("Annulla") << QStringList();
    }

    void printingWithNoPrinterOffersAPdf()
    {
        QFETCH(QString, pulsante);
        QFETCH(QStringList, poi);
        clicca(f->Command1());
        QString testoBox;
        QStringList pulsanti;
        QStringList aperte;
        bool restaAperto = false;
        // What the callbacks see is kept in the locals above, since the message box and the dialog
        // are gone by the time the checks run.
        QVERIFY(conDialogoStampa(*f, [&](DialogoStampa& dialogo) {
            conLaFinestraModale([&] { clicca(dialogo.pulsanteStampa()); },
                                [&](QWidget* w) {
                                    if (qobject_cast<DialogoStampa*>(w))
                                        return false;
                                    auto* box = qobject_cast<QMessageBox*>(w);
                                    // The box is recognised by its object name, so its text can be
                                    // checked afterwards instead of being used to find it. Another
                                    // window is written down by class and closed, and true ends
                                    // the watch.
                                    if (!box || box->objectName() != QStringLiteral("nessunaStampante")) {
                                        aperte << QString::fromLatin1(w->metaObject()->className());
                                        w->close();
                                        return true;
                                    }
                                    testoBox = box->text();
                                    QAbstractButton* scelto = nullptr;
                                    for (QAbstractButton* b : box->buttons()) {
                                        // The ampersand that marks the key is removed before the
                                        // name is compared; text() gives a copy, so the button
                                        // keeps its key.
                                        pulsanti << b->text().remove(u'&');
                                        if (b->text().remove(u'&') == pulsante)
                                            scelto = b;
                                    }
                                    // With no button of that name the box is closed, so the test
                                    // goes on to fail in its checks instead of waiting in an open
                                    // box.
                                    if (scelto)
                                        scelto->click();
                                    else
                                        box->close();
                                    // For "Salva PDF…" this is false, so the watch goes on to the
                                    // file dialog, which the branch above records and closes. For
                                    // "Annulla" it is true, since no other window is expected.
                                    return poi.isEmpty();
                                });
            // Read before the reject below, which would hide the dialog and make the answer false
            // in both rows.
            restaAperto = dialogo.isVisible();
            dialogo.reject();
        }));
        QCOMPARE(testoBox, QString::fromUtf8(MessaggioNessunaStampante));
        QCOMPARE(pulsanti, (QStringList{QStringLiteral("Salva PDF…"), QStringLiteral("Annulla")}));
        QCOMPARE(aperte, poi);
        QVERIFY(restaAperto);
        QCOMPARE(messaggi.testi, QStringList());
    }

    // The name "Salva PDF…" proposes says what the file holds.
    void theProposedPdfNameSaysWhatItHolds_data()
    {
        // An empty code lets the choices decide the name; a code that is filled in takes their
        // place.
        QTest::addColumn<QString>("codice");
        QTest::addColumn<ScelteStampa>("scelte");
        QTest::addColumn<QString>("nome");
        const QString codice = codiceDi(3, 10, 77, TipoDivisione::Esatte);
        QTest::newRow("the sheet on screen")
            << "" << ScelteStampa{} << "scheda-divisioni-4-8-2-cifre-2026-12-19.pdf";
        // More than one sheet changes the first word to the plural, and the kind's words take the
        // place of "4-8". The digits are still those of the screen, because the new sheets use
        // them.
        QTest::newRow("three sheets of another kind")
            << "" << ScelteStampa{.schede = 3, .tipo = TipoDivisione::Esatte}
            << "schede-divisioni-esatte-2-cifre-2026-12-19.pdf";
        // The name is made from the code alone: the kind in the choices leaves no trace in it, and
        // neither does the date.
        QTest::newRow("a code, whatever the kind chosen")
            << codice << ScelteStampa{.tipo = TipoDivisione::Da2a9}
            << QStringLiteral("scheda-%1.pdf").arg(codice);
    }

    void theProposedPdfNameSaysWhatItHolds()
    {
        QFETCH(QString, codice);
        QFETCH(ScelteStampa, scelte);
        QFETCH(QString, nome);
        visualizza(2, 20);
        QString problema;
        // The request is made straight from the choices, with no dialog. The check that follows
        // has to come before the request is read, because it can be empty.
        const auto richiesta = richiestaDelleScelte(scelte, codice, scheda(), problema);
        QVERIFY2(richiesta, qPrintable(problema));
        // The date is passed in, so the expected names can be written out in full and do not
        // depend on the day of the run.
        QCOMPARE(nomePdfProposto(*richiesta, scheda(), QDate(2026, 12, 19)), nome);
    }

    // "Salva PDF…" starts in the Documents folder, with the proposed name; then in the folder of the
    // last PDF saved, in every dialog after; back in Documents once that folder is gone.
    void savingAsPdfStartsInDocumentsThenTheLastFolder()
    {
        // A home folder of the test's own: the Documents folder is looked up from it, and the PDFs
        // saved here do not land in the user's own.
        QTemporaryDir casa;
        const QByteArray casaDiPrima = qgetenv("HOME");
        // qgetenv gives a null array for a variable that is not set, and an empty but not null one
        // for a variable set to nothing. The isNull test below uses that to unset the variable
        // again instead of leaving it empty.
        const QByteArray configurazioneDiPrima = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(casa.path()));
        // Qt looks for the user's folder names in a file under this folder. The new home has none,
        // so the Documents folder is the plain "Documents" under HOME, whatever the machine's
        // language.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(casa.filePath(QStringLiteral(".config"))));
        // A failed check returns from the test at once, so the variables are put back by a guard
        // and not by lines at the end. It is declared after the temporary folder and so runs
        // before that folder is removed.
        const auto ripristina = qScopeGuard([&] {
            qputenv("HOME", casaDiPrima);
            if (configurazioneDiPrima.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", configurazioneDiPrima);
        });
        const QString documenti = casa.filePath(QStringLiteral("Documents"));
        const QString altrove = casa.filePath(QStringLiteral("verifiche/classe 3B"));
        QVERIFY(QDir().mkpath(documenti) && QDir().mkpath(altrove));
        clicca(f->Command1());

        // Saves through the file dialog into `cartella`, under the proposed name with a number before
        // it (a file that is there already would be a question), and returns where the dialog started
        // and the name it proposed. Each save checks that the dialog gave back its own file and that
        // the file was written.
        int volte = 0;
        // Nothing is checked in here: it hands back what happened, and the loop below does the
        // checking, where a failure can leave the test.
        const auto salva = [&](const QString& cartella) {
            QString inizio;
            QString proposto;
            QString voluto;
            QStringList scelto;
            const bool aperto = conDialogoStampa(*f, [&](DialogoStampa& dialogo) {
                conLaFinestraModale([&] { clicca(dialogo.pulsanteSalvaPdf()); },
                                    [&](QWidget* w) {
                                        auto* file = qobject_cast<QFileDialog*>(w);
                                        if (!file)
                                            return false;
                                        // The folder and the proposed name are read before a file
                                        // is chosen, because choosing changes both.
                                        inizio = file->directory().absolutePath();
                                        proposto = QFileInfo(file->selectedFiles().value(0)).fileName();
                                        // The counter makes the names differ, as in "1-scheda-…"
                                        // and "2-scheda-…", since two of the saves go into the
                                        // same folder.
                                        voluto = QDir(cartella).filePath(
                                            QStringLiteral("%1-%2").arg(++volte).arg(proposto));
                                        scelto = scegliFile(*file, voluto);
                                        // If the dialog did not settle on the wanted file it is
                                        // given up, so nothing is written to an unexpected place;
                                        // the comparison in the loop then shows which file it was.
                                        if (scelto != QStringList{voluto})
                                            file->reject();
                                        return true;
                                    });
            });
            return std::tuple{aperto, QStringList{inizio, proposto}, scelto, voluto};
        };
        // The dialog names the file by the current day, unlike the test of the names, which passes
        // a fixed one.
        const QString oggi = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        const QString nome = QStringLiteral("scheda-divisioni-4-8-2-cifre-%1.pdf").arg(oggi);
        // Each pair is the folder to save in and the folder the dialog must start from. The first
        // save starts in Documents and goes elsewhere, the second starts elsewhere and goes to
        // Documents, the third is like the first. An empty start marks the step where the
        // remembered folder is removed first.
        const QList<std::pair<QString, QString>> salvataggi{
            // into the folder, from where the dialog starts
            {altrove, documenti},
            {documenti, altrove},
            {altrove, documenti},
            // the last folder is gone: back to Documents
            {documenti, QString()},
        };
        for (const auto& [cartella, partenza] : salvataggi) {
            // Removed just before the dialog opens: the third save has made this the last folder
            // used, so the program has to notice that it no longer exists and fall back to
            // Documents.
            if (partenza.isEmpty())
                QVERIFY(QDir(altrove).removeRecursively());
            const auto [aperto, inizio, scelto, voluto] = salva(cartella);
            QVERIFY(aperto);
            QCOMPARE(inizio, (QStringList{partenza.isEmpty() ? documenti : partenza, nome}));
            QCOMPARE(scelto, QStringList{voluto});
            // Waits up to 10 seconds for a file that is not empty before reading it. The 2 pages
            // are one pupil page and one of solutions.
            QVERIFY(QTest::qWaitFor([&] { return QFileInfo(voluto).size() > 0; }, 10000));
            QCOMPARE(leggiParole(voluto).pagine, 2);
        }
        QCOMPARE(messaggi.testi, QStringList());
    }

    // "Salva PDF…": the file dialog, then the whole file; the dialog closes.
    void savingAsPdfAsksForTheFile()
    {
        clicca(f->Command1());
        QTemporaryDir cartella;
        const QString pdf = cartella.filePath(QStringLiteral("scheda")); // the suffix comes by itself
        bool chiesto = false;
        bool chiuso = false;
        QStringList scelto;
        QVERIFY(conDialogoStampa(*f, [&](DialogoStampa& dialogo) {
            conLaFinestraModale([&] { clicca(dialogo.pulsanteSalvaPdf()); },
                                [&](QWidget* w) {
                                    auto* file = qobject_cast<QFileDialog*>(w);
                                    if (!file)
                                        return false;
                                    // A dialog in its opening mode would accept only files that
                                    // exist, so the mode is checked as well as the class.
                                    chiesto = file->acceptMode() == QFileDialog::AcceptSave;
                                    // The name is typed without a suffix and expected back with
                                    // ".pdf": the dialog must add it before it answers, so that
                                    // its own question about an existing file concerns the real
                                    // name.
                                    scelto = scegliFile(*file, pdf, pdf + QStringLiteral(".pdf"));
                                    if (scelto != QStringList{pdf + QStringLiteral(".pdf")})
                                        file->reject();
                                    return true;
                                });
            // Read after the click has been served in full, when the file has been asked for and
            // the job has run.
            chiuso = !dialogo.isVisible();
        }));
        QVERIFY(chiesto);
        QCOMPARE(scelto, QStringList{pdf + QStringLiteral(".pdf")});
        QVERIFY(chiuso);
        QCOMPARE(messaggi.testi, QStringList());
        const LetturaPdf lettura = leggiParole(pdf + QStringLiteral(".pdf"));
        QVERIFY2(lettura.errore.isEmpty(), qPrintable(lettura.errore));
        QCOMPARE(lettura.pagine, 2);
    }

    // A choice that cannot be printed is a message from every button, nothing else opens, and the
    // dialog stays open to mend it; giving up prints nothing.
    void aBadChoiceKeepsTheDialogOpen_data()
    {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<ScelteStampa>("scelte");
        QTest::addColumn<QString>("messaggio");
        // Builds the expected text from the program's own error type, with the details a text may
        // need: a length of 6 for "0AM0QJ", or the letter "O" for the code that ends with it.
        const auto testoDi = [](CodiceNonValido motivo) { return QString::fromStdString(motivo.testo()); };
        QTest::newRow("wrong check character")
            << "0AM0QJ6YBA8M" << ScelteStampa{} << testoDi({CodiceNonValido::Motivo::Controllo, 0, {}});
        QTest::newRow("too short") << "0AM0QJ" << ScelteStampa{}
                                   << testoDi({CodiceNonValido::Motivo::Lunghezza, 6, {}});
        QTest::newRow("a letter no code has")
            << "0AM0QJ6YBA8O" << ScelteStampa{} << testoDi({CodiceNonValido::Motivo::Carattere, 0, "O"});
        QTest::newRow("neither kind of page") << "" << ScelteStampa{.alunno = false, .soluzioni = false}
                                              << QString::fromUtf8(MessaggioNienteDaStampare);
        QTest::newRow("a two-digit divisor on the 2-digit sheet")
            << "" << ScelteStampa{.tipo = TipoDivisione::DueCifre}
            << QString::fromStdString(*motivoNonDisegnabile(TipoDivisione::DueCifre, 2));
    }

    void aBadChoiceKeepsTheDialogOpen()
    {
        QFETCH(QString, codice);
        QFETCH(ScelteStampa, scelte);
        QFETCH(QString, messaggio);
        clicca(f->Command1());
        const QStringList finestra = statoFinestra(*f);
        QStringList aperte;
        bool restaAperto = true;

        // Three buttons are pressed on one dialog, so a button that closed it, or left it in
        // another state, would also show in the presses that follow.
        QVERIFY(conDialogoStampa(*f, [&](DialogoStampa& dialogo) {
            dialogo.codiceScheda()->setText(codice);
            dialogo.copiaAlunno()->setChecked(scelte.alunno);
            dialogo.soluzioni()->setChecked(scelte.soluzioni);
            scegliTipo(dialogo, scelte.tipo);
            for (QPushButton* p :
                 {dialogo.pulsanteAnteprima(), dialogo.pulsanteStampa(), dialogo.pulsanteSalvaPdf()}) {
                // The result is added to one list for the three buttons; a preview, print or file
                // dialog that opened from one of them would be named in it.
                aperte << finestreAperte([&] { clicca(p); });
                // The value is carried from press to press, so a dialog that was hidden once
                // cannot count as open later.
                restaAperto = restaAperto && dialogo.isVisible();
            }
            clicca(dialogo.pulsanteAnnulla());
        }));

        QVERIFY(restaAperto);
        QCOMPARE(aperte, QStringList());
        // One message for each button, the same text three times.
        QCOMPARE(messaggi.testi, QStringList(3, messaggio));
        QCOMPARE(statoFinestra(*f), finestra);
        // Nothing to remember from choices that printed nothing.
        QVERIFY(scelteRicordate() == ScelteStampa{});
    }

    // A job that fails is told and leaves the dialog open, for another printer or file.
    void aFailedJobKeepsTheDialogOpen()
    {
        clicca(f->Command1());
        QTemporaryDir cartella;
        // The folder "manca" is not created, so the file cannot be opened for writing.
        const QString pdf = cartella.filePath(QStringLiteral("manca/scheda.pdf"));
        // The dialog tells its notices through this function; here it puts the text in the same
        // list as the other messages instead of showing it.
        DialogoStampa d(scheda(), [this](const Avviso& a) { messaggi.testi << testo(a.testo); });
        d.show();
        // Called directly with a path, which skips the file dialog: that dialog could refuse the
        // folder before the job had a chance to fail.
        d.salvaPdf(pdf);
        QVERIFY(d.isVisible());
        QCOMPARE(messaggi.testi, QStringList{MessaggioFileNonScritto});
        QVERIFY(!QFile::exists(pdf));
    }

    // A kind chosen: new sheets of that kind, with the digits and count of the one on screen; the
    // preview and the printout show the same sheets; other choices draw another set.
    void theSameChoicesPrintTheSameSheets()
    {
        // The digits and the count differ from those of a plain VISUALIZZA, so the codes read
        // below show that the new sheets took them from the screen.
        visualizza(3, 10);
        QTemporaryDir cartella;
        // One dialog serves the preview and the three files. It closes after a job that went well,
        // but the object lives on and can print again with the choices it holds.
        DialogoStampa d(scheda(), {});
        scegliTipo(d, TipoDivisione::Da2a9);
        d.schedeDiverse()->setValue(2);
        d.show();
        // The preview comes first, so the sheets it drew are the ones the first file must repeat.
        QCOMPARE(finestreAperte([&] { clicca(d.pulsanteAnteprima()); }),
                 QStringList{QStringLiteral("QPrintPreviewDialog")});
        const QStringList nomi{"prima.pdf", "seconda.pdf", "terza.pdf"};
        for (const QString& nome : nomi) {
            // The proof is switched on just before the third file, the one choice that differs;
            // the first two files must match and the third must hold other sheets.
            if (nome == nomi.last())
                d.prova()->setChecked(true);
            d.salvaPdf(cartella.filePath(nome));
        }
        QCOMPARE(messaggi.testi, QStringList());
        const QStringList prima = codiciNelPdf(cartella.filePath(nomi[0]));
        // Two sheets with a pupil page and a solutions page each give 4 codes.
        QCOMPARE(prima.size(), 4);
        // Sheets of the kind chosen, with the digits and count of the one on screen.
        for (const QString& c : prima) {
            const auto letto = leggiCodice(c.mid(2).toStdString());
            QVERIFY(std::get<SchedaDelCodice>(letto).tipo == TipoDivisione::Da2a9);
            QCOMPARE(std::get<SchedaDelCodice>(letto).cifre, 3);
            QCOMPARE(std::get<SchedaDelCodice>(letto).esercizi, 10);
        }
        // The whole list is compared, page numbers included, so the order of the sheets must match
        // as well as the sheets.
        QCOMPARE(codiciNelPdf(cartella.filePath(nomi[1])), prima);
        QVERIFY(codiciNelPdf(cartella.filePath(nomi[2]))[0] != prima[0]);
        // "Prova" reached the pages: a proof on every division of both kinds of page.
        for (int k : {0, 2}) {
            // Adding a bool counts 1 for a word that begins with "Prova" and 0 for another. The
            // first file must have none; the third has 2 sheets × 2 kinds of page × 10 divisions =
            // 40.
            qsizetype prove = 0;
            for (const ParolaPdf& p : leggiParole(cartella.filePath(nomi[k])).parole)
                prove += p.testo.startsWith(QStringLiteral("Prova"));
            QCOMPARE(prove, k == 0 ? 0 : 2 * 2 * 10);
        }
    }

    // The choices are kept in the settings when they print, never the code, and come back in the next
    // dialog; "Annulla" keeps nothing; values the dialog does not offer give its defaults. The
    // settings are the test's own, never the user's file.
    void theDialogRemembersItsChoices()
    {
        // Checked before anything is stored: if the settings file were outside the temporary
        // folder, the test stops here and writes nothing to it.
        QVERIFY(QSettings(QStringLiteral("Restolino"), QStringLiteral("Restolino"))
                    .fileName()
                    .startsWith(QDir::tempPath()));
        visualizza(3, 20);
        QTemporaryDir cartella;
        // These are the values expected back after reopening, most of them away from the defaults,
        // so that a field that is not stored, or is stored under another field's key, shows up in
        // the comparison.
        const ScelteStampa scelte{.alunno = false,
                                  .soluzioni = true,
                                  .schede = 3,
                                  .ordine = OrdineFogli::PerCopie,
                                  .tipo = TipoDivisione::Esatte,
                                  .cifreDecimali = 3,
                                  .pagina = {.prova = true,
                                             .quadretti = Quadretti::Cm1,
                                             .disposizione = Disposizione::InColonna,
                                             .esempio = true,
                                             .tabellina = true,
                                             .autocorrezione = true,
                                             .sottrazioni = true,
                                             .completa = 2}};
        {
            // The dialog lives in a block of its own and is destroyed at its end, so what the
            // later dialogs show has to come from the settings.
            DialogoStampa d(scheda(), {});
            d.copiaAlunno()->setChecked(false);
            d.schedeDiverse()->setValue(3);
            d.ordine()->setCurrentIndex(
                d.ordine()->findText(QStringLiteral("Prima le copie, poi le soluzioni")));
            // The decimals are set to 3 while a decimal kind is chosen, and then the kind goes to
            // exact divisions. The 3 must still be remembered, although the chosen kind has no use
            // for it.
            scegliTipo(d, TipoDivisione::QuozienteDecimale);
            scegliDecimali(d, 3);
            scegliTipo(d, TipoDivisione::Esatte);
            d.prova()->setChecked(true);
            d.quadretti()->setCurrentIndex(d.quadretti()->findText(QStringLiteral("1 cm")));
            d.disposizione()->setCurrentIndex(d.disposizione()->findText(QStringLiteral("In colonna")));
            d.esempio()->setChecked(true);
            d.tabellina()->setChecked(true);
            d.autocorrezione()->setChecked(true);
            d.sottrazioni()->setChecked(true);
            d.completa()->setCurrentIndex(d.completa()->findData(2));
            // The code is of another kind, from 2 to 9. The remembered kind must still be exact
            // divisions, and the code itself must not come back in the next dialog.
            d.codiceScheda()->setText(codiceDi(2, 10, 9, TipoDivisione::Da2a9));
            // The page's choices go into the request, with a code too.
            QString problema;
            const std::optional<RichiestaStampa> r = d.richiesta(problema);
            QVERIFY(r);
            // section(' ', 2) drops the first two words, the code and the number of sheets, and
            // leaves the pages and the choices of the page. The pupil's word is absent because
            // that page is switched off.
            QCOMPARE(
                descrizione(*r).section(u' ', 2),
                QStringLiteral(
                    "soluzioni prova 1cm colonna esempio tabellina autocorrezione sottrazioni completa=2"));
            d.show();
            // Printing is what stores the choices; up to here nothing has been kept. The dialog
            // hides itself once the file is written.
            d.salvaPdf(cartella.filePath(QStringLiteral("scheda.pdf")));
            QVERIFY(!d.isVisible());
        }
        // Opens a new dialog, checks that it starts from the remembered choices, and then lets the
        // caller act on it. An empty function means that there is nothing more to do.
        const auto riapri = [&](const std::function<void(DialogoStampa&)>& poi) {
            DialogoStampa d(scheda(), {});
            d.show();
            QVERIFY(d.scelte() == scelte);
            QCOMPARE(d.codiceScheda()->text(), QString());
            // Enabled, although the last job was printed with a code: no code has been brought
            // back to hold the box.
            QVERIFY(d.tipoDivisioni()->isEnabled());
            if (poi)
                poi(d);
        };
        // The first reopening changes two choices and gives up; the second, below, must still find
        // the earlier ones.
        riapri([](DialogoStampa& d) {
            d.schedeDiverse()->setValue(7);
            d.copiaAlunno()->setChecked(true);
            clicca(d.pulsanteAnnulla());
        });
        riapri({});
        QCOMPARE(messaggi.testi, QStringList());

        QSettings impostazioni(QStringLiteral("Restolino"), QStringLiteral("Restolino"));
        // One above the largest number the dialog takes. It must give the default of 1 and not be
        // cut down to the maximum.
        impostazioni.setValue(QStringLiteral("stampa/schedeDiverse"), MassimoSchedeDialogo + 1);
        // This and the next three are values that the dialog does not offer: a kind with no such
        // name, 4 decimals where the box has three entries, an unknown size of squares, and for
        // the layout the text on display instead of the stored word.
        impostazioni.setValue(QStringLiteral("stampa/tipo"), QStringLiteral("decimali"));
        impostazioni.setValue(QStringLiteral("stampa/decimali"), 4);
        impostazioni.setValue(QStringLiteral("stampa/quadretti"), QStringLiteral("3mm"));
        impostazioni.setValue(QStringLiteral("stampa/disposizione"), QStringLiteral("In colonna"));
        // Writes the values out before the dialog below is built and reads them.
        impostazioni.sync();
        DialogoStampa d(scheda(), {});
        QCOMPARE(d.schedeDiverse()->value(), 1);
        QCOMPARE(d.tipoDivisioni()->currentIndex(), 0);
        QCOMPARE(d.decimali()->currentData().toInt(), DecimaliPredefiniti);
        QCOMPARE(d.quadretti()->currentText(), QStringLiteral("Nessuno"));
        QCOMPARE(d.disposizione()->currentText(), QStringLiteral("In riga"));
    }

    // Tab goes through the controls top to bottom and then the buttons; Alt and a label's letter
    // goes to its field; Enter is "Stampa…", or the button that has the focus; Esc is "Annulla".
    void theDialogsKeys()
    {
        clicca(f->Command1());
        DialogoStampa d(scheda(), {});
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        // Sets a known start, since the tab order is read from here round to here again.
        d.copiaAlunno()->setFocus();
        QStringList ordine{d.focusWidget()->objectName()};
        // There are 21 controls in the ring, so the 21st Tab comes back to the first and the list
        // holds 22 names. The decimals box is not among them: it is disabled for the kind chosen
        // at opening, and Tab skips disabled controls.
        for (int k = 0; k < 21; ++k) {
            // The key is sent to the widget that has the focus now, which changes with each press.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ordine << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(ordine,
                 (QStringList{"copiaAlunno",  "soluzioni",     "schedeDiverse", "alunni",         "ordine",
                              "codiceScheda", "tipoDivisioni", "verifica",      "prova",          "quadretti",
                              "disposizione", "esempio",       "tabellina",     "autocorrezione", "posizioni",
                              "sottrazioni",  "completa",      "anteprima",     "stampa",         "salvaPdf",
                              "annulla",      "copiaAlunno"}));

        // The letter belongs to the label, which passes the focus to its field; the key is sent to
        // the dialog, so it has to work from wherever the focus is.
        const std::pair<Qt::Key, QWidget*> lettere[] = {{Qt::Key_V, d.schedeDiverse()},
                                                        {Qt::Key_C, d.codiceScheda()},
                                                        {Qt::Key_T, d.tipoDivisioni()},
                                                        {Qt::Key_Q, d.quadretti()},
                                                        {Qt::Key_D, d.disposizione()}};
        for (const auto& [lettera, campo] : lettere) {
            QTest::keyClick(&d, lettera, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), campo);
        }
        // The decimals box cannot take the focus while it is disabled, so its letter is tried with
        // a decimal kind, and the first kind is put back afterwards.
        scegliTipo(d, TipoDivisione::DividendoDecimale);
        QTest::keyClick(&d, Qt::Key_I, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), d.decimali());
        scegliTipo(d, TipoDivisione::Da4a8);
        QVERIFY(!d.prova()->isChecked());
        QTest::keyClick(&d, Qt::Key_R, Qt::AltModifier);
        // A button's letter presses it after a short show.
        QVERIFY(QTest::qWaitFor([&] { return d.prova()->isChecked(); }));
        // Another check box pressed by its letter, so it needs the same wait as the one above.
        QTest::keyClick(&d, Qt::Key_Z, Qt::AltModifier);
        QVERIFY(QTest::qWaitFor([&] { return d.sottrazioni()->isChecked(); }));

        // Enter in the code field as anywhere else: the system's print dialog (as with a printer),
        // given up here.
        d.impostaVerificaStampanti([] { return true; });
        // The dialog's question about installed printers has just been answered with yes; without
        // that, Enter would lead to the message about there being no printer. The focus goes to
        // the code field because a text field could keep Enter for itself.
        d.codiceScheda()->setFocus();
        QCOMPARE(finestreAperte([&] { QTest::keyClick(d.codiceScheda(), Qt::Key_Return); }),
                 QStringList{QStringLiteral("QPrintDialog")});
        // Giving up the system's print dialog is not giving up the options: this dialog must still
        // be there.
        QVERIFY(d.isVisible());
        QTest::keyClick(d.codiceScheda(), Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        // Esc must end the dialog as "Annulla" does, not as a job that went well.
        QCOMPARE(d.result(), int(QDialog::Rejected));

        // Enter on a button presses that button.
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        // "Stampa…" is the button Enter presses elsewhere. With the focus on "Annulla" it must not
        // be pressed: no print dialog opens and this dialog closes.
        d.pulsanteAnnulla()->setFocus();
        QCOMPARE(finestreAperte([&] { QTest::keyClick(d.pulsanteAnnulla(), Qt::Key_Return); }),
                 QStringList());
        QVERIFY(!d.isVisible());
        QCOMPARE(messaggi.testi, QStringList());
    }

    // The picture of the first page follows every choice of the page, and a choice that cannot be
    // printed shows why in its place.
    void thePictureFollowsTheChoices()
    {
        visualizza(3, 20);
        DialogoStampa d(scheda(), {});
        // Takes the picture as it is at the moment of the call; images are compared by their
        // content, so an unchanged picture is noticed even if it was drawn again.
        const auto figura = [&] { return d.figura()->pixmap().toImage(); };
        const QImage prima = figura();
        QVERIFY(!prima.isNull());
        QImage ultima = prima;
        // The choices pile up, each made on top of those before it, and each picture is compared
        // with the one just before. The last one switches off the pupil page, so the first page
        // becomes one of solutions.
        const std::vector<std::function<void()>> scelte{
            [&] { d.quadretti()->setCurrentIndex(d.quadretti()->findText(QStringLiteral("5 mm"))); },
            [&] {
                d.disposizione()->setCurrentIndex(d.disposizione()->findText(QStringLiteral("In colonna")));
            },
            [&] { d.prova()->setChecked(true); },
            [&] { d.tabellina()->setChecked(true); },
            [&] { d.esempio()->setChecked(true); },
            [&] { d.sottrazioni()->setChecked(true); },
            [&] { d.copiaAlunno()->setChecked(false); },
        };
        for (std::size_t k = 0; k < scelte.size(); ++k) {
            scelte[k]();
            const QImage ora = figura();
            // The number in the message is the position in the list above, from 0: "choice 2" is
            // the proof.
            QVERIFY2(!ora.isNull() && ora != ultima, qPrintable(QStringLiteral("choice %1").arg(k)));
            ultima = ora;
        }
        // The pupil page is already off after the loop, so now neither kind of page is left. The
        // picture must go and the reason must stand in its place.
        d.soluzioni()->setChecked(false);
        QVERIFY(figura().isNull());
        QCOMPARE(d.figura()->text(), QString::fromUtf8(MessaggioNienteDaStampare));
    }

    // "Alunni…": a pasted list gives a sheet for each pupil, named on its pages, the marked one in
    // its facilitated version; the count is the list's. A list is remembered only when asked, and a
    // list that cannot be names says why and cannot be taken.
    void theClassListGivesEachPupilASheet()
    {
        visualizza(3, 20);
        QTemporaryDir cartella;
        const QString pdf = cartella.filePath(QStringLiteral("classe.pdf"));
        const auto scrivi = [](const QString& elenco, bool ricorda, QString* esito) {
            // Captures by value, because this function is called after scrivi has returned and its
            // own arguments are gone. The pointer stays good: it leads to a variable of the test.
            return [=](QWidget* finestra) {
                auto* a = qobject_cast<DialogoAlunni*>(finestra);
                if (!a)
                    return false;
                a->elenco()->setPlainText(elenco);
                a->ricorda()->setChecked(ricorda);
                *esito = a->esito()->text();
                // A list that cannot be used leaves OK disabled; the window is then given up, as
                // it would otherwise stay open and hold the test.
                if (a->pulsanteOk()->isEnabled())
                    clicca(a->pulsanteOk());
                else
                    a->reject();
                return true;
            };
        };
        QString esito;
        {
            DialogoStampa d(scheda(), {});
            d.show();
            // One line of 200 letters, above the limit of 60, is refused with the number of its
            // line.
            conLaFinestraModale([&] { clicca(d.pulsanteAlunni()); },
                                scrivi(QString(200, u'a'), false, &esito));
            QCOMPARE(esito, QStringLiteral("riga 1: il nome è lungo più di 60 caratteri"));
            // The refused list has left no pupils in the choices.
            QCOMPARE(d.scelte().alunni.size(), std::size_t(0));
            // The star after the second name marks the pupil for the facilitated version; it does
            // not become part of the name, as the text of the PDF shows below.
            conLaFinestraModale([&] { clicca(d.pulsanteAlunni()); },
                                scrivi(QStringLiteral("Rossi Mario\nBianchi Anna *\n"), false, &esito));
            QCOMPARE(esito, QStringLiteral("2 alunni letti."));
            QCOMPARE(d.pulsanteAlunni()->text(), QStringLiteral("A&lunni… (2)"));
            // With two pupils there are two sheets, so the count is not left to the person.
            QVERIFY(!d.schedeDiverse()->isEnabled());
            d.salvaPdf(pdf);
            QVERIFY(!d.isVisible());
        }
        // The text of the whole file is searched at once, so what is proved is that both names
        // stand on both kinds of page and that the facilitated version is named, not on which page
        // they are.
        const QString letto = testoDelPdf(pdf);
        for (const char* atteso : {"Nome Rossi Mario", "Soluzioni: Rossi Mario", "Nome Bianchi Anna",
                                   "Soluzioni: Bianchi Anna", "versione facilitata"})
            QVERIFY2(letto.contains(QString::fromUtf8(atteso)), atteso);
        QSettings impostazioni(QStringLiteral("Restolino"), QStringLiteral("Restolino"));
        // The key itself must be absent, not just empty: the names are not to be in the settings
        // file unless asked for.
        QVERIFY(!impostazioni.contains(QStringLiteral("stampa/alunni")));
        QCOMPARE(scelteRicordate().alunni.size(), std::size_t(0));
        {
            // A second dialog, this time with the box to remember the list ticked.
            DialogoStampa d(scheda(), {});
            d.show();
            conLaFinestraModale([&] { clicca(d.pulsanteAlunni()); },
                                scrivi(QStringLiteral("Rossi Mario\n"), true, &esito));
            QCOMPARE(esito, QStringLiteral("1 alunno letto."));
            d.salvaPdf(pdf);
        }
        // The comparison covers the pupil's other fields too: not marked for the facilitated
        // version.
        QVERIFY(scelteRicordate().alunni == (std::vector<Alunno>{{"Rossi Mario", false, 1}}));
        QCOMPARE(messaggi.testi, QStringList());
    }

    // "Verifica…": two kinds or more checked make one test, drawn from the easiest kind, "Verifica" in
    // its heading; the kind's box waits meanwhile, a test with a decimal kind takes the decimals, and the
    // kinds are remembered. One kind checked is a worksheet of that kind.
    void aTestOfSeveralKindsFromVerifica()
    {
        visualizza(3, 10);
        QTemporaryDir cartella;
        const QString pdf = cartella.filePath(QStringLiteral("verifica.pdf"));
        const auto spunta = [](std::vector<TipoDivisione> tipi, QString* esito) {
            // The kinds and the pointer are captured by value, since this function is called after
            // spunta has returned.
            return [=](QWidget* finestra) {
                auto* v = qobject_cast<DialogoVerifica*>(finestra);
                if (!v)
                    return false;
                // Sets the state of the entries it does not want as well, so kinds ticked earlier,
                // in the same dialog or from the settings, do not stay in the test.
                for (int k = 0; k < v->elenco()->count(); ++k) {
                    QListWidgetItem* voce = v->elenco()->item(k);
                    // The kind is read from the number stored with the entry, not from its text or
                    // its place in the list.
                    const auto t = static_cast<TipoDivisione>(voce->data(Qt::UserRole).toInt());
                    voce->setCheckState(std::find(tipi.begin(), tipi.end(), t) != tipi.end() ? Qt::Checked
                                                                                             : Qt::Unchecked);
                }
                *esito = v->esito()->text();
                // The outcome is read just before accepting, while the text still describes the
                // ticks that were made.
                v->accept();
                return true;
            };
        };
        QString esito;
        {
            DialogoStampa d(scheda(), {});
            d.show();
            // The kinds are passed with the harder one first; the text below must name the easier
            // one first, so the order comes from the program and not from the ticks.
            conLaFinestraModale([&] { clicca(d.pulsanteVerifica()); },
                                spunta({TipoDivisione::DueCifre, TipoDivisione::Da2a9}, &esito));
            QCOMPARE(esito,
                     QStringLiteral("Verifica di 2 tipi, dal più facile: Divisore da 2 a 9, Divisore a due "
                                    "cifre."));
            QCOMPARE(d.pulsanteVerifica()->text(), QStringLiteral("Veri&fica… (2 tipi)"));
            // A test brings its own kinds, so the box for a single kind is disabled; the decimals
            // are too, as neither of these two kinds has decimal numbers.
            QVERIFY(!d.tipoDivisioni()->isEnabled());
            QVERIFY(!d.decimali()->isEnabled());
            QString problema;
            const auto r = d.richiesta(problema);
            // Checks both that there is a request and that it is for a new sheet, since the lines
            // below read through both.
            QVERIFY2(r && r->nuova, qPrintable(problema));
            // The kinds are a set of bits, one for each, so the order in which they were ticked is
            // lost. The single kind of the request is the easiest of them.
            QCOMPARE(r->nuova->verifica,
                     TipiVerifica(bitDelTipo(TipoDivisione::Da2a9) | bitDelTipo(TipoDivisione::DueCifre)));
            QCOMPARE(r->nuova->tipo, TipoDivisione::Da2a9);
            // A code chooses its own kinds: "Verifica…" waits too.
            d.codiceScheda()->setText(QStringLiteral("VSA3MDNYA05C"));
            QVERIFY(!d.pulsanteVerifica()->isEnabled());
            d.codiceScheda()->clear();
            QVERIFY(d.pulsanteVerifica()->isEnabled());
            // With the code gone the test is still in force, so "Verifica…" comes back but the
            // kind box does not.
            QVERIFY(!d.tipoDivisioni()->isEnabled());
            // The new ticks replace the earlier pair instead of adding to it. One of these kinds
            // has decimal numbers, so the decimals box is enabled although the kind box is not.
            conLaFinestraModale([&] { clicca(d.pulsanteVerifica()); },
                                spunta({TipoDivisione::QuozienteDecimale, TipoDivisione::Esatte}, &esito));
            QVERIFY(d.decimali()->isEnabled());
            d.salvaPdf(pdf);
            QVERIFY(!d.isVisible());
        }
        const QString letto = testoDelPdf(pdf);
        QVERIFY2(letto.contains(QStringLiteral("SCHEDA RESTOLINO - Verifica")), qPrintable(letto.left(300)));
        QVERIFY(letto.contains(QStringLiteral("Verifica (Divisioni esatte, Quoziente decimale)")));
        // Printing stored the second pair of kinds, the one in force when the file was saved.
        QCOMPARE(scelteRicordate().verifica, TipiVerifica(bitDelTipo(TipoDivisione::Esatte) |
                                                          bitDelTipo(TipoDivisione::QuozienteDecimale)));
        {
            // One kind checked: a worksheet of that kind, and the box chooses again.
            DialogoStampa d(scheda(), {});
            d.show();
            // The number of kinds is on the button at once, taken from the settings by a dialog in
            // which nothing has been pressed yet.
            QCOMPARE(d.pulsanteVerifica()->text(), QStringLiteral("Veri&fica… (2 tipi)"));
            conLaFinestraModale([&] { clicca(d.pulsanteVerifica()); },
                                spunta({TipoDivisione::Esatte}, &esito));
            QCOMPARE(esito, QStringLiteral("Nessuna verifica: la scheda ha un tipo solo di divisioni."));
            QCOMPARE(d.pulsanteVerifica()->text(), QStringLiteral("Veri&fica…"));
            QVERIFY(d.tipoDivisioni()->isEnabled());
            // The one kind ticked moves to the kind box and the set becomes 0, so that a test of a
            // single kind does not exist in the choices.
            QCOMPARE(d.scelte().tipo, TipoDivisione::Esatte);
            QCOMPARE(d.scelte().verifica, TipiVerifica(0));
        }
        QCOMPARE(messaggi.testi, QStringList());
    }

    // The picture says how many pages each worksheet takes; a reason that takes its place wraps
    // within its width, so that every choice and every reason fit a 1024 × 600 screen.
    void theDialogFitsASmallScreen()
    {
        visualizza(4, 20);
        DialogoStampa d(scheda(), {});
        QCOMPARE(d.pagineFigura()->text(),
                 QStringLiteral("Ogni scheda: 1 pagina per l'alunno e 1 pagina di soluzioni."));
        // The size the dialog asks for with a picture in it, kept to compare with the size when a
        // reason stands there instead.
        const QSize prima = d.sizeHint();
        // Squares of 1 cm and a proof for each of 20 divisions do not fit on one page, so the
        // sentence must go to the plural.
        d.quadretti()->setCurrentIndex(d.quadretti()->findText(QStringLiteral("1 cm")));
        d.prova()->setChecked(true);
        QVERIFY2(d.pagineFigura()->text().contains(QStringLiteral(" pagine per l'alunno e ")),
                 qPrintable(d.pagineFigura()->text()));
        // Without solutions the sentence must end after the pupil's pages, with its second half
        // gone.
        d.soluzioni()->setChecked(false);
        QVERIFY2(d.pagineFigura()->text().endsWith(QStringLiteral(" pagine per l'alunno.")),
                 qPrintable(d.pagineFigura()->text()));
        // Decimal numbers are refused on the 1 cm squares chosen above, so a reason takes the
        // place of the picture. It must be longer than 100 characters for the check of the width
        // to mean something: a short text would fit without wrapping.
        scegliTipo(d, TipoDivisione::QuozienteDecimale);
        QVERIFY(d.figura()->pixmap().isNull());
        QVERIFY(d.figura()->text().size() > 100);
        QCOMPARE(d.pagineFigura()->text(), QString());
        const QSize dopo = d.sizeHint();
        // A reason that did not wrap would ask for more width than the picture had.
        QCOMPARE(dopo.width(), prima.width());
        // The height allowed is 600 − 40 = 560, less than the full height of the screen.
        QVERIFY2(dopo.width() <= 1024 && dopo.height() <= 600 - 40,
                 qPrintable(QStringLiteral("%1 × %2").arg(dopo.width()).arg(dopo.height())));
    }

    // What a screen reader reads for each control: its own text or its label's, without the key's
    // mark.
    void aScreenReaderReadsEachControl()
    {
        clicca(f->Command1());
        DialogoStampa d(scheda(), {});
        d.show();
        QStringList letti;
        // The order here is that of the expected names below; the two lists have to be changed
        // together.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 d.copiaAlunno(),      d.soluzioni(),      d.schedeDiverse(),     d.pulsanteAlunni(),
                 d.ordine(),           d.codiceScheda(),   d.tipoDivisioni(),     d.pulsanteVerifica(),
                 d.decimali(),         d.prova(),          d.quadretti(),         d.disposizione(),
                 d.esempio(),          d.tabellina(),      d.autocorrezione(),    d.posizioni(),
                 d.sottrazioni(),      d.completa(),       d.pulsanteAnteprima(), d.pulsanteStampa(),
                 d.pulsanteSalvaPdf(), d.pulsanteAnnulla()}) {
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
            // A control without an accessible interface still adds an entry, so the names after it
            // keep their places and the failure shows which one it is.
            if (!i) {
                letti << QStringLiteral("(none)");
                continue;
            }
            // On Linux a list box's name is its current item, and its label is read through the
            // "labelled by" relation.
            const auto etichette = i->relations(QAccessible::Label);
            // With a label the name is read from the label, otherwise from the control itself, as
            // for check boxes and buttons.
            letti << (etichette.isEmpty() ? i->text(QAccessible::Name)
                                          : etichette.constFirst().first->text(QAccessible::Name));
        }
        QCOMPARE(letti, (QStringList{"Copia per l'alunno",  "Soluzioni",
                                     "Schede diverse",      "Alunni…",
                                     "Ordine delle pagine", "Codice scheda",
                                     "Tipo di divisioni",   "Verifica…",
                                     "Cifre decimali",      "Prova",
                                     "Quadretti",           "Disposizione",
                                     "Esempio svolto",      "Tabellina del divisore",
                                     "Autocorrezione",      "Etichette h da u",
                                     "Con le sottrazioni",  "Cifre da completare",
                                     "Anteprima",           "Stampa…",
                                     "Salva PDF…",          "Annulla"}));
        // A label tied to a field is listed by the field's object name, and one tied to nothing by
        // its own text, so a label that lost its field stands out. The picture and its page count
        // are left out, as they are labels of no field.
        QStringList compagni;
        for (QLabel* l : d.findChildren<QLabel*>())
            if (l != d.figura() && l != d.pagineFigura())
                compagni << (l->buddy() ? l->buddy()->objectName() : l->text());
        // Sorted because findChildren follows the tree of widgets, whose order is that of
        // construction and not something to test.
        compagni.sort();
        QCOMPARE(compagni, (QStringList{"codiceScheda", "completa", "decimali", "disposizione", "ordine",
                                        "quadretti", "schedeDiverse", "tipoDivisioni"}));
        // The dialog itself must have a name too, which a screen reader gives when the window
        // opens.
        QCOMPARE(QAccessible::queryAccessibleInterface(&d)->text(QAccessible::Name),
                 QStringLiteral("Stampa la scheda"));
    }
};

// The class is declared in a source file and not in a header, so the code moc makes for it has to
// be included here, after the class is complete.
RESTOLINO_TEST_MAIN(TestStampaDialogo)
#include "test_stampa_dialogo.moc"
