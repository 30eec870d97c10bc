// SPDX-License-Identifier: GPL-3.0-or-later
// A window label paints exactly what a QLabel with the same text, font, colours, alignment and size
// paints, at its first paint and at the paints after a resize (which draw a kept glyph run where
// they can): for a table of texts that take the glyph run and that do not, after its text, font or width
// changes, and for every label of both windows after a drawing, at the design size, twice it and
// maximised on a full-HD screen. Run at scale factors 1, 1.5 and 2 (see CMakeLists.txt).

#include "etichetta.h"
#include "supporto.h"

#include <QImage>

using namespace restolino;
using namespace restolino::prova;

namespace {

// The label as its window shows it: its own painting over a plain background of the given colour.
QImage dipinta(QLabel& etichetta, const QColor& sfondo)
{
    const qreal scala = etichetta.devicePixelRatioF();
    QImage immagine(etichetta.size() * scala, QImage::Format_ARGB32_Premultiplied);
    immagine.setDevicePixelRatio(scala);
    immagine.fill(sfondo);
    etichetta.render(&immagine, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return immagine;
}

// Where the label's paintings differ from a plain QLabel's set up as it is, for the failure message;
// empty when they are the same.
QString differenza(QLabel& etichetta, const QColor& sfondo)
{
    // A child of a widget of the same colours, as a window's label is: a window of its own would
    // paint its background.
    QWidget contenitore;
    if (etichetta.parentWidget())
        contenitore.setPalette(etichetta.parentWidget()->palette());
    QLabel gemella(etichetta.text(), &contenitore);
    gemella.setTextFormat(etichetta.textFormat());
    gemella.setWordWrap(etichetta.wordWrap());
    gemella.setAlignment(etichetta.alignment());
    gemella.setFrameShape(etichetta.frameShape());
    gemella.setFont(etichetta.font());
    gemella.setPalette(etichetta.palette());
    gemella.setAutoFillBackground(etichetta.autoFillBackground());
    gemella.setEnabled(etichetta.isEnabled());
    gemella.setLayoutDirection(etichetta.layoutDirection());
    // The first paint of a text, one at the same size, then one at another size (a resize, where
    // the glyph run is made) and back: QLabel's own painting, then the kept glyph run.
    const QSize dimensione = etichetta.size();
    const QSize dimensioni[] = {dimensione, dimensione, dimensione + QSize(7, 3), dimensione, dimensione};
    for (const QSize& d : dimensioni) {
        etichetta.resize(d);
        gemella.resize(d);
        if (dipinta(etichetta, sfondo) != dipinta(gemella, sfondo))
            return QStringLiteral("%1 \"%2\" (%3x%4) paints unlike a QLabel")
                .arg(etichetta.objectName(), etichetta.text())
                .arg(d.width())
                .arg(d.height());
    }
    return {};
}

QFont carattere(const char* famiglia, qreal punti, bool grassetto)
{
    QFont f(QString::fromLatin1(famiglia));
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    return f;
}

// A label set up as the windows set theirs (Finestra::crea), in the slots' red.
void preparaComeNelleFinestre(Etichetta& etichetta, Qt::Alignment allineamento, const QFont& font)
{
    etichetta.setTextFormat(Qt::PlainText);
    etichetta.setWordWrap(true);
    etichetta.setAlignment(Qt::AlignTop | allineamento);
    etichetta.setFont(font);
    QPalette tavolozza = etichetta.palette();
    tavolozza.setColor(QPalette::WindowText, QColor(192, 0, 0));
    etichetta.setPalette(tavolozza);
}

const QColor Crema(255, 255, 192);

} // namespace

class TestEtichetta : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { ripristinaProgramma(); }

    void comeQLabel_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QFont>("font");
        QTest::addColumn<bool>("centrata");
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<bool>("bordo");
        QTest::addColumn<bool>("attiva");
        QTest::addColumn<bool>("destraSinistra");

