// SPDX-License-Identifier: GPL-3.0-or-later
// The whole printed page through the recording page: every text, its size and its place, for every
// count of exercises and digits; the fixed places of the layout; and the page showing the last drawn
// worksheet only, whatever the options say now.

#include "paginaattesa.h"
#include "paginaregistrata.h"
#include "stampa.h"
#include "stampascheda.h"

#include <QtTest>

using namespace restolino;

class TestStampaScheda : public QObject {
    Q_OBJECT

private slots:
    void paginaIntera_data();
    void paginaIntera();
    void puntiFissi();
    void esempioSvolto();
    void soloLaSchedaDisegnata_data();
    void soloLaSchedaDisegnata();
    void nessunaSchedaDisegnata();
};

void TestStampaScheda::paginaIntera_data()
{
    QTest::addColumn<int>("esercizi");
    QTest::addColumn<int>("cifre");
    for (int esercizi : {10, 20})
        for (int cifre : {2, 3, 4})
            QTest::addRow("%d esercizi, %d cifre", esercizi, cifre) << esercizi << cifre;
}

void TestStampaScheda::paginaIntera()
{
    QFETCH(int, esercizi);
    QFETCH(int, cifre);
    const Scheda scheda = schedaDisegnata(cifre, esercizi - 1);

    Stampa stampa(scheda);

    QCOMPARE(stampa.avvisi, QStringList());
    const QString differenza =
        primaDifferenza(paginaAttesa(scheda, esercizi, cifre), "Courier", stampa.registro.testi);
    QVERIFY2(differenza.isEmpty(), qPrintable(differenza));
    QVERIFY(stampa.registro.chiuso);
    QVERIFY(!stampa.registro.annullato);
    QCOMPARE(stampa.registro.operazioni.back().chiamata, ChiamataPagina::ChiudiLavoro);
    QCOMPARE(stampa.registro.aperture, 1);
}

// A few places read straight off the layout, so that a mistake shared by the page and the expected
// page built from the table would still show.
void TestStampaScheda::puntiFissi()
{
    const Scheda scheda = schedaDisegnata(4, 19);
    Stampa stampa(scheda);
    const auto& testi = stampa.registro.testi;
    const auto a = [&](double x, double y) {
        return std::count_if(testi.begin(), testi.end(),
                             [&](const TestoStampato& t) { return t.x == x && t.y == y; });
    };

    QCOMPARE(testi.front(), (TestoStampato{"Courier", 16, 1000, 1000, "SCHEDA RESTOLINO"}));
    QCOMPARE(testi[1], (TestoStampato{"Courier", 12, 1000, 1500, ""}));
    // Exercises 10 and 11 open the second block, 2200 below exercises 8 and 9.
    QCOMPARE(a(1000, 6500), 1);
    QCOMPARE(a(5000, 6500), 1);
    QCOMPARE(a(1000, 8700), 1);
    QCOMPARE(a(5000, 8700), 1);
    QCOMPARE(a(1000, 7700), 0);
    // The lowest step lines: step 4 of exercises 18 and 19.
    double piuBassa = 0;
    for (const TestoStampato& t : testi)
        if (t.punti == 12)
            piuBassa = std::max(piuBassa, t.y);
    QCOMPARE(piuBassa, 14300.0);
    QCOMPARE(a(1840, 14300), 1);
    QCOMPARE(a(5840, 14300), 1);
    // The footer, in its own size, with the difficulty label and its trailing blank.
    const std::vector<TestoStampato> piede(testi.end() - 3, testi.end());
    QCOMPARE(piede, (std::vector<TestoStampato>{{"Courier", 8, 1000, 15100, ""},
                                                {"Courier", 8, 1000, 15300, "Livello di difficoltà: "},
                                                {"Courier", 8, 1000, 15500, ""}}));
}

