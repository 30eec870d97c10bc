// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of the print dialog through the recording page: for the worksheet on screen the very
// exercise and step lines of the "STAMPA" page, the pupil page with only the
// divisions to work out, the kind's name and the sheet code in the footer of both, sets of worksheets
// in the order pupil page, solutions page, and what each choice leaves out; none of it touches the
// worksheet it starts from.

#include "codice.h"
#include "generatore.h"
#include "generatoretipi.h"
#include "lavoro.h"
#include "paginaattesa.h"
#include "paginaregistrata.h"
#include "quaderno.h"
#include "sorgentescritta.h"
#include "stampa.h"

#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <set>
#include <tuple>
#include <variant>

using namespace restolino;

namespace {

struct Lavoro {
    RegistroPagina registro;
    QStringList avvisi;

    explicit Lavoro(const std::vector<Foglio>& fogli, int chiamataCheFallisce = 0)
    {
        registro.chiamataCheFallisce = chiamataCheFallisce;
        StampaFogli(fogli, registro.apritore(), raccogliAvvisi(avvisi));
    }

    std::vector<TestoStampato> pagina(int n) const
    {
        std::vector<TestoStampato> testi;
        for (const TestoStampato& t : registro.testi)
            if (t.pagina == n)
                testi.push_back(t);
        return testi;
    }
    int pagine() const { return registro.testi.empty() ? 0 : registro.testi.back().pagina + 1; }
    std::string secondaRiga(int n) const { return pagina(n).at(1).testo; }
    std::string rigaCodice(int n) const { return pagina(n).back().testo; }
    // Page n with the page number of the first, to compare with an expected page.
    std::vector<TestoStampato> comePrima(int n) const
    {
        std::vector<TestoStampato> testi = pagina(n);
        for (TestoStampato& t : testi)
            t.pagina = 0;
        return testi;
    }
};

const std::string& Nome = RigaNomeA4;
const std::string Da4a8 = "Divisore da 4 a 8";

// The worksheet of the tables, as the window leaves them, that a code names.
Scheda tabelleDelCodice(const SchedaDelCodice& c)
{
    Scheda s;
    s.NumeroCifre = Int16(c.cifre);
    s.UltimaOperazione = c.esercizi - 1;
    DisegnaScheda(s, c.seme);
    return s;
}

} // namespace

class TestStampaFogli : public QObject {
    Q_OBJECT

private slots:
    void paginaAlunno_data()
    {
        QTest::addColumn<int>("esercizi");
        QTest::addColumn<int>("cifre");
        for (int esercizi : {10, 20})
            for (int cifre : {2, 3, 4})
                QTest::addRow("%d esercizi, %d cifre", esercizi, cifre) << esercizi << cifre;
    }

    void paginaAlunno()
    {
        QFETCH(int, esercizi);
        QFETCH(int, cifre);
        const Scheda tabelle = schedaDisegnata(cifre, esercizi - 1);
        const SchedaDaStampare s = schedaAttuale(tabelle);
        QCOMPARE(s.codice.size(), std::size_t(12));

        const Lavoro lavoro(fogliDellaSerie({s}, true, true));

        QCOMPARE(lavoro.avvisi, QStringList());
        QVERIFY(lavoro.registro.chiuso);
        QCOMPARE(lavoro.pagine(), 2);
        const QString alunno = primaDifferenzaNeiTesti(
            foglioAtteso(paginaAttesaAlunno(tabelle, esercizi, cifre, ""), true, Da4a8, s.codice), "Courier",
            lavoro.pagina(0));
        QVERIFY2(alunno.isEmpty(), qPrintable(alunno));
        const QString differenza = primaDifferenzaNeiTesti(
            foglioAtteso(paginaAttesa(tabelle, esercizi, cifre), false, Da4a8, s.codice), "Courier",
            lavoro.comePrima(1));
        QVERIFY2(differenza.isEmpty(), qPrintable(differenza));
    }

    void unaSerieDiSchede()
    {
        SorgentePredefinita casuale(11);
        const std::vector<SchedaDaStampare> serie =
            serieDiSchede(schedaAttuale(schedaDisegnata(3, 9)), 5, casuale);
        QCOMPARE(serie.size(), std::size_t(5));

        const Lavoro lavoro(fogliDellaSerie(serie, true, true));

        QCOMPARE(lavoro.avvisi, QStringList());
        QCOMPARE(lavoro.pagine(), 10);
        std::set<std::string> codici;
        for (int n = 0; n < 5; ++n) {
            const std::string codice = serie[static_cast<std::size_t>(n)].codice;
            codici.insert(codice);
            QCOMPARE(lavoro.secondaRiga(2 * n), Nome);
            QCOMPARE(lavoro.secondaRiga(2 * n + 1), std::string("Soluzioni"));
            QCOMPARE(lavoro.rigaCodice(2 * n), "Codice scheda: " + codice);
            QCOMPARE(lavoro.rigaCodice(2 * n + 1), "Codice scheda: " + codice);
            // Each sheet as its code draws it again, with the first's digits and count: the one on
            // screen as the windows drew it, the new ones the varied way, no division twice.
            const auto letto = leggiCodice(codice);
            QVERIFY(std::holds_alternative<SchedaDelCodice>(letto));
            const SchedaDelCodice& c = std::get<SchedaDelCodice>(letto);
            QCOMPARE(c.cifre, 3);
            QCOMPARE(c.esercizi, 10);
            QCOMPARE(c.estrazione, n == 0 ? Estrazione::Prima : Estrazione::Varia);
            QVERIFY(serie[static_cast<std::size_t>(n)].divisioni == DisegnaDivisioni(c));
            std::set<std::pair<long long, int>> diverse;
            for (const Divisione& d : serie[static_cast<std::size_t>(n)].divisioni)
                diverse.emplace(d.dividendo, d.divisore);
            QCOMPARE(diverse.size(), std::size_t(10));
            if (n > 0)
                continue;
            const Scheda ridisegnata = tabelleDelCodice(c);
            const QString differenza =
                primaDifferenzaNeiTesti(foglioAtteso(paginaAttesa(ridisegnata, 10, 3), false, Da4a8, codice),
                                        "Courier", lavoro.comePrima(2 * n + 1));
            QVERIFY2(differenza.isEmpty(), qPrintable(differenza));
        }
        QCOMPARE(codici.size(), std::size_t(5));
    }

