// SPDX-License-Identifier: GPL-3.0-or-later
// The long form of a division ("Con le sottrazioni"), read back from a PDF with poppler, for every kind
// in both layouts and on every grid: under each partial dividend the product of its quotient digit by
// the divisor, "−" in the place before it and a line under both, then the difference with the next
// digit of the dividend brought down, every digit under the dividend's digit of its place; each step's
// arithmetic worked again from what the page shows; the pupil page with none of it in the same room.
// On a recording page, for every paper, grid, layout and support: the blocks inside the writing area
// and shared out evenly, or the paper refused with the reason that makes them fit.

#include "divisione.h"
#include "lavoro.h"
#include "paginaqt.h"
#include "paginaregistrata.h"
#include "parolepdf.h"
#include "quaderno.h"
#include "stampa.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>
#include <map>

using namespace restolino;

namespace {

// A tenth of a point, in twips.
constexpr double Decimo = 2;

const QChar Meno(0x2212);

// The characters of grid line `linea` left of `destra` twips and right of place `c0`, left to right.
std::vector<SegnoLetto> riga(const std::vector<SegnoLetto>& s, const QuadernoFoglio& q, int linea, int c0,
                             double destra)
{
    std::vector<SegnoLetto> r;
    for (const SegnoLetto& g : s)
        if (g.y >= q.y(linea) && g.y < q.y(linea + 1) && g.x >= q.x(c0) && g.x < destra)
            r.push_back(g);
    std::sort(r.begin(), r.end(), [](const SegnoLetto& a, const SegnoLetto& b) { return a.x < b.x; });
    return r;
}

// The digits of a line, in order, with where each stands.
std::vector<SegnoLetto> soloCifre(const std::vector<SegnoLetto>& r)
{
    std::vector<SegnoLetto> cifre;
    for (const SegnoLetto& g : r)
        if (g.c.isDigit())
            cifre.push_back(g);
    return cifre;
}

// Digits one place apart, left to right, as a pupil writes them one to a square.
bool unaPerPosto(const std::vector<SegnoLetto>& cifre, std::size_t da, double lato)
{
    for (std::size_t k = da + 1; k < cifre.size(); ++k)
        if (std::abs(cifre[k].x - cifre[k - 1].x - lato) > Decimo)
            return false;
    return true;
}

SchedaDaStampare aMano(TipoDivisione tipo, int cifre, int decimali,
                       const std::vector<std::tuple<NumeroDecimale, NumeroDecimale, int>>& divisioni)
{
    SchedaDaStampare s;
    s.tipo = tipo;
    s.cifre = cifre;
    s.cifreDecimali = decimali;
    s.codice = "BA9S3CDA1WGC";
    for (const auto& [dividendo, divisore, alla] : divisioni)
        s.divisioni.push_back(
            dividendo.decimali == 0 && divisore.decimali == 0 && alla == 0
                ? svolgiDivisione(static_cast<int>(dividendo.cifre), static_cast<int>(divisore.cifre))
                : svolgiDivisioneDecimale(dividendo, divisore, alla));
    return s;
}

struct Caso {
    std::string nome;
    std::function<SchedaDaStampare()> scheda;
    bool conVirgola;
};

const std::vector<Caso>& casi()
{
    static const std::vector<Caso> tutti = [] {
        std::vector<Caso> c;
        // Worked by hand in a class-3 book: one digit taken and two, a zero in the quotient ("02",
        // "− 0"), quotient digits 0 at the end, a three-digit first partial of a two-digit divisor.
        c.push_back({"hand-worked, whole",
                     [] {
                         return aMano(TipoDivisione::DueCifre, 4, 0,
                                      {{{84, 0}, {4, 0}, 0},
                                       {{824, 0}, {4, 0}, 0},
                                       {{254, 0}, {4, 0}, 0},
                                       {{500, 0}, {5, 0}, 0},
                                       {{1035, 0}, {23, 0}, 0},
                                       {{9997, 0}, {99, 0}, 0}});
                     },
                     false});
        // And in a class-4 book: zeros added to carry on, a first partial taking an added zero, decimal
        // divisors made whole.
        c.push_back({"hand-worked, decimal",
                     [] {
                         return aMano(TipoDivisione::DivisoreDecimale, 2, 3,
                                      {{{7, 0}, {4, 0}, 3},
                                       {{3, 0}, {4, 0}, 2},
                                       {{7954, 2}, {23, 0}, 2},
                                       {{408, 2}, {12, 1}, 1},
                                       {{237, 1}, {24, 1}, 0},
                                       {{45, 1}, {15, 2}, 2}});
                     },
                     true});
        for (const DescrizioneTipo& tipo : TabellaTipi) {
            // By 10, 100 or 1000 nothing is taken away: the comma moves (test_stampa_decimali).
            if (tipo.virgolaSpostata)
                continue;
            const int cifre = disegnabile(tipo.numero, 4) ? 4 : 2;
            const SchedaDelCodice codice{cifre,
                                         10,
                                         20270105,
                                         tipo.numero,
                                         estrazioneNuova(tipo.numero),
                                         tipo.conVirgola ? DecimaliMassimi : 0};
            c.push_back({std::string(tipo.breve) + ", " + std::to_string(cifre) + " cifre",
                         [codice] { return schedaDelCodice(codice); }, tipo.conVirgola});
        }
        return c;
    }();
    return tutti;
}

Foglio modelloDi(Quadretti quadretti, Disposizione disposizione)
{
    Foglio modello{nullptr, TipoFoglio::Alunno};
    modello.pagina.quadretti = quadretti;
    modello.pagina.disposizione = disposizione;
    modello.pagina.sottrazioni = true;
    return modello;
}

const AreaPagina& areaA4()
{
    static const AreaPagina area = areaDi(PaginaPdf::impaginazione(QPageSize(QPageSize::A4)));
    return area;
}

} // namespace

