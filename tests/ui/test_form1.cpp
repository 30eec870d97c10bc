// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet window: its design state, the geometry of its controls and the proportional layout,
// and the commands that choose, draw and show a worksheet.

#include "form1.h"
#include "frminizio.h"
#include "supporto.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <functional>
#include <map>

using namespace restolino;
using namespace restolino::prova;

namespace {

QColor coloreTesto(const QLabel* etichetta)
{
    return etichetta->palette().color(QPalette::WindowText);
}

// Everything a slot shows, to compare the window before and after a command.
QStringList statoCaselle(const Form1& f)
{
    QStringList stato;
    for (int i = 0; i < NumeroCaselle; ++i) {
        for (const ArrayCasella& array : ArrayDellaCasella) {
            const QLabel* l = f.casella(i).etichetta(array.parte);
            // A hidden label is recorded as such instead of by its text, so hiding or showing one
            // counts as a change even when its text stays the same. isVisibleTo(&f) asks about
            // visibility relative to the window, so the answer does not depend on the window
            // itself being shown.
            stato << (l->isVisibleTo(&f) ? l->text() : QStringLiteral("<hidden>"));
        }
    }
    return stato;
}

// Empty: no text, and the two signs hidden.
bool casellaVuota(const Form1& f, int i)
{
    const Casella& c = f.casella(i);
    for (const ArrayCasella& array : ArrayDellaCasella) {
        // The two signs are judged by visibility on the last line of the function, not by text, so
        // they are left out here; every other label must have an empty text.
        if (array.parte != ParteCasella::Diviso && array.parte != ParteCasella::Uguale &&
            !c.etichetta(array.parte)->text().isEmpty())
            return false;
    }
    return !c.diviso()->isVisibleTo(&f) && !c.uguale()->isVisibleTo(&f);
}

std::vector<QRect> geometrie(const Finestra& finestra)
{
    // The rectangles follow the window's control index, so two lists taken at different sizes can
    // be compared entry by entry. Each one is relative to the control's parent: a slot's label is
    // measured inside its frame.
    std::vector<QRect> rettangoli;
    for (int i = 0; i < finestra.Count(); ++i)
        rettangoli.push_back(finestra.controllo(i).widget()->geometry());
    return rettangoli;
}

} // namespace

// Qt Test calls init() and cleanup() around every case and every data row, so each one starts from
// a program put back to its initial state, with the worksheet window shown and exposed. Cases may
// therefore rely on the design size, 2 digits and 20 exercises without setting them.
class TestForm1 : public QObject {
    Q_OBJECT

    Form1* f = nullptr;

private slots:
    void init()
    {
        f = &finestre().scheda();
        f->mostra();
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }

    void cleanup()
    {
        // The pointer is dropped together with the state it belonged to; init() asks for the
        // window again, so no case uses one kept from the case before.
        ripristinaProgramma();
        f = nullptr;
    }

    void freshWindowShowsTheDesignState()
    {
        QCOMPARE(f->windowTitle(), QStringLiteral("Visualizzazione scheda delle divisioni"));
        QCOMPARE(f->size(), QSize(808, 573));
        QCOMPARE(f->Count(), 213);
        std::map<TipoControllo, int> perTipo;
        for (int i = 0; i < f->Count(); ++i)
            ++perTipo[f->controllo(i).tipo()];
        // The four kinds add up to the total checked above, 22 + 183 + 5 + 3 = 213, so a control
        // of any further kind would make one of the counts fail.
        QCOMPARE(perTipo[TipoControllo::Cornice], 22);
        QCOMPARE(perTipo[TipoControllo::Etichetta], 183);
        QCOMPARE(perTipo[TipoControllo::Opzione], 5);
        QCOMPARE(perTipo[TipoControllo::Pulsante], 3);

        // Placeholder texts from the design. A label may still hold one while hidden, so only the
        // labels visible in the window are checked.
        const QStringList progetto{"Label10", "?", "*", "Label11", "Label12", "Label13", "Label14", ":", "="};
        for (QLabel* etichetta : f->findChildren<QLabel*>()) {
            if (etichetta->isVisibleTo(f))
                QVERIFY2(!progetto.contains(etichetta->text()), qPrintable(etichetta->objectName()));
        }
        for (int i = 0; i < 20; ++i)
            QVERIFY(casellaVuota(*f, i));
        QVERIFY(!f->cmdStampa()->isVisibleTo(f));
        QVERIFY(f->Opt1(0)->isChecked());
        QVERIFY(!f->Opt1(1)->isChecked() && !f->Opt1(2)->isChecked());
        QVERIFY(f->Opt10()->isChecked());
        QVERIFY(!f->Opt5()->isChecked());
        QCOMPARE(f->Opt10()->text(), QStringLiteral("20 operazioni "));
        QCOMPARE(scheda().NumeroCifre.comeInt16().valore(), 2);
        // This is the index of the last exercise, not their number: 19 stands for 20 exercises and
        // 9 for 10.
        QCOMPARE(scheda().UltimaOperazione.valore(), 19);
    }