    void soloUnTipoDiPagina_data()
    {
        QTest::addColumn<bool>("alunno");
        QTest::addColumn<QString>("inizio");
        QTest::newRow("pupil copies only") << true << QString::fromStdString(Nome);
        QTest::newRow("solutions only") << false << QStringLiteral("Soluzioni");
    }

    void soloUnTipoDiPagina()
    {
        QFETCH(bool, alunno);
        QFETCH(QString, inizio);
        SorgentePredefinita casuale(12);
        const auto serie = serieDiSchede(schedaAttuale(schedaDisegnata(2, 19)), 3, casuale);

        const Lavoro lavoro(fogliDellaSerie(serie, alunno, !alunno));

        QCOMPARE(lavoro.pagine(), 3);
        for (int n = 0; n < 3; ++n) {
            QVERIFY(QString::fromStdString(lavoro.secondaRiga(n)).startsWith(inizio));
            // The header's two lines, the instruction and the footer's three; then a pupil page has
            // one text per exercise, a solutions page three with two digits.
            QCOMPARE(lavoro.pagina(n).size(), std::size_t(alunno ? 3 + 20 + 3 : 3 + 20 * 3 + 3));
        }
    }

    // A page that fails half way through the fourth page of six: one message, the job dropped.
    void unGuastoAMetaLavoro()
    {
        SorgentePredefinita casuale(13);
        const auto serie = serieDiSchede(schedaAttuale(schedaDisegnata(4, 19)), 3, casuale);
        const Lavoro intero(fogliDellaSerie(serie, true, true));
        const int chiamate = intero.registro.chiamate;
        int inizioQuarta = 0;
        for (std::size_t k = 0, nuove = 0; k < intero.registro.operazioni.size(); ++k)
            if (intero.registro.operazioni[k].chiamata == ChiamataPagina::NuovaPagina && ++nuove == 3)
                inizioQuarta = static_cast<int>(k) + 1;
        QVERIFY(inizioQuarta > 0 && inizioQuarta + 20 < chiamate);

        const Lavoro guasto(fogliDellaSerie(serie, true, true), inizioQuarta + 20);

        QCOMPARE(guasto.avvisi, QStringList{MessaggioProblemaStampa});
        QVERIFY(!guasto.registro.chiuso);
        QVERIFY(guasto.registro.annullato);
    }

    // The pages and the codes only read the worksheet they start from.
    void laSchedaDiPartenzaNonCambia()
    {
        const Scheda tabelle = schedaDisegnata(3, 19);
        const std::string prima = impronta(tabelle);
        SorgentePredefinita casuale(14);
        const auto serie = serieDiSchede(schedaAttuale(tabelle), 4, casuale);
        const Lavoro lavoro(fogliDellaSerie(serie, true, true));
        QCOMPARE(lavoro.pagine(), 8);
        QCOMPARE(impronta(tabelle), prima);
    }

    // A request's job, moved as the front ends move it: its pages still point at its own
    // worksheets, pupil page then solutions page each, and print them with their codes.
    void unLavoroSpostatoStampaLeSueSchede()
    {
        RichiestaStampa richiesta;
        richiesta.nuova = FormaScheda{.cifre = 3, .esercizi = 10};
        richiesta.schede = 3;
        SorgentePredefinita casuale(21);
        LavoroDiStampa primo = lavoroDellaRichiesta(richiesta, casuale);
        const LavoroDiStampa lavoro = std::move(primo);
        QCOMPARE(lavoro.schede.size(), std::size_t(3));
        QCOMPARE(lavoro.fogli.size(), std::size_t(6));
        for (std::size_t k = 0; k < lavoro.fogli.size(); ++k) {
            QCOMPARE(lavoro.fogli[k].scheda, &lavoro.schede[k / 2]);
            QCOMPARE(lavoro.fogli[k].tipo, k % 2 == 0 ? TipoFoglio::Alunno : TipoFoglio::Soluzioni);
        }
        const Lavoro stampato(lavoro.fogli);
        QCOMPARE(stampato.pagine(), 6);
        QCOMPARE(stampato.rigaCodice(4), "Codice scheda: " + lavoro.schede[2].codice);
    }

