// SPDX-License-Identifier: GPL-3.0-or-later
// A slot's frame paints its labels: on the screen and in a picture of the window, each slot shows
// exactly what the same frame with plain QLabels paints, after drawings of 2 and 4 digits, at sizes
// where the texts fit, wrap and fall back to QLabel's own painting; a label changed, hidden, shown or
// moved directly, not through the window's handlers, is on the screen after the next paint; and a
// frame that holds anything but labels is refused. Run at scale factors 1, 1.5 and 2 (see
// CMakeLists.txt).

#include "etichetta.h"
#include "supporto.h"

#include <QImage>
#include <QScreen>

using namespace restolino;
using namespace restolino::prova;

namespace {

// The frame copied into a plain widget with plain QLabels (same colours, fonts, texts, alignment,
// places and visibility), painted over nothing else: what Qt itself paints for the slot.
QImage comeQt(const QWidget& cornice)
{
    QWidget copia;
    copia.setPalette(cornice.palette());
    copia.setAutoFillBackground(cornice.autoFillBackground());
    copia.resize(cornice.size());
    for (const QObject* figlio : cornice.children()) {
        const auto* l = qobject_cast<const QLabel*>(figlio);
        if (!l)
            continue;
        auto* gemella = new QLabel(l->text(), &copia);
        gemella->setTextFormat(l->textFormat());
        gemella->setWordWrap(l->wordWrap());
        gemella->setAlignment(l->alignment());
        gemella->setFont(l->font());
        gemella->setPalette(l->palette());
        gemella->setGeometry(l->geometry());
        gemella->setVisible(!l->isHidden());
    }
    return copia.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether the frame on the window's screen differs from `attesa`, a picture of the frame at its
// scale. Only a frame that starts on a whole device pixel is painted there as in a picture of its
// own; and the offscreen platform hands back only the window's first screenful of device pixels at
// a scale factor above 1, so the part of the frame beyond it is not compared.
bool diversoSulloSchermo(QWidget& cornice, const QImage& attesa)
{
    QCoreApplication::processEvents();
    QWidget* finestra = cornice.window();
    const QImage schermo =
        finestra->screen()->grabWindow(finestra->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QPointF inizio = QPointF(cornice.mapTo(finestra, QPoint())) * attesa.devicePixelRatio();
    const QPoint origine = inizio.toPoint();
    if (QPointF(origine) != inizio)
        return false;
    const QRect posto = QRect(origine, attesa.size()) & schermo.rect();
    return !posto.isEmpty() && schermo.copy(posto) != attesa.copy(posto.translated(-origine));
}

// The slots whose screen or picture differs from plain Qt's painting, for the failure message.
QString slotDiversi(Form1& f)
{
    QStringList diversi;
    for (int i = 0; i < NumeroCaselle; ++i) {
        QWidget* cornice = f.casella(i).cornice();
        const QImage attesa = comeQt(*cornice);
        if (diversoSulloSchermo(*cornice, attesa))
            diversi << QStringLiteral("slot %1 on the screen").arg(i + 1);
        if (cornice->grab().toImage().convertToFormat(QImage::Format_RGB32) != attesa)
            diversi << QStringLiteral("slot %1 in a picture").arg(i + 1);
    }
    return diversi.join(QStringLiteral(", "));
}

} // namespace

class TestCornice : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { ripristinaProgramma(); }

    void comeQt_data()
    {
        QTest::addColumn<QSize>("dimensione");
        QTest::addColumn<int>("cifre");
        QTest::newRow("design size, 4 digits") << QSize(808, 573) << 4;
        QTest::newRow("design size, 2 digits") << QSize(808, 573) << 2;
        // Three quarters of the design size: some texts no longer fit and wrap.
        QTest::newRow("smaller, texts wrap") << QSize(606, 430) << 4;
        QTest::newRow("twice the design size") << QSize(1616, 1146) << 4;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 4;
    }

    void comeQt()
    {
        QFETCH(QSize, dimensione);
        QFETCH(int, cifre);
        finestre().inizio().mostra();
        Form1& f = finestre().scheda();
        f.mostra();
        f.resize(dimensione);
        QCOMPARE(slotDiversi(f), QString());
        clicca(f.Opt1(cifre - 2));
        clicca(f.Command1());
        QCOMPARE(slotDiversi(f), QString());
        // Drawn again, every text is new or painted a second time.
        clicca(f.Command1());
        QCOMPARE(slotDiversi(f), QString());
        f.resize(dimensione + QSize(9, 5));
        f.resize(dimensione);
        QCOMPARE(slotDiversi(f), QString());
    }

    // Whoever changes a label, the frame repaints it.
    void cambiDiretti()
    {
        finestre().inizio().mostra();
        Form1& f = finestre().scheda();
        f.mostra();
        clicca(f.Opt1(2));
        clicca(f.Command1());
        QCOMPARE(slotDiversi(f), QString());
        const Casella& c = f.casella(3);
        c.dividendo()->setText(QStringLiteral("1 2 3 4"));
        c.quoziente()->setText(QStringLiteral("9"));
        QCOMPARE(slotDiversi(f), QString());
        c.diviso()->hide();
        QCOMPARE(slotDiversi(f), QString());
        c.diviso()->show();
        QCOMPARE(slotDiversi(f), QString());
        c.riga(2)->move(c.riga(2)->pos() + QPoint(6, 2));
        QCOMPARE(slotDiversi(f), QString());
        QFont grande = c.riga(1)->font();
        grande.setPointSizeF(grande.pointSizeF() * 1.5);
        c.riga(1)->setFont(grande);
        QCOMPARE(slotDiversi(f), QString());
    }

    void soloEtichette()
    {
        Cornice conEtichette;
        new Etichetta(QStringLiteral("1"), &conEtichette);
        conEtichette.dipingiEtichette();
        Cornice conAltro;
        new Etichetta(QStringLiteral("1"), &conAltro);
        new QWidget(&conAltro);
        QVERIFY_THROWS_EXCEPTION(ErroreRuntime, conAltro.dipingiEtichette());
    }
};

int main(int argc, char** argv)
{
    return esegui<TestCornice>(argc, argv);
}

#include "test_cornice.moc"