    void focusOrderFollowsTheDesign()
    {
        const std::vector<QWidget*> ordine{f->Opt5(),  f->Opt10(),     f->Opt1(1),    f->Opt1(0),
                                           f->Opt1(2), f->cmdStampa(), f->Command2(), f->Command1()};
        // nextInFocusChain() also steps through widgets that take no focus, so each pair must be
        // immediate neighbours, with no label or frame between them. The loop starts at 1 because
        // it looks back at ordine[k - 1]; the link from the last widget onwards is not compared.
        for (std::size_t k = 1; k < ordine.size(); ++k)
            QCOMPARE(ordine[k - 1]->nextInFocusChain(), ordine[k]);
        for (QLabel* etichetta : f->findChildren<QLabel*>())
            QCOMPARE(etichetta->focusPolicy(), Qt::NoFocus);
    }

    void controlsStandWhereTheDesignPutsThem_data()
    {
        // The expected rectangles are given in twips as left, top, width and height, relative to
        // the control's parent, and an index of -1 marks a control that is not in an array. The
        // title's height of 480 twips, for instance, is 32 pixels, at 15 twips to the pixel.
        QTest::addColumn<bool>("inizio");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QRect>("atteso");
        const auto riga = [](const char* caso, bool inizio, const char* nome, int indice, QRect r) {
            QTest::newRow(caso) << inizio << QString::fromLatin1(nome) << indice << r;
        };
        riga("Form1 title above the inner area", false, "Label4", -1, inPixel(375, -15, 11475, 480));
        riga("Form1 slot 0 frame", false, "Frame3", -1, inPixel(240, 960, 2805, 990));
        riga("Form1 slot 19 frame", false, "Frame23", -1, inPixel(9015, 5085, 2805, 990));
        riga("Form1 slot 0 dividend", false, "Label10", 0, inPixel(30, 60, 1170, 195));
        // The slots are not exact copies of one another: this quotient starts 30 twips above its
        // frame and is 780 wide, while slot 13's starts 60 below the frame's top and is 705 wide.
        // Rows for several slots catch a layout that repeats the first slot's offsets.
        riga("Form1 slot 2 quotient above its frame", false, "Label18", 2, inPixel(2040, -30, 780, 195));
        riga("Form1 slot 13 quotient", false, "Label18", 13, inPixel(2160, 60, 705, 195));
        riga("Form1 slot 19 step 4", false, "Label14", 19, inPixel(435, 720, 1095, 195));
        riga("Form1 slot 3 step 1", false, "Label11", 3, inPixel(90, 270, 960, 195));
        riga("Form1 option in its frame", false, "Opt10", -1, inPixel(210, 900, 2040, 330));
        riga("Form1 digit option 3", false, "Opt1", 2, inPixel(210, 1065, 1545, 225));
        riga("Form1 print button", false, "cmdStampa", -1, inPixel(9210, 6900, 2085, 540));
        riga("intro banner", true, "Frame1", -1, inPixel(0, 0, 11805, 2460));
        riga("intro version in the banner", true, "Label6", -1, inPixel(8310, 540, 2880, 1140));
        riga("intro shadow shape", true, "Shape1", -1, inPixel(90, 315, 7980, 1920));
        riga("intro authorship wider than the window", true, "Label5", -1, inPixel(0, 7995, 12000, 435));
        riga("intro exit button", true, "Command2", -1, inPixel(3345, 6750, 3900, 735));
    }

