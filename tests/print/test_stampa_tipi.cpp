// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of a set of every kind of division, pupil page and solutions page, with and without the
// proof, into a PDF on A4 and read back with poppler: every word inside the paper and no two touching;
// each step line's digits under the dividend's digits they stand for, the digit brought down the
// dividend's own, each line ending one place further right; every word of an exercise inside its
// column; the proof's numbers those of its division;
// the pupil's space for the proof empty; a free line under the pupil's line; the kind's name and the
// code in the footer, the code nowhere else; and nothing on the page besides. Letter and A5 still
// hold every word, shrunk.

#include "divisione.h"
#include "lavoro.h"
#include "paginaattesa.h"
#include "paginaqt.h"
#include "parolepdf.h"
#include "stampa.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>

using namespace restolino;

namespace {

// What the test reads, in twips from the top-left of the printable area, as the pages are laid out.
double xTwips(const ParolaPdf& p)
{
    return (p.x - OrigineAreaStampabile.x()) * 20;
}
double yTwips(const ParolaPdf& p)
{
    return (p.y - OrigineAreaStampabile.y()) * 20;
}

// The digits of a step line stand within this of the dividend's digit above: the lines step 280
// twips a place and write two characters (288 twips at 12 points) a digit, so the fourth place
// drifts 24 twips, as it always has on the printed page. A place is 288 twips wide.
constexpr double TolleranzaPosto = 30;

// A worksheet to print, drawn by a code or written out by hand.
struct Caso {
    std::string nome;
    std::function<SchedaDaStampare()> scheda;
};

SchedaDaStampare aMano(TipoDivisione tipo, int cifre, const std::vector<std::pair<int, int>>& divisioni)
{
    SchedaDaStampare s;
    s.tipo = tipo;
    s.cifre = cifre;
    for (std::size_t n = 0; n < 20; ++n) {
        const auto& [dividendo, divisore] = divisioni[n % divisioni.size()];
        s.divisioni.push_back(svolgiDivisione(dividendo, divisore));
    }
    s.codice = "BA9S3CDA1WGC";
    return s;
}

const std::vector<Caso>& casi()
{
    static const std::vector<Caso> tutti = [] {
        std::vector<Caso> c;
        for (const DescrizioneTipo& tipo : TabellaTipi)
            for (const auto& [cifre, esercizi] : {std::pair{2, 10}, std::pair{3, 10}, std::pair{4, 20}}) {
                if (!disegnabile(tipo.numero, cifre))
                    continue;
                const SchedaDelCodice codice{cifre, esercizi, 20261219, tipo.numero};
                c.push_back({std::string(tipo.breve) + ", " + std::to_string(cifre) + " cifre, " +
                                 std::to_string(esercizi),
                             [codice] { return schedaDelCodice(codice); }});
            }
        // The longest lines the pages can hold: four-digit quotients and products, remainders of two
        // digits, a three-digit first partial.
        c.push_back({"widest divisions", [] {
                         return aMano(TipoDivisione::DueCifre, 4,
                                      {{9997, 99}, {9999, 2}, {9998, 13}, {1035, 23}, {9999, 11}, {8999, 9}});
                     }});
        return c;
    }();
    return tutti;
}

// The words of one page, each taken once by the checks; whatever is left was not expected.
class PaginaLetta {
public:
    PaginaLetta(const LetturaPdf& lettura, int numero)
        : foglio(lettura.fogli.at(static_cast<std::size_t>(numero)))
    {
        for (const ParolaPdf& p : lettura.parole)
            if (p.pagina == numero)
                parole.push_back(p);
        usata.assign(parole.size(), false);
    }

    // The words whose top stands within 40 twips of y and whose left within [x0, x1), left to
    // right; they are taken.
    std::vector<ParolaPdf> prendi(double x0, double x1, double y)
    {
        std::vector<std::pair<double, std::size_t>> trovate;
        for (std::size_t n = 0; n < parole.size(); ++n) {
            const double x = xTwips(parole[n]);
            if (!usata[n] && x >= x0 - 20 && x < x1 && std::abs(yTwips(parole[n]) - y) <= 40)
                trovate.emplace_back(x, n);
        }
        std::sort(trovate.begin(), trovate.end());
        std::vector<ParolaPdf> r;
        for (const auto& [x, n] : trovate) {
            usata[n] = true;
            r.push_back(parole[n]);
        }
        return r;
    }

    // The words, untaken, whose top-left lies in the rectangle.
    QStringList dentro(double x0, double x1, double y0, double y1) const
    {
        QStringList r;
        for (std::size_t n = 0; n < parole.size(); ++n) {
            const double x = xTwips(parole[n]);
            const double y = yTwips(parole[n]);
            if (!usata[n] && x >= x0 && x < x1 && y >= y0 && y < y1)
                r << parole[n].testo;
        }
        return r;
    }

