// SPDX-License-Identifier: GPL-3.0-or-later
// "STAMPA" in the worksheet window: what reaches the page after the commands a teacher may give,
// and that no printing failure ends the program or changes the window or the worksheet.

#include "messaggio.h"
#include "paginaqt.h"
#include "paginaregistrata.h"
#include "supporto.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace restolino;
using namespace restolino::prova;

namespace {

const QString NessunaScheda = QString::fromUtf8(MessaggioNessunaScheda);
const QString ProblemaStampa = QString::fromUtf8(MessaggioProblemaStampa);

// The exercise lines as the window shows them: dividend, ":", divisor, " = ", quotient.
QStringList righeMostrate(const Form1& f, int quante)
{
    QStringList righe;
    for (int i = 0; i < quante; ++i)
        righe << f.Label10(i)->text() + ":" + f.Label9(i)->text() + " = " + f.Label18(i)->text();
    return righe;
}

// The printed texts at 12 pt, split into exercise lines and the number of step lines under each.
struct Stampato {
    // Parallel lists: passi[i] is the number of step lines printed under righe[i], so both always
    // have the same length.
    QStringList righe;
    std::vector<int> passi;
};

// Relies on print order: a text with a colon starts a new exercise with zero steps, and each later
// text without one adds to the latest exercise. The first text kept must therefore contain a
// colon, because back() on an empty vector is undefined.
Stampato esercizi(const RegistroPagina& registro)
{
    Stampato s;
    for (const TestoStampato& t : registro.testi) {
        // Size alone does not single out the exercise texts, so a 12 pt text at y 1500 is left out
        // too; it would otherwise be counted as an exercise or a step.
        if (t.punti != 12 || t.y == 1500)
            continue;
        const QString testo = QString::fromStdString(t.testo);
        if (testo.contains(u':')) {
            s.righe << testo;
            s.passi.push_back(0);
        } else {
            ++s.passi.back();
        }
    }
    return s;
}

// What a printout may not change: every exercise's entries of the tables, and the settings.
std::vector<std::string> statoScheda(const Scheda& s)
{
    std::vector<std::string> stato{std::to_string(s.NumeroCifre.comeInt16().valore()),
                                   std::to_string(s.UltimaOperazione.valore())};
    // Both bounds are inclusive: 21 exercises with 1 summary and 16 lines each, plus the 2
    // settings above, give 359 strings.
    for (int i = 0; i <= 20; ++i) {
        stato.push_back(s.Dividendo(i) + "|" + s.DivisoreTesto(i) + "|" +
                        std::to_string(s.Quoziente(i).valore()));
        for (int k = 0; k <= 15; ++k)
            stato.push_back(s.Riga(i, k));
    }
    return stato;
}

} // namespace

// Clicks drive the window as a user would, while the opener installed in init() sends the printout
// to registro instead of a printer. Qt Test runs init() and cleanup() around every test and every
// data row, even when a check fails.
class TestStampaForm1 : public QObject {
    Q_OBJECT

    Form1* f = nullptr;
    // The installed opener keeps recording into this same object, so a test can clear it by
    // assignment without installing the opener again.
    RegistroPagina registro;
    MessaggiRaccolti messaggi;
    // Optional so that the replacement starts in init() and ends in cleanup(), not with the
    // lifetime of the test object.
    std::optional<Form1::ApriPaginaSostituita> apritore;

    void stampa() { clicca(f->cmdStampa()); }

private slots:
    void init()
    {
        registro = RegistroPagina{};
        messaggi.raccogli();
        apritore.emplace(registro.apritore());
        f = &finestre().scheda();
        f->mostra();
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }

    void cleanup()
    {
        ripristinaProgramma();
        apritore.reset();
        messaggi.smetti();
    }

    // No worksheet has been drawn yet in this run.
    void stampaBeforeAnyVisualizzaSendsNothing()
    {
        // Qt Test runs slots in declaration order, so no other test has clicked Command1() before
        // this one.
        clicca(f->Opt1(1));
        QVERIFY(f->cmdStampa()->isVisible());
        stampa();
        QCOMPARE(messaggi.testi, QStringList{NessunaScheda});
        QCOMPARE(registro.aperture, 0);
        QVERIFY(registro.operazioni.empty());
    }

    void stampaPrintsWhatTheWindowShows()
    {
        clicca(f->Opt1(1));
        clicca(f->Command1());
        stampa();
        QVERIFY2(messaggi.testi.isEmpty(), qPrintable(messaggi.testi.join(u'\n')));
        QVERIFY(registro.chiuso);
        const Stampato s = esercizi(registro);
        QCOMPARE(s.righe, righeMostrate(*f, 20));
        QCOMPARE(s.passi, std::vector<int>(20, 3));
    }