    void controlsStandWhereTheDesignPutsThem()
    {
        QFETCH(bool, inizio);
        QFETCH(QString, nome);
        QFETCH(int, indice);
        QFETCH(QRect, atteso);
        Finestra* finestra = f;
        if (inizio) {
            // init() shows only the worksheet window, so the intro window has to be shown and
            // exposed here before its geometry is read.
            finestra = &finestre().inizio();
            finestra->mostra();
            QVERIFY(QTest::qWaitForWindowExposed(finestra));
        }
        QCOMPARE(finestra->trova(nome.toLatin1().constData(), indice).widget()->geometry(), atteso);
    }

    void doublingTheInnerSizeDoublesEveryControl()
    {
        const std::vector<QRect> prima = geometrie(*f);
        f->resize(f->size() * 2);
        const std::vector<QRect> dopo = geometrie(*f);
        for (std::size_t i = 0; i < prima.size(); ++i) {
            const QRect& p = prima[i];
            // A whole factor leaves no rounding to allow for, so the match is exact, negative
            // positions included: a title at (25, -1) measuring 765 x 32 goes to (50, -2) and 1530
            // x 64.
            QCOMPARE(dopo[i], QRect(p.x() * 2, p.y() * 2, p.width() * 2, p.height() * 2));
        }
    }

    void widthOnlyResizeChangesOnlyLeftsAndWidths()
    {
        const std::vector<QRect> prima = geometrie(*f);
        // From 808 to 2424 pixels wide at the same height: the horizontal and vertical ratios must
        // be applied independently of each other.
        f->resize(f->width() * 3, f->height());
        const std::vector<QRect> dopo = geometrie(*f);
        for (std::size_t i = 0; i < prima.size(); ++i) {
            QCOMPARE(dopo[i].y(), prima[i].y());
            QCOMPARE(dopo[i].height(), prima[i].height());
            QCOMPARE(dopo[i].x(), prima[i].x() * 3);
            QCOMPARE(dopo[i].width(), prima[i].width() * 3);
        }
    }

    void zeroSizeAndBackRestoresEveryControl()
    {
        const std::vector<QRect> prima = geometrie(*f);
        const QSize progetto = f->size();
        f->resize(0, 0);
        for (int i = 0; i < f->Count(); ++i) {
            const Controllo& c = f->controllo(i);
            // Both the control's own rectangle in twips and the widget's geometry must collapse,
            // since the two are kept side by side.
            QCOMPARE(c.rettangolo(), (RettangoloTwips{0, 0, 0, 0}));
            QCOMPARE(c.widget()->geometry(), QRect(0, 0, 0, 0));
        }
        // Coming back from zero works only if positions are computed from the ratios recorded
        // earlier; scaling the current rectangles, which are all zero by now, could not restore
        // anything.
        f->resize(progetto);
        QCOMPARE(geometrie(*f), prima);
    }

    void zeroInnerWidthAtRecordingLeavesWidthAndLeftRatiosZero()
    {
        // A division by the zero inner width fails, and the ratio stays 0; the heights are kept.
        f->resize(0, f->height());
        // Recording has to happen while the width is still 0, because the ratios are taken against
        // the inner size of that moment. Back at 808 pixels, each left and width is then 808 times
        // 0, which is 0.
        f->RegistraPosizioni();
        f->resize(808, 573);
        for (int i = 0; i < f->Count(); ++i) {
            const Controllo& c = f->controllo(i);
            QCOMPARE(c.Left(), 0.0f);
            QCOMPARE(c.Width(), 0.0f);
            QCOMPARE(f->Posizioni()[static_cast<std::size_t>(i)].larghezza, 0.0f);
        }
        const Controllo& titolo = f->trova("Label4");
        QCOMPARE(titolo.widget()->geometry().height(), 32);
    }

    void visualizzaFillsEverySlotFromTheTables_data()
    {
        QTest::addColumn<int>("cifre");
        QTest::newRow("2 cifre") << 0;
        QTest::newRow("3 cifre") << 1;
        QTest::newRow("4 cifre") << 2;
    }

