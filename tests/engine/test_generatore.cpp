// SPDX-License-Identifier: GPL-3.0-or-later
// The division generator: the worked examples value by value through scripted draws, the invariants
// and the distributions over many drawn exercises, stale entries, and reseeding.

#include "generatore.h"
#include "sorgentescritta.h"
#include "statistica.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace restolino;

namespace {

// The draws that produce a given divisor or digit: floor(r * 5) + 4 and floor(r * 10).
float perDivisore(int d)
{
    // The 0.1 puts the draw in the middle of its interval, so float rounding cannot tip it into
    // the next divisor: for 8 the draw is 0.9, and floor(4.5) + 4 gives 8.
    return static_cast<float>(d - 4) / 5.0f + 0.1f;
}
float perCifra(int c)
{
    // Centred in the same way: digit 9 becomes 0.95, and floor(9.5) is 9.
    return static_cast<float>(c) / 10.0f + 0.05f;
}

// The settings and the emptied digit texts that a worksheet is drawn under.
void preparaScheda(Scheda& s, int cifre, int ultima)
{
    // For the tests that call GeneraOperazione directly; it draws nothing itself, so the scripted
    // or seeded draws all go to the exercises.
    s.NumeroCifre = Int16(cifre);
    s.UltimaOperazione = ultima;
    for (int k = 1; k <= 4; ++k)
        s.CifraTesto(k).clear();
}

// The route through DisegnaScheda, which reseeds the source. The digit texts are deliberately not
// emptied here, so that the tests see whether DisegnaScheda does it.
void disegnaScheda(Scheda& s, SorgenteCasuale& casuale, int cifre, int ultima)
{
    s.NumeroCifre = Int16(cifre);
    s.UltimaOperazione = ultima;
    DisegnaScheda(s, casuale);
}

// One worked division with the draws that lead to it. The vectors hold one entry per step, except
// primeCifreScartate, which may be empty.
struct Esempio {
    const char* nome;
    int cifre;
    int divisore;
    // First digits drawn but refused because they are not greater than the divisor; equality is
    // refused too, so with divisor 4 both 3 and 4 are drawn again.
    std::vector<int> primeCifreScartate;
    std::vector<int> cifre_;
    std::string dividendo;
    // The number divided at each step: the previous remainder times 10 plus the next digit. For
    // 854 by 4 these are 8, then 0 and 5, then 1 and 4, giving 8, 5, 14.
    std::vector<int> parziali;
    std::vector<int> resti;
    // What is written under each step: the remainder and the digit brought down, or the remainder
    // alone at the last step.
    std::vector<std::string> righe;
    int quoziente;
};

void PrintTo(const Esempio& e, std::ostream* os)
{
    *os << e.nome;
}

class EsempioSvolto : public testing::TestWithParam<Esempio> {};

TEST_P(EsempioSvolto, ReproducesEveryStoredValue)
{
    const Esempio& e = GetParam();
    // The script must follow the order in which the generator draws: the divisor, the refused
    // first digits, then the digits that are kept. 854 by 4 takes 1 + 2 + 3 = 6 draws.
    std::vector<float> estrazioni{perDivisore(e.divisore)};
    for (int c : e.primeCifreScartate)
        estrazioni.push_back(perCifra(c));
    for (int c : e.cifre_)
        estrazioni.push_back(perCifra(c));
    SorgenteScritta casuale(estrazioni);

    Scheda s;
    preparaScheda(s, e.cifre, 19);
    const int i = 7;
    GeneraOperazione(s, casuale, i);

    EXPECT_EQ(casuale.consumati(), estrazioni.size()) << "every scripted draw used, no more";
    EXPECT_EQ(casuale.risemine(), 0) << "the generator never reseeds";
    EXPECT_EQ(s.Divisore(i), Int16(e.divisore));
    EXPECT_EQ(s.DivisoreTesto(i), " " + std::to_string(e.divisore));
    EXPECT_EQ(s.Dividendo(i), e.dividendo);
    // Steps are numbered from 1 in the tables and from 0 in the example's vectors, hence k - 1.
    for (int k = 1; k <= e.cifre; ++k) {
        SCOPED_TRACE("step " + std::to_string(k));
        EXPECT_EQ(s.Cifra(k), Int16(e.cifre_[k - 1]));
        EXPECT_EQ(s.CifraTesto(k), " " + std::to_string(e.cifre_[k - 1]));
        EXPECT_EQ(s.Parziale(i, k).comeInt16(), Int16(e.parziali[k - 1]));
        EXPECT_EQ(s.Resto(i, k), Int16(e.resti[k - 1]));
        EXPECT_EQ(s.Riga(i, k), e.righe[k - 1]);
    }
    for (int k = e.cifre + 1; k <= 4; ++k)
        EXPECT_EQ(s.CifraTesto(k), "");
    // No partial dividend may be stored beyond the last step, where there is no digit left to
    // bring down.
    EXPECT_TRUE(s.Parziale(i, e.cifre + 1).vuota());
    EXPECT_EQ(s.Quoziente(i), Int16(e.quoziente));
}

INSTANTIATE_TEST_SUITE_P(
    Esempi, EsempioSvolto,
    testing::Values(
        Esempio{
            "854by4", 3, 4, {3, 4}, {8, 5, 4}, " 8 5 4", {8, 5, 14}, {0, 1, 2}, {" 0 5", " 1 4", " 2"}, 213},
        Esempio{"9075by8",
                4,
                8,
                {0, 8},
                {9, 0, 7, 5},
                " 9 0 7 5",
                {9, 10, 27, 35},
                {1, 2, 3, 3},
                {" 1 0", " 2 7", " 3 5", " 3"},
                1134},
        Esempio{"72by5", 2, 5, {5}, {7, 2}, " 7 2", {7, 22}, {2, 2}, {" 2 2", " 2"}, 14},
        Esempio{"604by5", 3, 5, {}, {6, 0, 4}, " 6 0 4", {6, 10, 4}, {1, 0, 4}, {" 1 0", " 0 4", " 4"}, 120}),
    [](const testing::TestParamInfo<Esempio>& caso) { return caso.param.nome; });

class InvariantiSuMoltiEsercizi : public testing::TestWithParam<int> {};

TEST_P(InvariantiSuMoltiEsercizi, HoldForEveryExerciseAndDistributionsAreUniform)
{
    const int n = GetParam();
    SorgentePredefinita casuale(20261218u + n); // fixed seed: never flakes
    Scheda s;
    // One bin for each divisor from 4 to 8, for each digit from 0 to 9, and for each first digit
    // from 5 to 9.
    std::array<long, 5> divisori{};
    std::array<long, 10> cifreSuccessive{};
    std::array<long, 5> primaCifraConDivisore4{};

    constexpr int esercizi = 100'000;
    for (int conteggio = 0; conteggio < esercizi; ++conteggio) {
        // The twenty places are used over and over, so each exercise after the first twenty must
        // fully replace the values of an earlier one.
        const int i = conteggio % 20;
        if (i == 0)
            preparaScheda(s, n, 19);
        GeneraOperazione(s, casuale, i);

        const int d = s.Divisore(i).valore();
        ASSERT_GE(d, 4);
        ASSERT_LE(d, 8);
        ++divisori[d - 4];
        const int prima = s.Cifra(1).valore();
        ASSERT_GT(prima, d);
        ASSERT_LE(prima, 9);
        // The first digit's range depends on the divisor: 8 leaves only 9, while 4 leaves 5 to 9.
        // Counting under one divisor keeps the expected distribution uniform.
        if (d == 4)
            ++primaCifraConDivisore4[prima - 5];

        const std::string& dividendo = s.Dividendo(i);
        // Each digit takes two characters, a space and the digit itself, so digit k stands at
        // position 2k - 1 counted from 0.
        ASSERT_EQ(dividendo.size(), 2u * n);
        int valore = 0;
        for (int k = 1; k <= n; ++k) {
            const int cifra = s.Cifra(k).valore();
            ASSERT_EQ(dividendo[2 * k - 2], ' ');
            ASSERT_EQ(dividendo[2 * k - 1], '0' + cifra);
            valore = valore * 10 + cifra;
            if (k > 1)
                ++cifreSuccessive[cifra];
        }
        ASSERT_EQ(s.DivisoreTesto(i), std::string(" ") + char('0' + d));

        for (int k = 1; k <= n; ++k) {
            const int parziale = s.Parziale(i, k).comeInt16().valore();
            const int atteso = k == 1 ? prima : 10 * s.Resto(i, k - 1).valore() + s.Cifra(k).valore();
            ASSERT_EQ(parziale, atteso);
            // The largest remainder is 7, with divisor 8, and the largest digit is 9: 7 × 10 + 9 =
            // 79.
            ASSERT_LE(parziale, 79);
            const int resto = s.Resto(i, k).valore();
            ASSERT_EQ(resto, parziale % d);
            const std::string& riga = s.Riga(i, k);
            if (k < n)
                ASSERT_EQ(riga, " " + std::to_string(resto) + " " + std::to_string(s.Cifra(k + 1).valore()));
            else
                ASSERT_EQ(riga, " " + std::to_string(resto));
        }
        // Checks the whole division independently of its steps: for 9075 by 8, 1134 × 8 + 3 =
        // 9075.
        ASSERT_EQ(s.Quoziente(i).valore() * d + s.Resto(i, n).valore(), valore);
    }

    // The degrees of freedom are the bins less one: 4 for five bins, 9 for ten.
    EXPECT_LT(chiQuadro(divisori), chiCritico(4));
    EXPECT_LT(chiQuadro(cifreSuccessive), chiCritico(9)) << "zero included among the later digits";
    EXPECT_LT(chiQuadro(primaCifraConDivisore4), chiCritico(4));
}

INSTANTIATE_TEST_SUITE_P(Cifre, InvariantiSuMoltiEsercizi, testing::Values(2, 3, 4),
                         [](const testing::TestParamInfo<int>& caso) {
                             return std::to_string(caso.param) + "cifre";
                         });

namespace {

// A worksheet drawn from `seme` with the digits and last exercise of `prima`, and the same tables drawn
// over with those of `poi`: what the tables held before and after.
struct FormaTabelle {
    int cifre;
    // The index of the last exercise, counted from 0: 19 means twenty exercises and 9 means ten.
    int ultima;
};
std::pair<Scheda, Scheda> ridisegnata(unsigned seme, FormaTabelle prima, FormaTabelle poi)
{
    SorgentePredefinita casuale(seme);
    Scheda s;
    disegnaScheda(s, casuale, prima.cifre, prima.ultima);
    // Copied between the two drawings, because the second one writes over the same tables.
    const Scheda prime = s;
    disegnaScheda(s, casuale, poi.cifre, poi.ultima);
    return {prime, s};
}

} // namespace

TEST(VociVecchie, ShorterWorksheetLeavesLaterExercisesUntouched)
{
    const auto [prima, s] = ridisegnata(1u, {3, 19}, {3, 9});
    // Without a change in the first ten exercises, finding the others unchanged would prove
    // nothing. One change is enough, since a redrawn dividend may happen to repeat.
    int cambiati = 0;
    for (int i = 0; i <= 9; ++i)
        cambiati += s.Dividendo(i) != prima.Dividendo(i);
    EXPECT_GT(cambiati, 0);
    for (int i = 10; i <= 19; ++i) {
        EXPECT_EQ(s.Dividendo(i), prima.Dividendo(i));
        EXPECT_EQ(s.Quoziente(i), prima.Quoziente(i));
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(s.Riga(i, k), prima.Riga(i, k));
    }
}

TEST(VociVecchie, FewerDigitsLeaveHigherStepsUntouched)
{
    const auto [prima, s] = ridisegnata(2u, {4, 19}, {2, 19});
    for (int i = 0; i <= 19; ++i) {
        EXPECT_EQ(s.Dividendo(i).size(), 4u);
        // With two digits, step 2 is the last, so its row is cut to a space and the remainder.
        EXPECT_EQ(s.Riga(i, 2).size(), 2u);
        // Steps 3 and 4 still hold the four-digit worksheet's values. Code that reads the tables
        // must therefore stop at the current number of digits.
        for (int k = 3; k <= 4; ++k) {
            EXPECT_EQ(s.Riga(i, k), prima.Riga(i, k));
            EXPECT_EQ(s.Resto(i, k), prima.Resto(i, k));
            EXPECT_EQ(s.Parziale(i, k).comeInt16(), prima.Parziale(i, k).comeInt16());
        }
    }
}

TEST(Risemina, TwoReseedsInARowGiveDifferentWorksheets)
{
    SorgentePredefinita casuale;
    Scheda s;
    disegnaScheda(s, casuale, 4, 19);
    const Scheda prima = s;
    disegnaScheda(s, casuale, 4, 19);
    int uguali = 0;
    for (int i = 0; i <= 19; ++i)
        uguali += s.Dividendo(i) == prima.Dividendo(i) && s.Divisore(i) == prima.Divisore(i);
    // Single exercises may coincide by chance; only twenty equal ones out of twenty would mean the
    // same worksheet.
    EXPECT_LT(uguali, 20);
}

// The whole drawing: one reseed, exercises 0 to UltimaOperazione from the first draws on, and the
// record of what was drawn.
TEST(DisegnaScheda, ReseedsOnceAndRecordsWhatItDrew)
{
    std::vector<float> estrazioni;
    // Three draws for each exercise: 9 is greater than 4, so no first digit is refused, and the
    // second digit counts from 0 to 9 to tell the exercises apart.
    for (int i = 0; i < 10; ++i)
        estrazioni.insert(estrazioni.end(), {perDivisore(4), perCifra(9), perCifra(i % 10)});
    SorgenteScritta casuale(estrazioni);
    Scheda s;
    disegnaScheda(s, casuale, 2, 9);

    EXPECT_EQ(casuale.risemine(), 1);
    EXPECT_EQ(casuale.consumati(), estrazioni.size());
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(s.Dividendo(i), " 9 " + std::to_string(i));
    EXPECT_EQ(s.Dividendo(10), "") << "nothing beyond the last exercise";
    ASSERT_TRUE(s.Disegnata.has_value());
    // The record holds the number of exercises, one more than UltimaOperazione: 9 + 1 = 10.
    EXPECT_EQ(*s.Disegnata, (FormaScheda{.cifre = 2, .esercizi = 10}));
    EXPECT_FALSE(s.SemeNoto) << "a scripted source cannot be drawn again";
}

// The fault the routine exists for: without emptying the digit texts, two digits after four gave the
// dividend " 6 5 2 3" and a four-digit quotient.
TEST(DisegnaScheda, TwoDigitsAfterFourGiveTwoDigitDividends)
{
    SorgentePredefinita casuale(3u);
    Scheda s;
    disegnaScheda(s, casuale, 4, 19);
    disegnaScheda(s, casuale, 2, 19);
    for (int i = 0; i <= 19; ++i) {
        EXPECT_EQ(s.Dividendo(i).size(), 4u) << s.Dividendo(i);
        // The largest two-digit dividend over the smallest divisor, 99 : 4, gives 24.
        EXPECT_LT(s.Quoziente(i).valore(), 25);
    }
}

// A worksheet drawn from the clock records its seed, and that seed alone draws it again.
TEST(DisegnaScheda, TheRecordedSeedDrawsTheSameWorksheet)
{
    for (int cifre : {2, 3, 4}) {
        SorgentePredefinita casuale;
        Scheda s;
        disegnaScheda(s, casuale, cifre, 19);
        ASSERT_TRUE(s.SemeNoto);
        EXPECT_LE(s.Disegnata->seme, SorgentePredefinita::SemeMassimo);

        Scheda copia;
        // The seed does not carry the size of the worksheet, so digits and last exercise must be
        // set before drawing from it.
        copia.NumeroCifre = Int16(cifre);
        copia.UltimaOperazione = 19;
        DisegnaScheda(copia, s.Disegnata->seme);
        for (int i = 0; i <= 19; ++i) {
            EXPECT_EQ(copia.Dividendo(i), s.Dividendo(i));
            EXPECT_EQ(copia.Divisore(i), s.Divisore(i));
            for (int k = 1; k <= cifre; ++k)
                EXPECT_EQ(copia.Riga(i, k), s.Riga(i, k));
        }
        EXPECT_EQ(copia.Disegnata->seme, s.Disegnata->seme);
    }
}

TEST(StatoIniziale, EveryTableStartsEmpty)
{
    Scheda s;
    EXPECT_EQ(s.NumeroCifre.comeInt16(), Int16(0));
    EXPECT_EQ(s.UltimaOperazione, Int16(0));
    EXPECT_FALSE(s.Disegnata.has_value());
    // Goes past what a worksheet fills: exercise 20 and the steps 0 and 5 to 15 must be readable
    // and empty too.
    for (int i = 0; i <= 20; ++i) {
        EXPECT_EQ(s.Dividendo(i), "");
        EXPECT_EQ(s.Quoziente(i), Int16(0));
        for (int k = 0; k <= 15; ++k)
            EXPECT_TRUE(s.Parziale(i, k).vuota());
    }
}

} // namespace
