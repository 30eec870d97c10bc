// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of divisions with decimal numbers, read back from a PDF with poppler, in both layouts, with
// and without squares and the proof: on the solutions page the dividend as worked with the zeros
// added after its comma, the quotient with its comma, the commas between two digits' places and in
// none of their own, the step lines under their digits and none after a remainder of 0, the change of
// a decimal divisor, and the proof's arithmetic in whole numbers; on the pupil page the division as
// given and nothing to copy; on both the instruction under the header, and none for whole numbers.

#include "divisione.h"
#include "lavoro.h"
#include "paginaqt.h"
#include "parolepdf.h"
#include "quaderno.h"
#include "stampa.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <map>

using namespace restolino;

namespace {

// A tenth of a point, in twips.
constexpr double Decimo = 2;

// The characters of each line of the grid from `l0` to `l1` (not included) in places [c0, c1), left
// to right, keyed by their line from l0.
std::map<int, std::vector<SegnoLetto>> righe(const std::vector<SegnoLetto>& s, const QuadernoFoglio& q,
                                             int l0, int l1, int c0, int c1)
{
    std::map<int, std::vector<SegnoLetto>> r;
    for (const SegnoLetto& g : s)
        for (int l = l0; l < l1; ++l)
            if (g.y >= q.y(l) && g.y < q.y(l + 1) && g.x >= q.x(c0) && g.x < q.x(c1))
                r[l - l0].push_back(g);
    for (auto& [l, riga] : r)
        std::sort(riga.begin(), riga.end(),
                  [](const SegnoLetto& a, const SegnoLetto& b) { return a.x < b.x; });
    return r;
}

// The digits of a line with their places: the dividend's, a step line's.
std::vector<double> postiCifre(const std::vector<SegnoLetto>& riga, std::size_t da = 0)
{
    std::vector<double> x;
    for (std::size_t k = da; k < riga.size() && (riga[k].c.isDigit() || riga[k].c == u','); ++k)
        if (riga[k].c.isDigit())
            x.push_back(riga[k].x);
    return x;
}

// Every comma of a line between two digits one place apart, so that it takes no place of its own,
// and with squares on the edge between their squares.
QString virgoleFuoriPosto(const std::vector<SegnoLetto>& riga, const QuadernoFoglio& q)
{
    QStringList problemi;
    for (std::size_t k = 0; k < riga.size(); ++k) {
        if (riga[k].c != u',')
            continue;
        if (k == 0 || k + 1 == riga.size() || !riga[k - 1].c.isDigit() || !riga[k + 1].c.isDigit()) {
            problemi << QStringLiteral("a comma with no digit on each side in \"%1\"").arg(testo(riga));
            continue;
        }
        if (std::abs(riga[k + 1].x - riga[k - 1].x - q.lato) > Decimo)
            problemi << QStringLiteral("a comma taking a place in \"%1\"").arg(testo(riga));
        const double bordo = q.xArea + std::round((riga[k].x - q.xArea) / q.lato) * q.lato;
        if (q.griglia && std::abs(riga[k].x - bordo) > Decimo)
            problemi << QStringLiteral("a comma inside a square in \"%1\"").arg(testo(riga));
    }
    return problemi.join(u'\n');
}

QString senzaSpazi(QString t)
{
    t.remove(u' ');
    return t;
}

QString testoDi(NumeroDecimale n)
{
    return QString::fromStdString(testoDecimale(n));
}

// A number read back as it is written, in whole numbers: "0,19" is {19, 2}.
NumeroDecimale letto(const QString& t)
{
    const qsizetype virgola = t.indexOf(u',');
    QString cifre = t;
    cifre.remove(u',');
    return {cifre.toLongLong(), virgola < 0 ? 0 : static_cast<int>(t.size() - virgola - 1)};
}

LetturaPdf stampaInPdf(const SchedaDaStampare& scheda, const Foglio& modello, QStringList& avvisi)
{
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("scheda.pdf"));
    const std::vector<SchedaDaStampare> schede{scheda};
    StampaFogli(
        fogliDellaSerie(schede, true, true, modello),
        [&] { return std::make_unique<PaginaPdf>(pdf, PaginaPdf::impaginazione(QPageSize(QPageSize::A4))); },
        raccogliAvvisi(avvisi));
    return leggiParole(pdf);
}