    void visualizzaFillsEverySlotFromTheTables()
    {
        QFETCH(int, cifre);
        // The options are indexed from 0 and the digits start at 2, so indexes 0, 1 and 2 give 2,
        // 3 and 4 digits.
        const int n = cifre + 2;
        clicca(f->Opt1(cifre));
        clicca(f->Command1());
        // The exercises are drawn at random, so the labels are compared with what the worksheet's
        // own tables hold after the click, not with fixed numbers.
        const Scheda& s = scheda();
        QCOMPARE(s.NumeroCifre.comeInt16().valore(), n);
        QVERIFY(f->cmdStampa()->isVisible());
        for (int i = 0; i < 20; ++i) {
            const auto testo = [](const std::string& t) { return QString::fromStdString(t); };
            QCOMPARE(f->Label10(i)->text(), testo(s.Dividendo(i)));
            // The dividend's text takes two characters for each digit: 4, 6 or 8 characters for 2,
            // 3 or 4 digits.
            QCOMPARE(f->Label10(i)->text().size(), 2 * n);
            QCOMPARE(f->Label9(i)->text(), testo(s.DivisoreTesto(i)));
            QCOMPARE(f->Label11(i)->text(), testo(s.Riga(i, 1)));
            QCOMPARE(f->Label12(i)->text(), testo(s.Riga(i, 2)));
            // The later step lines depend on the number of digits: the third is filled from 3
            // digits up and the fourth only with 4. Otherwise they must be empty, not left with an
            // older text.
            QCOMPARE(f->Label13(i)->text(), n >= 3 ? testo(s.Riga(i, 3)) : QString());
            QCOMPARE(f->Label14(i)->text(),
                     n == 4 ? QStringLiteral("  %1").arg(s.Resto(i, 4).valore()) : QString());
            QCOMPARE(f->Label18(i)->text(), QString::number(s.Quoziente(i).valore()));
            QVERIFY(!f->Label18(i)->text().startsWith(u' '));
            QVERIFY(f->Label16(i)->isVisible() && f->Label17(i)->isVisible());
            QCOMPARE(f->Label16(i)->text(), QStringLiteral(":"));
            QCOMPARE(f->Label17(i)->text(), QStringLiteral("="));
        }
        // Checked before the dereferences below, since a failed QVERIFY leaves the function and an
        // empty optional must not be read.
        QVERIFY(s.Disegnata.has_value());
        QCOMPARE(s.Disegnata->cifre, n);
        QCOMPARE(s.Disegnata->esercizi, 20);
    }

    void tenExercisesLeaveTheOtherSlotsEmpty()
    {
        // All 20 slots are filled first, so that the second drawing has texts to remove from slots
        // 10 to 19; on a fresh window those would be empty anyway.
        clicca(f->Command1());
        clicca(f->Opt5());
        clicca(f->Command1());
        for (int i = 0; i < 10; ++i)
            QVERIFY(!casellaVuota(*f, i));
        for (int i = 10; i < 20; ++i)
            QVERIFY2(casellaVuota(*f, i), qPrintable(QString::number(i)));
    }

    void digitOptionEmptiesTheSlotsAndShowsStampa()
    {
        clicca(f->Command1());
        clicca(f->Opt1(1));
        for (int i = 0; i < 20; ++i)
            QVERIFY(casellaVuota(*f, i));
        QVERIFY(f->cmdStampa()->isVisible());
        QCOMPARE(scheda().NumeroCifre.comeInt16().valore(), 3);
        // Choosing a digit count clears the stored digit texts as well as the labels, for all four
        // possible positions and not just the three now in use.
        for (int k = 1; k <= 4; ++k)
            QVERIFY(scheda().CifraTesto(k).empty());
    }

    void countOptionChangesNothingOnScreen()
    {
        clicca(f->Opt5());
        QVERIFY(!f->cmdStampa()->isVisibleTo(f));
        QCOMPARE(scheda().UltimaOperazione.valore(), 9);
        clicca(f->Opt10());
        clicca(f->Command1());
        // Taken with 20 exercises on the window. Choosing 10 must change only the stored last
        // index, from 19 to 9; slots 10 to 19 keep their texts until the next drawing.
        const QStringList prima = statoCaselle(*f);
        clicca(f->Opt5());
        QCOMPARE(statoCaselle(*f), prima);
        QCOMPARE(scheda().UltimaOperazione.valore(), 9);
        clicca(f->Opt10());
        QCOMPARE(statoCaselle(*f), prima);
        QCOMPARE(scheda().UltimaOperazione.valore(), 19);
    }