    // A request of a new kind with the proof: every sheet of the set in that kind, every page with the
    // proofs, a label on the pupil page and one worked out on the solutions page for each division.
    void unaRichiestaConTipoEProva()
    {
        RichiestaStampa richiesta;
        richiesta.nuova = FormaScheda{.cifre = 3, .esercizi = 10, .tipo = TipoDivisione::DueCifre};
        richiesta.schede = 2;
        richiesta.pagina.prova = true;
        SorgentePredefinita casuale(22);
        const LavoroDiStampa lavoro = lavoroDellaRichiesta(richiesta, casuale);
        QCOMPARE(lavoro.schede.size(), std::size_t(2));
        for (const SchedaDaStampare& s : lavoro.schede)
            QCOMPARE(s.tipo, TipoDivisione::DueCifre);
        for (const Foglio& f : lavoro.fogli)
            QVERIFY(f.pagina.prova);
        const Lavoro stampato(lavoro.fogli);
        QCOMPARE(stampato.avvisi, QStringList());
        // However many pages each takes, every division has its proof's label once on its pupil pages
        // and once on its solutions pages, and every page its footer.
        int prove = 0;
        for (int n = 0; n < stampato.pagine(); ++n) {
            for (const TestoStampato& t : stampato.pagina(n))
                prove += t.testo == "Prova:" && t.punti >= 11 ? 1 : 0;
            QCOMPARE(stampato.pagina(n).at(stampato.pagina(n).size() - 2).testo,
                     std::string("Livello di difficoltà: Divisore a due cifre"));
        }
        QCOMPARE(prove, 2 * 2 * 10);
        richiesta.pagina.prova = false;
        SorgentePredefinita ancora(22);
        for (const Foglio& f : lavoroDellaRichiesta(richiesta, ancora).fogli)
            QVERIFY(!f.pagina.prova);
    }

    // A worksheet drawn from a scripted source has no seed and so no code; further sheets need seeds.
    void senzaSemeNessunCodice()
    {
        std::vector<float> estrazioni;
        for (int i = 0; i < 10; ++i)
            estrazioni.insert(estrazioni.end(), {0.1f, 0.95f, 0.35f});
        SorgenteScritta scritta(estrazioni);
        Scheda s;
        s.NumeroCifre = Int16(2);
        s.UltimaOperazione = 9;
        DisegnaScheda(s, scritta);
        const SchedaDaStampare attuale = schedaAttuale(s);
        QCOMPARE(attuale.codice, std::string());
        SorgenteScritta senzaSemi({});
        QCOMPARE(serieDiSchede(attuale, 3, senzaSemi).size(), std::size_t(1));
        const Lavoro lavoro(fogliDellaSerie({attuale}, true, false));
        QCOMPARE(lavoro.secondaRiga(0), Nome);
        QCOMPARE(lavoro.rigaCodice(0), std::string());
    }

    // The self-check box: at the foot of each pupil page, after its label, exactly the results of
    // that page's divisions ("q" or "q r R"), not in page order; on the solutions pages no box.
    void ilControlloDeiRisultati_data()
    {
        QTest::addColumn<int>("quadretti");
        QTest::newRow("one page, 5 mm squares") << static_cast<int>(Quadretti::Mm5);
        QTest::newRow("three pages, 1 cm squares") << static_cast<int>(Quadretti::Cm1);
    }

    void ilControlloDeiRisultati()
    {
        QFETCH(int, quadretti);
        RichiestaStampa richiesta;
        richiesta.nuova = FormaScheda{.cifre = 4, .esercizi = 20, .tipo = TipoDivisione::DueCifre};
        richiesta.pagina.autocorrezione = true;
        richiesta.pagina.quadretti = static_cast<Quadretti>(quadretti);
        SorgentePredefinita casuale(8);
        const LavoroDiStampa lavoro = lavoroDellaRichiesta(richiesta, casuale);
        const Lavoro stampato(lavoro.fogli);
        QCOMPARE(stampato.avvisi, QStringList());
        const auto& divisioni = lavoro.schede.at(0).divisioni;
        const QuadernoFoglio q = impaginaFoglio(divisioni, {richiesta.pagina, 0}, AreaA4);
        QCOMPARE(stampato.pagine(), 2 * q.pagine);
        QCOMPARE(q.pagine > 1, quadretti == static_cast<int>(Quadretti::Cm1));
        for (int n = 0; n < stampato.pagine(); ++n) {
            QStringList letti;
            bool nelRiquadro = false;
            for (const TestoStampato& t : stampato.pagina(n)) {
                if (t.testo == EtichettaAutocorrezione)
                    nelRiquadro = true;
                else if (nelRiquadro && t.punti == 12)
                    letti << QString::fromStdString(t.testo).split(
                        QRegularExpression(QStringLiteral(" {3,}")), Qt::SkipEmptyParts);
            }
            if (n >= q.pagine) {
                QVERIFY(!nelRiquadro);
                continue;
            }
            QStringList attesi;
            for (int k = q.inizioPagina(n); k < q.inizioPagina(n + 1); ++k) {
                const Divisione& d = divisioni[static_cast<std::size_t>(k)];
                attesi << QString::number(d.quoziente) +
                              (d.resto != 0 ? QStringLiteral(" r %1").arg(d.resto) : QString());
            }
            QVERIFY2(letti != attesi, qPrintable(letti.join(u'|')));
            letti.sort();
            attesi.sort();
            QCOMPARE(letti, attesi);
        }
    }

