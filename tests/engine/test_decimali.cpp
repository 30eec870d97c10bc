// SPDX-License-Identifier: GPL-3.0-or-later
// Divisions of decimal numbers: worked examples as a class-4 pupil writes them, the checks that refuse
// commas out of place, and the four kinds with decimal numbers over many seeded worksheets, each
// division checked in whole numbers, with no division twice on a sheet and their spread; the comma
// moved by 10, 100 and 1000.

#include "errore.h"
#include "generatoretipi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace restolino;

namespace {

using T = TipoDivisione;

struct Esempio {
    NumeroDecimale dividendo;
    NumeroDecimale divisore;
    int decimali;         // asked for
    std::string cambiato; // the changed dividend, before the zeros added
    std::string lavorato; // with them
    std::string quoziente;
    std::string resto; // scaled back
    std::vector<RigaPasso> righe;
    std::string prodotto; // of the proof
    std::string somma;
};

void PrintTo(const Esempio& e, std::ostream* os)
{
    *os << testoDecimale(e.dividendo) << " : " << testoDecimale(e.divisore) << " to " << e.decimali;
}

class DivisioneDecimale : public testing::TestWithParam<Esempio> {};

TEST_P(DivisioneDecimale, WorkedAsAPupilWritesItWithItsProof)
{
    const Esempio& e = GetParam();
    const Divisione d = svolgiDivisioneDecimale(e.dividendo, e.divisore, e.decimali);
    EXPECT_NO_THROW(verificaDivisione(d));
    EXPECT_EQ(testoDecimale(dividendoCambiato(d)), e.cambiato);
    EXPECT_EQ(testoDecimale(dividendoLavorato(d)), e.lavorato);
    EXPECT_EQ(testoDecimale(quozienteDi(d)), e.quoziente);
    EXPECT_EQ(testoDecimale(restoDato(d)), e.resto);
    EXPECT_EQ(d.righe, e.righe);
    EXPECT_EQ(dividendoDato(d), e.dividendo);
    EXPECT_EQ(divisoreDato(d), e.divisore);
    const ProvaDecimale prova = provaDi(d);
    EXPECT_EQ(testoDecimale(prova.prodotto), e.prodotto);
    EXPECT_EQ(testoDecimale(prova.resto), e.resto);
    EXPECT_EQ(testoDecimale(prova.somma), e.somma);
}

INSTANTIATE_TEST_SUITE_P(
    Esempi, DivisioneDecimale,
    testing::Values(
        // The dividend's own decimals brought down like any digit; exact, so no zero is added.
        Esempio{{456, 1},
                {3, 0},
                3,
                "45,6",
                "45,6",
                "15,2",
                "0,0",
                {{0, "15"}, {1, "06"}, {2, "0"}},
                "45,6",
                "45,6"},
        // Carried on after the comma, stopping at the remainder 0 before the third decimal.
        Esempio{
            {7, 0}, {4, 0}, 3, "7", "7,00", "1,75", "0,00", {{0, "30"}, {1, "20"}, {2, "0"}}, "7,00", "7,00"},
        // Dividend smaller: the first partial takes the first zero added, the quotient starts "0,".
        Esempio{{3, 0}, {4, 0}, 2, "3", "3,00", "0,75", "0,00", {{1, "20"}, {2, "0"}}, "3,00", "3,00"},
        Esempio{{53, 0},
                {64, 0},
                3,
                "53",
                "53,000",
                "0,828",
                "0,008",
                {{1, "180"}, {2, "520"}, {4, "8"}},
                "52,992",
                "53,000"},
        // Stopped at the dividend's last digit although fewer decimals were asked: 79,54 : 23 = 3,45.
        Esempio{{7954, 2},
                {23, 0},
                1,
                "79,54",
                "79,54",
                "3,45",
                "0,19",
                {{0, "105"}, {1, "134"}, {2, "19"}},
                "79,35",
                "79,54"},
        Esempio{{7954, 2},
                {23, 0},
                2,
                "79,54",
                "79,54",
                "3,45",
                "0,19",
                {{0, "105"}, {1, "134"}, {2, "19"}},
                "79,35",
                "79,54"},
        // A divisor with decimals: both times 10, then the changed division worked.
        Esempio{{408, 2}, {12, 1}, 1, "40,8", "40,8", "3,4", "0,00", {{1, "48"}, {2, "0"}}, "4,08", "4,08"},
        // The remainder of the changed division, 21, scaled back to 2,1: 9 × 2,4 + 2,1 = 23,7.
        Esempio{{237, 1}, {24, 1}, 0, "237", "237", "9", "2,1", {{1, "21"}}, "21,6", "23,7"},
        // A whole dividend gains zeros from the change itself: (2045 × 10) : (4,5 × 10) = 20450 : 45.
        Esempio{{2045, 0},
                {45, 1},
                3,
                "20450",
                "20450,000",
                "454,444",
                "0,0020",
                {{1, "245"}, {2, "200"}, {3, "200"}, {4, "200"}, {5, "200"}, {6, "20"}},
                "2044,9980",
                "2045,0000"}),
    [](const testing::TestParamInfo<Esempio>& caso) {
        std::string nome = testoDecimale(caso.param.dividendo) + "by" + testoDecimale(caso.param.divisore) +
                           "to" + std::to_string(caso.param.decimali);
        for (char& c : nome) {
            if (c == ',')
                c = '_';
        }
        return nome;
    });

TEST(DivisioneDecimale, OnlyNumbersItCanWork)
{
    const std::vector<std::tuple<NumeroDecimale, NumeroDecimale, int>> rifiutate{
        {{7, 0}, {0, 0}, 2},     // by 0
        {{7, 0}, {0, 1}, 2},     // by 0,0
        {{7, 0}, {100, 0}, 2},   // a divisor of three digits
        {{7, 0}, {4, 0}, 4},     // four decimals
        {{70001, 4}, {4, 0}, 2}, // a dividend of four decimals
        {{45, 2}, {5, 0}, 2},    // 0,45: no whole part
        {{1, 0}, {40, 0}, 1},    // 1 : 40 to one decimal is 0,0
        {{0, 0}, {4, 0}, 2},     {{-7, 0}, {4, 0}, 2},
    };
    for (const auto& [dividendo, divisore, decimali] : rifiutate)
        EXPECT_THROW(svolgiDivisioneDecimale(dividendo, divisore, decimali), ErroreRuntime)
            << dividendo.cifre << " " << divisore.cifre << " " << decimali;
    // 1 : 40 to three decimals is 0,025.
    EXPECT_EQ(testoDecimale(quozienteDi(svolgiDivisioneDecimale({1, 0}, {40, 0}, 3))), "0,025");
}

TEST(DivisioneDecimale, TheCheckRefusesCommasOutOfPlace)
{
    const Divisione buona = svolgiDivisioneDecimale({456, 1}, {3, 0}, 2);
    const std::vector<std::function<void(Divisione&)>> guasti{
        [](Divisione& d) { d.virgole->decimaliQuoziente = 2; }, // a comma one place off
        [](Divisione& d) { d.virgole->zeri = 1; },              // a zero that is not there
        [](Divisione& d) {
            d.virgole->dividendo = {4561, 2};
        }, // another dividend given
        [](Divisione& d) {
            d.virgole->divisore = {3, 1};
        }, // 0,3 without the change
        // 45,60 : 3: a zero added after the remainder 0, and a step after it.
        [](Divisione& d) {
            d = svolgiDivisione(4560, 3), d.virgole = Virgole{{456, 1}, {3, 0}, 2, 1};
        },
    };
    for (std::size_t k = 0; k < guasti.size(); ++k) {
        Divisione d = buona;
        guasti[k](d);
        EXPECT_THROW(verificaDivisione(d), ErroreRuntime) << k;
    }
}

TEST(DivisioneDecimale, NumbersAreWrittenWithEveryDigitAndTheComma)
{
    const std::vector<std::pair<NumeroDecimale, std::string>> casi{
        {{456, 1}, "45,6"}, {{75, 2}, "0,75"}, {{7, 0}, "7"}, {{700, 2}, "7,00"},
        {{8, 3}, "0,008"},  {{0, 2}, "0,00"},  {{0, 0}, "0"}, {{20450000, 3}, "20450,000"},
    };
    for (const auto& [n, testo] : casi)
        EXPECT_EQ(testoDecimale(n), testo);
    EXPECT_THROW(testoDecimale({-1, 0}), ErroreRuntime);
}

// A whole kind's division is none of the decimal kinds, and a decimal one none of the whole kinds.
TEST(DivisioneDecimale, ADivisionBelongsToTheKindsOfItsNumbers)
{
    const Divisione intera = svolgiDivisione(456, 3);
    const Divisione decimale = svolgiDivisioneDecimale({456, 1}, {3, 0}, 2);
    for (const DescrizioneTipo& tipo : TabellaTipi) {
        for (int decimali = 0; decimali <= 3; ++decimali) {
            EXPECT_EQ(rispettaTipo(decimale, tipo.numero, 3, decimali),
                      tipo.numero == T::DividendoDecimale && decimali >= 1)
                << tipo.breve << " " << decimali;
            if (tipo.conVirgola) {
                EXPECT_FALSE(rispettaTipo(intera, tipo.numero, 3, decimali)) << tipo.breve;
            }
        }
    }
    // Carried on to 2 decimals, 7 : 4 = 1,75 belongs to a worksheet of 2 or 3, not 1.
    const Divisione setteQuarti = svolgiDivisioneDecimale({7, 0}, {4, 0}, 3);
    EXPECT_FALSE(rispettaTipo(setteQuarti, T::QuozienteDecimale, 2, 0));
    EXPECT_FALSE(rispettaTipo(setteQuarti, T::QuozienteDecimale, 2, 1));
    EXPECT_FALSE(rispettaTipo(setteQuarti, T::QuozienteDecimale, 1, 2)); // 7 has one digit
    // 10 : 3 stopped at 1 decimal belongs only to a worksheet of 1: it has a remainder.
    const Divisione unTerzo = svolgiDivisioneDecimale({10, 0}, {3, 0}, 1);
    EXPECT_TRUE(rispettaTipo(unTerzo, T::QuozienteDecimale, 2, 1));
    EXPECT_FALSE(rispettaTipo(unTerzo, T::QuozienteDecimale, 2, 2));
}

TEST(DivisioneDecimale, TheDecimalsAWorksheetTakes)
{
    for (const DescrizioneTipo& tipo : TabellaTipi) {
        for (int decimali = -1; decimali <= 4; ++decimali) {
            const bool ammessi = tipo.conVirgola ? decimali >= 1 && decimali <= 3 : decimali == 0;
            EXPECT_EQ(!motivoDecimaliNonAmmessi(tipo.numero, decimali).has_value(), ammessi)
                << tipo.breve << " " << decimali;
            if (!ammessi && disegnabile(tipo.numero, 3)) {
                EXPECT_THROW(
                    DisegnaDivisioni({3, 10, 1, tipo.numero, estrazioneNuova(tipo.numero), decimali}),
                    SchedaNonDisegnabile)
                    << tipo.breve << " " << decimali;
            }
        }
    }
    EXPECT_EQ(motivoDecimaliNonAmmessi(T::QuozienteDecimale, 4),
              "Le cifre decimali del quoziente possono essere 1, 2 o 3.");
    EXPECT_EQ(
        motivoDecimaliNonAmmessi(T::Da2a9, 2),
        "Le cifre decimali si scelgono solo per le divisioni con la virgola: \"Divisore da 2 a 9\" ha solo "
        "numeri interi.");
}

struct Forma {
    TipoDivisione tipo;
    int cifre;
    int decimali;
};

void PrintTo(const Forma& f, std::ostream* os)
{
    *os << descrizione(f.tipo).breve << " " << f.cifre << " " << f.decimali;
}

std::vector<Forma> tutteLeForme()
{
    std::vector<Forma> forme;
    for (const DescrizioneTipo& tipo : TabellaTipi) {
        for (int cifre = 2; cifre <= 4 && tipo.conVirgola; ++cifre) {
            for (int decimali = DecimaliMinimi;
                 decimali <= DecimaliMassimi && disegnabile(tipo.numero, cifre); ++decimali)
                forme.push_back({tipo.numero, cifre, decimali});
        }
    }
    return forme;
}

std::uint64_t semeDi(std::uint64_t n)
{
    return n * 0x9E3779B97F4Bull % (std::uint64_t{1} << 40);
}

class OgniForma : public testing::TestWithParam<Forma> {};

// Many seeded worksheets of 10 and 20: every division adds up in whole numbers, keeps its kind's rule,
// stops as the worksheet's decimals say, is never twice on a sheet; and a seed draws the same sheet.
TEST_P(OgniForma, EveryWorksheetKeepsItsRuleWithNoDivisionTwice)
{
    const Forma f = GetParam();
    for (int esercizi : {10, 20}) {
        for (std::uint64_t seme = 0; seme < 60; ++seme) {
            const FormaScheda forma{f.cifre, esercizi, semeDi(seme), f.tipo, Estrazione::Varia, f.decimali};
            const std::vector<Divisione> scheda = DisegnaDivisioni(forma);
            ASSERT_EQ(scheda.size(), static_cast<std::size_t>(esercizi));
            std::set<std::pair<std::string, std::string>> viste;
            for (const Divisione& d : scheda) {
                const std::string nome =
                    testoDecimale(dividendoDato(d)) + " : " + testoDecimale(divisoreDato(d));
                ASSERT_NO_THROW(verificaDivisione(d)) << nome;
                ASSERT_TRUE(rispettaTipo(d, f.tipo, f.cifre, f.decimali)) << nome;
                ASSERT_EQ(d, svolgiDivisioneDecimale(dividendoDato(d), divisoreDato(d), f.decimali)) << nome;
                const ProvaDecimale p = provaDi(d);
                ASSERT_EQ(p.prodotto.cifre + p.resto.cifre, p.somma.cifre) << nome;
                ASSERT_TRUE(
                    viste.emplace(testoDecimale(dividendoDato(d)), testoDecimale(divisoreDato(d))).second)
                    << nome << " twice, seed " << forma.seme;
            }
            if (seme < 3) {
                ASSERT_EQ(DisegnaDivisioni(forma), scheda) << "seed " << forma.seme;
            }
        }
    }
}

// Every divisor of the kind about as often (no count over twice its even share, none under a third);
// given the divisor, each first digit of the quotient it allows about as often, where there are enough
// divisions to tell; and the quotient's first digit that is not 0 takes
// at least four values over the whole kind.
TEST_P(OgniForma, DivisorsAndFirstDigitsAreSpread)
{
    const Forma f = GetParam();
    const std::map<T, std::size_t> divisoriDelTipo{{T::DividendoDecimale, 8},
                                                   {T::QuozienteDecimale, 8},
                                                   {T::DividendoMinore, 81},
                                                   {T::DivisoreDecimale, 170}};
    std::map<std::string, long> divisori;
    std::map<std::string, std::map<int, long>> primeCifrePerGruppo;
    std::set<int> primeCifre;
    for (std::uint64_t seme = 0; seme < 150; ++seme) {
        for (const Divisione& d :
             DisegnaDivisioni({f.cifre, 20, semeDi(seme + 11), f.tipo, Estrazione::Varia, f.decimali})) {
            const std::string divisore = testoDecimale(divisoreDato(d));
            const int prima = std::to_string(d.quoziente)[0] - '0';
            ++divisori[divisore];
            ++primeCifrePerGruppo[divisore][prima];
            primeCifre.insert(prima);
        }
    }
    const auto sparsi = [](const std::map<auto, long>& conteggi, const std::string& che) {
        long totale = 0;
        for (const auto& voce : conteggi)
            totale += voce.second;
        const double equa = static_cast<double>(totale) / static_cast<double>(conteggi.size());
        for (const auto& [valore, n] : conteggi) {
            EXPECT_LT(static_cast<double>(n), 2 * equa) << che << " " << valore;
            EXPECT_GT(static_cast<double>(n), equa / 3) << che << " " << valore;
        }
        return totale;
    };
    EXPECT_EQ(divisori.size(), divisoriDelTipo.at(f.tipo));
    sparsi(divisori, "divisor");
    for (const auto& [gruppo, conteggi] : primeCifrePerGruppo) {
        long totale = 0;
        for (const auto& voce : conteggi)
            totale += voce.second;
        if (totale >= 30 * static_cast<long>(conteggi.size()))
            sparsi(conteggi, "first digit by " + gruppo);
    }
    EXPECT_GE(primeCifre.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(TipiDecimali, OgniForma, testing::ValuesIn(tutteLeForme()),
                         [](const testing::TestParamInfo<Forma>& caso) {
                             std::string nome(descrizione(caso.param.tipo).breve);
                             for (char& c : nome) {
                                 if (c == '-')
                                     c = '_';
                             }
                             return nome + "_" + std::to_string(caso.param.cifre) + "cifre_" +
                                    std::to_string(caso.param.decimali) + "decimali";
                         });

} // namespace

// By 10, 100 and 1000 the comma moves to the left, the zeros a pupil writes in front of the digits are
// the quotient's, a whole quotient has no comma, and the proof multiplies back to the dividend.
TEST(PerDieci, TheCommaMovesAndTheProofMultipliesBack)
{
    struct Caso {
        NumeroDecimale dividendo;
        int spostamento;
        std::string quoziente;
    };
    const std::vector<Caso> casi{
        {{45, 0}, 2, "0,45"},  {{35, 1}, 1, "0,35"},   {{7, 0}, 3, "0,007"}, {{450, 0}, 1, "45"},
        {{4500, 0}, 3, "4,5"}, {{456, 2}, 1, "0,456"}, {{1200, 1}, 1, "12"}, {{9999, 0}, 2, "99,99"},
    };
    for (const Caso& c : casi) {
        const Divisione d = svolgiPerPotenzaDi10(c.dividendo, c.spostamento);
        EXPECT_EQ(testoDecimale(quozienteDi(d)), c.quoziente) << testoDecimale(c.dividendo);
        EXPECT_EQ(divisoreDato(d), (NumeroDecimale{potenzaDi10(c.spostamento), 0}));
        EXPECT_EQ(dividendoDato(d), c.dividendo);
        EXPECT_TRUE(d.righe.empty());
        const ProvaDecimale prova = provaDi(d);
        EXPECT_EQ(testoDecimale(prova.prodotto), testoDecimale(c.dividendo));
        EXPECT_EQ(prova.resto.cifre, 0);
        const auto cifre = static_cast<int>(std::to_string(c.dividendo.cifre).size());
        if (cifre >= 2) {
            EXPECT_TRUE(rispettaTipo(d, T::PerDieci, cifre)) << testoDecimale(c.dividendo);
        }
        EXPECT_FALSE(rispettaTipo(d, T::QuozienteDecimale, 2, 2));
    }
    // What cannot be moved within three decimals, or is not by 10, 100 or 1000.
    for (const auto& [dividendo, spostamento] :
         std::vector<std::pair<NumeroDecimale, int>>{{{45, 2}, 2}, {{45, 0}, 0}, {{45, 0}, 4}, {{0, 0}, 1}})
        EXPECT_THROW(svolgiPerPotenzaDi10(dividendo, spostamento), ErroreRuntime) << spostamento;
    // The check refuses a quotient that is not the dividend moved, a decimal 0 at its end, or a step.
    const Divisione giusta = svolgiPerPotenzaDi10({45, 0}, 2);
    std::vector<std::function<void(Divisione&)>> guasti{
        [](Divisione& d) { d.quoziente = 46; },
        [](Divisione& d) { d.virgole->decimaliQuoziente = 1; },
        [](Divisione& d) {
            d.quoziente = 450;
            d.virgole->decimaliQuoziente = 3;
        },
        [](Divisione& d) {
            d.righe.push_back({0, "4"});
        },
        [](Divisione& d) { d.divisore = 10; },
        [](Divisione& d) { d.resto = 1; },
    };
    for (std::size_t k = 0; k < guasti.size(); ++k) {
        Divisione d = giusta;
        guasti[k](d);
        EXPECT_THROW(verificaDivisione(d), ErroreRuntime) << k;
    }
}

// Over many seeded worksheets of "Per 10, 100, 1000": each division of the kind and of the sheet's
// digits, none twice, the three moves dealt out evenly, whole and decimal dividends (by 1000 whole
// only), never a decimal dividend ending in 0, at most three decimals in the quotient; a seed draws the
// same sheet again.
TEST(PerDieci, EveryWorksheetMovesTheCommaOneTwoOrThreePlaces)
{
    for (int cifre = 2; cifre <= 4; ++cifre) {
        std::map<int, std::set<int>> decimaliPerSpostamento;
        for (std::uint64_t seme = 0; seme < 200; ++seme) {
            const FormaScheda forma{cifre, 20, seme * 7919, T::PerDieci, Estrazione::Varia};
            const std::vector<Divisione> scheda = DisegnaDivisioni(forma);
            ASSERT_EQ(scheda.size(), 20u);
            std::set<std::tuple<std::int64_t, int, int>> viste;
            std::map<int, int> spostamenti;
            for (const Divisione& d : scheda) {
                ASSERT_NO_THROW(verificaDivisione(d));
                ASSERT_TRUE(rispettaTipo(d, T::PerDieci, cifre));
                const NumeroDecimale dato = dividendoDato(d);
                ASSERT_TRUE(viste.emplace(dato.cifre, dato.decimali, d.spostamento).second);
                EXPECT_LE(quozienteDi(d).decimali, 3);
                EXPECT_TRUE(dato.decimali == 0 || dato.cifre % 10 != 0) << testoDecimale(dato);
                ++spostamenti[d.spostamento];
                decimaliPerSpostamento[d.spostamento].insert(dato.decimali);
            }
            const auto [meno, piu] = std::minmax_element(spostamenti.begin(), spostamenti.end(),
                                                         [](auto a, auto b) { return a.second < b.second; });
            EXPECT_EQ(spostamenti.size(), 3u);
            EXPECT_LE(piu->second - meno->second, 1);
            if (seme < 3) {
                EXPECT_EQ(DisegnaDivisioni(forma), scheda);
            }
        }
        EXPECT_EQ(decimaliPerSpostamento[3], (std::set<int>{0}));
        EXPECT_EQ(decimaliPerSpostamento[2], (std::set<int>{0, 1}));
        EXPECT_EQ(decimaliPerSpostamento[1].size(), static_cast<std::size_t>(std::min(cifre, 3)));
    }
}