    // After every command the window's pixels on the screen are those of the controls as they stand
    // now: a label that changed but was not repainted would leave its old text on the screen.
    void theScreenShowsWhatTheControlsHold()
    {
        const auto schermoUguale = [this](const char* dopo) {
            // Pending paint events are delivered first, so the screen shows what the window has
            // painted by itself. grab() then renders the controls afresh as the reference, and
            // both pictures are brought to one format because QImage's comparison takes the format
            // into account.
            QCoreApplication::processEvents();
            const QImage schermo =
                f->screen()->grabWindow(f->winId()).toImage().convertToFormat(QImage::Format_RGB32);
            const QImage attesa = f->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QVERIFY2(schermo == attesa, dopo);
        };
        schermoUguale("the window shown");
        clicca(f->Opt1(2));
        clicca(f->Command1());
        schermoUguale("VISUALIZZA, 4 digits");
        clicca(f->Command1());
        schermoUguale("VISUALIZZA again");
        clicca(f->Opt5());
        clicca(f->Command1());
        schermoUguale("10 operations");
        clicca(f->Opt10());
        clicca(f->Opt1(1));
        schermoUguale("3 digits, slots emptied");
        clicca(f->Command1());
        schermoUguale("VISUALIZZA, 3 digits");
        clicca(f->Opt1(0));
        clicca(f->Command1());
        schermoUguale("VISUALIZZA, 2 digits");
        // Neither side is a whole multiple of 808 x 573, so controls land on rounded positions
        // here, unlike in the doubling and tripling cases.
        f->resize(1000, 700);
        schermoUguale("larger");
        clicca(f->Command1());
        schermoUguale("VISUALIZZA, larger");
        f->resize(808, 573);
        schermoUguale("back to the design size");
    }

    void slotZeroStandsOutInItsColour()
    {
        clicca(f->Command1());
        for (int i = 0; i < 20; ++i) {
            // Only the first slot has the orange tone; the check covers its digits, signs and step
            // lines alike, so a slot with mixed colours fails.
            const QColor atteso = i == 0 ? QColor(192, 64, 0) : QColor(192, 0, 0);
            for (const QLabel* l : {f->Label10(i), f->Label16(i), f->Label9(i), f->Label17(i), f->Label18(i),
                                    f->Label11(i), f->Label12(i), f->Label13(i), f->Label14(i)})
                QCOMPARE(coloreTesto(l), atteso);
        }
    }

    // A face that is missing (a Windows without Verdana or Courier New, a desktop without the
    // packages' faces) gives way to one of its kind, never to the system's default: the texts stay
    // sans, the slots' digits keep their columns in a fixed-pitch face.
    void aMissingFaceGivesWayToOneOfItsKind()
    {
        const QString senzaGrazie = QFontInfo(QFont(QStringLiteral("sans-serif"))).family();
        // If the generic sans family were itself fixed-pitch, the check by kind below could not
        // tell the two sorts of face apart.
        QVERIFY(!QFontInfo(QFont(QStringLiteral("sans-serif"))).fixedPitch());
        frmInizio& inizio = finestre().inizio();
        int monospazio = 0;
        for (const Finestra* finestra :
             {static_cast<const Finestra*>(f), static_cast<const Finestra*>(&inizio)}) {
            for (int i = 0; i < finestra->Count(); ++i) {
                const QWidget* w = finestra->controllo(i).widget();
                // A copy of the control's own font in which only the family is replaced: whatever
                // else the control's font asks for stays in force and can steer the substitution.
                // The kind is read before the replacement, because afterwards QFontInfo describes
                // the substitute.
                QFont mancante = w->font();
                const bool cifre = QFontInfo(mancante).fixedPitch();
                mancante.setFamily(QStringLiteral("Restolino Carattere Che Non C'È"));
                const QFontInfo usato(mancante);
                const QString dove = w->objectName() + QStringLiteral(": ") + usato.family();
                if (cifre) {
                    ++monospazio;
                    QVERIFY2(usato.fixedPitch(), qPrintable(dove));
                } else {
                    QVERIFY2(!usato.fixedPitch() && usato.family() == senzaGrazie, qPrintable(dove));
                }
            }
        }
        // Ties the fixed-pitch face to the slots: the total must equal the number of slots times
        // the labels in each, so a slot label that had already lost its columns, and took the sans
        // branch above, is noticed here.
        QCOMPARE(monospazio, NumeroCaselle * static_cast<int>(ArrayDellaCasella.size()));
    }