// The worked example of the program's description, written into the tables by hand.
void TestStampaScheda::esempioSvolto()
{
    Scheda scheda;
    scheda.NumeroCifre = Int16(3);
    scheda.UltimaOperazione = 9;
    scheda.Disegnata = FormaScheda{.cifre = 3, .esercizi = 10};
    scheda.Dividendo(0) = " 8 5 4";
    scheda.DivisoreTesto(0) = " 4";
    scheda.Quoziente(0) = 213;
    scheda.Riga(0, 1) = " 0 5";
    scheda.Riga(0, 2) = " 1 4";
    scheda.Riga(0, 3) = " 2";
    scheda.Dividendo(1) = " 8 4";
    scheda.DivisoreTesto(1) = " 4";
    scheda.Quoziente(1) = 21;

    Stampa stampa(scheda);

    const auto& testi = stampa.registro.testi;
    QVERIFY(testi.size() > 8);
    QCOMPARE(testi[2], (TestoStampato{"Courier", 12, 1000, 1700, " 8 5 4: 4 = 213"}));
    QCOMPARE(testi[3], (TestoStampato{"Courier", 12, 1000, 1900, " 0 5"}));
    QCOMPARE(testi[4], (TestoStampato{"Courier", 12, 1280, 2100, " 1 4"}));
    QCOMPARE(testi[5], (TestoStampato{"Courier", 12, 1560, 2300, " 2"}));
    QCOMPARE(testi[6], (TestoStampato{"Courier", 12, 5000, 1700, " 8 4: 4 = 21"}));
    // An exercise the tables hold nothing for prints its separators and a zero quotient.
    QCOMPARE(testi[10], (TestoStampato{"Courier", 12, 1000, 2900, ": = 0"}));
}

// After "VISUALIZZA" the user may pick other options without drawing again: the page still shows the
// drawn worksheet, up to the smaller of the two last indices, with the steps it was drawn with.
void TestStampaScheda::soloLaSchedaDisegnata_data()
{
    QTest::addColumn<int>("cifreDisegnate");
    QTest::addColumn<int>("ultimaDisegnata");
    QTest::addColumn<int>("numeroCifre");
    QTest::addColumn<int>("ultimaOperazione");
    QTest::addColumn<int>("esercizi");

    QTest::newRow("2 cifre disegnate, ora 4") << 2 << 19 << 4 << 19 << 20;
    QTest::newRow("4 cifre disegnate, ora 2") << 4 << 19 << 2 << 19 << 20;
    QTest::newRow("20 disegnate, ora 10 operazioni") << 3 << 19 << 3 << 9 << 10;
    QTest::newRow("10 disegnate, ora 20 operazioni") << 3 << 9 << 3 << 19 << 10;
    QTest::newRow("10 di 2 cifre disegnate, ora 20 di 4") << 2 << 9 << 4 << 19 << 10;
}

void TestStampaScheda::soloLaSchedaDisegnata()
{
    QFETCH(int, cifreDisegnate);
    QFETCH(int, ultimaDisegnata);
    QFETCH(int, numeroCifre);
    QFETCH(int, ultimaOperazione);
    QFETCH(int, esercizi);
    Scheda scheda = schedaDisegnata(cifreDisegnate, ultimaDisegnata);
    scheda.NumeroCifre = Int16(numeroCifre);
    scheda.UltimaOperazione = ultimaOperazione;

    Stampa stampa(scheda);

    QCOMPARE(stampa.avvisi, QStringList());
    const QString differenza =
        primaDifferenza(paginaAttesa(scheda, esercizi, cifreDisegnate), "Courier", stampa.registro.testi);
    QVERIFY2(differenza.isEmpty(), qPrintable(differenza));
    QVERIFY(stampa.registro.chiuso);
}

void TestStampaScheda::nessunaSchedaDisegnata()
{
    Scheda scheda = schedaDisegnata(3, 19);
    scheda.Disegnata.reset();

    Stampa stampa(scheda);

    QCOMPARE(stampa.avvisi, QStringList{"Nessuna scheda da stampare: premi prima VISUALIZZA."});
    QCOMPARE(stampa.registro.aperture, 0);
    QVERIFY(stampa.registro.operazioni.empty());
}

QTEST_MAIN(TestStampaScheda)
#include "test_stampa_scheda.moc"