        const QFont courier = carattere("Courier", 9.75, true);
        const QFont verdana = carattere("Verdana", 11.25, true);
        const QFont arial = carattere("Arial", 12, true);
        // The slots' own texts, drawn from the kept glyph run.
        QTest::newRow("dividend") << "9876" << courier << false << 78 << false << true << false;
        QTest::newRow("step line with blanks")
            << "  1087" << courier << false << 74 << false << true << false;
        QTest::newRow("last step line") << "   5" << courier << false << 73 << false << true << false;
        QTest::newRow("just fits") << "1234" << courier << false << 40 << false << true << false;
        // Its letters spaced out, a text wider than its length times the widest character wraps.
        QFont spaziato = courier;
        spaziato.setLetterSpacing(QFont::AbsoluteSpacing, 6);
        QTest::newRow("letters spaced out") << "12 34" << spaziato << false << 45 << false << true << false;
        QTest::newRow("twice the design width")
            << "  1087" << courier << false << 148 << false << true << false;
        // QLabel's own painting: centred, wrapped, too wide, framed, two lines, disabled, right to left.
        QTest::newRow("colon, centred") << ":" << courier << true << 15 << false << true << false;
        QTest::newRow("heading, centred")
            << "ESERCIZIO N.1" << verdana << true << 376 << false << true << false;
        QTest::newRow("wraps") << "Cifre del dividendo" << arial << false << 60 << false << true << false;
        QTest::newRow("wider than its label")
            << "123456789" << courier << false << 20 << false << true << false;
        QTest::newRow("framed") << "STAMPA SCHEDE" << verdana << false << 300 << true << true << false;
        QTest::newRow("two lines") << "uno\ndue" << arial << false << 100 << false << true << false;
        QTest::newRow("disabled") << "9876" << courier << false << 78 << false << false << false;
        QTest::newRow("right-to-left window") << "9876" << courier << false << 78 << false << true << true;
        QTest::newRow("right-to-left text")
            << QString::fromUtf8("שלום 12") << arial << false << 120 << false << true << false;
    }

    void comeQLabel()
    {
        QFETCH(QString, testo);
        QFETCH(QFont, font);
        QFETCH(bool, centrata);
        QFETCH(int, larghezza);
        QFETCH(bool, bordo);
        QFETCH(bool, attiva);
        QFETCH(bool, destraSinistra);

        Etichetta etichetta(testo);
        preparaComeNelleFinestre(etichetta, centrata ? Qt::AlignHCenter : Qt::AlignLeft, font);
        if (bordo)
            etichetta.setFrameShape(QFrame::Box);
        etichetta.setEnabled(attiva);
        if (destraSinistra)
            etichetta.setLayoutDirection(Qt::RightToLeft);
        etichetta.resize(larghezza, 40);
        QCOMPARE(differenza(etichetta, Crema), QString());
    }

    // What was kept for one text, font or width is never drawn for another.
    void cambiTestoCarattereLarghezza()
    {
        Etichetta etichetta(QStringLiteral("1234"));
        preparaComeNelleFinestre(etichetta, Qt::AlignLeft, carattere("Courier", 9.75, true));
        etichetta.resize(78, 20);
        QCOMPARE(differenza(etichetta, Crema), QString());
        etichetta.setText(QStringLiteral("  87"));
        QCOMPARE(differenza(etichetta, Crema), QString());
        etichetta.setFont(carattere("Courier", 14, false));
        QCOMPARE(differenza(etichetta, Crema), QString());
        // Narrowed under the kept text's width, it wraps as QLabel does; widened again, it fits.
        etichetta.resize(20, 40);
        QCOMPARE(differenza(etichetta, Crema), QString());
        etichetta.resize(78, 20);
        QCOMPARE(differenza(etichetta, Crema), QString());
        // A text that fits in one font and wraps in a larger one.
        etichetta.setFont(carattere("Courier", 9.75, true));
        etichetta.setText(QStringLiteral("12 34"));
        QCOMPARE(differenza(etichetta, Crema), QString());
        etichetta.setFont(carattere("Courier", 30, true));
        QCOMPARE(differenza(etichetta, Crema), QString());
        etichetta.setText(QString());
        QCOMPARE(differenza(etichetta, Crema), QString());
    }

    // Every label of both windows, with the texts a drawing of 20 exercises of 4 digits puts there, at
    // the windows' design size, twice it, and maximised on a 1920 x 1080 screen.
    void etichetteDelleFinestre_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("design size") << 0;
        QTest::newRow("twice the design size") << 1;
        QTest::newRow("1920 x 1080") << 2;
    }

    void etichetteDelleFinestre()
    {
        QFETCH(int, caso);
        frmInizio& inizio = finestre().inizio();
        inizio.mostra();
        Form1& f = finestre().scheda();
        f.mostra();
        clicca(f.Opt1(2));
        clicca(f.Command1());
        for (QWidget* finestra : {static_cast<QWidget*>(&inizio), static_cast<QWidget*>(&f)}) {
            const QSize progetto = finestra->size();
            finestra->resize(caso == 0 ? progetto : caso == 1 ? progetto * 2 : QSize(1920, 1080));
            const QList<QLabel*> etichette = finestra->findChildren<QLabel*>();
            QVERIFY(!etichette.isEmpty());
            for (QLabel* l : etichette) {
                QVERIFY2(dynamic_cast<Etichetta*>(l), qPrintable(l->objectName()));
                const QColor sfondo = l->parentWidget()->palette().color(QPalette::Window);
                QCOMPARE(differenza(*l, sfondo), QString());
            }
        }
    }
};

int main(int argc, char** argv)
{
    return esegui<TestEtichetta>(argc, argv);
}

#include "test_etichetta.moc"
