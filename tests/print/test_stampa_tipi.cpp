// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of a set, pupil pages and solutions pages, of every kind of division with and without
// the proof, with each kind of squares, in both layouts, on A4, A5 and Letter, into a PDF and read
// back with poppler: every word inside the paper and no two touching, no digit under 11 points,
// every digit in a square of its own when there are squares, each step line's digits under the
// dividend's digits of their places to a tenth of a point, the room under each division and for its
// proof as wide and as tall as a pupil needs, the pupil's pages with the divisions where the
// solutions have them and nothing to copy, and the kind and the code in every footer. The pages of
// divisions with decimal numbers come round too, for all but what test_stampa_decimali reads of
// each division.

#include "divisione.h"
#include "lavoro.h"
#include "paginaattesa.h"
#include "paginaqt.h"
#include "parolepdf.h"
#include "quaderno.h"
#include "stampa.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <tuple>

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

// A tenth of a point, in twips.
constexpr double Decimo = 2;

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
        // The longest lines the pages can hold: four-digit quotients and products, remainders of two
        // digits, a three-digit first partial.
        c.push_back({"widest divisions", [] {
                         return aMano(TipoDivisione::DueCifre, 4,
                                      {{9997, 99}, {9999, 2}, {9998, 13}, {1035, 23}, {9999, 11}, {8999, 9}});
                     }});
        for (const DescrizioneTipo& tipo : TabellaTipi)
            for (const auto& [cifre, esercizi] :
                 {std::pair{2, 10}, std::pair{3, 20}, std::pair{4, 20}, std::pair{3, 10}}) {
                if (!disegnabile(tipo.numero, cifre))
                    continue;
                // The kinds with decimal numbers carried on to 1, 2 or 3 decimals, by the digits.
                const SchedaDelCodice codice{cifre,
                                             esercizi,
                                             20261219,
                                             tipo.numero,
                                             estrazioneNuova(tipo.numero),
                                             tipo.conVirgola ? cifre - 1 : 0};
                c.push_back({std::string(tipo.breve) + ", " + std::to_string(cifre) + " cifre, " +
                                 std::to_string(esercizi),
                             [codice] { return schedaDelCodice(codice); }});
            }
        return c;
    }();
    return tutti;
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

// A word's size in points, from its line box against that of the title, in 16 points.
double puntiDi(const ParolaPdf& p, const LetturaPdf& l)
{
    for (const ParolaPdf& titolo : l.parole)
        if (titolo.testo == QStringLiteral("SCHEDA"))
            return (p.yMax - p.y) / (titolo.yMax - titolo.y) * 16;
    return 0;
}

bool cifre(const QString& testo)
{
    QString t = testo;
    t.remove(u':');
    if (t.isEmpty())
        return false;
    for (QChar c : t)
        if (!c.isDigit())
            return false;
    return true;
}

LetturaPdf stampaInPdf(const SchedaDaStampare& scheda, const Foglio& modello, const QPageSize& carta,
                       QStringList& avvisi, QStringList* cause = nullptr)
{
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("scheda.pdf"));
    const std::vector<SchedaDaStampare> schede{scheda};
    StampaFogli(
        fogliDellaSerie(schede, true, true, modello),
        [&] { return std::make_unique<PaginaPdf>(pdf, PaginaPdf::impaginazione(carta)); },
        raccogliAvvisi(avvisi, cause));
    return leggiParole(pdf);
}

// The words of a page whose middle stands on line `linea` of the grid and whose left in places
// [c0, c1), left to right.
std::vector<ParolaPdf> parole(const LetturaPdf& l, const QuadernoFoglio& q, int pagina, int linea, int c0,
                              int c1)
{
    std::vector<ParolaPdf> r;
    for (const ParolaPdf& p : l.parole) {
        const double mezzo = (yTwips(p) + (p.yMax - OrigineAreaStampabile.y()) * 20) / 2;
        if (p.pagina == pagina && mezzo >= q.y(linea) && mezzo < q.y(linea + 1) &&
            xTwips(p) >= q.x(c0) - Decimo && xTwips(p) < q.x(c1))
            r.push_back(p);
    }
    std::sort(r.begin(), r.end(), [](const ParolaPdf& a, const ParolaPdf& b) { return a.x < b.x; });
    return r;
}