    // A test of several kinds: "Verifica" in the title of both pages and its kinds in the footer; on the
    // page, read in rows from the top, every division of a one-digit divisor before those of two digits;
    // its code draws the same pages again.
    void unaVerifica()
    {
        RichiestaStampa richiesta;
        richiesta.nuova = formaDeiTipi({TipoDivisione::DueCifre, TipoDivisione::Da2a9}, 3, 20, 0);
        SorgentePredefinita casuale(11);
        const LavoroDiStampa lavoro = lavoroDellaRichiesta(richiesta, casuale);
        const Lavoro stampato(lavoro.fogli);
        QCOMPARE(stampato.avvisi, QStringList());
        QCOMPARE(stampato.pagine(), 2);
        const QRegularExpression divisione(QStringLiteral("^[0-9 ]+: ([0-9 ]+) ="));
        for (int n = 0; n < stampato.pagine(); ++n) {
            const std::vector<TestoStampato> testi = stampato.pagina(n);
            QCOMPARE(testi.front().testo, std::string("SCHEDA RESTOLINO - Verifica"));
            QVERIFY(std::any_of(testi.begin(), testi.end(), [](const TestoStampato& t) {
                return t.testo == "Livello di difficoltà: Verifica (Divisore da 2 a 9, Divisore a due cifre)";
            }));
            std::vector<std::tuple<double, double, int>> divisori;
            for (const TestoStampato& t : testi) {
                const QRegularExpressionMatch m = divisione.match(QString::fromStdString(t.testo));
                if (m.hasMatch())
                    divisori.emplace_back(t.y, t.x, static_cast<int>(m.captured(1).remove(u' ').size()));
            }
            QCOMPARE(divisori.size(), std::size_t(20));
            std::sort(divisori.begin(), divisori.end());
            for (std::size_t k = 0; k < divisori.size(); ++k)
                QCOMPARE(std::get<2>(divisori[k]), k < 10 ? 1 : 2);
        }
        RichiestaStampa ancora;
        ancora.codici = {std::get<SchedaDelCodice>(leggiCodice(lavoro.schede.at(0).codice))};
        SorgentePredefinita altra(12);
        const Lavoro dalCodice(lavoroDellaRichiesta(ancora, altra).fogli);
        QCOMPARE(dalCodice.registro.testi, stampato.registro.testi);
    }

    // The digits a division to complete may leave blank are its worked ones: the quotient's, the
    // products' and the remainders', never the dividend's, the divisor's or a digit brought down; the
    // ones left blank are as many of those as asked, or all of them, the same for the same seed.
    void leCifreCheSiPossonoLasciare()
    {
        struct Caso {
            Divisione d;
            bool sottrazioni;
            std::string completabili;
        };
        const std::vector<Caso> casi{
            {svolgiDivisione(84, 4), false, "2100"},          // 84 : 4 = 21, "04", "0"
            {svolgiDivisione(84, 4), true, "218040"},         // and the products 8 and 4
            {svolgiDivisione(254, 4), false, "6312"},         // 254 : 4 = 63, "14", "2"
            {svolgiDivisione(254, 4), true, "63241212"},      // 24 and 12 taken away
            {svolgiPerPotenzaDi10({45, 0}, 2), false, "045"}, // 45 : 100 = 0,45
        };
        const Griglia griglia = grigliaDi(Quadretti::Mm5);
        for (const Caso& c : casi) {
            for (const Disposizione disposizione : {Disposizione::InRiga, Disposizione::InColonna}) {
                OpzioniPagina pagina{
                    .quadretti = Quadretti::Mm5, .disposizione = disposizione, .sottrazioni = c.sottrazioni};
                const Scritto s = scriviDivisione(c.d, {pagina, 0}, griglia).divisione;
                std::string completabili;
                for (const Segno& g : s.segni)
                    if (g.completabile)
                        completabili += g.testo;
                std::string ordinate = completabili;
                std::string attese = c.completabili;
                std::sort(ordinate.begin(), ordinate.end());
                std::sort(attese.begin(), attese.end());
                QCOMPARE(QString::fromStdString(ordinate), QString::fromStdString(attese));
                for (int quante = 1; quante <= 3; ++quante) {
                    const std::vector<std::size_t> mancanti = cifreMancanti(s, quante, 77);
                    QCOMPARE(mancanti.size(), std::min<std::size_t>(quante, completabili.size()));
                    QVERIFY(std::is_sorted(mancanti.begin(), mancanti.end()));
                    QVERIFY(std::adjacent_find(mancanti.begin(), mancanti.end()) == mancanti.end());
                    for (std::size_t k : mancanti)
                        QVERIFY(s.segni.at(k).completabile);
                    QCOMPARE(cifreMancanti(s, quante, 77), mancanti);
                }
            }
        }
    }

    // Divisions to complete: the pupil page holds every division worked but for the missing digits,
    // as many as asked in each one but the example, each a digit alone in its square; the solutions page
    // the same texts with those digits too, each in a circle; the same code leaves the same digits out.
    void leCifreDaCompletare_data()
    {
        QTest::addColumn<bool>("sottrazioni");
        QTest::addColumn<int>("disposizione");
        QTest::addColumn<int>("quante");
        for (bool sottrazioni : {false, true})
            for (const VoceDisposizione& d : TutteLeDisposizioni)
                for (int quante : {1, 3})
                    QTest::addRow("%s, %s, %d", sottrazioni ? "long form" : "short form", d.breve, quante)
                        << sottrazioni << static_cast<int>(d.valore) << quante;
    }