    QStringList avanzate() const
    {
        QStringList r;
        for (std::size_t n = 0; n < parole.size(); ++n)
            if (!usata[n])
                r << QStringLiteral("\"%1\" at (%2, %3)")
                         .arg(parole[n].testo)
                         .arg(xTwips(parole[n]))
                         .arg(yTwips(parole[n]));
        return r;
    }

    QSizeF foglio;
    std::vector<ParolaPdf> parole;
    std::vector<bool> usata;
};

QString unite(const std::vector<ParolaPdf>& parole, const QString& fra = QStringLiteral(" "))
{
    QStringList testi;
    for (const ParolaPdf& p : parole)
        testi << p.testo;
    return testi.join(fra);
}

QString testo(int n)
{
    return QString::number(n);
}

// Every word inside the printable area: 18 points from each side and the bottom, 36 from the top.
QString fuoriDallaCarta(const LetturaPdf& lettura)
{
    QStringList problemi;
    for (const ParolaPdf& p : lettura.parole) {
        const QSizeF foglio = lettura.fogli.at(static_cast<std::size_t>(p.pagina));
        if (p.x < 18 - 0.5 || p.y < 36 - 0.5 || p.xMax > foglio.width() - 18 + 0.5 ||
            p.yMax > foglio.height() - 18 + 0.5)
            problemi << QStringLiteral("page %1: \"%2\" from (%3, %4) to (%5, %6) on a sheet %7 x %8")
                            .arg(p.pagina + 1)
                            .arg(p.testo)
                            .arg(p.x)
                            .arg(p.y)
                            .arg(p.xMax)
                            .arg(p.yMax)
                            .arg(foglio.width())
                            .arg(foglio.height());
    }
    return problemi.join(u'\n');
}

LetturaPdf stampaInPdf(const SchedaDaStampare& scheda, bool prova, const QPageSize& carta,
                       QStringList& avvisi)
{
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("scheda.pdf"));
    const std::vector<SchedaDaStampare> schede{scheda};
    StampaFogli(
        fogliDellaSerie(schede, true, true, prova),
        [&] { return std::make_unique<PaginaPdf>(pdf, PaginaPdf::impaginazione(carta)); },
        raccogliAvvisi(avvisi));
    return leggiParole(pdf);
}

} // namespace

class TestStampaTipi : public QObject {
    Q_OBJECT

private slots:
    void pagineDiOgniTipo_data();
    void pagineDiOgniTipo();
    void cartaPiuPiccola_data();
    void cartaPiuPiccola();
};

void TestStampaTipi::pagineDiOgniTipo_data()
{
    QTest::addColumn<int>("caso");
    QTest::addColumn<bool>("prova");
    for (std::size_t n = 0; n < casi().size(); ++n)
        for (bool prova : {false, true})
            QTest::addRow("%s%s", casi()[n].nome.c_str(), prova ? ", proof" : "")
                << static_cast<int>(n) << prova;
}