// The hand-worked divisions of a class-4 book, one worksheet of them, carried on to three decimals.
SchedaDaStampare esempi()
{
    SchedaDaStampare s;
    s.tipo = TipoDivisione::DivisoreDecimale;
    s.cifre = 2;
    s.cifreDecimali = 3;
    s.codice = "BA9S3CDA1WGC";
    // Each to the decimals of its example: 79,54 : 23 = 3,45 and 23,7 : 2,4 = 9 leaving 2,1.
    for (const auto& [dividendo, divisore, decimali] :
         std::vector<std::tuple<NumeroDecimale, NumeroDecimale, int>>{{{7, 0}, {4, 0}, 3},
                                                                      {{3, 0}, {4, 0}, 2},
                                                                      {{7954, 2}, {23, 0}, 2},
                                                                      {{408, 2}, {12, 1}, 1},
                                                                      {{237, 1}, {24, 1}, 0},
                                                                      {{456, 1}, {3, 0}, 3},
                                                                      {{53, 0}, {64, 0}, 3},
                                                                      {{45, 1}, {15, 2}, 2}})
        s.divisioni.push_back(svolgiDivisioneDecimale(dividendo, divisore, decimali));
    return s;
}

struct Caso {
    const char* nome;
    SchedaDaStampare scheda;
};

std::vector<Caso> casi()
{
    std::vector<Caso> c{{"hand-worked", esempi()}};
    for (const auto& [tipo, cifre, decimali] :
         {std::tuple{TipoDivisione::DividendoDecimale, 3, 2},
          std::tuple{TipoDivisione::QuozienteDecimale, 2, 3},
          std::tuple{TipoDivisione::DividendoMinore, 2, 1}, std::tuple{TipoDivisione::DivisoreDecimale, 4, 2},
          std::tuple{TipoDivisione::DivisoreDecimale, 3, 1}})
        c.push_back({descrizione(tipo).breve.data(),
                     schedaDelCodice({cifre, 20, 20261219, tipo, estrazioneNuova(tipo), decimali})});
    return c;
}

// The lines the solutions page writes in the proof's area, worked out by hand.
struct ProvaAttesa {
    int divisione;
    QStringList righe;
};

} // namespace

class TestStampaDecimali : public QObject {
    Q_OBJECT

private slots:
    void pagine_data();
    void pagine();
    void leSchedeInterneHannoLaLoroIstruzione();
    void ogniBloccoStaNellAreaDiScrittura();
    void perDieciCentoMille_data();
    void perDieciCentoMille();
    void perMilleTroppoLargaSuA5();
};

void TestStampaDecimali::pagine_data()
{
    QTest::addColumn<int>("caso");
    QTest::addColumn<int>("quadretti");
    QTest::addColumn<int>("disposizione");
    QTest::addColumn<bool>("prova");
    const std::vector<Caso> tutti = casi();
    for (std::size_t k = 0; k < tutti.size(); ++k)
        for (Quadretti quadretti : {Quadretti::Nessuno, Quadretti::Mm5})
            for (const VoceDisposizione& d : TutteLeDisposizioni)
                for (bool prova : {false, true})
                    QTest::addRow("%s, %s, %s%s", tutti[k].nome, voceDi(quadretti).breve, d.breve,
                                  prova ? ", proof" : "")
                        << static_cast<int>(k) << static_cast<int>(quadretti) << static_cast<int>(d.valore)
                        << prova;
}