    void leCifreDaCompletare()
    {
        QFETCH(bool, sottrazioni);
        QFETCH(int, disposizione);
        QFETCH(int, quante);
        RichiestaStampa richiesta;
        richiesta.nuova = FormaScheda{.cifre = 4, .esercizi = 10, .tipo = TipoDivisione::DueCifre};
        richiesta.pagina = {.quadretti = Quadretti::Mm5,
                            .disposizione = static_cast<Disposizione>(disposizione),
                            .esempio = true,
                            .sottrazioni = sottrazioni,
                            .completa = quante};
        SorgentePredefinita casuale(5);
        const LavoroDiStampa lavoro = lavoroDellaRichiesta(richiesta, casuale);
        const Lavoro stampato(lavoro.fogli);
        QCOMPARE(stampato.avvisi, QStringList());
        const QuadernoFoglio q = impaginaFoglio(lavoro.schede.at(0).divisioni, {richiesta.pagina, 0}, AreaA4);
        QCOMPARE(stampato.pagine(), 2 * q.pagine);
        // The digits and signs of the writing area, page by page (the example's label left out).
        const auto nellArea = [&](int pagina) {
            std::multiset<std::tuple<double, double, std::string>> testi;
            for (const TestoStampato& t : stampato.pagina(pagina))
                if (t.y >= q.yArea && t.y < q.yPiePagina &&
                    !std::isalpha(static_cast<unsigned char>(t.testo[0])))
                    testi.emplace(t.x, t.y, t.testo);
            return testi;
        };
        for (int p = 0; p < q.pagine; ++p) {
            QCOMPARE(stampato.pagina(p).at(2).testo, std::string(IstruzioneCompleta));
            const auto alunno = nellArea(p);
            const auto soluzioni = nellArea(q.pagine + p);
            QVERIFY(std::includes(soluzioni.begin(), soluzioni.end(), alunno.begin(), alunno.end()));
            std::vector<std::tuple<double, double, std::string>> mancanti;
            std::set_difference(soluzioni.begin(), soluzioni.end(), alunno.begin(), alunno.end(),
                                std::back_inserter(mancanti));
            const int divisioni = q.inizioPagina(p + 1) - q.inizioPagina(p) - (p == 0 ? 1 : 0);
            QCOMPARE(static_cast<int>(mancanti.size()), quante * divisioni);
            for (const auto& [x, y, cifra] : mancanti) {
                QVERIFY2(cifra.size() == 1 && cifra[0] >= '0' && cifra[0] <= '9', cifra.c_str());
                // A circle round its square: strokes of the solutions page all as far from its middle.
                const double cx = x + 12 * q.punti / 2;
                const double cy = y + 20 * q.punti / 2;
                int tratti = 0;
                for (const LineaTracciata& l : stampato.registro.linee)
                    if (l.pagina == q.pagine + p && std::hypot(l.x1 - cx, l.y1 - cy) < q.lato * 0.6 &&
                        std::hypot(l.x1 - cx, l.y1 - cy) > q.lato * 0.3)
                        ++tratti;
                QVERIFY2(tratti >= 20, qPrintable(QStringLiteral("%1 at %2, %3: %4 strokes")
                                                      .arg(QString::fromStdString(cifra))
                                                      .arg(x)
                                                      .arg(y)
                                                      .arg(tratti)));
            }
        }
        // Drawn from the code: the same pages again.
        RichiestaStampa ancora;
        ancora.codici = {std::get<SchedaDelCodice>(leggiCodice(lavoro.schede.at(0).codice))};
        ancora.pagina = richiesta.pagina;
        SorgentePredefinita altra(6);
        QCOMPARE(Lavoro(lavoroDellaRichiesta(ancora, altra).fogli).registro.testi, stampato.registro.testi);
    }

    // The facilitated version: half the divisions, on 1 cm squares, every digit of the divisions in
    // the clear face at 14 points or more, the multiples beside each division, the first one the
    // labelled example, and the code saying which version it is; the header and the footer in the
    // job's own face. Without a clear face on the computer, a message says which one to install.
    void laVersioneFacilitata()
    {
        RichiestaStampa richiesta;
        richiesta.nuova = FormaScheda{.cifre = 3, .esercizi = 20};
        richiesta.facilitata = true;
        SorgentePredefinita casuale(3);
        const LavoroDiStampa lavoro = lavoroDellaRichiesta(richiesta, casuale);
        QCOMPARE(lavoro.schede.at(0).divisioni.size(), std::size_t(10));
        RegistroPagina registro;
        registro.font = {"Courier", "Helvetica", "DejaVu Sans"};
        QStringList avvisi;
        StampaFogli(lavoro.fogli, registro.apritore(), raccogliAvvisi(avvisi));
        QCOMPARE(avvisi, QStringList());
        const int pagine = registro.testi.back().pagina + 1;
        std::size_t per = 0;
        std::string esempio;
        for (const TestoStampato& t : registro.testi) {
            const bool cifra = t.testo.size() == 1 && std::isdigit(static_cast<unsigned char>(t.testo[0]));
            if (cifra && t.y > 1700) {
                QCOMPARE(t.font, std::string("DejaVu Sans"));
                QVERIFY(t.punti >= 14);
            }
            if (t.testo == "×" && t.pagina < pagine / 2)
                ++per;
            if (t.pagina == 0 && t.testo.size() == 1 && std::isalpha(static_cast<unsigned char>(t.testo[0])))
                esempio += t.testo;
            if (t.testo.starts_with("Nome") || t.testo.starts_with("Codice scheda"))
                QCOMPARE(t.font, std::string("Courier"));
        }
        QCOMPARE(per, std::size_t(9 * 10));
        QCOMPARE(esempio, std::string("Esempio"));
        QVERIFY(registro.testi.back().testo.ends_with(", versione facilitata"));
        std::set<double> colonne;
        for (const LineaTracciata& l : registro.linee)
            if (l.tratto == Tratto::Grigio && l.x1 == l.x2 && l.pagina == 0)
                colonne.insert(l.x1);
        QVERIFY(colonne.size() > 2);
        QVERIFY(std::abs(*std::next(colonne.begin()) - *colonne.begin() - 10 * 1440 / 25.4) < 0.01);

        RegistroPagina senza;
        QStringList cause;
        avvisi.clear();
        StampaFogli(lavoro.fogli, senza.apritore(), raccogliAvvisi(avvisi, &cause));
        QCOMPARE(cause.size(), 1);
        QVERIFY2(cause[0].contains(QStringLiteral("DejaVu Sans")), qPrintable(cause[0]));
    }

