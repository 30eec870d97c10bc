// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own palette: run under a dark desktop theme (qt6ct's "darker" colour scheme, set up
// by this test's CMake entry), every colour that the design does not give is still the Fusion
// style's light one, in both windows and in the message box.

#include "form1.h"
#include "frminizio.h"
#include "messaggio.h"
#include "supporto.h"

#include <QGroupBox>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include <memory>

using namespace restolino;
using namespace restolino::prova;

namespace {

using Ruoli = QList<QPair<QPalette::ColorGroup, QPalette::ColorRole>>;

// The roles a control draws with when the design gives it no colour of its own.
const Ruoli ruoliTesto{
    {QPalette::Active, QPalette::WindowText},
    {QPalette::Active, QPalette::ButtonText},
    {QPalette::Active, QPalette::Text},
    {QPalette::Active, QPalette::Highlight},
    {QPalette::Active, QPalette::HighlightedText},
    {QPalette::Inactive, QPalette::WindowText},
    {QPalette::Disabled, QPalette::WindowText},
    {QPalette::Disabled, QPalette::ButtonText},
    {QPalette::Disabled, QPalette::Text},
};

const QPalette& fusionChiara()
{
    static const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    static const QPalette tavolozza = fusion->standardPalette();
    return tavolozza;
}

QString differenze(const QWidget* w, const Ruoli& ruoli)
{
    QString esito;
    for (const auto& [gruppo, ruolo] : ruoli) {
        const QColor attuale = w->palette().color(gruppo, ruolo);
        const QColor atteso = fusionChiara().color(gruppo, ruolo);
        if (attuale != atteso)
            esito += QStringLiteral("%1: group %2 role %3 is %4, not %5\n")
                         .arg(w->objectName())
                         .arg(QMetaEnum::fromType<QPalette::ColorGroup>().valueToKey(gruppo))
                         .arg(QMetaEnum::fromType<QPalette::ColorRole>().valueToKey(ruolo))
                         .arg(attuale.name(), atteso.name());
    }
    return esito;
}

} // namespace

class TestTavolozza : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The test means something only if the desktop's palette, left alone, would be dark. Checked
        // before the event loop first runs: from then on qt6ct leaves alone a program that sets its
        // own palette, as this one does.
        const QPalette propria = QApplication::palette();
        QPalette nessuna(Qt::red);
        nessuna.setResolveMask(0);
        QApplication::setPalette(nessuna);
        const QPalette tema = QApplication::palette();
        QApplication::setPalette(propria);
        QVERIFY2(tema.color(QPalette::Window).lightness() < 100 &&
                     tema.color(QPalette::ButtonText).lightness() > 200,
                 qPrintable(
                     QStringLiteral("the desktop palette is not dark: window %1, button text %2 "
                                    "(is the qt6ct platform theme installed?)")
                         .arg(tema.color(QPalette::Window).name(), tema.color(QPalette::ButtonText).name())));
    }

    void controlsWithoutADesignColourAreLight_data()
    {
        QTest::addColumn<QString>("finestra");
        QTest::addColumn<QString>("controllo");
        QTest::newRow("intro: E N T R A") << "frmInizio"
                                          << "Command1";
        QTest::newRow("intro: E S C I") << "frmInizio"
                                        << "Command2";
        QTest::newRow("worksheet: VISUALIZZA") << "Form1"
                                               << "Command1";
        QTest::newRow("worksheet: STAMPA") << "Form1"
                                           << "cmdStampa";
        QTest::newRow("worksheet: option 3 cifre") << "Form1"
                                                   << "Opt1_1";
        QTest::newRow("worksheet: option 10 operazioni") << "Form1"
                                                         << "Opt5";
        QTest::newRow("worksheet: frame caption") << "Form1"
                                                  << "Frame2";
    }

    void controlsWithoutADesignColourAreLight()
    {
        QFETCH(QString, finestra);
        QFETCH(QString, controllo);
        frmInizio& inizio = finestre().inizio();
        inizio.mostra();
        QWidget* radice = &inizio;
        if (finestra == QLatin1String("Form1")) {
            clicca(inizio.Command1());
            radice = finestre().schedaCaricata();
            QVERIFY(radice);
        }
        QTest::qWait(20);
        auto* w = radice->findChild<QWidget*>(controllo);
        QVERIFY2(w, qPrintable(controllo));
        const QString problemi = differenze(w, ruoliTesto);
        QVERIFY2(problemi.isEmpty(), qPrintable(problemi));
        ripristinaProgramma();
    }

    void frameCaptionIsAGroupBoxOfTheDesign()
    {
        // The row above looks at a frame with a caption: make sure it is one.
        finestre().inizio().mostra();
        clicca(finestre().inizio().Command1());
        QVERIFY(finestre().schedaCaricata());
        auto* cornice = finestre().schedaCaricata()->findChild<QGroupBox*>(QStringLiteral("Frame2"));
        QVERIFY(cornice);
        QVERIFY(!cornice->title().isEmpty());
        ripristinaProgramma();
    }

    void designColoursStayTheDesigns()
    {
        // The own palette fills in what the design leaves out; it does not override the design.
        frmInizio& inizio = finestre().inizio();
        inizio.mostra();
        QCOMPARE(inizio.Command1()->palette().color(QPalette::Button), QColor(255, 192, 128));
        inizio.hide();
    }

    void messageBoxIsLight()
    {
        QString problemi;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                problemi = QStringLiteral("no message box");
                return;
            }
            box->setObjectName(QStringLiteral("box"));
            problemi = differenze(box, ruoliTesto + Ruoli{{QPalette::Active, QPalette::Window}});
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                ok->setObjectName(QStringLiteral("OK"));
                problemi += differenze(ok, ruoliTesto + Ruoli{{QPalette::Active, QPalette::Button}});
            }
            box->accept();
        });
        mostraMessaggio(QStringLiteral("Prova"));
        QVERIFY2(problemi.isEmpty(), qPrintable(problemi));
    }
};

RESTOLINO_TEST_MAIN(TestTavolozza)
#include "test_tavolozza.moc"