void TestStampaDecimali::pagine()
{
    QFETCH(int, caso);
    QFETCH(int, quadretti);
    QFETCH(int, disposizione);
    QFETCH(bool, prova);
    const Caso c = casi()[static_cast<std::size_t>(caso)];
    const SchedaDaStampare& scheda = c.scheda;
    const Foglio modello{nullptr, TipoFoglio::Alunno, prova, static_cast<Quadretti>(quadretti),
                         static_cast<Disposizione>(disposizione)};
    const bool inColonna = modello.pagina.disposizione == Disposizione::InColonna;
    QStringList avvisi;
    const LetturaPdf lettura = stampaInPdf(scheda, modello, avvisi);
    QCOMPARE(avvisi, QStringList());
    QVERIFY2(lettura.errore.isEmpty(), qPrintable(lettura.errore));
    const QString toccano = sovrapposizioni(lettura.parole);
    QVERIFY2(toccano.isEmpty(), qPrintable(toccano));
    const QuadernoFoglio q = impaginaFoglio(
        scheda.divisioni,
        {{.prova = prova, .quadretti = modello.pagina.quadretti, .disposizione = modello.pagina.disposizione},
         scheda.cifreDecimali},
        areaDi(PaginaPdf::impaginazione(QPageSize(QPageSize::A4))));
    QCOMPARE(lettura.pagine, 2 * q.pagine);

    // How far to go, under the header of every page, above the writing area.
    const QString istruzione = QStringList{QStringLiteral("Se c'è il resto, trova una cifra decimale."),
                                           QStringLiteral("Se c'è il resto, trova due cifre decimali."),
                                           QStringLiteral("Se c'è il resto, trova tre cifre decimali.")}
                                   .at(scheda.cifreDecimali - 1);
    for (int pagina = 0; pagina < lettura.pagine; ++pagina) {
        QStringList parole;
        for (const ParolaPdf& p : lettura.parole)
            if (p.pagina == pagina && (p.y - OrigineAreaStampabile.y()) * 20 > 1300 &&
                (p.yMax - OrigineAreaStampabile.y()) * 20 < q.yArea)
                parole << p.testo;
        QCOMPARE(parole.join(u' '), istruzione);
    }

    const std::map<int, QStringList> proveAMano{
        {2, {"3,45", "×23", "1035", "690", "79,35", "+0,19", "79,54"}},
        {3, {"3,4", "×1,2", "68", "34", "4,08"}},
        {4, {"9", "×2,4", "36", "18", "21,6", "+2,1", "23,7"}},
        {5, {"15,2", "×3", "45,6"}},
        {6, {"0,828", "×64", "3312", "4968", "52,992", "+0,008", "53,000"}},
    };
    const std::map<int, QStringList> divisioniAMano{
        {0, {"7,00:4=1,75", "30", "20", "0"}},
        {1, {"3,00:4=0,75", "20", "0"}},
        {3, {"4,08:1,2=", "=(4,08×10):(1,2×10)=", "=40,8:12=3,4", "48", "0"}},
        {4, {"23,7:2,4=", "=(23,7×10):(2,4×10)=", "=237:24=9", "21"}},
        {6, {"53,000:64=0,828", "180", "520", "8"}},
        {7, {"4,5:0,15=", "=(4,5×100):(0,15×100)=", "=450:15=30", "00", "0"}},
    };
    const std::vector<SegnoLetto> tutti[2] = {segni(lettura, 0), segni(lettura, q.pagine)};
    for (std::size_t n = 0; n < scheda.divisioni.size(); ++n) {
        const Divisione& d = scheda.divisioni[n];
        const QuadernoFoglio::Blocco b = q.blocco(static_cast<int>(n));
        if (b.pagina > 0)
            continue;
        const QString dove = QStringLiteral(" (division %1)").arg(n);
        const bool provaAccanto = prova && q.lineaProva == 0;
        const int c1 = b.colonna + (provaAccanto ? q.colonnaProva - 1 : q.larghezzaBlocco);
        const int l1 = b.linea + (prova && q.lineaProva > 0 ? q.lineaProva : b.altezza);
        const PostiDivisione posti = postiDivisione(d, modello.pagina.disposizione);
        const bool cambio = d.virgole->divisore.decimali > 0;
        const QString dato = testoDi(dividendoDato(d));
        const QString divisoreDato = testoDi(restolino::divisoreDato(d));

        // The pupil's page: the division as given, and nothing else to copy.
        const auto alunno = righe(tutti[0], q, b.linea, l1, b.colonna, c1);
        QStringList attese{cambio || !inColonna ? dato + u':' + divisoreDato + u'=' : dato + divisoreDato};
        QStringList lette;
        for (const auto& [l, riga] : alunno)
            lette << testo(riga);
        QCOMPARE(lette, attese);

        // The solutions: as worked, with its change first for a decimal divisor.
        const auto svolta = righe(tutti[1], q, b.linea, l1, b.colonna, c1);
        for (const auto& [l, riga] : svolta) {
            // The change is a text of its own, and "In riga" with no squares the quotient too.
            if (cambio && l == 1)
                continue;
            std::vector<SegnoLetto> spaziate = riga;
            if (!q.griglia && !inColonna)
                while (!spaziate.empty() && spaziate.back().c != u'=')
                    spaziate.pop_back();
            const QString fuori = virgoleFuoriPosto(spaziate, q);
            QVERIFY2(fuori.isEmpty(), qPrintable(fuori + dove));
        }
        // "In riga" the pupil's ":" and "=" stand where the worked division has them, the zeros it
        // adds left blank before them, so that the two pages lie over each other.
        if (!inColonna && !cambio) {
            const auto xDi = [](const std::vector<SegnoLetto>& riga, QChar segno) {
                const auto trovato = std::find_if(riga.begin(), riga.end(),
                                                  [segno](const SegnoLetto& x) { return x.c == segno; });
                return trovato == riga.end() ? -1.0 : trovato->x;
            };
            for (QChar segno : {u':', u'='}) {
                const double x = xDi(alunno.at(0), segno);
                const double xSvolta = xDi(svolta.at(0), segno);
                QVERIFY2(x >= 0 && std::abs(x - xSvolta) * 20 <= Decimo,
                         qPrintable(QStringLiteral("\"%1\" at %2 against %3").arg(segno).arg(x).arg(xSvolta) +
                                    dove));
            }
        }
        const QString lavorato = testoDi(dividendoLavorato(d));
        const QString divisore = QString::number(d.divisore);
        const QString quoziente = testoDi(quozienteDi(d));
        QStringList previste;
        if (cambio) {
            const QString per =
                QStringLiteral("×") + QString::number(potenzaDi10(restolino::divisoreDato(d).decimali));
            previste << dato + u':' + divisoreDato + u'='
                     << QStringLiteral("=(") + dato + per + QStringLiteral("):(") + divisoreDato + per +
                            QStringLiteral(")=");
            if (inColonna)
                previste << u'=' + testoDi(dividendoCambiato(d)) + u':' + divisore;
        }
        if (inColonna) {
            previste << lavorato + divisore;
            for (std::size_t k = 0; k < d.righe.size(); ++k)
                previste << QString::fromStdString(d.righe[k].cifre) + (k == 0 ? quoziente : QString());
        } else {
            previste << (cambio ? QStringLiteral("=") : QString()) + lavorato + u':' + divisore + u'=' +
                            quoziente;
            for (const RigaPasso& r : d.righe)
                previste << QString::fromStdString(r.cifre);
        }
        lette.clear();
        for (int l = 0; l < l1 - b.linea; ++l)
            lette << (svolta.contains(l) ? senzaSpazi(testo(svolta.at(l))) : QString());
        while (!lette.isEmpty() && lette.back().isEmpty())
            lette.removeLast();
        // Nothing after the last step line, the remainder 0 included.
        QCOMPARE(lette, previste);
        if (caso == 0 && !inColonna && divisioniAMano.contains(static_cast<int>(n)))
            QVERIFY2(previste == divisioniAMano.at(static_cast<int>(n)),
                     qPrintable(previste.join(u' ') + dove));
        // The zeros added stand after the dividend's comma, one to a place, and each step line's
        // digits under the worked dividend's digits of their places.
        const std::vector<SegnoLetto>& primaRiga = svolta.at(posti.linea);
        std::vector<double> x = postiCifre(primaRiga, cambio && !inColonna ? 1 : 0);
        QVERIFY2(x.size() >= cifreDi(d.dividendo).size(), qPrintable(testo(primaRiga) + dove));
        x.resize(cifreDi(d.dividendo).size());
        for (std::size_t k = 0; k < d.righe.size(); ++k) {
            const std::vector<SegnoLetto>& riga = svolta.at(posti.linea + 1 + static_cast<int>(k));
            for (std::size_t j = 0; j < d.righe[k].cifre.size(); ++j)
                QVERIFY2(std::abs(riga[j].x - x[static_cast<std::size_t>(d.righe[k].colonna) + j]) <= Decimo,
                         qPrintable(QStringLiteral("step line %1").arg(k + 1) + dove));
        }

        if (!prova)
            continue;
        // The proof: the label on both pages, worked out only on the solutions; its numbers right-
        // aligned, so that the commas of the product, the remainder and the sum stand one under the
        // other; the product the quotient times the divisor, and with the remainder the dividend given,
        // in whole numbers.
        const int lp = b.linea + q.lineaProva;
        const int cp = b.colonna + q.colonnaProva;
        const int l2 = b.linea + b.altezza;
        const auto areaAlunno = righe(tutti[0], q, lp, l2, cp, b.colonna + q.larghezzaBlocco);
        QCOMPARE(areaAlunno.size(), std::size_t(1));
        QCOMPARE(testo(areaAlunno.at(0)), QStringLiteral("Prova:"));
        const auto area = righe(tutti[1], q, lp, l2, cp, b.colonna + q.larghezzaBlocco);
        QStringList numeri;
        std::vector<double> destre;
        for (const auto& [l, riga] : area) {
            if (l == 0)
                continue;
            numeri << senzaSpazi(testo(riga));
            destre.push_back(riga.back().x);
            const QString fuori = virgoleFuoriPosto(riga, q);
            QVERIFY2(fuori.isEmpty(), qPrintable(fuori + dove));
        }
        // (The second partial product of a two-digit divisor stands one place to the left.)
        for (std::size_t k = 0; k < destre.size(); ++k)
            QVERIFY2(std::abs(destre[k] - destre.front() +
                              (k == 3 && restolino::divisoreDato(d).cifre >= 10) * q.lato) <= Decimo,
                     qPrintable(numeri.join(u' ') + dove));
        if (caso == 0 && proveAMano.contains(static_cast<int>(n)))
            QCOMPARE(numeri, proveAMano.at(static_cast<int>(n)));
        QVERIFY2(numeri.size() >= 3, qPrintable(numeri.join(u' ') + dove));
        QCOMPARE(numeri[0], quoziente);
        QCOMPARE(numeri[1], u'×' + divisoreDato);
        const bool resto = d.resto > 0;
        const NumeroDecimale prodotto = letto(resto ? numeri[numeri.size() - 3] : numeri.back());
        const NumeroDecimale q0 = quozienteDi(d);
        const NumeroDecimale ds = restolino::divisoreDato(d);
        QCOMPARE(prodotto.decimali, q0.decimali + ds.decimali);
        QCOMPARE(prodotto.cifre, q0.cifre * ds.cifre);
        if (!resto)
            continue;
        QVERIFY(numeri[numeri.size() - 2].startsWith(u'+'));
        const NumeroDecimale r = letto(numeri[numeri.size() - 2].mid(1));
        const NumeroDecimale somma = letto(numeri.back());
        QCOMPARE(r.decimali, prodotto.decimali);
        QCOMPARE(somma.decimali, prodotto.decimali);
        QCOMPARE(prodotto.cifre + r.cifre, somma.cifre);
        QCOMPARE(somma.cifre,
                 dividendoDato(d).cifre * potenzaDi10(somma.decimali - dividendoDato(d).decimali));
    }
}