    // The box's lines do not depend on the order of its results, and a page's results never take
    // more lines than the whole sheet's, for which the box keeps its room.
    void leRigheDelControllo()
    {
        const std::vector<std::vector<std::string>> casi{
            {"123456", "123456", "12", "12"},
            {"12 r 3", "15", "1234 r 56", "7", "88 r 1", "9", "101 r 10", "3"},
            std::vector<std::string>(25, "1234 r 5"),
        };
        for (const double larghezza : {1440.0, 3000.0, 10000.0})
            for (const auto& risultati : casi) {
                const std::size_t tutte = righeRisultati(risultati, larghezza).size();
                std::vector<std::string> ordine = risultati;
                for (int volta = 0; volta < 20; ++volta) {
                    std::rotate(ordine.begin(), ordine.begin() + 1, ordine.end());
                    if (volta % 3 == 0)
                        std::reverse(ordine.begin(), ordine.end());
                    QCOMPARE(righeRisultati(ordine, larghezza).size(), tutte);
                    const std::vector<std::string> parte(ordine.begin(), ordine.begin() + ordine.size() / 2);
                    QVERIFY(righeRisultati(parte, larghezza).size() <= tutte);
                }
            }
    }

    // The new pages' texts end within the paper's printable width, so that no page is made smaller to
    // fit: a test's footer with its kinds, its instruction beside whole divisions, the instruction to
    // complete, division by 10, 100 and 1000 with its proof; on A5, the narrowest paper.
    void iTestiStannoNellaRiga_data()
    {
        using T = TipoDivisione;
        QTest::addColumn<std::vector<T>>("tipi");
        QTest::addColumn<int>("cifre");
        QTest::addColumn<int>("completa");
        std::vector<T> tutti;
        for (const DescrizioneTipo& t : TabellaTipi)
            if (t.numero != T::DividendoMinore)
                tutti.push_back(t.numero);
        QTest::newRow("a test of two kinds with short names")
            << std::vector<T>{T::Esatte, T::ZeroNelQuoziente} << 3 << 0;
        QTest::newRow("a test of two kinds with long names")
            << std::vector<T>{T::DueCifreSubito, T::DueCifreTreCifre} << 4 << 0;
        QTest::newRow("a test of thirteen kinds") << tutti << 4 << 0;
        QTest::newRow("a test of whole and decimal divisions")
            << std::vector<T>{T::Da2a9, T::DividendoDecimale} << 3 << 0;
        QTest::newRow("digits to complete") << std::vector<T>{T::DueCifre} << 4 << 3;
        QTest::newRow("by 10, 100 and 1000") << std::vector<T>{T::PerDieci} << 4 << 0;
    }

    void iTestiStannoNellaRiga()
    {
        QFETCH(std::vector<TipoDivisione>, tipi);
        QFETCH(int, cifre);
        QFETCH(int, completa);
        const AreaPagina a5{(419.528 - 36) * 20, (595.276 - 72) * 20};
        for (const Quadretti quadretti : {Quadretti::Mm5, Quadretti::Mm4}) {
            RichiestaStampa richiesta;
            richiesta.nuova = formaDeiTipi(tipi, cifre, 20, conVirgola(tipi) ? DecimaliMassimi : 0);
            richiesta.pagina = {.prova = true, .quadretti = quadretti, .completa = completa};
            QCOMPARE(motivoNonStampabile(richiesta), std::nullopt);
            SorgentePredefinita casuale(3);
            const LavoroDiStampa lavoro = lavoroDellaRichiesta(richiesta, casuale);
            RegistroPagina registro;
            registro.area = a5;
            QStringList avvisi;
            StampaFogli(lavoro.fogli, registro.apritore(), raccogliAvvisi(avvisi));
            QCOMPARE(avvisi, QStringList());
            QVERIFY(!registro.testi.empty());
            for (const TestoStampato& t : registro.testi)
                QVERIFY2(t.x + 12 * t.punti * caratteri(t.testo) <= a5.larghezza + 1,
                         qPrintable(QStringLiteral("page %1: \"%2\" ends at %3 of %4")
                                        .arg(t.pagina)
                                        .arg(QString::fromStdString(t.testo))
                                        .arg(t.x + 12 * t.punti * caratteri(t.testo))
                                        .arg(a5.larghezza)));
        }
    }