void TestStampaTipi::pagineDiOgniTipo()
{
    QFETCH(int, caso);
    QFETCH(bool, prova);
    const SchedaDaStampare scheda = casi()[static_cast<std::size_t>(caso)].scheda();
    QStringList avvisi;
    const LetturaPdf lettura = stampaInPdf(scheda, prova, QPageSize(QPageSize::A4), avvisi);
    QCOMPARE(avvisi, QStringList());
    QVERIFY2(lettura.errore.isEmpty(), qPrintable(lettura.errore));
    QCOMPARE(lettura.pagine, 2);
    const QString fuori = fuoriDallaCarta(lettura);
    QVERIFY2(fuori.isEmpty(), qPrintable(fuori));
    const QString toccano = sovrapposizioni(lettura.parole);
    QVERIFY2(toccano.isEmpty(), qPrintable(toccano));

    for (int numero : {0, 1}) {
        const bool alunno = numero == 0;
        PaginaLetta pagina(lettura, numero);

        QCOMPARE(unite(pagina.prendi(1000, 11000, 500)), QStringLiteral("SCHEDA RESTOLINO"));
        const std::vector<ParolaPdf> seconda = pagina.prendi(1000, 11000, 1000);
        QCOMPARE(unite(seconda), alunno ? QStringLiteral("Nome ____________________ Data __________")
                                        : QStringLiteral("Soluzioni"));
        QCOMPARE(unite(pagina.prendi(1000, 11000, 15300)),
                 QStringLiteral("Livello di difficoltà: ") +
                     QString::fromUtf8(descrizione(scheda.tipo).nome.data()));
        const QString codice = QString::fromStdString(scheda.codice);
        QCOMPARE(unite(pagina.prendi(1000, 11000, 15500)), QStringLiteral("Codice scheda: ") + codice);
        for (const ParolaPdf& p : pagina.parole)
            QVERIFY2(p.testo != codice || p.y > 700, qPrintable(QStringLiteral("the code at y %1").arg(p.y)));

        double primaRiga = 1e9;
        for (std::size_t n = 0; n < scheda.divisioni.size(); ++n) {
            const Divisione& d = scheda.divisioni[n];
            const double x0 = xEsercizio(static_cast<int>(n));
            const double y0 = yEsercizio(static_cast<int>(n));
            const QString dove =
                QStringLiteral(" (exercise %1, %2)").arg(n).arg(alunno ? "pupil" : "solutions");

            // Every word of the exercise ends inside its column, 4000 twips wide.
            const auto fuoriColonna = [x0](const std::vector<ParolaPdf>& parole) {
                QStringList sporgenti;
                for (const ParolaPdf& p : parole)
                    if ((p.xMax - OrigineAreaStampabile.x()) * 20 > x0 + 4000)
                        sporgenti << p.testo;
                return sporgenti.join(u' ');
            };
            const std::vector<ParolaPdf> riga = pagina.prendi(x0, x0 + 4000, y0);
            QVERIFY2(fuoriColonna(riga).isEmpty(), qPrintable(fuoriColonna(riga) + dove));
            QVERIFY(!riga.empty());
            primaRiga = std::min(primaRiga, riga.front().y);
            const QString cifreDividendo = QString::fromStdString(cifreDi(d.dividendo));
            QCOMPARE(unite(riga, {}), cifreDividendo + u':' + testo(d.divisore) + u'=' +
                                          (alunno ? QString() : testo(d.quoziente)));
            // The dividend's digits are its first words; the last of them carries the ":".
            std::vector<double> posti;
            for (qsizetype c = 0; c < cifreDividendo.size(); ++c)
                posti.push_back(riga[static_cast<std::size_t>(c)].x);

            if (!alunno) {
                int fineSopra = -1;
                for (std::size_t k = 0; k < d.righe.size(); ++k) {
                    const bool ultima = k + 1 == d.righe.size();
                    const std::vector<ParolaPdf> passo =
                        pagina.prendi(x0, x0 + 1300, y0 + 200 * static_cast<double>(k + 1));
                    QVERIFY2(fuoriColonna(passo).isEmpty(), qPrintable(fuoriColonna(passo) + dove));
                    QCOMPARE(unite(passo, {}), QString::fromStdString(d.righe[k].cifre));
                    // Each digit under one of the dividend's, in consecutive places.
                    std::vector<int> posto;
                    for (const ParolaPdf& c : passo) {
                        const auto vicino =
                            std::min_element(posti.begin(), posti.end(), [&](double a, double b) {
                                return std::abs(a - c.x) < std::abs(b - c.x);
                            });
                        QVERIFY2(std::abs((*vicino - c.x) * 20) <= TolleranzaPosto,
                                 qPrintable(QStringLiteral("digit %1 of line %2 at x %3 under no digit")
                                                .arg(c.testo)
                                                .arg(k + 1)
                                                .arg(c.x) +
                                            dove));
                        posto.push_back(static_cast<int>(vicino - posti.begin()));
                    }
                    for (std::size_t j = 1; j < posto.size(); ++j)
                        QCOMPARE(posto[j], posto[j - 1] + 1);
                    QCOMPARE(posto.front(), d.righe[k].colonna);
                    // Each line brings down the next digit, one place further right than the line
                    // above, under itself; the last line, the remainder alone, ends under the
                    // dividend's last digit, as the line above it.
                    const int fine = posto.back();
                    if (ultima) {
                        QCOMPARE(fine, static_cast<int>(cifreDividendo.size()) - 1);
                    } else {
                        QCOMPARE(fine, fineSopra >= 0 ? fineSopra + 1 : d.cifrePrimoParziale);
                        QCOMPARE(passo.back().testo, cifreDividendo.mid(fine, 1));
                    }
                    fineSopra = fine;
                }
            }

            if (!prova)
                continue;
            const std::vector<ParolaPdf> etichetta = pagina.prendi(x0 + 1300, x0 + 4000, y0 + 300);
            QVERIFY2(fuoriColonna(etichetta).isEmpty(), qPrintable(fuoriColonna(etichetta) + dove));
            if (alunno) {
                QCOMPARE(unite(etichetta), QStringLiteral("Prova:"));
                QCOMPARE(pagina.dentro(x0 + 1300, x0 + 4000, y0 + 200, y0 + 1200), QStringList());
                continue;
            }
            // "Prova: q × d = p" and, with a remainder, "p + r = dividend".
            static const QRegularExpression moltiplicazione(
                QStringLiteral("^Prova: (\\d+) × (\\d+) = (\\d+)$"));
            const auto m = moltiplicazione.match(unite(etichetta));
            QVERIFY2(m.hasMatch(), qPrintable(unite(etichetta) + dove));
            QCOMPARE(m.captured(1), testo(d.quoziente));
            QCOMPARE(m.captured(2), testo(d.divisore));
            const int prodotto = m.captured(3).toInt();
            QCOMPARE(prodotto, d.quoziente * d.divisore);
            const std::vector<ParolaPdf> somma = pagina.prendi(x0 + 1300, x0 + 4000, y0 + 540);
            QVERIFY2(fuoriColonna(somma).isEmpty(), qPrintable(fuoriColonna(somma) + dove));
            if (prodotto == d.dividendo) {
                QCOMPARE(unite(somma), QString());
                continue;
            }
            static const QRegularExpression addizione(QStringLiteral("^(\\d+) \\+ (\\d+) = (\\d+)$"));
            const auto a = addizione.match(unite(somma));
            QVERIFY2(a.hasMatch(), qPrintable(unite(somma) + dove));
            QCOMPARE(a.captured(1).toInt(), prodotto);
            QCOMPARE(a.captured(3), cifreDividendo);
            const int resto = a.captured(2).toInt();
            QVERIFY(resto > 0 && resto < d.divisore);
            QCOMPARE(prodotto + resto, d.dividendo);
            // The second line's numbers start under the first's.
            QVERIFY(std::abs(somma.front().x - etichetta.at(1).x) < 0.5);
        }
        // A free line of the pupil's line's own height between it and the first row.
        if (alunno)
            QVERIFY2(primaRiga - seconda.front().yMax >= seconda.front().yMax - seconda.front().y,
                     qPrintable(QStringLiteral("the first row at %1, the pupil's line ends at %2")
                                    .arg(primaRiga)
                                    .arg(seconda.front().yMax)));
        QVERIFY2(pagina.avanzate().isEmpty(), qPrintable(pagina.avanzate().join(u'\n')));
    }
}