class TestStampaSottrazioni : public QObject {
    Q_OBJECT

private slots:
    void iPassiSvolti_data();
    void iPassiSvolti();
    void laCartaTroppoCorta_data();
    void laCartaTroppoCorta();
    void ogniBloccoStaNellaPagina();
};

void TestStampaSottrazioni::iPassiSvolti_data()
{
    QTest::addColumn<int>("caso");
    QTest::addColumn<int>("quadretti");
    QTest::addColumn<int>("disposizione");
    // Each worksheet without squares, on 5 mm ones and on one more grid in turn: 4 mm, or 1 cm but
    // for decimal numbers, which do not stand on it.
    for (std::size_t k = 0; k < casi().size(); ++k) {
        const Quadretti altri = k % 2 == 0 || casi()[k].conVirgola ? Quadretti::Mm4 : Quadretti::Cm1;
        for (Quadretti quadretti : {Quadretti::Nessuno, Quadretti::Mm5, altri})
            for (const VoceDisposizione& d : TutteLeDisposizioni)
                QTest::addRow("%s, %s, %s", casi()[k].nome.c_str(), voceDi(quadretti).breve, d.breve)
                    << static_cast<int>(k) << static_cast<int>(quadretti) << static_cast<int>(d.valore);
    }
}

void TestStampaSottrazioni::iPassiSvolti()
{
    QFETCH(int, caso);
    QFETCH(int, quadretti);
    QFETCH(int, disposizione);
    // The pages point into the worksheets they print.
    const std::vector<SchedaDaStampare> schede{casi()[static_cast<std::size_t>(caso)].scheda()};
    const SchedaDaStampare& scheda = schede.front();
    const Foglio modello =
        modelloDi(static_cast<Quadretti>(quadretti), static_cast<Disposizione>(disposizione));
    const std::vector<Foglio> fogli = fogliDellaSerie(schede, true, true, modello);

    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("scheda.pdf"));
    QStringList avvisi;
    StampaFogli(
        fogli,
        [&] { return std::make_unique<PaginaPdf>(pdf, PaginaPdf::impaginazione(QPageSize(QPageSize::A4))); },
        raccogliAvvisi(avvisi));
    QCOMPARE(avvisi, QStringList());
    const LetturaPdf lettura = leggiParole(pdf);
    QVERIFY2(lettura.errore.isEmpty(), qPrintable(lettura.errore));
    const QString toccano = sovrapposizioni(lettura.parole);
    QVERIFY2(toccano.isEmpty(), qPrintable(toccano));
    // The same pages on a recording page, for their lines.
    RegistroPagina registro;
    registro.area = areaA4();
    StampaFogli(fogli, registro.apritore(), raccogliAvvisi(avvisi));
    QCOMPARE(avvisi, QStringList());

    const QuadernoFoglio q =
        impaginaFoglio(scheda.divisioni, {modello.pagina, scheda.cifreDecimali}, areaA4());
    QCOMPARE(lettura.pagine, 2 * q.pagine);
    std::vector<std::vector<SegnoLetto>> tutti;
    for (int p = 0; p < lettura.pagine; ++p)
        tutti.push_back(segni(lettura, p));
    const auto lineaSotto = [&](int pagina, double y, double x1, double x2) {
        return std::any_of(registro.linee.begin(), registro.linee.end(), [&](const LineaTracciata& t) {
            return t.pagina == pagina && t.tratto == Tratto::Nero && std::abs(t.y1 - y) <= Decimo &&
                   std::abs(t.y2 - y) <= Decimo && std::abs(std::min(t.x1, t.x2) - x1) <= Decimo &&
                   std::abs(std::max(t.x1, t.x2) - x2) <= Decimo;
        });
    };

    for (std::size_t n = 0; n < scheda.divisioni.size(); ++n) {
        const Divisione& d = scheda.divisioni[n];
        const QuadernoFoglio::Blocco b = q.blocco(static_cast<int>(n));
        const QString dove = QStringLiteral(" (division %1 : %2)").arg(d.dividendo).arg(d.divisore);
        const int l = b.linea + postiDivisione(d, modello.pagina.disposizione).linea;
        const std::vector<SegnoLetto>& soluzioni = tutti[static_cast<std::size_t>(q.pagine + b.pagina)];
        const std::vector<SegnoLetto>& alunno = tutti[static_cast<std::size_t>(b.pagina)];

        // The worked dividend: its digits as written, the zeros added included, before the ":" "In riga"
        // and before the divisor's "In colonna".
        const std::size_t D = cifreDi(d.dividendo).size();
        const std::vector<SegnoLetto> primaRiga = riga(soluzioni, q, l, b.colonna, 1e9);
        std::vector<SegnoLetto> dividendo = soloCifre(primaRiga);
        QVERIFY2(dividendo.size() > D, qPrintable(testo(primaRiga) + dove));
        dividendo.resize(D);
        QCOMPARE(QString::fromStdString(cifreDi(d.dividendo)), testo(dividendo));
        QVERIFY2(unaPerPosto(dividendo, 0, q.lato), qPrintable(testo(primaRiga) + dove));
        // Nothing of the steps right of the dividend's last place: there stand the divisor, the
        // quotient and the proof.
        const double destra = dividendo.back().x + q.lato / 2;

        // The first partial dividend: the fewest first digits not smaller than the divisor.
        std::size_t primo = 0;
        int parziale = 0;
        while (parziale < d.divisore)
            parziale = parziale * 10 + dividendo[primo++].c.digitValue();
        const std::string quoziente = cifreDi(d.quoziente);
        const std::size_t passi = D - primo + 1;
        QCOMPARE(quoziente.size(), passi);
        for (std::size_t k = 0; k < passi; ++k) {
            const QString passo = dove + QStringLiteral(", step %1").arg(k + 1);
            const int lp = l + 2 * static_cast<int>(k) + 1;
            const std::vector<SegnoLetto> sottratto = riga(soluzioni, q, lp, b.colonna, destra);
            const std::vector<SegnoLetto> resto = riga(soluzioni, q, lp + 1, b.colonna, destra);
            // "−" and the product of the quotient's digit by the divisor, its last digit under the
            // partial dividend's last.
            const int prodotto = (quoziente[k] - '0') * d.divisore;
            QCOMPARE(testo(sottratto), Meno + QString::number(prodotto));
            QCOMPARE(prodotto, parziale / d.divisore * d.divisore);
            const std::vector<SegnoLetto> cifreProdotto = soloCifre(sottratto);
            const SegnoLetto& unita = dividendo[primo - 1 + k];
            QVERIFY2(std::abs(cifreProdotto.back().x - unita.x) <= Decimo &&
                         unaPerPosto(sottratto, 0, q.lato),
                     qPrintable(QStringLiteral("the product at %1, its partial dividend's units at %2")
                                    .arg(cifreProdotto.back().x)
                                    .arg(unita.x) +
                                passo));
            // The line under them, from the left of the "−" to the right of the units.
            const double x1 = sottratto.front().x - q.lato / 2;
            const double x2 = unita.x + q.lato / 2;
            QVERIFY2(
                lineaSotto(q.pagine + b.pagina, q.y(lp + 1), x1, x2),
                qPrintable(QStringLiteral("no line from %1 to %2 at %3").arg(x1).arg(x2).arg(q.y(lp + 1)) +
                           passo));
            QVERIFY2(!lineaSotto(b.pagina, q.y(lp + 1), x1, x2),
                     qPrintable(QStringLiteral("pupil page") + passo));
            // The difference, and beside it the next digit brought down; the remainder alone at the end.
            const int differenza = parziale - prodotto;
            QVERIFY(differenza < d.divisore);
            QString atteso = QString::number(differenza);
            if (k + 1 < passi)
                atteso += dividendo[primo + k].c;
            QCOMPARE(testo(resto), atteso);
            const SegnoLetto& ultima = dividendo[primo - 1 + k + (k + 1 < passi ? 1 : 0)];
            QVERIFY2(std::abs(resto.back().x - ultima.x) <= Decimo && unaPerPosto(resto, 0, q.lato),
                     qPrintable(QStringLiteral("the difference's last digit at %1, its place's at %2")
                                    .arg(resto.back().x)
                                    .arg(ultima.x) +
                                passo));
            parziale = atteso.toInt();
            // The pupil page: room, and none of it.
            for (int linea : {lp, lp + 1}) {
                const std::vector<SegnoLetto> vuota = riga(alunno, q, linea, b.colonna, destra);
                QVERIFY2(vuota.empty(),
                         qPrintable(testo(vuota) + QStringLiteral(" on the pupil page") + passo));
            }
        }
        QCOMPARE(parziale, d.resto);
        // Nothing under the remainder in its block, and the block's row tall enough for every step line
        // and a free one, so that the next row starts under it.
        const int ultimaLinea = l + 2 * static_cast<int>(passi);
        for (int linea = ultimaLinea + 1; linea < b.linea + b.altezza; ++linea)
            QVERIFY2(riga(soluzioni, q, linea, b.colonna, destra).empty(), qPrintable(dove));
        QVERIFY2(ultimaLinea + 1 < b.linea + b.altezza,
                 qPrintable(QStringLiteral("the last step on line %1 of a row of %2 from %3")
                                .arg(ultimaLinea)
                                .arg(b.altezza)
                                .arg(b.linea) +
                            dove));
        // "In colonna" the line between the dividend and the divisor goes down past the remainder, on the
        // pupil page too (there further right by the zeros the division could add), which has no column
        // for a decimal divisor's division, given only as it was given.
        if (modello.pagina.disposizione == Disposizione::InColonna)
            for (int pagina : {q.pagine + b.pagina, b.pagina}) {
                if (pagina == b.pagina && conCambio(d))
                    continue;
                QVERIFY2(
                    std::any_of(registro.linee.begin(), registro.linee.end(),
                                [&](const LineaTracciata& t) {
                                    return t.pagina == pagina && t.tratto == Tratto::Nero &&
                                           std::abs(t.x1 - t.x2) <= Decimo &&
                                           (pagina == b.pagina ? t.x1 >= destra - Decimo
                                                               : std::abs(t.x1 - destra) <= Decimo) &&
                                           std::abs(std::min(t.y1, t.y2) - q.y(l)) <= Decimo &&
                                           std::max(t.y1, t.y2) >= q.y(ultimaLinea + 1) - Decimo;
                                }),
                    qPrintable(
                        QStringLiteral("no line down to %1 on page %2").arg(ultimaLinea + 1).arg(pagina) +
                        dove));
            }
        // The pupil's division where the solutions have it: its first line, the division as given.
        const std::vector<SegnoLetto> data = soloCifre(riga(alunno, q, b.linea, b.colonna, 1e9));
        const std::vector<SegnoLetto> svolta = soloCifre(riga(soluzioni, q, b.linea, b.colonna, 1e9));
        QVERIFY2(!data.empty() && !svolta.empty() && std::abs(data.front().x - svolta.front().x) <= Decimo &&
                     std::abs(data.front().y - svolta.front().y) <= Decimo,
                 qPrintable(QStringLiteral("the pupil's dividend elsewhere") + dove));
    }
}