    // On A5 a long name stays on its line on the solutions page too, so that the page keeps its size;
    // with the example, the squares reach the writing area's last line.
    void unNomeLungoSuA5()
    {
        RichiestaStampa richiesta;
        richiesta.nuova = FormaScheda{.cifre = 3, .esercizi = 10};
        richiesta.alunni = {{std::string(60, 'N'), false, 1}};
        richiesta.pagina.esempio = true;
        richiesta.pagina.quadretti = Quadretti::Mm5;
        SorgentePredefinita casuale(2);
        const LavoroDiStampa lavoro = lavoroDellaRichiesta(richiesta, casuale);
        RegistroPagina registro;
        const AreaPagina a5{(419.528 - 36) * 20, (595.276 - 72) * 20};
        registro.area = a5;
        QStringList avvisi;
        StampaFogli(lavoro.fogli, registro.apritore(), raccogliAvvisi(avvisi));
        QCOMPARE(avvisi, QStringList());
        for (const TestoStampato& t : registro.testi)
            if (t.testo.find(std::string(60, 'N')) != std::string::npos)
                QVERIFY2(t.x + 12 * t.punti * static_cast<double>(t.testo.size()) <= a5.larghezza,
                         qPrintable(QStringLiteral("page %1 at %2 pt").arg(t.pagina).arg(t.punti)));
        const QuadernoFoglio q =
            impaginaFoglio(lavoro.schede.at(0).divisioni, {lavoro.fogli.at(0).pagina, 0}, a5);
        QVERIFY(q.lineeEsempio == 1);
        double basso = 0;
        for (const LineaTracciata& l : registro.linee)
            if (l.tratto == Tratto::Grigio && l.pagina == 0)
                basso = std::max({basso, l.y1, l.y2});
        QCOMPARE(basso, q.y(q.lineeArea + q.lineeEsempio));
    }

    // The places' names: over each digit of the first division's dividend, in both layouts, whole and
    // decimal, on the pupil and the solutions page alike, centred over the digit and smaller than it;
    // in the long form too, whose dividend moves one place right for the first "−".
    void leEtichetteDellePosizioni_data()
    {
        QTest::addColumn<int>("disposizione");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("sottrazioni");
        for (bool sottrazioni : {false, true}) {
            const char* forma = sottrazioni ? ", long form" : "";
            QTest::addRow("in a row, whole%s", forma)
                << static_cast<int>(Disposizione::InRiga) << static_cast<int>(TipoDivisione::Da2a9)
                << sottrazioni;
            QTest::addRow("in column, whole%s", forma)
                << static_cast<int>(Disposizione::InColonna) << static_cast<int>(TipoDivisione::Da2a9)
                << sottrazioni;
            QTest::addRow("in a row, decimal dividend%s", forma)
                << static_cast<int>(Disposizione::InRiga)
                << static_cast<int>(TipoDivisione::DividendoDecimale) << sottrazioni;
            QTest::addRow("in column, decimal dividend%s", forma)
                << static_cast<int>(Disposizione::InColonna)
                << static_cast<int>(TipoDivisione::DividendoDecimale) << sottrazioni;
        }
    }

    void leEtichetteDellePosizioni()
    {
        QFETCH(int, disposizione);
        QFETCH(int, tipo);
        QFETCH(bool, sottrazioni);
        RichiestaStampa richiesta;
        const bool decimale = descrizione(static_cast<TipoDivisione>(tipo)).conVirgola;
        richiesta.nuova = FormaScheda{.cifre = 4,
                                      .esercizi = 10,
                                      .tipo = static_cast<TipoDivisione>(tipo),
                                      .cifreDecimali = decimale ? 2 : 0};
        richiesta.pagina = {.quadretti = Quadretti::Mm5,
                            .disposizione = static_cast<Disposizione>(disposizione),
                            .posizioni = true,
                            .sottrazioni = sottrazioni};
        SorgentePredefinita casuale(4);
        const LavoroDiStampa lavoro = lavoroDellaRichiesta(richiesta, casuale);
        const Lavoro stampato(lavoro.fogli);
        QCOMPARE(stampato.avvisi, QStringList());
        const Divisione& d = lavoro.schede.at(0).divisioni.at(0);
        const NumeroDecimale dato = dividendoDato(d);
        const std::vector<std::string> nomi =
            nomiDellePosizioni(static_cast<int>(std::to_string(dato.cifre).size()), dato.decimali);
        for (int pagina : {0, stampato.pagine() / 2}) {
            std::vector<TestoStampato> etichette;
            std::vector<TestoStampato> cifre;
            const std::vector<TestoStampato> testi = stampato.pagina(pagina);
            for (const TestoStampato& t : testi)
                if (t.punti > 0 && t.punti < 11 && t.y > 1700)
                    etichette.push_back(t);
            QVERIFY(!etichette.empty());
            const double riga = etichette.front().y;
            std::erase_if(etichette,
                          [&](const TestoStampato& t) { return std::abs(t.y - riga) > 1 || t.x > 2000; });
            for (const TestoStampato& t : testi)
                if (t.punti > etichette.front().punti && t.y > riga + 100 && t.y < riga + 400 &&
                    t.x < etichette.back().x + 200)
                    cifre.push_back(t);
            QCOMPARE(etichette.size(), nomi.size());
            for (std::size_t k = 0; k < nomi.size(); ++k) {
                QCOMPARE(etichette[k].testo, nomi[k]);
                const double centro =
                    etichette[k].x + 12 * etichette[k].punti * static_cast<double>(nomi[k].size()) / 2;
                QVERIFY2(k < cifre.size() && std::abs(centro - (cifre[k].x + 12 * cifre[k].punti / 2)) < 1,
                         qPrintable(QStringLiteral("%1 over %2")
                                        .arg(QString::fromStdString(nomi[k]),
                                             QString::fromStdString(cifre.at(k).testo))));
            }
        }
    }