void TestStampaDecimali::leSchedeInterneHannoLaLoroIstruzione()
{
    // A worksheet of whole numbers has its writing area where it always had it, and its own
    // instruction above it, which says nothing of decimals.
    const SchedaDaStampare intera =
        schedaDelCodice({3, 20, 20261219, TipoDivisione::Da2a9, Estrazione::Varia});
    const Foglio modello{nullptr, TipoFoglio::Alunno, true, Quadretti::Mm5, Disposizione::InColonna};
    QStringList avvisi;
    const LetturaPdf lettura = stampaInPdf(intera, modello, avvisi);
    QCOMPARE(avvisi, QStringList());
    for (const ParolaPdf& p : lettura.parole)
        QVERIFY2(p.testo != QStringLiteral("Se") && !p.testo.contains(u','), qPrintable(p.testo));
    QStringList parole;
    for (const ParolaPdf& p : lettura.parole)
        parole << p.testo;
    QVERIFY(parole.join(u' ').contains(QStringLiteral("Esegui le divisioni e fai la prova.")));
    const QuadernoFoglio q = impaginaFoglio(
        intera.divisioni,
        {{.prova = true, .quadretti = Quadretti::Mm5, .disposizione = Disposizione::InColonna}},
        areaDi(PaginaPdf::impaginazione(QPageSize(QPageSize::A4))));
    QCOMPARE(q.yArea, 1700.0);
    QCOMPARE(rigaIstruzione(intera.cifreDecimali, true), std::string("Esegui le divisioni e fai la prova."));
}