    void digitOptionAfterAWorksheetPrintsItWithItsOwnSteps()
    {
        clicca(f->Opt1(2));
        clicca(f->Command1());
        // Read before the option changes, so the expected lines are those of the worksheet as
        // drawn.
        const QStringList mostrate = righeMostrate(*f, 20);
        clicca(f->Opt1(0));
        stampa();
        const Stampato s = esercizi(registro);
        QCOMPARE(s.righe, mostrate);
        // Four steps here against three in the test above: the count follows the option chosen
        // when the worksheet was drawn, not the later Opt1(0).
        QCOMPARE(s.passi, std::vector<int>(20, 4));
    }

    void countOptionsAfterAWorksheet_data()
    {
        QTest::addColumn<bool>("diecoPrima");
        QTest::addColumn<int>("stampati");
        QTest::newRow("10 after a worksheet of 20: its first ten") << false << 10;
        QTest::newRow("20 after a worksheet of 10: those ten") << true << 10;
    }

    void countOptionsAfterAWorksheet()
    {
        QFETCH(bool, diecoPrima);
        QFETCH(int, stampati);
        if (diecoPrima)
            clicca(f->Opt5());
        clicca(f->Command1());
        const QStringList mostrate = righeMostrate(*f, stampati);
        // Choosing the other count without drawing again must not add lines: 20 drawn then Opt5()
        // prints 10, and 10 drawn then Opt10() still prints 10.
        clicca(diecoPrima ? f->Opt10() : f->Opt5());
        stampa();
        QCOMPARE(esercizi(registro).righe, mostrate);
    }

    void aFailureAtAnyCallIsOneMessageAndChangesNothing()
    {
        clicca(f->Command1());
        stampa();
        // The successful run tells how many page calls a printout makes; the loop then fails each
        // one in turn, from the first to the last.
        const int chiamate = registro.chiamate;
        // Guards against a loop that runs too few times to prove anything.
        QVERIFY(chiamate > 60);
        const QStringList finestra = statoFinestra(*f);
        const std::vector<std::string> tabelle = statoScheda(scheda());

        for (int k = 1; k <= chiamate; ++k) {
            registro = RegistroPagina{};
            registro.chiamataCheFallisce = k;
            messaggi.testi.clear();
            stampa();
            QCOMPARE(messaggi.testi, QStringList{ProblemaStampa});
            QVERIFY2(!registro.chiuso, qPrintable(QString::number(k)));
            QVERIFY(registro.annullato);
            // Nothing else may be called on the page after the failure: the last recorded
            // operation is the failed call itself or the cancellation.
            QVERIFY(registro.operazioni.back().fallita ||
                    registro.operazioni.back().chiamata == ChiamataPagina::AnnullaLavoro);
            QCOMPARE(statoFinestra(*f), finestra);
            QVERIFY(statoScheda(scheda()) == tabelle);
        }
        QVERIFY(finestre().schedaCaricata() == f);
    }

    void noCupsServerIsAMessageAndTheProgramGoesOn()
    {
        // The real default printer, with CUPS asked at a socket where no server listens.
        qputenv("CUPS_SERVER", "/nonexistent/restolino-no-cupsd.sock");
        const Form1::ApriPaginaSostituita predefinita(apriStampantePredefinita);
        clicca(f->Command1());
        const QStringList finestra = statoFinestra(*f);
        // exit(0) is reached only if stampa() returns normally.
        const int uscita = eseguiFinoAllaFine([&] {
            stampa();
            QCoreApplication::exit(0);
        });
        // Unset before the checks, because a failing QCOMPARE returns at once and would leave the
        // variable set for later tests.
        qunsetenv("CUPS_SERVER");
        QCOMPARE(uscita, 0);
        QCOMPARE(messaggi.testi, QStringList{ProblemaStampa});
        QCOMPARE(statoFinestra(*f), finestra);
    }

    void aFailingOpenerLeavesTheProgramRunning()
    {
        clicca(f->Command1());
        // Throws before any page exists, so unlike the loop above there is no page to cancel. This
        // local replacement ends with the test, before cleanup() removes the one from init().
        const Form1::ApriPaginaSostituita guasta(
            []() -> std::unique_ptr<Pagina> { throw ErroreRuntime(CodiceErrore::ErroreStampante); });
        const int uscita = eseguiFinoAllaFine([&] {
            stampa();
            QCoreApplication::exit(0);
        });
        QCOMPARE(uscita, 0);
        QCOMPARE(messaggi.testi, QStringList{ProblemaStampa});
        QVERIFY(finestre().schedaCaricata() == f);
        QVERIFY(f->isVisible());
    }
};

RESTOLINO_TEST_MAIN(TestStampaForm1)
#include "test_stampa_form1.moc"
