// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of division: worked divisions line by line and place by place, the checks that refuse a
// division that does not add up, every kind's worksheets over many seeds with their rules and their
// spread, and "Divisore da 4 a 8" as the windows' generator draws it.

#include "errore.h"
#include "generatore.h"
#include "generatoretipi.h"
#include "statistica.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace restolino;

namespace {

using T = TipoDivisione;

struct Svolta {
    int dividendo;
    int divisore;
    int quoziente;
    int resto;
    int cifrePrimoParziale;
    std::vector<RigaPasso> righe;
    std::set<TipoDivisione> tipi; // the kinds it belongs to, with its own number of digits
};

} // namespace

namespace restolino {
void PrintTo(const RigaPasso& r, std::ostream* os)
{
    *os << "\"" << r.cifre << "\" at " << r.colonna;
}
} // namespace restolino

namespace {

void PrintTo(const Svolta& s, std::ostream* os)
{
    *os << s.dividendo << " : " << s.divisore;
}

class DivisioneSvolta : public testing::TestWithParam<Svolta> {};

TEST_P(DivisioneSvolta, LinesStandUnderTheirDigitsAndTheKindsAreRight)
{
    const Svolta& e = GetParam();
    const Divisione d = svolgiDivisione(e.dividendo, e.divisore);
    EXPECT_EQ(d.quoziente, e.quoziente);
    EXPECT_EQ(d.resto, e.resto);
    EXPECT_EQ(d.cifrePrimoParziale, e.cifrePrimoParziale);
    EXPECT_EQ(d.righe, e.righe);
    EXPECT_NO_THROW(verificaDivisione(d));
    const int cifre = static_cast<int>(std::to_string(e.dividendo).size());
    for (const DescrizioneTipo& tipo : TabellaTipi)
        EXPECT_EQ(rispettaTipo(d, tipo.numero, cifre), e.tipi.count(tipo.numero) == 1) << tipo.nome;
    for (int altre : {cifre - 1, cifre + 1}) {
        for (const DescrizioneTipo& tipo : TabellaTipi)
            EXPECT_FALSE(rispettaTipo(d, tipo.numero, altre)) << tipo.nome << " with " << altre << " digits";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Esempi, DivisioneSvolta,
    testing::Values(
        // The windows' kind: the lines the tables have always held, one place further right each.
        Svolta{854, 4, 213, 2, 1, {{0, "05"}, {1, "14"}, {2, "2"}}, {T::Da4a8, T::Da2a9}},
        Svolta{9075, 8, 1134, 3, 1, {{0, "10"}, {1, "27"}, {2, "35"}, {3, "3"}}, {T::Da4a8, T::Da2a9}},
        Svolta{87, 2, 43, 1, 1, {{0, "07"}, {1, "1"}}, {T::Da2a9}},
        // The first digit smaller than the divisor: the first line stands under the second digit.
        Svolta{254, 4, 63, 2, 2, {{1, "14"}, {2, "2"}}, {T::PrimaCifraPiccola}},
        Svolta{14, 4, 3, 2, 2, {{1, "2"}}, {T::PrimaCifraPiccola}},
        Svolta{1235, 2, 617, 1, 2, {{1, "03"}, {2, "15"}, {3, "1"}}, {T::PrimaCifraPiccola}},
        // Zeros in the quotient: the zero step's line is its partial again with the next digit.
        Svolta{824,
               4,
               206,
               0,
               1,
               {{0, "02"}, {1, "24"}, {2, "0"}},
               {T::Da4a8, T::Da2a9, T::ZeroNelQuoziente, T::Esatte}},
        Svolta{81, 4, 20, 1, 1, {{0, "01"}, {1, "1"}}, {T::Da4a8, T::Da2a9, T::ZeroNelQuoziente}},
        Svolta{4008,
               4,
               1002,
               0,
               1,
               {{0, "00"}, {1, "00"}, {2, "08"}, {3, "0"}},
               {T::Da2a9, T::ZeroNelQuoziente, T::Esatte}},
        Svolta{936, 3, 312, 0, 1, {{0, "03"}, {1, "06"}, {2, "0"}}, {T::Da2a9, T::Esatte}},
        // Two-digit divisors: remainders of two digits in two places, a first partial of three.
        // The levels: 91 : 27 is tried as 9 : 2 = 4, and 4 is too much; 129 : 47 as 12 : 4 = 3, too
        // much; 1035 and 6321 take three digits first.
        Svolta{918, 27, 34, 0, 2, {{0, "108"}, {2, "0"}}, {T::DueCifre, T::DueCifreDiMeno}},
        Svolta{1035, 23, 45, 0, 3, {{1, "115"}, {3, "0"}}, {T::DueCifre, T::DueCifreTreCifre}},
        Svolta{9999, 47, 212, 35, 2, {{1, "59"}, {1, "129"}, {2, "35"}}, {T::DueCifre, T::DueCifreDiMeno}},
        Svolta{6321, 79, 80, 1, 3, {{2, "01"}, {3, "1"}}, {T::DueCifre, T::DueCifreTreCifre}},
        // Every trial right at once: 48 : 21 as 4 : 2, 66 as 6 : 2, 32 as 3 : 2.
        Svolta{4862, 21, 231, 11, 2, {{1, "66"}, {2, "32"}, {2, "11"}}, {T::DueCifre, T::DueCifreSubito}},
        // A zero step whose partial, 34, has the divisor's tens: tried as 3 : 3 = 1, then 0. Not at
        // once, and not lowered from a step that divides: neither level.
        Svolta{7034, 35, 200, 34, 2, {{1, "03"}, {2, "34"}, {2, "34"}}, {T::DueCifre}},
        Svolta{100, 11, 9, 1, 3, {{2, "1"}}, {T::DueCifre}},
        Svolta{870, 20, 43, 10, 2, {{1, "70"}, {1, "10"}}, {}}),
    [](const testing::TestParamInfo<Svolta>& caso) {
        return std::to_string(caso.param.dividendo) + "by" + std::to_string(caso.param.divisore);
    });

// Each change makes 1035 : 23 (or 824 : 4) a division that does not add up, in one place only.
TEST(VerificaDivisione, RefusesEveryDivisionThatDoesNotAddUp)
{
    struct Guasto {
        const char* nome;
        int dividendo;
        int divisore;
        std::function<void(Divisione&)> cambia;
    };
    const std::vector<Guasto> guasti{
        {"quotient", 1035, 23, [](Divisione& d) { d.quoziente = 44; }},
        {"remainder", 1035, 23, [](Divisione& d) { d.resto = 23; }},
        {"quotient and remainder that still add up", 1035, 23,
         [](Divisione& d) {
             d.quoziente = 44;
             d.resto = 23;
         }},
        {"first partial of two digits", 1035, 23, [](Divisione& d) { d.cifrePrimoParziale = 2; }},
        {"first partial of four digits", 1035, 23, [](Divisione& d) { d.cifrePrimoParziale = 4; }},
        {"line one place to the left", 1035, 23, [](Divisione& d) { d.righe[0].colonna = 0; }},
        {"last line one place to the right", 1035, 23, [](Divisione& d) { d.righe[1].colonna = 4; }},
        {"wrong digit brought down", 1035, 23, [](Divisione& d) { d.righe[0].cifre = "116"; }},
        {"wrong remainder in a line", 1035, 23, [](Divisione& d) { d.righe[0].cifre = "125"; }},
        {"a line missing", 1035, 23, [](Divisione& d) { d.righe.pop_back(); }},
        {"a line too many", 1035, 23,
         [](Divisione& d) {
             d.righe.push_back({3, "0"});
         }},
        {"an empty line", 1035, 23, [](Divisione& d) { d.righe[1].cifre.clear(); }},
        {"a line longer than any remainder", 1035, 23,
         [](Divisione& d) {
             d.righe[0] = {-10, "000000000000115"};
         }},
        {"a blank in a line", 1035, 23, [](Divisione& d) { d.righe[0].cifre = "11 5"; }},
        {"a remainder with a leading zero", 824, 4,
         [](Divisione& d) {
             d.righe[2] = {1, "00"};
         }},
        // The zero step folded into the line above, as some write it, breaks the one-line-a-step rule.
        {"zero step without its own line", 824, 4,
         [](Divisione& d) {
             d.righe = {{0, "024"}, {2, "0"}};
         }},
        {"divisor zero", 824, 4, [](Divisione& d) { d.divisore = 0; }},
        {"dividend smaller than the divisor", 824, 4, [](Divisione& d) { d.dividendo = 3; }},
    };
    for (const Guasto& g : guasti) {
        Divisione d = svolgiDivisione(g.dividendo, g.divisore);
        g.cambia(d);
        try {
            verificaDivisione(d);
            ADD_FAILURE() << g.nome << ": accepted";
        } catch (const ErroreRuntime& e) {
            EXPECT_EQ(e.codice(), CodiceErrore::RisultatoNonValido) << g.nome;
        }
    }
}

TEST(SvolgiDivisione, OnlyADividendNotSmallerThanAPositiveDivisor)
{
    for (auto [dividendo, divisore] :
         std::vector<std::pair<int, int>>{{5, 0}, {5, -1}, {3, 4}, {0, 1}, {1'000'000'000, 7}})
        EXPECT_THROW(svolgiDivisione(dividendo, divisore), ErroreRuntime) << dividendo << " : " << divisore;
    EXPECT_EQ(svolgiDivisione(4, 4).righe, (std::vector<RigaPasso>{{0, "0"}}));
}

TEST(TipoDivisione, NamesAsShownAndOnTheCommandLine)
{
    const std::vector<std::pair<const char*, const char*>> attesi{
        {"Divisore da 4 a 8", "4-8"},
        {"Divisore da 2 a 9", "2-9"},
        {"Prima cifra più piccola del divisore", "prima-cifra"},
        {"Con lo zero nel quoziente", "zero"},
        {"Divisioni esatte", "esatte"},
        {"Divisore a due cifre", "due-cifre"},
        {"Divisore a due cifre: il quoziente va bene subito", "due-cifre-subito"},
        {"Divisore a due cifre: prova una o più volte di meno", "due-cifre-di-meno"},
        {"Divisore a due cifre: considera tre cifre al dividendo", "due-cifre-tre-cifre"},
        {"Dividendo decimale", "dividendo-decimale"},
        {"Quoziente decimale", "quoziente-decimale"},
        {"Dividendo minore del divisore", "dividendo-minore"},
        {"Divisore decimale", "divisore-decimale"},
        {"Per 10, 100, 1000", "per-10-100-1000"},
    };
    ASSERT_EQ(attesi.size(), TabellaTipi.size());
    for (std::size_t n = 0; n < attesi.size(); ++n) {
        const DescrizioneTipo& tipo = TabellaTipi[n];
        EXPECT_EQ(static_cast<std::size_t>(tipo.numero), n);
        EXPECT_EQ(&descrizione(tipo.numero), &tipo);
        EXPECT_EQ(tipo.nome, attesi[n].first);
        EXPECT_EQ(tipo.breve, attesi[n].second);
        EXPECT_EQ(tipoDaNomeBreve(attesi[n].second), tipo.numero);
    }
    for (const char* nome : {"", "4_8", "Zero", "zero ", "Divisore da 4 a 8", "due"})
        EXPECT_FALSE(tipoDaNomeBreve(nome).has_value()) << nome;
    EXPECT_THROW(descrizione(static_cast<TipoDivisione>(NumeroTipi)), ErroreRuntime);
}

// The kinds printed before the varied way came keep their first way, so that their codes draw what
// they drew; every kind has the varied way, the kinds added since only that.
TEST(TipoDivisione, EveryRowHasItsRuleAndTheWaysItsCodesNeed)
{
    constexpr std::size_t TipiConLaPrimaVia = 6;
    for (std::size_t n = 0; n < TabellaTipi.size(); ++n) {
        const DescrizioneTipo& tipo = TabellaTipi[n];
        EXPECT_NE(tipo.regola, nullptr) << tipo.breve;
        EXPECT_EQ(tipo.primaVia, n < TipiConLaPrimaVia) << tipo.breve;
        EXPECT_TRUE(tipo.viaVaria) << tipo.breve;
        EXPECT_EQ(tipo.viaVaria, tipo.primoTipoVario != 0 || tipo.conVirgola) << tipo.breve;
        EXPECT_EQ(tipo.coppia != nullptr, tipo.conVirgola) << tipo.breve;
        // Its generators are those the row says, and no other.
        EXPECT_EQ(generatore(tipo.numero, Estrazione::Prima) != nullptr, tipo.primaVia) << tipo.breve;
        EXPECT_EQ(generatore(tipo.numero, Estrazione::Varia) != nullptr, tipo.viaVaria) << tipo.breve;
    }
}

TEST(TipoDivisione, ACombinationThatCannotBeDrawnIsRefusedWithItsReason)
{
    for (const DescrizioneTipo& descritto : TabellaTipi) {
        const TipoDivisione tipo = descritto.numero;
        for (int cifre = 1; cifre <= 5; ++cifre) {
            const int minime = tipo == T::DueCifreTreCifre ? 4
                               : tipo == T::DueCifre || tipo == T::DueCifreSubito || tipo == T::DueCifreDiMeno
                                   ? 3
                                   : 2;
            const int massime = tipo == T::DividendoMinore ? 2 : 4;
            const bool atteso = cifre >= minime && cifre <= massime;
            EXPECT_EQ(disegnabile(tipo, cifre), atteso) << descritto.nome << " " << cifre;
            if (!atteso) {
                const int decimali = descritto.conVirgola ? 2 : 0;
                EXPECT_THROW(GeneraDivisione(tipo, cifre, sorgenteCasuale(), estrazioneNuova(tipo), decimali),
                             SchedaNonDisegnabile);
                EXPECT_THROW(DisegnaDivisioni({cifre, 10, 1, tipo, estrazioneNuova(tipo), decimali}),
                             SchedaNonDisegnabile);
            }
        }
    }
    EXPECT_EQ(motivoNonDisegnabile(T::DueCifre, 2),
              "Con il divisore a due cifre il dividendo deve avere 3 o 4 cifre: un dividendo di 2 cifre si "
              "divide in un passo solo, senza nessuna cifra da abbassare.");
    EXPECT_EQ(
        motivoNonDisegnabile(T::DueCifreTreCifre, 3),
        "Con tre cifre al primo dividendo parziale il dividendo deve avere 4 cifre: uno di 2 o 3 cifre si "
        "divide in un passo solo, senza nessuna cifra da abbassare.");
    EXPECT_EQ(motivoNonDisegnabile(T::Esatte, 5), "Il dividendo può avere 2, 3 o 4 cifre.");
    // The kinds that came with the varied way have no first way to draw in.
    EXPECT_THROW(DisegnaDivisioni({.cifre = 4, .esercizi = 10, .seme = 1, .tipo = T::DueCifreSubito}),
                 ErroreRuntime);
    for (int esercizi : {0, 9, 11, 19, 21})
        EXPECT_THROW(DisegnaDivisioni({.cifre = 3, .esercizi = esercizi, .seme = 1, .tipo = T::Da2a9}),
                     ErroreRuntime)
            << esercizi;
}

struct Richiesta {
    TipoDivisione tipo;
    int cifre;
};

void PrintTo(const Richiesta& r, std::ostream* os)
{
    *os << descrizione(r.tipo).breve << " " << r.cifre;
}

// Every kind and number of digits drawn in this way.
std::vector<Richiesta> tutteLeRichieste(Estrazione estrazione)
{
    std::vector<Richiesta> richieste;
    for (const DescrizioneTipo& tipo : TabellaTipi) {
        for (int cifre = 2; cifre <= 4; ++cifre) {
            // The kinds with decimal numbers, and the comma moved by 10, 100 and 1000, have tests of
            // their own (test_decimali).
            if (disegnabile(tipo.numero, cifre) && generatore(tipo.numero, estrazione) && !tipo.conVirgola &&
                !tipo.virgolaSpostata)
                richieste.push_back({tipo.numero, cifre});
        }
    }
    return richieste;
}

std::string nomeRichiesta(const testing::TestParamInfo<Richiesta>& caso)
{
    std::string nome(descrizione(caso.param.tipo).breve);
    for (char& c : nome) {
        if (c == '-')
            c = '_';
    }
    return "tipo_" + nome + "_" + std::to_string(caso.param.cifre) + "cifre";
}

class OgniTipo : public testing::TestWithParam<Richiesta> {};

// Many seeded worksheets of 10 and 20: every division adds up and keeps its kind's rule, and a seed
// draws the same worksheet again.
TEST_P(OgniTipo, EveryWorksheetKeepsItsKindsRule)
{
    const Richiesta r = GetParam();
    for (int esercizi : {10, 20}) {
        for (std::uint64_t seme = 0; seme < 300; ++seme) {
            const std::uint64_t s = seme * 0x9E3779B97F4Bull % (std::uint64_t{1} << 48);
            const std::vector<Divisione> scheda = DisegnaDivisioni({r.cifre, esercizi, s, r.tipo});
            ASSERT_EQ(scheda.size(), static_cast<std::size_t>(esercizi));
            for (const Divisione& d : scheda) {
                ASSERT_NO_THROW(verificaDivisione(d)) << d.dividendo << " : " << d.divisore;
                ASSERT_TRUE(rispettaTipo(d, r.tipo, r.cifre)) << d.dividendo << " : " << d.divisore;
                ASSERT_EQ(d, svolgiDivisione(d.dividendo, d.divisore));
            }
            if (seme < 5) {
                ASSERT_EQ(DisegnaDivisioni({r.cifre, esercizi, s, r.tipo}), scheda) << "seed " << s;
            }
        }
    }
}

// The divisors and first digits spread as each kind says: every divisor the kind allows, each as
// often; given the divisor, every first digit the kind allows, each as often (for "Con lo zero nel
// quoziente", only which first digits come).
TEST_P(OgniTipo, DivisorsAndFirstDigitsAreSpreadAsTheKindSays)
{
    const Richiesta r = GetParam();
    SorgentePredefinita casuale(20261219u + static_cast<unsigned>(r.cifre) * 7u +
                                static_cast<unsigned>(r.tipo) * 131u);
    std::map<int, long> divisori;
    std::map<int, std::map<int, long>> primeCifre;
    std::map<int, long> primoParziale;
    std::map<int, long> primoZero; // the step of the quotient's first zero, from 1
    constexpr int Divisioni = 40'000;
    for (int n = 0; n < Divisioni; ++n) {
        const Divisione d = GeneraDivisione(r.tipo, r.cifre, casuale);
        ++divisori[d.divisore];
        ++primoParziale[d.cifrePrimoParziale];
        const std::string q = std::to_string(d.quoziente);
        const auto zero = q.find('0');
        if (zero != std::string::npos)
            ++primoZero[static_cast<int>(zero) + 1];
        ++primeCifre[d.divisore][std::to_string(d.dividendo)[0] - '0'];
    }

    std::vector<int> ammessi;
    switch (r.tipo) {
    case T::Da4a8:
        ammessi = {4, 5, 6, 7, 8};
        break;
    case T::DueCifre:
        for (int d = 11; d <= 99; ++d) {
            if (d % 10 != 0)
                ammessi.push_back(d);
        }
        break;
    default:
        ammessi = {2, 3, 4, 5, 6, 7, 8, 9};
    }
    std::vector<long> conteggi;
    for (int d : ammessi)
        conteggi.push_back(divisori[d]);
    ASSERT_EQ(divisori.size(), ammessi.size()) << "no divisor outside the kind's own";
    EXPECT_LT(chiQuadro(conteggi), chiCritico(ammessi.size() - 1));

    const auto primeAmmesse = [&](int d) {
        switch (r.tipo) {
        case T::Da4a8:
            return std::pair{d + 1, 9};
        case T::PrimaCifraPiccola:
            return std::pair{1, d - 1};
        case T::DueCifre:
            return std::pair{1, 9};
        default:
            return std::pair{d, 9};
        }
    };
    for (int d : r.tipo == T::DueCifre ? std::vector<int>{13, 58, 99} : std::vector<int>{4, 5}) {
        const auto [da, a] = primeAmmesse(d);
        const std::map<int, long>& prime = primeCifre[d];
        ASSERT_FALSE(prime.empty());
        EXPECT_GE(prime.begin()->first, da) << "divisor " << d;
        EXPECT_LE(prime.rbegin()->first, a) << "divisor " << d;
        std::vector<long> perCifra;
        for (int c = da; c <= a; ++c)
            perCifra.push_back(prime.count(c) ? prime.at(c) : 0);
        if (r.tipo == T::ZeroNelQuoziente) {
            // A zero at the second step needs a first digit that the divisor divides, so the
            // first digits are not equally likely: only which of them come matters.
            std::set<int> viste;
            for (const auto& [c, quante] : prime)
                viste.insert(c);
            std::set<int> attese;
            for (int c = da; c <= a; ++c) {
                if (r.cifre > 2 || c % d == 0)
                    attese.insert(c);
            }
            EXPECT_EQ(viste, attese) << "divisor " << d;
        } else if (perCifra.size() > 1) {
            EXPECT_LT(chiQuadro(perCifra), chiCritico(perCifra.size() - 1)) << "divisor " << d;
        }
    }

    // The first partial takes what the kind says, and the two-digit divisor takes two and three.
    if (r.tipo == T::PrimaCifraPiccola)
        EXPECT_EQ(primoParziale[2], Divisioni);
    else if (r.tipo == T::DueCifre)
        EXPECT_GT(std::min(primoParziale[2], primoParziale[3]), Divisioni / 5);
    else
        EXPECT_EQ(primoParziale[1], Divisioni);
    // Every later step can hold the zero, each often enough.
    if (r.tipo == T::ZeroNelQuoziente) {
        EXPECT_EQ(primoZero.begin()->first, 2) << "the quotient never starts with 0";
        for (int passo = 2; passo <= r.cifre; ++passo)
            EXPECT_GT(primoZero[passo], Divisioni / (4 * r.cifre)) << "first zero at step " << passo;
    }
    if (r.tipo == T::Esatte) {
        EXPECT_GT(primoZero.size(), 0u) << "exact divisions with a zero in the quotient too";
    }
}

INSTANTIATE_TEST_SUITE_P(TipiECifre, OgniTipo, testing::ValuesIn(tutteLeRichieste(Estrazione::Prima)),
                         nomeRichiesta);

class OgniTipoVario : public testing::TestWithParam<Richiesta> {};

std::uint64_t semeDi(std::uint64_t n)
{
    return n * 0x9E3779B97F4Bull % (std::uint64_t{1} << 48);
}

// Many seeded worksheets of 10 and 20 drawn the varied way: every division adds up and keeps its kind's
// rule, none comes twice on a sheet, the divisors are dealt out evenly on each sheet, and a seed draws
// the same worksheet again.
TEST_P(OgniTipoVario, EveryWorksheetKeepsItsRuleWithNoDivisionTwice)
{
    const Richiesta r = GetParam();
    for (int esercizi : {10, 20}) {
        for (std::uint64_t seme = 0; seme < 300; ++seme) {
            const FormaScheda forma{r.cifre, esercizi, semeDi(seme), r.tipo, Estrazione::Varia};
            const std::vector<Divisione> scheda = DisegnaDivisioni(forma);
            ASSERT_EQ(scheda.size(), static_cast<std::size_t>(esercizi));
            std::set<std::pair<int, int>> viste;
            std::map<int, int> divisori;
            for (const Divisione& d : scheda) {
                ASSERT_NO_THROW(verificaDivisione(d)) << d.dividendo << " : " << d.divisore;
                ASSERT_TRUE(rispettaTipo(d, r.tipo, r.cifre)) << d.dividendo << " : " << d.divisore;
                ASSERT_EQ(d, svolgiDivisione(d.dividendo, d.divisore));
                ASSERT_TRUE(viste.emplace(d.dividendo, d.divisore).second)
                    << d.dividendo << " : " << d.divisore << " twice, seed " << forma.seme;
                ++divisori[d.divisore];
            }
            // Only 90 and 99 of two digits are exact by 9, and 80, 88 and 96 by 8: a third card of
            // those goes to another divisor.
            const bool pocheDivisioni = r.tipo == T::Esatte && r.cifre == 2;
            const auto [meno, piu] = std::minmax_element(divisori.begin(), divisori.end(),
                                                         [](auto a, auto b) { return a.second < b.second; });
            if (descrizione(r.tipo).cifreMinime == 2 && !pocheDivisioni) {
                EXPECT_LE(piu->second - meno->second, 1) << "seed " << forma.seme;
            } else if (!pocheDivisioni) {
                EXPECT_EQ(piu->second, 1) << "seed " << forma.seme << ": as many cards as divisors";
            }
            if (seme < 5) {
                ASSERT_EQ(DisegnaDivisioni(forma), scheda) << "seed " << forma.seme;
            }
        }
    }
}

// Over many worksheets: every divisor of the kind about as often; given the divisor, every first digit
// of the quotient the kind allows with it (found by trying every dividend), each as often; the zero of
// "Con lo zero nel quoziente" at every later step; the trial quotients of the levels lowered by one and
// by more.
TEST_P(OgniTipoVario, DivisorsFirstDigitsAndZerosAreSpread)
{
    const Richiesta r = GetParam();
    const bool dueCifre = descrizione(r.tipo).cifreMinime > 2;
    std::map<int, long> divisori;
    std::map<int, std::map<int, long>> primeCifre;
    std::map<int, long> zeri;      // quotients with a 0 at this step, from 1
    std::map<int, long> abbassate; // steps whose trial is lowered by this much
    long divisioni = 0;
    for (std::uint64_t seme = 0; seme < 2000; ++seme) {
        for (const Divisione& d :
             DisegnaDivisioni({r.cifre, 20, semeDi(seme + 7), r.tipo, Estrazione::Varia})) {
            ++divisioni;
            ++divisori[d.divisore];
            const std::string q = std::to_string(d.quoziente);
            ++primeCifre[d.divisore][q[0] - '0'];
            for (std::size_t k = 1; k < q.size(); ++k)
                zeri[static_cast<int>(k) + 1] += q[k] == '0';
            for (int p : dividendiParziali(d)) {
                if (dueCifre && p >= d.divisore)
                    ++abbassate[quozienteDiProva(p, d.divisore) - p / d.divisore];
            }
        }
    }
    // The kind's divisions of these digits, every one, by divisor: the first digits of their quotients.
    int da = 1;
    for (int k = 1; k < r.cifre; ++k)
        da *= 10;
    std::map<int, std::set<int>> ammesse;
    for (int d = 2; d <= 99; ++d) {
        for (int dividendo = std::max(da, d); dividendo < da * 10; ++dividendo) {
            const Divisione x = svolgiDivisione(dividendo, d);
            if (rispettaTipo(x, r.tipo, r.cifre))
                ammesse[d].insert(std::to_string(x.quoziente)[0] - '0');
        }
    }
    ASSERT_EQ(divisori.size(), ammesse.size()) << "every divisor the kind has divisions with, and no other";
    for (const auto& [d, volte] : divisori) {
        EXPECT_GT(volte, divisioni / static_cast<long>(ammesse.size()) * 3 / 4) << "divisor " << d;
        EXPECT_LT(volte, divisioni / static_cast<long>(ammesse.size()) * 5 / 4) << "divisor " << d;
    }
    for (int d : dueCifre ? std::vector<int>{13, 58, 87} : std::vector<int>{2, 3, 7}) {
        std::vector<long> perCifra;
        for (const auto& [c, volte] : primeCifre[d]) {
            EXPECT_EQ(ammesse[d].count(c), 1u) << "divisor " << d << " first digit " << c;
            perCifra.push_back(volte);
        }
        ASSERT_EQ(perCifra.size(), ammesse[d].size()) << "divisor " << d;
        if (perCifra.size() > 1) {
            EXPECT_LT(chiQuadro(perCifra), chiCritico(perCifra.size() - 1)) << "divisor " << d;
        }
    }
    if (r.tipo == T::ZeroNelQuoziente) {
        for (int passo = 2; passo <= r.cifre; ++passo)
            EXPECT_GT(zeri[passo], divisioni * 4 / 5 / (r.cifre - 1)) << "a zero at step " << passo;
    }
    if (r.tipo == T::DueCifreSubito) {
        EXPECT_EQ(abbassate.size(), 1u) << "no trial lowered";
    }
    if (r.tipo == T::DueCifreDiMeno) {
        EXPECT_GT(abbassate[1], 0);
        EXPECT_GT(abbassate[2] + abbassate[3], 0) << "lowered by more than one, too";
    }
}

// A sheet of 20 never has to repeat a division, so no count is refused for want of them: every kind
// has at least 20 divisions of every number of digits it draws (the fewest, two-digit "Con lo zero nel
// quoziente", has 60). With fewer, the varied way would give up its search for a new one and fail.
TEST_P(OgniTipoVario, TheKindHasEnoughDivisionsForASheetOf20)
{
    const Richiesta r = GetParam();
    int da = 1;
    for (int k = 1; k < r.cifre; ++k)
        da *= 10;
    int quante = 0;
    for (int d = 2; d <= 99 && quante < 20; ++d) {
        for (int dividendo = std::max(da, d); dividendo < da * 10 && quante < 20; ++dividendo)
            quante += rispettaTipo(svolgiDivisione(dividendo, d), r.tipo, r.cifre) ? 1 : 0;
    }
    EXPECT_EQ(quante, 20);
}

INSTANTIATE_TEST_SUITE_P(TipiECifre, OgniTipoVario, testing::ValuesIn(tutteLeRichieste(Estrazione::Varia)),
                         nomeRichiesta);

// "Divisore da 4 a 8" in the general model is what the windows draw: the same seed, the same
// worksheet, dividend, divisor, quotient and every line as the page prints it.
TEST(Da4a8, IsTheWorksheetTheWindowsDraw)
{
    for (int cifre = 2; cifre <= 4; ++cifre) {
        for (int esercizi : {10, 20}) {
            for (std::uint64_t seme : {0ull, 1ull, 42ull, 0xFFFFFFFFFFFFull, 20261218ull}) {
                Scheda s;
                s.NumeroCifre = Int16(cifre);
                s.UltimaOperazione = esercizi - 1;
                DisegnaScheda(s, seme);
                const std::vector<Divisione> divisioni = DisegnaDivisioni({cifre, esercizi, seme, T::Da4a8});
                ASSERT_EQ(divisioni.size(), static_cast<std::size_t>(esercizi));
                for (int i = 0; i < esercizi; ++i) {
                    const Divisione& d = divisioni[static_cast<std::size_t>(i)];
                    std::string dividendo;
                    for (char c : std::to_string(d.dividendo))
                        dividendo += std::string(" ") + c;
                    EXPECT_EQ(dividendo, s.Dividendo(i));
                    EXPECT_EQ(d.divisore, s.Divisore(i).valore());
                    EXPECT_EQ(d.quoziente, s.Quoziente(i).valore());
                    ASSERT_EQ(d.righe.size(), static_cast<std::size_t>(cifre));
                    for (int k = 1; k <= cifre; ++k) {
                        const RigaPasso& riga = d.righe[static_cast<std::size_t>(k - 1)];
                        std::string testo;
                        for (char c : riga.cifre)
                            testo += std::string(" ") + c;
                        EXPECT_EQ(testo, s.Riga(i, k));
                        EXPECT_EQ(riga.colonna, k - 1) << "the page sets line k k − 1 places right";
                    }
                }
                SorgentePredefinita casuale(seme);
                EXPECT_EQ(DisegnaDivisioni({cifre, esercizi, seme, T::Da4a8}, casuale), divisioni);
            }
        }
    }
}

// Tables that do not hold a column division are refused, never converted into another division.
TEST(Da4a8, TablesThatAreNotAColumnDivisionAreRefused)
{
    Scheda s;
    s.NumeroCifre = Int16(3);
    s.UltimaOperazione = 19;
    DisegnaScheda(s, std::uint64_t{7});
    EXPECT_NO_THROW(divisioneDellaScheda(s, 3));
    const std::vector<std::function<void(Scheda&)>> guasti{
        [](Scheda& t) { t.Quoziente(3) += 1; },   [](Scheda& t) { t.Riga(3, 2) = t.Riga(3, 2).substr(1); },
        [](Scheda& t) { t.Riga(3, 3) += " 0"; },  [](Scheda& t) { t.Resto(3, 3) += 1; },
        [](Scheda& t) { t.Dividendo(3) = " 1"; }, [](Scheda& t) { t.Divisore(3) = 0; },
    };
    for (std::size_t n = 0; n < guasti.size(); ++n) {
        Scheda t = s;
        guasti[n](t);
        EXPECT_THROW(divisioneDellaScheda(t, 3), ErroreRuntime) << "change " << n;
    }
}

} // namespace