// Every kind's block within the writing area, on every paper and squares, in both layouts, with and
// without the proof, so that no page is shrunk to fit its paper; but for the kinds with decimal
// numbers on 1 cm squares, where a decimal divisor's division or the room of a column of three
// decimals takes up to 21 squares across and the page is shrunk, and of 3 or 4 digits by 10, 100 and
// 1000 on A5 with 1 cm squares, refused.
void TestStampaDecimali::ogniBloccoStaNellAreaDiScrittura()
{
    QStringList larghe;
    for (const DescrizioneTipo& tipo : TabellaTipi)
        for (int cifre = 2; cifre <= 4; ++cifre) {
            if (!disegnabile(tipo.numero, cifre))
                continue;
            for (int decimali = tipo.conVirgola ? DecimaliMinimi : 0;
                 decimali <= (tipo.conVirgola ? DecimaliMassimi : 0); ++decimali) {
                const SchedaDaStampare s =
                    schedaDelCodice({cifre, 20, 7, tipo.numero, estrazioneNuova(tipo.numero), decimali});
                for (const auto& [carta, nome] :
                     {std::pair{QPageSize::A4, "A4"}, std::pair{QPageSize::A5, "A5"},
                      std::pair{QPageSize::Letter, "Letter"}})
                    for (const VoceQuadretti& v : TuttiIQuadretti) {
                        if (tipo.conVirgola && v.valore == Quadretti::Cm1)
                            continue;
                        for (const VoceDisposizione& d : TutteLeDisposizioni)
                            for (bool prova : {false, true}) {
                                const QuadernoFoglio q = impaginaFoglio(
                                    s.divisioni,
                                    {{.prova = prova, .quadretti = v.valore, .disposizione = d.valore},
                                     decimali},
                                    areaDi(PaginaPdf::impaginazione(QPageSize(carta))));
                                // Refused with the reason rather than printed (test_riga_comando).
                                const bool rifiutata = tipo.virgolaSpostata && cifre > 2 &&
                                                       carta == QPageSize::A5 && v.valore == Quadretti::Cm1;
                                if (!rifiutata &&
                                    (q.larghezzaBlocco > q.colonneArea || q.altezzaBlocco > q.lineeArea))
                                    larghe << QStringLiteral("%1, %2 digits, %3 decimals, %4, %5, %6%7: %8 x "
                                                             "%9 in %10 x %11")
                                                  .arg(tipo.breve.data())
                                                  .arg(cifre)
                                                  .arg(decimali)
                                                  .arg(nome, v.breve, d.breve, prova ? ", proof" : "")
                                                  .arg(q.larghezzaBlocco)
                                                  .arg(q.altezzaBlocco)
                                                  .arg(q.colonneArea)
                                                  .arg(q.lineeArea);
                            }
                    }
            }
        }
    QVERIFY2(larghe.isEmpty(), qPrintable(larghe.mid(0, 5).join(u'\n')));
}

