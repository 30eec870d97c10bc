// A window label paints exactly what a QLabel with the same text, font, colours, alignment and size
// paints: alone, for a table of texts that take the quick path and that do not, after its text or
// its font changes, and for every label of both windows as they stand after a drawing. Run at scale
// factors 1, 1.5 and 2 (see CMakeLists.txt).

#include "etichetta.h"
#include "supporto.h"

#include <QImage>
#include <QPushButton>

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

// A plain QLabel set up as `modello` is, at its size.
void copia(const QLabel& modello, QLabel& gemella)
{
    gemella.setText(modello.text());
    gemella.setTextFormat(modello.textFormat());
    gemella.setWordWrap(modello.wordWrap());
    gemella.setAlignment(modello.alignment());
    gemella.setFrameShape(modello.frameShape());
    gemella.setFont(modello.font());
    gemella.setPalette(modello.palette());
    gemella.setAutoFillBackground(modello.autoFillBackground());
    gemella.resize(modello.size());
}

// Where the two paintings differ, for the failure message; empty when they are the same.
QString differenza(QLabel& etichetta, const QColor& sfondo)
{
    // A child of a widget of the same colours, as a window's label is: a window of its own would
    // paint its background.
    QWidget contenitore;
    if (etichetta.parentWidget())
        contenitore.setPalette(etichetta.parentWidget()->palette());
    QLabel gemella(&contenitore);
    copia(etichetta, gemella);
    const QImage attesa = dipinta(gemella, sfondo);
    // The first paint of a text and the paints after it, which take different paths.
    const QImage prima = dipinta(etichetta, sfondo);
    const QImage dopo = dipinta(etichetta, sfondo);
    if (prima == attesa && dopo == attesa && dipinta(etichetta, sfondo) == attesa)
        return {};
    return QStringLiteral("%1 \"%2\" (%3x%4) paints unlike a QLabel")
        .arg(etichetta.objectName(), etichetta.text())
        .arg(etichetta.width())
        .arg(etichetta.height());
}

QFont carattere(const char* famiglia, qreal punti, bool grassetto)
{
    QFont f(QString::fromLatin1(famiglia));
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    return f;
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
        QTest::addColumn<int>("allineamento");
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<bool>("bordo");

        const QFont courier = carattere("Courier", 9.75, true);
        const QFont verdana = carattere("Verdana", 11.25, true);
        const QFont arial = carattere("Arial", 12, true);
        const int sinistra = Qt::AlignTop | Qt::AlignLeft;
        const int centro = Qt::AlignTop | Qt::AlignHCenter;
        // The slots' own texts and the window's headings, drawn from the prepared glyph run.
        QTest::newRow("dividend") << "9876" << courier << sinistra << 78 << false;
        QTest::newRow("step line with blanks") << "  1087" << courier << sinistra << 74 << false;
        QTest::newRow("last step line") << "   5" << courier << sinistra << 73 << false;
        QTest::newRow("colon, centred") << ":" << courier << centro << 15 << false;
        QTest::newRow("equals, centred") << "=" << courier << centro << 20 << false;
        QTest::newRow("heading, centred") << "ESERCIZIO N.1" << verdana << centro << 376 << false;
        QTest::newRow("centred, odd width")
            << "RESTOLINO" << carattere("Arial", 24, true) << centro << 463 << false;
        QTest::newRow("centred digits") << "1087" << courier << centro << 76 << false;
        QTest::newRow("just fits") << "1234" << courier << sinistra << 40 << false;
        // QLabel's own painting: wrapped, too wide, centred with blanks, framed, two lines (and, at a
        // fractional scale, the centred rows above).
        QTest::newRow("wraps") << "Cifre del dividendo" << arial << sinistra << 60 << false;
        QTest::newRow("wider than its label") << "123456789" << courier << sinistra << 20 << false;
        QTest::newRow("centred with blanks") << "a b c" << arial << centro << 120 << false;
        QTest::newRow("framed") << "STAMPA SCHEDE" << verdana << centro << 300 << true;
        QTest::newRow("two lines") << "uno\ndue" << arial << sinistra << 100 << false;
    }

    void comeQLabel()
    {
        QFETCH(QString, testo);
        QFETCH(QFont, font);
        QFETCH(int, allineamento);
        QFETCH(int, larghezza);
        QFETCH(bool, bordo);

        Etichetta etichetta(testo);
        etichetta.setTextFormat(Qt::PlainText);
        etichetta.setWordWrap(true);
        etichetta.setAlignment(Qt::Alignment(allineamento));
        if (bordo)
            etichetta.setFrameShape(QFrame::Box);
        etichetta.setFont(font);
        QPalette tavolozza = etichetta.palette();
        tavolozza.setColor(QPalette::WindowText, QColor(192, 0, 0));
        etichetta.setPalette(tavolozza);
        etichetta.resize(larghezza, 40);
        QCOMPARE(differenza(etichetta, Crema), QString());
    }

    // What was prepared for one text or font is never drawn for another.
    void cambiTestoECarattere()
    {
        Etichetta etichetta(QStringLiteral("1234"));
        etichetta.setTextFormat(Qt::PlainText);
        etichetta.setWordWrap(true);
        etichetta.setAlignment(Qt::AlignTop | Qt::AlignLeft);
        etichetta.setFont(carattere("Courier", 9.75, true));
        etichetta.resize(78, 20);
        QCOMPARE(differenza(etichetta, Crema), QString());
        etichetta.setText(QStringLiteral("  87"));
        QCOMPARE(differenza(etichetta, Crema), QString());
        etichetta.setFont(carattere("Courier", 14, false));
        QCOMPARE(differenza(etichetta, Crema), QString());
        etichetta.setText(QStringLiteral("12345678901234"));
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

    // Every label of both windows, with the texts a drawing of 20 exercises of 4 digits puts there.
    void etichetteDelleFinestre()
    {
        frmInizio& inizio = frmInizio::istanza();
        inizio.mostra();
        Form1& f = Form1::istanza();
        f.mostra();
        clicca(f.Opt1(2));
        clicca(f.Command1());
        for (QWidget* finestra : {static_cast<QWidget*>(&inizio), static_cast<QWidget*>(&f)}) {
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
