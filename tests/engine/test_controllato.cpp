// SPDX-License-Identifier: GPL-3.0-or-later
// Checked values: every overflow, bad index and invalid float result throws the run-time error with
// its number and text; the boundaries themselves are accepted.

#include "controllato.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <type_traits>

using namespace restolino;

// A floating-point value never becomes an Int16 unseen: it goes through daDouble.
static_assert(!std::is_convertible_v<double, Int16> && !std::is_constructible_v<Int16, double>);
static_assert(!std::is_convertible_v<float, Int16> && !std::is_constructible_v<Int16, float>);
// int and long long convert implicitly, which lets the cases below write Int16(200) * 200; the
// range is checked when the program runs.
static_assert(std::is_convertible_v<int, Int16> && std::is_convertible_v<long long, Int16>);

namespace {

// One row of the table. Exactly one of atteso and errore must be filled: the test looks at atteso
// first and otherwise dereferences errore without asking.
struct CasoInt16 {
    const char* nome;
    // Held as a function so that a throw happens inside the test body, not while the table of
    // cases is being built.
    std::function<Int16()> calcolo;
    std::optional<int> atteso;          // the result, or
    std::optional<CodiceErrore> errore; // the error it must raise
};

void PrintTo(const CasoInt16& caso, std::ostream* os)
{
    *os << caso.nome;
}

class Int16Controllato : public testing::TestWithParam<CasoInt16> {};

TEST_P(Int16Controllato, ResultOrError)
{
    const CasoInt16& caso = GetParam();
    if (caso.atteso) {
        EXPECT_EQ(caso.calcolo().valore(), *caso.atteso);
        return;
    }
    try {
        caso.calcolo();
        // Reached only when calcolo returned normally. An exception of another type is not caught
        // below and fails the test as well.
        FAIL() << "no error raised";
    } catch (const ErroreRuntime& e) {
        EXPECT_EQ(e.codice(), *caso.errore);
        // The enumerator's own value is the error number, so renumbering CodiceErrore changes what
        // numero() must return.
        EXPECT_EQ(e.numero(), static_cast<int>(*caso.errore));
        EXPECT_EQ(e.testo(), ErroreRuntime::testoPredefinito(*caso.errore));
    }
}

const CodiceErrore overflow = CodiceErrore::Overflow;
const CodiceErrore perZero = CodiceErrore::DivisionePerZero;

// The cases sit on both sides of the limits. 200 * 200 is 40000, above 32767, while -128 * 256 is
// exactly -32768 and fits; -32768 / -1 would be 32768, one too many. ~0ULL has to be compared as
// unsigned, since as a signed number it would be -1 and pass. daDouble rounds down before the
// range counts: -0.5 gives -1 rather than 0, and 32767.9 is accepted as 32767.
INSTANTIATE_TEST_SUITE_P(
    Casi, Int16Controllato,
    testing::Values(CasoInt16{"max", [] { return Int16(32767); }, 32767, {}},
                    CasoInt16{"min", [] { return Int16(-32768); }, -32768, {}},
                    CasoInt16{"narrowAboveMax", [] { return Int16(32768); }, {}, overflow},
                    CasoInt16{"narrowBelowMin", [] { return Int16(-32769); }, {}, overflow},
                    CasoInt16{"narrowHugeUnsigned", [] { return Int16(~0ULL); }, {}, overflow},
                    CasoInt16{"addToMax", [] { return Int16(32766) + 1; }, 32767, {}},
                    CasoInt16{"addPastMax", [] { return Int16(32767) + 1; }, {}, overflow},
                    CasoInt16{"subPastMin", [] { return Int16(-32768) - 1; }, {}, overflow},
                    CasoInt16{"mulPastMax", [] { return Int16(200) * 200; }, {}, overflow},
                    CasoInt16{"mulNegative", [] { return Int16(-128) * 256; }, -32768, {}},
                    CasoInt16{"divMinByMinusOne", [] { return Int16(-32768) / -1; }, {}, overflow},
                    CasoInt16{"divByZero", [] { return Int16(5) / 0; }, {}, perZero},
                    CasoInt16{"modByZero", [] { return Int16(5) % 0; }, {}, perZero},
                    CasoInt16{"mod", [] { return Int16(79) % 8; }, 7, {}},
                    CasoInt16{"floorOfDouble", [] { return Int16::daDouble(1134.375); }, 1134, {}},
                    CasoInt16{"floorOfNegative", [] { return Int16::daDouble(-0.5); }, -1, {}},
                    CasoInt16{"doubleJustBelowLimit", [] { return Int16::daDouble(32767.9); }, 32767, {}},
                    CasoInt16{"doubleAtLimit", [] { return Int16::daDouble(32768.0); }, {}, overflow},
                    CasoInt16{"doubleNaN",
                              [] { return Int16::daDouble(std::numeric_limits<double>::quiet_NaN()); },
                              {},
                              CodiceErrore::RisultatoNonValido}),
    [](const testing::TestParamInfo<CasoInt16>& caso) { return caso.param.nome; });

TEST(TabellaControllata, AcceptsDeclaredRangeAndRejectsTheRest)
{
    // Both bounds belong to the table, so 0 to 20 makes 21 entries.
    Tabella<int, 0, 20> esercizi;
    esercizi(0) = 1;
    esercizi(20) = 2;
    EXPECT_EQ(esercizi(20), 2);
    for (int fuori : {21, -1, 32767}) {
        try {
            esercizi(fuori);
            FAIL() << "index " << fuori << " accepted";
        } catch (const ErroreRuntime& e) {
            // Number and text are spelled out here, so a change of wording is caught; the Int16
            // cases compare with testoPredefinito and would follow it.
            EXPECT_EQ(e.numero(), 9);
            EXPECT_EQ(e.testo(), "Indice non compreso nell'intervallo");
        }
    }
}

TEST(TabellaControllata, BothIndicesOfAStepTableAreChecked)
{
    // The two arguments are the highest indices, and both start at 0. Each refused call below has
    // one index out and the other in range, so checking only one of them would not pass.
    Tabella2<int, 20, 15> passi;
    passi(20, 15) = 7;
    EXPECT_EQ(passi(20, 15), 7);
    EXPECT_THROW(passi(21, 0), ErroreRuntime);
    EXPECT_THROW(passi(0, 16), ErroreRuntime);
    EXPECT_THROW(passi(-1, 0), ErroreRuntime);

    Tabella<int, 0, 10> cifre;
    EXPECT_NO_THROW(cifre(10));
    EXPECT_THROW(cifre(11), ErroreRuntime);
}

TEST(Variante, EmptyReadsAsZero)
{
    // An empty value and a stored 0 both read as 0 through comeInt16; only vuota() tells them
    // apart.
    Variante vuota;
    EXPECT_TRUE(vuota.vuota());
    EXPECT_EQ(vuota.comeInt16(), Int16(0));
    Variante piena = Int16(-3);
    EXPECT_FALSE(piena.vuota());
    EXPECT_EQ(piena.comeInt16(), Int16(-3));
}

TEST(Float32Controllato, DivisionAndOverflowAreChecked)
{
    EXPECT_FLOAT_EQ(dividiFloat32(2805.0f, 12120.0f), 2805.0f / 12120.0f);
    // Gives the number of the run-time error raised, or 0 when nothing was thrown, so a missing
    // check shows up as 0 against the expected number.
    const auto codiceDi = [](auto&& calcolo) {
        try {
            calcolo();
        } catch (const ErroreRuntime& e) {
            return e.numero();
        }
        return 0;
    };
    EXPECT_EQ(codiceDi([] { dividiFloat32(1.0f, 0.0f); }), 11);
    // 0 / 0 would be NaN in plain floating point, yet the zero divisor decides: error 11, not the
    // 16 of an invalid result.
    EXPECT_EQ(codiceDi([] { dividiFloat32(0.0f, 0.0f); }), 11);
    // The product, 3e39, is beyond the largest float, about 3.4e38.
    EXPECT_EQ(codiceDi([] { moltiplicaFloat32(3e38f, 10.0f); }), 6);
    EXPECT_EQ(codiceDi([] { float32(std::numeric_limits<double>::quiet_NaN()); }), 16);
}

} // namespace