// By 10, 100 and 1000, read back from the PDF on every grid and in both layouts (it stands "In riga"
// in both): each division of the solutions page on one line, "45 : 100 = 0,45", its quotient the
// dividend with the comma moved to the left, the zeros written in front; its proof on one line,
// "0,45 × 100 = 45", that multiplies back to the dividend; the pupil page the division without its
// quotient and the proof's label only.
void TestStampaDecimali::perDieciCentoMille_data()
{
    QTest::addColumn<int>("quadretti");
    QTest::addColumn<int>("disposizione");
    for (const VoceQuadretti& v : TuttiIQuadretti)
        for (const VoceDisposizione& d : TutteLeDisposizioni)
            QTest::addRow("%s, %s", v.breve, d.breve)
                << static_cast<int>(v.valore) << static_cast<int>(d.valore);
}

void TestStampaDecimali::perDieciCentoMille()
{
    QFETCH(int, quadretti);
    QFETCH(int, disposizione);
    SchedaDaStampare scheda = schedaDelCodice({3, 20, 20270105, TipoDivisione::PerDieci, Estrazione::Varia});
    // And those of a class-4 book.
    const std::vector<std::pair<NumeroDecimale, int>> aMano{
        {{45, 0}, 2}, {{35, 1}, 1}, {{7, 0}, 3}, {{450, 0}, 1}, {{4500, 0}, 3}};
    for (std::size_t k = 0; k < aMano.size(); ++k)
        scheda.divisioni.at(3 * k) = svolgiPerPotenzaDi10(aMano[k].first, aMano[k].second);
    const Foglio modello{nullptr, TipoFoglio::Alunno, true, static_cast<Quadretti>(quadretti),
                         static_cast<Disposizione>(disposizione)};
    QStringList avvisi;
    const LetturaPdf lettura = stampaInPdf(scheda, modello, avvisi);
    QCOMPARE(avvisi, QStringList());
    QVERIFY2(lettura.errore.isEmpty(), qPrintable(lettura.errore));
    const QString toccano = sovrapposizioni(lettura.parole);
    QVERIFY2(toccano.isEmpty(), qPrintable(toccano));
    // The lines of the page as one text each, blanks left out: "0,45:100=0,45", "0,45×100=45".
    const auto lineeDi = [&](int pagina) {
        std::map<long, std::vector<const ParolaPdf*>> perRiga;
        for (const ParolaPdf& p : lettura.parole)
            if (p.pagina == pagina)
                perRiga[std::lround((p.y + p.yMax) / 2)].push_back(&p);
        QStringList linee;
        for (auto& [y, parole] : perRiga) {
            std::sort(parole.begin(), parole.end(),
                      [](const ParolaPdf* a, const ParolaPdf* b) { return a->x < b->x; });
            QString riga;
            for (const ParolaPdf* p : parole)
                riga += p->testo;
            linee << riga;
        }
        return linee;
    };
    // a × per = b, in whole numbers.
    const auto uguali = [](NumeroDecimale a, std::int64_t per, NumeroDecimale b) {
        return a.cifre * per * potenzaDi10(b.decimali) == b.cifre * potenzaDi10(a.decimali);
    };
    const QRegularExpression divisione(QStringLiteral("([0-9,]+):(10|100|1000)=([0-9,]*)"));
    const QRegularExpression prova(QStringLiteral("([0-9,]+)×(10|100|1000)=([0-9,]+)"));
    int soluzioni = 0;
    int alunno = 0;
    QStringList tutte;
    for (int pagina = 0; pagina < lettura.pagine; ++pagina) {
        const bool dellAlunno = pagina < lettura.pagine / 2;
        for (const QString& riga : lineeDi(pagina)) {
            if (!dellAlunno)
                tutte << riga;
            for (const QRegularExpressionMatch& m : divisione.globalMatch(riga)) {
                const NumeroDecimale dividendo = letto(m.captured(1));
                if (dellAlunno) {
                    QCOMPARE(m.captured(3), QString());
                    ++alunno;
                    continue;
                }
                ++soluzioni;
                const NumeroDecimale quoziente = letto(m.captured(3));
                QVERIFY2(uguali(quoziente, m.captured(2).toLongLong(), dividendo), qPrintable(riga));
                QVERIFY2(quoziente.decimali == 0 || quoziente.cifre % 10 != 0, qPrintable(riga));
            }
            for (const QRegularExpressionMatch& m : prova.globalMatch(riga)) {
                QVERIFY2(!dellAlunno, qPrintable(riga));
                QVERIFY2(uguali(letto(m.captured(1)), m.captured(2).toLongLong(), letto(m.captured(3))),
                         qPrintable(riga));
            }
        }
    }
    QCOMPARE(soluzioni, 20);
    QCOMPARE(alunno, 20);
    const QString tutto = tutte.join(u'|');
    for (const char* atteso : {"45:100=0,45", "0,45×100=45", "3,5:10=0,35", "7:1000=0,007", "0,007×1000=7",
                               "450:10=45", "4500:1000=4,5"})
        QVERIFY2(tutto.contains(QString::fromUtf8(atteso)), atteso);
}