QString unite(const std::vector<ParolaPdf>& p)
{
    QString t;
    for (const ParolaPdf& w : p)
        t += w.testo;
    return t;
}

} // namespace

class TestStampaTipi : public QObject {
    Q_OBJECT

private slots:
    void pagine_data();
    void pagine();
};

void TestStampaTipi::pagine_data()
{
    QTest::addColumn<int>("caso");
    QTest::addColumn<QPageSize>("carta");
    QTest::addColumn<int>("quadretti");
    QTest::addColumn<int>("disposizione");
    QTest::addColumn<bool>("prova");
    QTest::addColumn<bool>("tabellina");
    // Every paper, squares, layout and proof, each with the next worksheet of the list in turn, so
    // that every kind and number of digits comes round with some of them and the widest with all.
    std::size_t prossimo = 1;
    for (const auto& [nome, id] : {std::pair{"A4", QPageSize::A4}, std::pair{"A5", QPageSize::A5},
                                   std::pair{"Letter", QPageSize::Letter}})
        for (const VoceQuadretti& v : TuttiIQuadretti)
            for (const VoceDisposizione& d : TutteLeDisposizioni)
                for (bool prova : {false, true})
                    for (bool tabellina : {false, true})
                        for (std::size_t caso : {std::size_t(0), prossimo++ % (casi().size() - 1) + 1})
                            QTest::addRow("%s, %s, %s%s%s, %s", nome, v.breve, d.breve,
                                          prova ? ", proof" : "", tabellina ? ", multiples" : "",
                                          casi()[caso].nome.c_str())
                                << static_cast<int>(caso) << QPageSize(id) << static_cast<int>(v.valore)
                                << static_cast<int>(d.valore) << prova << tabellina;
}