void TestStampaSottrazioni::laCartaTroppoCorta_data()
{
    QTest::addColumn<QPageSize>("carta");
    QTest::addColumn<int>("cifre");
    QTest::addColumn<bool>("prova");
    QTest::addColumn<bool>("tabellina");
    QTest::addColumn<bool>("sottrazioni");
    QTest::addColumn<QString>("causa"); // its start; empty: printed
    const QString sottrazioni =
        QStringLiteral("una divisione con le sottrazioni (e la prova, se c'è) è più alta "
                       "della pagina: togli le sottrazioni o la prova");
    const QString tabellina =
        QStringLiteral("una divisione con la sua tabellina (e la prova, se c'è) è più alta della pagina");
    const QString insieme =
        QStringLiteral("una divisione con le sottrazioni e la tabellina (e la prova, se c'è) è "
                       "più alta della pagina: togli le sottrazioni, la tabellina o la prova");
    const QPageSize A4(QPageSize::A4);
    const QPageSize A5(QPageSize::A5);
    // All on 1 cm squares, in a row.
    QTest::newRow("A5, 4 digits, proof") << A5 << 4 << true << false << false << QString();
    QTest::newRow("A5, 4 digits, long form") << A5 << 4 << false << false << true << QString();
    QTest::newRow("A5, 4 digits, proof, long form") << A5 << 4 << true << false << true << sottrazioni;
    // The multiples alone do not stand on A5's 1 cm squares under a division of 4 digits: leaving out
    // the long form would not help. Under one of 3 they do, in the short form only.
    QTest::newRow("A5, 4 digits, multiples, long form") << A5 << 4 << false << true << true << tabellina;
    QTest::newRow("A5, 3 digits, multiples") << A5 << 3 << false << true << false << QString();
    QTest::newRow("A5, 3 digits, multiples, long form") << A5 << 3 << false << true << true << insieme;
    QTest::newRow("A4, 4 digits, proof, multiples") << A4 << 4 << true << true << false << QString();
    QTest::newRow("A4, 4 digits, proof, long form") << A4 << 4 << true << false << true << QString();
    QTest::newRow("A4, 4 digits, proof, multiples, long form") << A4 << 4 << true << true << true << insieme;
}