    void anOptionClearsOnlyItsOwnFramesOptions()
    {
        // Radio buttons exclude one another only within the same parent. Choosing 3 digits clears
        // the other two digit options but leaves the exercise count alone, and the click on Opt5
        // below checks the opposite direction.
        clicca(f->Opt1(1));
        QVERIFY(f->Opt1(1)->isChecked());
        QVERIFY(!f->Opt1(0)->isChecked() && !f->Opt1(2)->isChecked());
        QVERIFY(f->Opt10()->isChecked());
        clicca(f->Opt5());
        QVERIFY(f->Opt5()->isChecked() && !f->Opt10()->isChecked());
        QVERIFY(f->Opt1(1)->isChecked());
    }

    void lookupOfAnotherKindOrAnUnknownNameIsAnInvalidCall_data()
    {
        QTest::addColumn<std::function<void()>>("chiamata");
        // The calls are wrapped so that they run, and throw, inside the test's try block and not
        // while the table is built. They capture this, not the value of f, because Qt Test builds
        // the table before init() runs, when f is still null.
        QTest::newRow("a label asked for as a button")
            << std::function<void()>([this] { f->widget<QPushButton>("Label10", 0); });
        QTest::newRow("a frame asked for as a label")
            << std::function<void()>([this] { f->widget<QLabel>("Frame2"); });
        QTest::newRow("no such control") << std::function<void()>([this] { f->widget<QLabel>("Label99"); });
        // The array runs from 0 to 19, so 20 is the first index outside it.
        QTest::newRow("index past the array")
            << std::function<void()>([this] { f->widget<QLabel>("Label10", 20); });
    }

    void lookupOfAnotherKindOrAnUnknownNameIsAnInvalidCall()
    {
        QFETCH(std::function<void()>, chiamata);
        try {
            chiamata();
            // QFAIL returns from the function, so a lookup that wrongly succeeds never reaches the
            // checks below.
            QFAIL("no run-time error");
        } catch (const ErroreRuntime& e) {
            QCOMPARE(e.codice(), CodiceErrore::ChiamataNonValida);
        }
        // The same call with the right kind and a valid index finds the label, which shows that
        // the rows fail because of their arguments.
        QVERIFY(f->widget<QLabel>("Label10", 0) == f->Label10(0));
    }

    void frameIsCentredAndNeverStartsOffTheScreen_data()
    {
        // The frame size includes the decorations: 808 + 2 by 573 + 30 + 1 gives 810 x 604.
        // Centred on 1280 x 1024 it starts at (1280 - 810) / 2 = 235 and (1024 - 604) / 2 = 210;
        // under a 40 pixel panel the top is 40 + (984 - 604) / 2 = 230.
        QTest::addColumn<QRect>("disponibile");
        QTest::addColumn<QSize>("cornice");
        QTest::addColumn<QPoint>("atteso");
        // The worksheet window with a 30 px title bar and 1 px borders.
        QTest::newRow("fits: the frame, title bar included, is centred")
            << QRect(0, 0, 1280, 1024) << QSize(810, 604) << QPoint(235, 210);
        QTest::newRow("an area below a top panel")
            << QRect(0, 40, 1280, 984) << QSize(810, 604) << QPoint(235, 230);
        QTest::newRow("wider than the screen")
            << QRect(0, 0, 1280, 1024) << QSize(2424, 604) << QPoint(0, 210);
        QTest::newRow("larger than the screen at scale 3")
            << QRect(0, 0, 1280, 1024) << QSize(2426, 1779) << QPoint(0, 0);
        // The limit is the available area's own corner, not the origin. Centring alone would put
        // the left edge at 1280 + (1024 - 2426) / 2 = 579, on the neighbouring screen, so it is
        // held at 1280, and the top likewise at 24.
        QTest::newRow("larger than a second screen to the right")
            << QRect(1280, 24, 1024, 744) << QSize(2426, 1779) << QPoint(1280, 24);
    }

    void frameIsCentredAndNeverStartsOffTheScreen()
    {
        QFETCH(QRect, disponibile);
        QFETCH(QSize, cornice);
        QFETCH(QPoint, atteso);
        QCOMPARE(posizioneCentrata(disponibile, cornice), atteso);
    }
};

RESTOLINO_TEST_MAIN(TestForm1)
#include "test_form1.moc"