// Letter is shorter and A5 smaller than the pages' layout: the pages shrink, whole, and every word
// of the widest pages is still there, on the sheet and touching no other.
void TestStampaTipi::cartaPiuPiccola_data()
{
    QTest::addColumn<QPageSize>("carta");
    QTest::addColumn<int>("caso");
    for (const auto& [nome, id] : {std::pair{"Letter", QPageSize::Letter}, std::pair{"A5", QPageSize::A5}})
        for (std::size_t n = 0; n < casi().size(); ++n)
            if (casi()[n].nome.find("4 cifre") != std::string::npos || casi()[n].nome == "widest divisions")
                QTest::addRow("%s, %s", nome, casi()[n].nome.c_str()) << QPageSize(id) << static_cast<int>(n);
}

void TestStampaTipi::cartaPiuPiccola()
{
    QFETCH(QPageSize, carta);
    QFETCH(int, caso);
    const SchedaDaStampare scheda = casi()[static_cast<std::size_t>(caso)].scheda();
    QStringList avvisi;
    const LetturaPdf a4 = stampaInPdf(scheda, true, QPageSize(QPageSize::A4), avvisi);
    const LetturaPdf lettura = stampaInPdf(scheda, true, carta, avvisi);
    QCOMPARE(avvisi, QStringList());
    QVERIFY2(lettura.errore.isEmpty(), qPrintable(lettura.errore));
    QCOMPARE(lettura.pagine, 2);
    QVERIFY(std::abs(lettura.fogli.at(0).width() - carta.size(QPageSize::Point).width()) < 1);
    const QString fuori = fuoriDallaCarta(lettura);
    QVERIFY2(fuori.isEmpty(), qPrintable(fuori));
    const QString toccano = sovrapposizioni(lettura.parole);
    QVERIFY2(toccano.isEmpty(), qPrintable(toccano));
    QCOMPARE(lettura.parole.size(), a4.parole.size());
    for (std::size_t n = 0; n < a4.parole.size(); ++n)
        QCOMPARE(lettura.parole[n].testo, a4.parole[n].testo);
}

QTEST_MAIN(TestStampaTipi)
#include "test_stampa_tipi.moc"