// A paper too short for a division in the long form: refused before printing with the reason that
// names what to leave out, and the job of such pages dropped with that reason rather than printed into
// the footer.
void TestStampaSottrazioni::laCartaTroppoCorta()
{
    QFETCH(QPageSize, carta);
    QFETCH(int, cifre);
    QFETCH(bool, prova);
    QFETCH(bool, tabellina);
    QFETCH(bool, sottrazioni);
    QFETCH(QString, causa);
    const std::vector<SchedaDaStampare> schede{
        schedaDelCodice({cifre, 20, 20270105, TipoDivisione::Da4a8, Estrazione::Varia})};
    Foglio modello = modelloDi(Quadretti::Cm1, Disposizione::InRiga);
    modello.pagina.prova = prova;
    modello.pagina.tabellina = tabellina;
    modello.pagina.sottrazioni = sottrazioni;
    const std::vector<Foglio> fogli = fogliDellaSerie(schede, true, true, modello);
    const AreaPagina area = areaDi(PaginaPdf::impaginazione(carta));
    const std::optional<std::string> motivo = motivoFuoriPagina(fogli, area);

    RegistroPagina registro;
    registro.area = area;
    QStringList avvisi;
    QStringList cause;
    StampaFogli(fogli, registro.apritore(), raccogliAvvisi(avvisi, &cause));
    if (causa.isEmpty()) {
        QVERIFY2(!motivo, motivo ? motivo->c_str() : "");
        QCOMPARE(avvisi, QStringList());
        QVERIFY(registro.chiuso);
        return;
    }
    QVERIFY(motivo);
    QVERIFY2(QString::fromStdString(*motivo).startsWith(causa), motivo->c_str());
    QCOMPARE(cause, QStringList{QString::fromStdString(*motivo)});
    QVERIFY(registro.annullato);
    QVERIFY(!registro.chiuso);
}

