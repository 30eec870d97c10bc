// SPDX-License-Identifier: GPL-3.0-or-later
// What goes wrong while printing: the font check, a failure at each call on the page in turn, an
// opener that fails, and the real printer opener with no CUPS server to reach. None of them ends the
// program, sends a half page or touches the worksheet.

#include "paginaattesa.h"
#include "paginaqt.h"
#include "paginaregistrata.h"
#include "stampa.h"
#include "stampascheda.h"

#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

using namespace restolino;

namespace {

const QString ProblemaDiStampa = QStringLiteral("Problema di stampa nella stampante utilizzata.");

} // namespace

class TestStampaErrori : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fontScelto_data();
    void fontScelto();
    void fontMancante_data();
    void fontMancante();
    void guastoAOgniChiamata_data();
    void guastoAOgniChiamata();
    void apritoreCheFallisce_data();
    void apritoreCheFallisce();
    void nessunServerCups();

private:
    QTemporaryDir m_cartella;
};

void TestStampaErrori::initTestCase()
{
    // The real opener below must find no CUPS server, even on a machine that runs one: libcups reads
    // these before its first request, and nothing in this test talks to CUPS before then.
    QVERIFY(m_cartella.isValid());
    qputenv("CUPS_SERVER", m_cartella.filePath(QStringLiteral("nessun-cupsd.sock")).toLocal8Bit());
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
}

void TestStampaErrori::fontScelto_data()
{
    QTest::addColumn<std::vector<std::string>>("font");
    QTest::addColumn<QString>("scelto");
    QTest::addColumn<int>("nomiLetti");

    QTest::newRow("Courier New prima di Courier")
        << std::vector<std::string>{"Courier New", "Courier"} << "Courier New" << 1;
    QTest::newRow("Courier prima di Courier New")
        << std::vector<std::string>{"Courier", "Courier New"} << "Courier" << 1;
    QTest::newRow("dopo nomi simili")
        << std::vector<std::string>{"Arial",   "courier", "Courier 10 Pitch", "Courier New Bold",
                                    "Courier", "Times"}
        << "Courier" << 5;
}

// The first face named exactly "Courier" or "Courier New" serves the whole page, and the search stops
// there.
void TestStampaErrori::fontScelto()
{
    QFETCH(std::vector<std::string>, font);
    QFETCH(QString, scelto);
    QFETCH(int, nomiLetti);

    Stampa stampa(schedaDisegnata(2, 9), font);

    QCOMPARE(stampa.avvisi, QStringList());
    const auto& operazioni = stampa.registro.operazioni;
    QCOMPARE(operazioni.at(0).chiamata, ChiamataPagina::NumeroFont);
    for (int n = 0; n < nomiLetti; ++n)
        QCOMPARE(operazioni.at(1 + n), (OperazionePagina{ChiamataPagina::NomeFont, {}, double(n)}));
    QCOMPARE(operazioni.at(1 + nomiLetti),
             (OperazionePagina{ChiamataPagina::ImpostaNomeFont, scelto.toStdString()}));
    for (const TestoStampato& t : stampa.registro.testi)
        QCOMPARE(t.font, scelto.toStdString());
    QVERIFY(stampa.registro.chiuso);
}

void TestStampaErrori::fontMancante_data()
{
    QTest::addColumn<std::vector<std::string>>("font");

    QTest::newRow("nessun font") << std::vector<std::string>{};
    QTest::newRow("courier") << std::vector<std::string>{"courier"};
    QTest::newRow("Courier 10 Pitch") << std::vector<std::string>{"Courier 10 Pitch"};
    QTest::newRow("Courier New Bold") << std::vector<std::string>{"Courier New Bold"};
    QTest::newRow("spazio finale") << std::vector<std::string>{"Courier ", " Courier New"};
    QTest::newRow("altri font") << std::vector<std::string>{"Helvetica", "COURIER NEW", "Nimbus Mono PS"};
}