// On A5 with 1 cm squares the widest division of three or four digits by 10, 100 or 1000 takes 13 or 14
// squares of the 12 across: a sheet of them is refused with the reason whatever it draws, a test that
// holds them too; of two digits, or on 5 mm squares or A4, it stands.
void TestStampaDecimali::perMilleTroppoLargaSuA5()
{
    using T = TipoDivisione;
    const auto motivo = [](const SchedaDaStampare& scheda, Quadretti quadretti, QPageSize::PageSizeId carta) {
        const Foglio foglio{&scheda, TipoFoglio::Alunno, false, quadretti, Disposizione::InRiga};
        return motivoFuoriPagina({foglio}, areaDi(PaginaPdf::impaginazione(QPageSize(carta))));
    };
    for (std::uint64_t seme = 0; seme < 20; ++seme) {
        for (int cifre = 2; cifre <= 4; ++cifre) {
            const SchedaDaStampare sola = schedaDelCodice({cifre, 10, seme, T::PerDieci, Estrazione::Varia});
            FormaScheda forma =
                formaDeiTipi({T::Esatte, T::Da2a9, T::ZeroNelQuoziente, T::PrimaCifraPiccola, T::Da4a8,
                              T::PerDieci, T::DueCifre, T::DueCifreSubito, T::DueCifreDiMeno},
                             std::max(cifre, 3), 10, 0);
            forma.seme = seme;
            forma.estrazione = Estrazione::Varia;
            const SchedaDaStampare verifica = schedaDelCodice(forma);
            for (const SchedaDaStampare* s : {&sola, &verifica}) {
                const bool larga = s->cifre > 2;
                QCOMPARE(motivo(*s, Quadretti::Cm1, QPageSize::A5).has_value(), larga);
                if (larga)
                    QVERIFY(QString::fromStdString(*motivo(*s, Quadretti::Cm1, QPageSize::A5))
                                .contains(QStringLiteral("più larga")));
                QCOMPARE(motivo(*s, Quadretti::Cm1, QPageSize::A4), std::nullopt);
                QCOMPARE(motivo(*s, Quadretti::Mm5, QPageSize::A5), std::nullopt);
            }
        }
    }
}

QTEST_MAIN(TestStampaDecimali)
#include "test_stampa_decimali.moc"