    // The supports for the pupil: with the example the pupil page's first division carries every text
    // of the solutions page's first division, and no other division does; with the multiples each
    // division of the pupil page has its divisor's nine, the solutions page none. Without them the
    // pupil page has neither.
    void iSostegniPerLAlunno_data()
    {
        QTest::addColumn<bool>("esempio");
        QTest::addColumn<bool>("tabellina");
        QTest::addColumn<int>("quadretti");
        QTest::newRow("none") << false << false << 0;
        QTest::newRow("example") << true << false << 0;
        QTest::newRow("multiples, 1 cm squares") << false << true << static_cast<int>(Quadretti::Cm1);
        QTest::newRow("both, 5 mm squares") << true << true << static_cast<int>(Quadretti::Mm5);
    }

    void iSostegniPerLAlunno()
    {
        QFETCH(bool, esempio);
        QFETCH(bool, tabellina);
        QFETCH(int, quadretti);
        RichiestaStampa richiesta;
        richiesta.nuova = FormaScheda{.cifre = 3, .esercizi = 10, .tipo = TipoDivisione::DueCifre};
        richiesta.pagina.esempio = esempio;
        richiesta.pagina.tabellina = tabellina;
        richiesta.pagina.quadretti = static_cast<Quadretti>(quadretti);
        SorgentePredefinita casuale(5);
        const LavoroDiStampa lavoro = lavoroDellaRichiesta(richiesta, casuale);
        const Lavoro stampato(lavoro.fogli);
        QCOMPARE(stampato.avvisi, QStringList());
        const auto& divisioni = lavoro.schede.at(0).divisioni;
        // The texts of each kind of page, wherever they stand, as a multiset.
        std::multiset<std::string> alunno;
        std::multiset<std::string> soluzioni;
        const int meta = stampato.pagine() / 2;
        for (int n = 0; n < stampato.pagine(); ++n)
            for (const TestoStampato& t : stampato.pagina(n))
                (n < meta ? alunno : soluzioni).insert(t.testo);
        for (std::size_t n = 0; n < divisioni.size(); ++n) {
            const Divisione& d = divisioni[n];
            const bool svolta = esempio && n == 0;
            for (const RigaPasso& r : d.righe) {
                // The step lines' digits, alone or spaced, are found on the pupil page only when worked.
                const std::string spaziate = [&] {
                    std::string t;
                    for (char c : r.cifre)
                        (t += ' ') += c;
                    return t;
                }();
                const bool trovata = alunno.contains(spaziate);
                if (svolta && quadretti == 0)
                    QVERIFY2(trovata, r.cifre.c_str());
            }
            // Without squares each multiple is one text; on squares a sign to a square.
            const std::vector<std::string> multipli = righeTabellina(d.divisore);
            if (quadretti == 0) {
                QCOMPARE(alunno.count(multipli.back()) > 0, tabellina);
                QCOMPARE(soluzioni.count(multipli.back()), std::size_t(0));
            }
        }
        if (quadretti != 0) {
            // Nine "×" a division for its multiples, on the pupil page only; a proof writes one.
            QCOMPARE(alunno.count("×") >= 9 * divisioni.size(), tabellina);
            QVERIFY(soluzioni.count("×") <= divisioni.size());
        }
        // The multiples in the digits' size, never the small type that the squares cut through.
        for (int n = 0; n < meta; ++n)
            for (const TestoStampato& t : stampato.pagina(n))
                if (t.testo.find("×") != std::string::npos)
                    QVERIFY2(t.punti >= 11, t.testo.c_str());
        // The example's label over it, on the first pupil page only: a letter to a square on squares.
        const auto etichetta = [&](int n) {
            std::string lettere;
            for (const TestoStampato& t : stampato.pagina(n))
                if (t.testo == "Esempio" ||
                    (t.testo.size() == 1 && std::string("Esempio").find(t.testo) != std::string::npos &&
                     std::isalpha(static_cast<unsigned char>(t.testo[0]))))
                    lettere += t.testo;
            return lettere;
        };
        QCOMPARE(etichetta(0) == "Esempio", esempio);
        for (int n = 1; n < stampato.pagine(); ++n)
            QCOMPARE(etichetta(n), std::string());
        // The exercise line of the first division with its quotient, on the pupil page only as an
        // example.
        const Divisione& prima = divisioni.front();
        const bool quoziente = std::any_of(alunno.begin(), alunno.end(), [&](const std::string& t) {
            return t.ends_with(" = " + std::to_string(prima.quoziente)) ||
                   t == std::to_string(prima.quoziente);
        });
        if (quadretti == 0)
            QCOMPARE(quoziente, esempio);
    }
};

QTEST_MAIN(TestStampaFogli)
#include "test_stampa_fogli.moc"