// Every kind in the long form, on every paper, grid and layout, with and without the proof and the
// multiples: either refused with a reason, or printed with every character of the squares inside the
// writing area, over the footer, and no two of them on the same line across each other: the rows as
// tall as their long divisions, the proof and the multiples beside them clear of their "−".
void TestStampaSottrazioni::ogniBloccoStaNellaPagina()
{
    struct Forma {
        QString nome;
        std::vector<SchedaDaStampare> schede;
        Foglio modello;
        AreaPagina area;
    };
    std::vector<Forma> forme;
    for (const DescrizioneTipo& tipo : TabellaTipi)
        for (int cifre = 2; cifre <= 4; ++cifre) {
            if (!disegnabile(tipo.numero, cifre))
                continue;
            const SchedaDaStampare scheda =
                schedaDelCodice({cifre, 20, 7, tipo.numero, estrazioneNuova(tipo.numero),
                                 tipo.conVirgola ? DecimaliMassimi : 0});
            for (const QPageSize::PageSizeId carta : {QPageSize::A4, QPageSize::A5, QPageSize::Letter})
                for (const VoceQuadretti& v : TuttiIQuadretti) {
                    if (motivoQuadrettiNonAmmessi(tipo.numero, v.valore))
                        continue;
                    for (const VoceDisposizione& d : TutteLeDisposizioni)
                        for (bool prova : {false, true})
                            for (bool tabellina : {false, true}) {
                                Foglio modello = modelloDi(v.valore, d.valore);
                                modello.pagina.prova = prova;
                                modello.pagina.tabellina = tabellina;
                                forme.push_back(
                                    {QStringLiteral("%1, %2 digits, %3, %4, %5%6%7")
                                         .arg(tipo.breve.data())
                                         .arg(cifre)
                                         .arg(QPageSize(carta).name(), v.breve, d.breve,
                                              prova ? ", proof" : "", tabellina ? ", multiples" : ""),
                                     {scheda},
                                     modello,
                                     areaDi(PaginaPdf::impaginazione(QPageSize(carta)))});
                            }
                }
        }
    QStringList problemi;
    int rifiutate = 0;
    for (const Forma& f : forme) {
        const std::vector<Foglio> fogli = fogliDellaSerie(f.schede, true, true, f.modello);
        if (motivoFuoriPagina(fogli, f.area)) {
            ++rifiutate;
            continue;
        }
        RegistroPagina registro;
        registro.area = f.area;
        QStringList avvisi;
        StampaFogli(fogli, registro.apritore(), raccogliAvvisi(avvisi));
        if (!avvisi.isEmpty()) {
            problemi << f.nome + QStringLiteral(": ") + avvisi.join(u' ');
            continue;
        }
        const QuadernoFoglio q = impaginaFoglio(f.schede.front().divisioni,
                                                {f.modello.pagina, f.schede.front().cifreDecimali}, f.area);
        // Each character's room across, on its page and line of the grid.
        std::map<std::pair<int, int>, std::vector<std::pair<double, QString>>> righe;
        for (const TestoStampato& t : registro.testi) {
            // (The footer's lines stand from yPiePagina on.)
            if (t.y < q.yArea || t.y >= q.yPiePagina)
                continue;
            const QString testo = QString::fromStdString(t.testo);
            if (t.y >= q.y(q.lineeArea)) {
                problemi << f.nome + QStringLiteral(": \"%1\" at %2 under the area's end at %3")
                                         .arg(testo)
                                         .arg(t.y)
                                         .arg(q.y(q.lineeArea));
                continue;
            }
            const int linea = static_cast<int>(std::floor((t.y - q.yArea) / q.passo));
            // (A comma takes no place of its own: it stands on the edge between two digits.)
            for (qsizetype k = 0; k < testo.size(); ++k)
                if (!testo[k].isSpace() && testo[k] != u',')
                    righe[{t.pagina, linea}].push_back({t.x + static_cast<double>(k) * 12 * t.punti, testo});
        }
        for (auto& [dove, caratteri] : righe) {
            std::sort(caratteri.begin(), caratteri.end());
            for (std::size_t k = 1; k < caratteri.size(); ++k)
                if (caratteri[k].first - caratteri[k - 1].first < 12 * q.punti - Decimo)
                    problemi << f.nome + QStringLiteral(": \"%1\" across \"%2\" on page %3, line %4")
                                             .arg(caratteri[k].second, caratteri[k - 1].second)
                                             .arg(dove.first + 1)
                                             .arg(dove.second);
        }
    }
    QVERIFY2(problemi.isEmpty(), qPrintable(problemi.mid(0, 8).join(u'\n')));
    // Most of them print; only the tallest on the shortest papers are refused.
    QVERIFY2(rifiutate > 0 && rifiutate < static_cast<int>(forme.size()) / 5,
             qPrintable(QStringLiteral("%1 of %2 refused").arg(rifiutate).arg(forme.size())));
}

QTEST_MAIN(TestStampaSottrazioni)
#include "test_stampa_sottrazioni.moc"