void TestStampaTipi::pagine()
{
    QFETCH(int, caso);
    QFETCH(QPageSize, carta);
    QFETCH(int, quadretti);
    QFETCH(int, disposizione);
    QFETCH(bool, prova);
    QFETCH(bool, tabellina);
    const SchedaDaStampare scheda = casi()[static_cast<std::size_t>(caso)].scheda();
    Foglio modello{nullptr, TipoFoglio::Alunno, prova, static_cast<Quadretti>(quadretti),
                   static_cast<Disposizione>(disposizione)};
    modello.pagina.tabellina = tabellina;
    QStringList avvisi;
    QStringList cause;
    const LetturaPdf lettura = stampaInPdf(scheda, modello, carta, avvisi, &cause);
    // A division with its multiples taller than the page, or one by 10, 100 or 1000 wider than its
    // squares, is refused with the reason, never printed into the footer or past the squares.
    Foglio questo = modello;
    questo.scheda = &scheda;
    if (const auto motivo = motivoFuoriPagina({questo}, areaDi(PaginaPdf::impaginazione(carta)))) {
        QVERIFY(tabellina || descrizione(scheda.tipo).virgolaSpostata);
        QCOMPARE(cause, QStringList{QString::fromStdString(*motivo)});
        return;
    }
    QCOMPARE(avvisi, QStringList());
    QVERIFY2(lettura.errore.isEmpty(), qPrintable(lettura.errore));
    const QString fuori = fuoriDallaCarta(lettura);
    QVERIFY2(fuori.isEmpty(), qPrintable(fuori));
    const QString toccano = sovrapposizioni(lettura.parole);
    QVERIFY2(toccano.isEmpty(), qPrintable(toccano));

    // The grid the pages stand on, to find each division's words; what is checked is read off the page.
    const QuadernoFoglio q = impaginaFoglio(scheda.divisioni, {modello.pagina, scheda.cifreDecimali},
                                            areaDi(PaginaPdf::impaginazione(carta)));
    QCOMPARE(lettura.pagine, 2 * q.pagine);
    // The divisions shared out evenly between the pages: no two differ by more than one. Each is read
    // back on the page it says below.
    std::vector<int> perPagina(static_cast<std::size_t>(q.pagine));
    for (int n = 0; n < static_cast<int>(scheda.divisioni.size()); ++n)
        ++perPagina.at(static_cast<std::size_t>(q.blocco(n).pagina));
    QVERIFY2(
        *std::max_element(perPagina.begin(), perPagina.end()) -
                *std::min_element(perPagina.begin(), perPagina.end()) <=
            1,
        qPrintable(QStringLiteral("%1 pages for %2 divisions").arg(q.pagine).arg(scheda.divisioni.size())));
    // A writing line is a square, or 5 mm with none.
    const double mm = millimetriDi(modello.pagina.quadretti);
    const double passoMinimo = (mm > 0 ? mm : 5) * 1440 / 25.4;
    const QString piede =
        QStringLiteral("Livello di difficoltà: ") + QString::fromUtf8(descrizione(scheda.tipo).nome.data());
    std::set<std::tuple<int, int, int>> quadrettiPieni;
    for (const ParolaPdf& p : lettura.parole) {
        const double y = yTwips(p);
        if (y < q.yArea || y >= q.y(q.lineeArea) || !cifre(p.testo))
            continue;
        const double punti = puntiDi(p, lettura);
        QVERIFY2(punti >= 11 - 0.05, qPrintable(QStringLiteral("%1 at %2 pt").arg(p.testo).arg(punti)));
        if (!q.griglia)
            continue;
        // A digit's ink inside one square, and no other digit in it.
        QCOMPARE(p.testo.size(), 1);
        const QRectF ink = inchiostro(p);
        const double x0 = (ink.left() - OrigineAreaStampabile.x()) * 20;
        const double y0 = (ink.top() - OrigineAreaStampabile.y()) * 20;
        const int c = static_cast<int>(std::floor((x0 - q.xArea) / q.lato));
        const int l = static_cast<int>(std::floor((y0 - q.yArea) / q.passo));
        QVERIFY2((ink.right() - OrigineAreaStampabile.x()) * 20 <= q.x(c + 1) &&
                     (ink.bottom() - OrigineAreaStampabile.y()) * 20 <= q.y(l + 1),
                 qPrintable(
                     QStringLiteral("%1 at (%2, %3) across a square's edge").arg(p.testo).arg(p.x).arg(p.y)));
        QVERIFY2(
            quadrettiPieni.insert({p.pagina, c, l}).second,
            qPrintable(
                QStringLiteral("two digits in the square of %1 at (%2, %3)").arg(p.testo).arg(p.x).arg(p.y)));
    }
    for (int pagina = 0; pagina < lettura.pagine; ++pagina) {
        QString pie;
        for (const ParolaPdf& p : lettura.parole)
            if (p.pagina == pagina && yTwips(p) > q.yPiePagina + 100 && yTwips(p) < q.yPiePagina + 300)
                pie += (pie.isEmpty() ? QString() : QStringLiteral(" ")) + p.testo;
        QCOMPARE(pie, piede);
    }

    for (std::size_t n = 0; n < scheda.divisioni.size(); ++n) {
        const Divisione& d = scheda.divisioni[n];
        // Those with decimal numbers are read back by test_stampa_decimali, their commas and changes
        // with them.
        if (d.virgole)
            continue;
        const QuadernoFoglio::Blocco b = q.blocco(static_cast<int>(n));
        const int D = static_cast<int>(cifreDi(d.dividendo).size());
        const QString dove = QStringLiteral(" (division %1)").arg(n);
        std::vector<double> posti[2];
        for (int soluzioni : {0, 1}) {
            const int pagina = soluzioni * q.pagine + b.pagina;
            const std::vector<ParolaPdf> prima =
                parole(lettura, q, pagina, b.linea, b.colonna, b.colonna + D);
            QCOMPARE(unite(prima).remove(u':'), QString::fromStdString(cifreDi(d.dividendo)));
            for (const ParolaPdf& p : prima)
                posti[soluzioni].push_back(p.x);
            // The pupil's pages have the divisions where the solutions have them, and under each
            // dividend nothing but room.
            if (soluzioni == 1) {
                for (int k = 0; k < D; ++k)
                    QVERIFY2(std::abs(posti[0][k] - posti[1][k]) * 20 <= Decimo, qPrintable(dove));
                QVERIFY2(std::abs(prima.front().y -
                                  parole(lettura, q, b.pagina, b.linea, b.colonna, b.colonna + D).front().y) *
                                 20 <=
                             Decimo,
                         qPrintable(dove));
            }
            double ySopra = yTwips(prima.front());
            for (std::size_t k = 0; k < d.righe.size(); ++k) {
                const std::vector<ParolaPdf> passo =
                    parole(lettura, q, pagina, b.linea + static_cast<int>(k) + 1, b.colonna, b.colonna + D);
                if (!soluzioni) {
                    QVERIFY2(passo.empty(), qPrintable(unite(passo) + dove));
                    continue;
                }
                QCOMPARE(unite(passo), QString::fromStdString(d.righe[k].cifre));
                // Each digit exactly under the dividend's digit of its place, each line 5 mm or more
                // under the one above.
                for (std::size_t j = 0; j < passo.size(); ++j)
                    QVERIFY2(std::abs(passo[j].x - posti[1][d.righe[k].colonna + j]) * 20 <= Decimo,
                             qPrintable(QStringLiteral("digit %1 of line %2 at x %3, the dividend's at %4")
                                            .arg(passo[j].testo)
                                            .arg(k + 1)
                                            .arg(passo[j].x)
                                            .arg(posti[1][d.righe[k].colonna + j]) +
                                        dove));
                QVERIFY2(yTwips(passo.front()) - ySopra >= passoMinimo - Decimo, qPrintable(dove));
                ySopra = yTwips(passo.front());
            }
        }
        // Under the dividend a writing line for each step line and one more, 5 mm or more apart,
        // before anything else in its places: the next division below, or the footer.
        const double yDividendo =
            yTwips(parole(lettura, q, b.pagina, b.linea, b.colonna, b.colonna + D).front());
        double ySotto = q.yPiePagina;
        for (const ParolaPdf& p : lettura.parole)
            if (p.pagina == b.pagina && yTwips(p) > yDividendo + 100 && xTwips(p) >= q.x(b.colonna) &&
                xTwips(p) < q.x(b.colonna + D))
                ySotto = std::min(ySotto, yTwips(p));
        QVERIFY2(ySotto - yDividendo >= (static_cast<double>(d.righe.size()) + 2) * passoMinimo - Decimo,
                 qPrintable(QStringLiteral("%1 twips under the dividend").arg(ySotto - yDividendo) + dove));

        if (!prova)
            continue;
        // The proof's label, and under it on the pupil page an empty area as wide as the product and
        // two places more or wider, as tall as the divisor's digits and three lines more, 5 mm each.
        const int lp = b.linea + q.lineaProva;
        const int cp = b.colonna + q.colonnaProva;
        const std::vector<ParolaPdf> etichetta = parole(lettura, q, b.pagina, lp, cp, q.colonneArea + 1);
        QVERIFY2(!etichetta.empty() && etichetta.front().testo == QStringLiteral("Prova:"), qPrintable(dove));
        const double x0 = xTwips(etichetta.front());
        const double y0 = yTwips(etichetta.front()) + passoMinimo / 2;
        const double posto = q.griglia ? q.lato : 288;
        // (The dividend is never shorter than the product, and the worked numbers end under its last
        // digit's place but one.)
        const double larghezza = (static_cast<double>(cifreDi(d.dividendo).size()) + 2) * posto;
        const double altezza = (static_cast<double>(cifreDi(d.divisore).size()) + 3) * passoMinimo;
        // Worked out, the area holds the multiplication and the addition of the remainder, a number
        // a line.
        // (For a two-digit divisor with a remainder that takes two lines more than the pupil's least.)
        std::map<int, std::map<double, QString>> righe[2];
        for (int soluzioni : {0, 1})
            for (const ParolaPdf& p : lettura.parole)
                if (p.pagina == soluzioni * q.pagine + b.pagina && xTwips(p) >= x0 - Decimo &&
                    xTwips(p) < x0 + larghezza && yTwips(p) > y0 - Decimo &&
                    yTwips(p) < y0 + altezza + soluzioni * 2 * passoMinimo)
                    righe[soluzioni][static_cast<int>(std::lround(p.y))][p.x] = p.testo;
        QVERIFY2(righe[0].empty(), qPrintable(QStringLiteral("words in the pupil's proof area") + dove));
        QStringList svolta;
        for (const auto& [y, riga] : righe[1]) {
            svolta << QString();
            for (const auto& [x, parola] : riga)
                svolta.back() += parola;
        }
        QStringList attese{QString::number(d.quoziente), u'×' + QString::number(d.divisore)};
        if (d.resto > 0)
            attese << QString::number(d.quoziente * d.divisore) << u'+' + QString::number(d.resto);
        for (const QString& attesa : attese)
            QVERIFY2(svolta.contains(attesa), qPrintable(svolta.join(u' ') + dove));
    }
}

QTEST_MAIN(TestStampaTipi)
#include "test_stampa_tipi.moc"