// Without the face the page is never begun: only the font list was read.
void TestStampaErrori::fontMancante()
{
    QFETCH(std::vector<std::string>, font);

    Stampa stampa(schedaDisegnata(2, 9), font);

    QCOMPARE(stampa.avvisi, QStringList{"Devi installare il font Courier o il font Courier New"});
    std::vector<OperazionePagina> elenco{{ChiamataPagina::NumeroFont}};
    for (std::size_t n = 0; n < font.size(); ++n)
        elenco.push_back({ChiamataPagina::NomeFont, {}, double(n)});
    QCOMPARE(stampa.registro.operazioni, elenco);
    QVERIFY(stampa.registro.testi.empty());
    QVERIFY(!stampa.registro.chiuso);
    QVERIFY(!stampa.registro.annullato);
}

// One row per call that a whole page makes, from the font count to the end of the job.
void TestStampaErrori::guastoAOgniChiamata_data()
{
    QTest::addColumn<int>("chiamata");

    Stampa integra(schedaDisegnata(3, 9), {"Times-Roman", "Courier"});
    QVERIFY(integra.registro.chiuso);
    const auto& operazioni = integra.registro.operazioni;
    for (std::size_t n = 0; n < operazioni.size(); ++n) {
        std::ostringstream os;
        os << "chiamata " << n + 1 << ": " << operazioni[n];
        QTest::newRow(os.str().c_str()) << static_cast<int>(n + 1);
    }
}

void TestStampaErrori::guastoAOgniChiamata()
{
    QFETCH(int, chiamata);
    const Scheda scheda = schedaDisegnata(3, 9);
    const std::string prima = impronta(scheda);
    Stampa integra(scheda, {"Times-Roman", "Courier"});

    Stampa guasta(scheda, {"Times-Roman", "Courier"}, chiamata);

    QCOMPARE(guasta.avvisi, QStringList{ProblemaDiStampa});
    const auto& operazioni = guasta.registro.operazioni;
    // The calls up to the failing one, as on a sound page, then only the abort.
    QCOMPARE(static_cast<int>(operazioni.size()), chiamata + 1);
    for (int n = 0; n < chiamata - 1; ++n)
        QCOMPARE(operazioni[n], integra.registro.operazioni[n]);
    QVERIFY(operazioni[chiamata - 1].fallita);
    QCOMPARE(operazioni[chiamata - 1].chiamata, integra.registro.operazioni[chiamata - 1].chiamata);
    QCOMPARE(operazioni.back().chiamata, ChiamataPagina::AnnullaLavoro);
    QVERIFY(guasta.registro.annullato);
    QVERIFY(!guasta.registro.chiuso);
    QVERIFY(impronta(scheda) == prima);
}

void TestStampaErrori::apritoreCheFallisce_data()
{
    QTest::addColumn<std::function<std::unique_ptr<Pagina>()>>("apri");

    QTest::newRow("errore della stampante") << std::function<std::unique_ptr<Pagina>()>(
        []() -> std::unique_ptr<Pagina> { throw ErroreRuntime(CodiceErrore::ErroreStampante); });
    QTest::newRow("altra eccezione") << std::function<std::unique_ptr<Pagina>()>(
        []() -> std::unique_ptr<Pagina> { throw std::runtime_error("nessun driver"); });
    QTest::newRow("nessuna pagina") << std::function<std::unique_ptr<Pagina>()>([] { return nullptr; });
}

void TestStampaErrori::apritoreCheFallisce()
{
    QFETCH(std::function<std::unique_ptr<Pagina>()>, apri);
    const Scheda scheda = schedaDisegnata(2, 19);
    const std::string prima = impronta(scheda);
    QStringList avvisi;

    StampaScheda(scheda, apri, raccogliAvvisi(avvisi));

    QCOMPARE(avvisi, QStringList{ProblemaDiStampa});
    QVERIFY(impronta(scheda) == prima);
}

void TestStampaErrori::nessunServerCups()
{
    QVERIFY2(QPrinterInfo::defaultPrinter().isNull(), "a CUPS server answered at the test's own socket path");
    QStringList avvisi;

    StampaScheda(schedaDisegnata(3, 9), apriStampantePredefinita, raccogliAvvisi(avvisi));

    QCOMPARE(avvisi, QStringList{ProblemaDiStampa});
}

QTEST_MAIN(TestStampaErrori)
#include "test_stampa_errori.moc"
