// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet code: every worksheet's code reads back as that worksheet, any single mistyped character
// and any swap of two neighbours is refused, and a few codes are pinned to the worksheets they have
// always drawn, so that a code printed today draws the same sheet in every later version.

#include "codice.h"
#include "errore.h"
#include "generatore.h"
#include "generatoretipi.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

using namespace restolino;

namespace {

const std::string Alfabeto = "0123456789ABCDEFGHJKMNPQRSTVWXY";

bool valido(const std::string& codice)
{
    return std::holds_alternative<SchedaDelCodice>(leggiCodice(codice));
}

CodiceNonValido::Motivo motivo(const std::string& codice)
{
    const auto letto = leggiCodice(codice);
    EXPECT_TRUE(std::holds_alternative<CodiceNonValido>(letto)) << codice;
    return std::holds_alternative<CodiceNonValido>(letto) ? std::get<CodiceNonValido>(letto).motivo
                                                          : CodiceNonValido::Motivo::Vuoto;
}

const std::vector<SchedaDelCodice> Schede{
    {2, 20, 0},
    {2, 10, 1},
    {3, 10, 42},
    {3, 20, 0x123456789ABCULL},
    {4, 10, 123456789012345ULL},
    {4, 20, 0xFFFFFFFFFFFFULL},
    {2, 20, 0, TipoDivisione::Da2a9},
    {4, 10, 0xFFFFFFFFFFFFULL, TipoDivisione::Da2a9},
    {2, 10, 1, TipoDivisione::PrimaCifraPiccola},
    {4, 20, 123456789012345ULL, TipoDivisione::PrimaCifraPiccola},
    {3, 20, 0, TipoDivisione::ZeroNelQuoziente},
    {2, 10, 0x123456789ABCULL, TipoDivisione::ZeroNelQuoziente},
    {3, 10, 42, TipoDivisione::Esatte},
    {4, 20, 0xFFFFFFFFFFFFULL, TipoDivisione::Esatte},
    {3, 10, 0, TipoDivisione::DueCifre},
    {4, 20, 0xFFFFFFFFFFFFULL, TipoDivisione::DueCifre},
};

// A code written from its value by the rule of codice.h, for values codiceScheda never writes.
std::string codiceDelValore(std::uint64_t valore)
{
    std::string codice(11, '0');
    for (int k = 10; k >= 0; --k) {
        codice[static_cast<std::size_t>(k)] = Alfabeto[valore % 31];
        valore /= 31;
    }
    int somma = 0;
    for (int k = 0; k < 11; ++k)
        somma = (somma + static_cast<int>(Alfabeto.find(codice[static_cast<std::size_t>(k)]))) * 3 % 31;
    return codice + Alfabeto[static_cast<std::size_t>(((1 - somma) % 31 + 31) % 31)];
}

constexpr std::uint64_t UnoSeme = std::uint64_t{1} << 48;

std::string testoDi(const Divisione& d)
{
    if (d.virgole)
        return testoDecimale(dividendoDato(d)) + " : " + testoDecimale(divisoreDato(d)) + " = " +
               testoDecimale(quozienteDi(d)) + " r " + testoDecimale(restoDato(d));
    return std::to_string(d.dividendo) + " : " + std::to_string(d.divisore) + " = " +
           std::to_string(d.quoziente) + " r " + std::to_string(d.resto);
}

// Every single mistyped character and every swap of two different neighbours makes a code invalid.
void rifiutaOgniRefuso(const std::string& codice)
{
    for (std::size_t k = 0; k < codice.size(); ++k) {
        for (char c : Alfabeto) {
            std::string sbagliato = codice;
            sbagliato[k] = c;
            if (c != codice[k]) {
                EXPECT_FALSE(valido(sbagliato)) << codice << " -> " << sbagliato;
            }
        }
        std::string scambiato = codice;
        if (k + 1 < codice.size() && codice[k] != codice[k + 1]) {
            std::swap(scambiato[k], scambiato[k + 1]);
            EXPECT_FALSE(valido(scambiato)) << codice << " -> " << scambiato;
        }
    }
}

// A pinned code, the worksheet it names and that worksheet's first and last divisions.
struct Fissato {
    const char* codice;
    SchedaDelCodice scheda;
    const char* primo;
    const char* ultimo;
};

// A pinned code: the worksheet it names, written by codiceScheda and by the rule from its tipo, read
// back as that worksheet, whose first and last divisions are these.
void controllaFissato(const std::string& codice, const SchedaDelCodice& scheda, std::uint64_t tipo,
                      const std::string& primo, const std::string& ultimo)
{
    EXPECT_EQ(codiceScheda(scheda), codice);
    EXPECT_EQ(codiceDelValore(tipo * UnoSeme + scheda.seme), codice);
    const auto letto = leggiCodice(codice);
    ASSERT_TRUE(std::holds_alternative<SchedaDelCodice>(letto)) << codice;
    EXPECT_EQ(std::get<SchedaDelCodice>(letto), scheda);
    const std::vector<Divisione> divisioni = DisegnaDivisioni(std::get<SchedaDelCodice>(letto));
    ASSERT_EQ(divisioni.size(), static_cast<std::size_t>(scheda.esercizi));
    EXPECT_EQ(testoDi(divisioni.front()), primo) << codice;
    EXPECT_EQ(testoDi(divisioni.back()), ultimo) << codice;
}

} // namespace

TEST(CodiceScheda, EveryWorksheetReadsBackAsItself)
{
    for (const SchedaDelCodice& s : Schede) {
        const std::string codice = codiceScheda(s);
        EXPECT_EQ(codice.size(), 12u);
        EXPECT_EQ(codice.find_first_not_of(Alfabeto), std::string::npos) << codice;
        const auto letto = leggiCodice(codice);
        ASSERT_TRUE(std::holds_alternative<SchedaDelCodice>(letto)) << codice;
        EXPECT_EQ(std::get<SchedaDelCodice>(letto), s) << codice;
    }
}

TEST(CodiceScheda, EverySingleTypoAndEveryNeighbourSwapIsRefused)
{
    for (const SchedaDelCodice& s : Schede) {
        const std::string codice = codiceScheda(s);
        for (std::size_t k = 0; k < codice.size(); ++k) {
            for (char c : Alfabeto) {
                if (c == codice[k])
                    continue;
                std::string sbagliato = codice;
                sbagliato[k] = c;
                EXPECT_FALSE(valido(sbagliato)) << codice << " -> " << sbagliato;
            }
            if (k + 1 < codice.size() && codice[k] != codice[k + 1]) {
                std::string scambiato = codice;
                std::swap(scambiato[k], scambiato[k + 1]);
                EXPECT_FALSE(valido(scambiato)) << codice << " -> " << scambiato;
            }
        }
    }
}

// These codes have drawn these worksheets since the first version with codes; a change here breaks
// every code already printed.
TEST(CodiceScheda, PinnedCodesDrawTheirPinnedWorksheets)
{
    const std::vector<Fissato> fissati{
        {"0AM0QJ6YBA8N", {2, 20, 0}, " 9 0: 4 = 22", " 6 3: 5 = 12"},
        {"0N91G5DXPMHC", {3, 10, 1}, " 9 4 0: 4 = 235", " 7 7 7: 4 = 194"},
        {"21V4HGAV5YGD", {4, 20, 0xFFFFFFFFFFFFULL}, " 6 2 6 4: 5 = 1252", " 6 3 5 2: 5 = 1270"},
        {"1G7TA0F66ACB", {4, 10, 123456789012345ULL}, " 8 8 0 7: 5 = 1761", " 9 6 2 8: 8 = 1203"},
        {"0000000001BN", {2, 10, 42}, " 9 0: 7 = 12", " 9 7: 5 = 19"},
    };
    for (const Fissato& f : fissati) {
        EXPECT_EQ(codiceScheda(f.scheda), f.codice);
        const auto letto = leggiCodice(f.codice);
        ASSERT_TRUE(std::holds_alternative<SchedaDelCodice>(letto)) << f.codice;
        const SchedaDelCodice& d = std::get<SchedaDelCodice>(letto);
        Scheda s;
        s.NumeroCifre = Int16(d.cifre);
        s.UltimaOperazione = d.esercizi - 1;
        DisegnaScheda(s, d.seme);
        const auto riga = [&](int i) {
            return s.Dividendo(i) + ":" + s.DivisoreTesto(i) + " = " +
                   std::to_string(s.Quoziente(i).valore());
        };
        EXPECT_EQ(riga(0), f.primo) << f.codice;
        EXPECT_EQ(riga(d.esercizi - 1), f.ultimo) << f.codice;
    }
}

TEST(CodiceScheda, AsAPersonTypesIt)
{
    const std::string codice = codiceScheda({3, 20, 777});
    std::string minuscolo;
    for (char c : codice)
        minuscolo += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    EXPECT_TRUE(valido(minuscolo));
    EXPECT_TRUE(valido(" " + codice.substr(0, 4) + "-" + codice.substr(4, 4) + " " + codice.substr(8) + " "));
}

TEST(CodiceScheda, WhyATextIsNotACode)
{
    using M = CodiceNonValido::Motivo;
    const std::string buono = codiceScheda({2, 20, 0});
    EXPECT_EQ(motivo(""), M::Vuoto);
    EXPECT_EQ(motivo("  - "), M::Vuoto);
    EXPECT_EQ(motivo(buono.substr(0, 11)), M::Lunghezza);
    EXPECT_EQ(motivo(buono + "0"), M::Lunghezza);
    EXPECT_EQ(motivo(buono.substr(0, 11) + "O"), M::Carattere) << "O is not among the characters";
    EXPECT_EQ(motivo("0AM0QJ6YBA8Z"), M::Carattere);
    EXPECT_EQ(motivo("0AM0QJ6YBA8M"), M::Controllo);
    // The largest value eleven characters hold names no kind of worksheet.
    std::string fuori = "YYYYYYYYYYY";
    for (char c : Alfabeto) {
        if (motivo(fuori + c) != M::Controllo) {
            EXPECT_EQ(motivo(fuori + c), M::FuoriIntervallo);
            fuori += c;
            break;
        }
    }
    EXPECT_EQ(fuori.size(), 12u);

    const auto letto = leggiCodice("ABC");
    ASSERT_TRUE(std::holds_alternative<CodiceNonValido>(letto));
    EXPECT_EQ(std::get<CodiceNonValido>(letto).testo(),
              "Il codice scheda deve avere 12 caratteri, questo ne ha 3.");
}

TEST(CodiceScheda, OnlyWorksheetsTheProgramDrawsHaveACode)
{
    for (const SchedaDelCodice& s :
         std::vector<SchedaDelCodice>{{1, 20, 0}, {5, 20, 0}, {2, 15, 0}, {2, 20, std::uint64_t{1} << 48}}) {
        EXPECT_THROW(codiceScheda(s), ErroreRuntime);
    }
}

// A code of each new kind, pinned as the first codes are: its value by the rule (kind × 6 + (digits −
// 2) × 2 + 20 exercises), and the first and last divisions it draws.
TEST(CodiceScheda, PinnedCodesOfEveryKindDrawTheirPinnedWorksheets)
{
    using T = TipoDivisione;
    const std::vector<Fissato> fissati{
        {"2CG5A3HTH9S8", {2, 20, 0, T::Da2a9}, "90 : 3 = 30 r 0", "81 : 6 = 13 r 3"},
        {"3J3YVGT2C9X4", {4, 10, 123456789012345ULL, T::Da2a9}, "9807 : 4 = 2451 r 3", "9321 : 3 = 3107 r 0"},
        {"54NBCSBNEXW2", {3, 20, 1, T::PrimaCifraPiccola}, "140 : 3 = 46 r 2", "455 : 7 = 65 r 0"},
        {"4EC9VKWPQ9AT",
         {2, 10, 0xFFFFFFFFFFFFULL, T::PrimaCifraPiccola},
         "16 : 4 = 4 r 0",
         "56 : 7 = 8 r 0"},
        {"6TWF6QFJ9MGP", {3, 10, 42, T::ZeroNelQuoziente}, "967 : 8 = 120 r 7", "644 : 6 = 107 r 2"},
        {"7WK10MKX5D5E",
         {4, 20, 0x123456789ABCULL, T::ZeroNelQuoziente},
         "7922 : 4 = 1980 r 2",
         "9674 : 8 = 1209 r 2"},
        {"8J4K0NKF48NB", {2, 20, 7, T::Esatte}, "96 : 8 = 12 r 0", "40 : 2 = 20 r 0"},
        {"9K2N9F0BAPW9", {4, 10, 20261218, T::Esatte}, "5540 : 4 = 1385 r 0", "9205 : 5 = 1841 r 0"},
        {"BA9S3CDA1WGC", {3, 20, 0, T::DueCifre}, "905 : 24 = 37 r 17", "793 : 35 = 22 r 23"},
        {"C0JTKHV8RJ0G",
         {4, 10, 0xFFFFFFFFFFFFULL, T::DueCifre},
         "3626 : 42 = 86 r 14",
         "6649 : 14 = 474 r 13"},
    };
    for (const Fissato& f : fissati) {
        const std::uint64_t tipo = static_cast<std::uint64_t>(
            static_cast<int>(f.scheda.tipo) * 6 + (f.scheda.cifre - 2) * 2 + (f.scheda.esercizi == 20));
        controllaFissato(f.codice, f.scheda, tipo, f.primo, f.ultimo);
    }
    // The first code of the first version, drawn through the kinds, is still its worksheet.
    const auto primo = DisegnaDivisioni(std::get<SchedaDelCodice>(leggiCodice("0AM0QJ6YBA8N")));
    EXPECT_EQ(testoDi(primo.front()), "90 : 4 = 22 r 2");
    EXPECT_EQ(testoDi(primo.back()), "63 : 5 = 12 r 3");
}

// A sound code of a kind this version does not know comes from a later one: it says so, and never
// draws another kind. One of this version's kinds with digits it never draws is told as that, not as
// a later version's. Values above the last that holds every seed are no code at all.
TEST(CodiceScheda, ACodeOfALaterKindIsRefusedAsSuch)
{
    using M = CodiceNonValido::Motivo;
    struct Caso {
        std::uint64_t tipo;
        std::uint64_t seme;
        M motivo;
    };
    const std::vector<Caso> casi{
        {30, 0, M::CifreNonAmmesse},                    // two-digit divisor, 2 digits, 10 exercises
        {31, 0xFFFFFFFFFFFFULL, M::CifreNonAmmesse},    // the same, 20 exercises
        {74, 60ULL << 40, M::VersioneSuccessiva},       // the first form after the decimal kinds'
        {74, 0xFFFFFFFFFFFFULL, M::VersioneSuccessiva}, // the last form
        {88, 0, M::VersioneSuccessiva}, // the first tipo after those of the kinds since the tests'
        {88, 12345, M::VersioneSuccessiva},
        {89, 0xFFFFFFFFFFFFULL, M::VersioneSuccessiva}, // the last tipo with every seed
        {90, 0, M::FuoriIntervallo},
    };
    for (const Caso& c : casi) {
        const std::string codice = codiceDelValore(c.tipo * UnoSeme + c.seme);
        EXPECT_EQ(motivo(codice), c.motivo) << c.tipo << " " << codice;
    }
    const auto letto = leggiCodice(codiceDelValore(88 * UnoSeme));
    ASSERT_TRUE(std::holds_alternative<CodiceNonValido>(letto));
    EXPECT_EQ(std::get<CodiceNonValido>(letto).testo(),
              "Questo codice scheda viene da una versione di Restolino più recente di questa, che sa "
              "disegnare schede che questa non conosce: per stamparla serve quella versione.");
    const auto dueCifre = leggiCodice(codiceDelValore(30 * UnoSeme));
    ASSERT_TRUE(std::holds_alternative<CodiceNonValido>(dueCifre));
    const std::string detto = std::get<CodiceNonValido>(dueCifre).testo();
    EXPECT_EQ(detto.rfind("Questo codice scheda chiede divisioni \"Divisore a due cifre\" con 2 cifre nel "
                          "dividendo, che Restolino non disegna.",
                          0),
              0u)
        << detto;
    EXPECT_EQ(detto.find("versione"), std::string::npos) << detto;
    // Every tipo of the six kinds either reads back or is refused as one this version does not draw.
    for (std::uint64_t tipo = 0; tipo < 36; ++tipo) {
        const auto l = leggiCodice(codiceDelValore(tipo * UnoSeme + 99));
        if (const auto* s = std::get_if<SchedaDelCodice>(&l))
            EXPECT_EQ(codiceScheda(*s), codiceDelValore(tipo * UnoSeme + 99));
        else
            EXPECT_EQ(std::get<CodiceNonValido>(l).motivo, M::CifreNonAmmesse) << tipo;
    }
}

TEST(CodiceScheda, OnlyKindsAndDigitsThatCanBeDrawnHaveACode)
{
    EXPECT_THROW(codiceScheda({2, 20, 0, TipoDivisione::DueCifre}), ErroreRuntime);
    EXPECT_THROW(codiceScheda({3, 20, 0, static_cast<TipoDivisione>(6)}), ErroreRuntime);
    EXPECT_THROW(codiceScheda({3, 20, 0, static_cast<TipoDivisione>(-1)}), ErroreRuntime);
}

// The message names a character a person typed whole, as UTF-8, and never cuts one in two; one that
// would change how the message reads (turn it round, break its line) is not repeated.
TEST(CodiceScheda, TheCharacterThatCannotBeInACodeIsShownWhole)
{
    struct Caso {
        std::string testo;
        std::string carattere;
    };
    const std::vector<Caso> casi{
        {"0AM0QJ6YBA8è", "è"},           {"0AM0QJ6YBA8€", "€"},
        {"0AM0QJ6YBA8N\n", ""},          {std::string("0AM0QJ6\0YBA8N", 13), ""},
        {"0AM0QJ6YBA8\xC3", ""},         // half of a character
        {"0AM0QJ6YBA8\xC3\x28", ""},     // not UTF-8
        {"0AM0QJ6YBA8\xED\xA0\x80", ""}, // a surrogate, never a character
        {"0AM0QJ6YBA8\xC2\x85", ""},     // a control character of Latin-1
        {"0AM0QJ6YBA8\u202E", ""},       // right-to-left override
        {"0AM0QJ6YBA8\u2028", ""},       // line separator
        {"0AM0QJ6YBA8\u2067", ""},       // right-to-left isolate
        {"0AM0QJ6YBA8\u200D", ""},       // zero width joiner
        {"0AM0QJ6YBA8\U000E0041", ""},   // a tag
    };
    for (const Caso& c : casi) {
        const auto letto = leggiCodice(c.testo);
        ASSERT_TRUE(std::holds_alternative<CodiceNonValido>(letto)) << c.testo;
        const CodiceNonValido& e = std::get<CodiceNonValido>(letto);
        EXPECT_EQ(e.motivo, CodiceNonValido::Motivo::Carattere);
        EXPECT_EQ(e.carattere, c.carattere);
        if (c.carattere.empty())
            EXPECT_EQ(e.testo(),
                      "Il codice scheda contiene un carattere invisibile o illeggibile, che non può "
                      "starci (si usano le cifre e le lettere maiuscole tranne I, L, O, U e Z).");
        else
            EXPECT_EQ(e.testo(), "Il carattere \"" + c.carattere +
                                     "\" non può stare in un codice scheda (si usano le cifre e le lettere "
                                     "maiuscole tranne I, L, O, U e Z).");
    }
}

// The varied way's codes, pinned as the first codes are: each kind's tipo from its row, one after the
// other from 36, and the first and last divisions each draws.
TEST(CodiceScheda, PinnedCodesOfTheVariedWayDrawTheirPinnedWorksheets)
{
    using T = TipoDivisione;
    constexpr Estrazione V = Estrazione::Varia;
    struct Fissato {
        const char* codice;
        SchedaDelCodice scheda;
        std::uint64_t tipo;
        const char* primo;
        const char* ultimo;
    };
    const std::vector<Fissato> fissati{
        {"CNVW4QA7G7HC", {2, 20, 0, T::Da2a9, V}, 37, "73 : 7 = 10 r 3", "98 : 6 = 16 r 2"},
        {"E2F06374YHHM",
         {4, 10, 0xFFFFFFFFFFFFULL, T::Da2a9, V},
         40,
         "7827 : 7 = 1118 r 1",
         "9922 : 8 = 1240 r 2"},
        {"FE237E42DVMW", {3, 20, 1, T::PrimaCifraPiccola, V}, 45, "745 : 9 = 82 r 7", "496 : 5 = 99 r 1"},
        {"ED40XNE4AX69", {2, 10, 42, T::PrimaCifraPiccola, V}, 42, "10 : 3 = 3 r 1", "33 : 6 = 5 r 3"},
        {"H5971C7Y8J8Y", {3, 10, 42, T::ZeroNelQuoziente, V}, 50, "314 : 3 = 104 r 2", "647 : 6 = 107 r 5"},
        {"J6YQT9CA4AWH",
         {4, 20, 0x123456789ABCULL, T::ZeroNelQuoziente, V},
         53,
         "2018 : 2 = 1009 r 0",
         "9523 : 4 = 2380 r 3"},
        {"JVGATABV36DF", {2, 20, 7, T::Esatte, V}, 55, "75 : 5 = 15 r 0", "86 : 2 = 43 r 0"},
        {"KWED43QQ9MM9", {4, 10, 20261218, T::Esatte, V}, 58, "8154 : 6 = 1359 r 0", "8035 : 5 = 1607 r 0"},
        {"MXCFCTPQ95Q9", {3, 20, 0, T::DueCifre, V}, 61, "596 : 71 = 8 r 28", "188 : 51 = 3 r 35"},
        {"NKNGX15P0T7K",
         {4, 10, 0xFFFFFFFFFFFFULL, T::DueCifre, V},
         62,
         "1536 : 35 = 43 r 31",
         "3283 : 38 = 86 r 15"},
        {"P9YJE6KMQFXP", {3, 20, 5, T::DueCifreSubito, V}, 65, "778 : 72 = 10 r 58", "757 : 34 = 22 r 9"},
        {"PS9BFEDWTTC8",
         {4, 10, 123456789012345ULL, T::DueCifreSubito, V},
         66,
         "9754 : 46 = 212 r 2",
         "9061 : 45 = 201 r 16"},
        {"QAWMPY9JTFTJ", {3, 10, 9, T::DueCifreDiMeno, V}, 68, "937 : 79 = 11 r 68", "869 : 49 = 17 r 36"},
        {"RPFQRA6G9SHE",
         {4, 20, 0xFFFFFFFFFFFFULL, T::DueCifreDiMeno, V},
         71,
         "9542 : 19 = 502 r 4",
         "8920 : 86 = 103 r 62"},
        {"RPFQRA6G9SJB",
         {4, 10, 0, T::DueCifreTreCifre, V},
         72,
         "2937 : 38 = 77 r 11",
         "2566 : 46 = 55 r 36"},
        {"S24RGX4DRKHJ",
         {4, 20, 20261219, T::DueCifreTreCifre, V},
         73,
         "1811 : 79 = 22 r 73",
         "3255 : 52 = 62 r 31"},
        // The windows' own kind, whose varied way takes tipo 75 on, after the decimal kinds'.
        {"SQDT22VECSBX", {2, 10, 0, T::Da4a8, V}, 75, "95 : 6 = 15 r 5", "87 : 4 = 21 r 3"},
        {"VS9YKK7AJRV9",
         {4, 20, 0xFFFFFFFFFFFFULL, T::Da4a8, V},
         80,
         "5677 : 4 = 1419 r 1",
         "7204 : 6 = 1200 r 4"},
    };
    for (const Fissato& f : fissati) {
        controllaFissato(f.codice, f.scheda, f.tipo, f.primo, f.ultimo);
        // The same seed the first way is another code and, for the six first kinds, another sheet.
        SchedaDelCodice prima = f.scheda;
        prima.estrazione = Estrazione::Prima;
        if (generatore(prima.tipo, Estrazione::Prima))
            EXPECT_NE(codiceScheda(prima), f.codice);
        else
            EXPECT_THROW(codiceScheda(prima), ErroreRuntime);
    }
}

// Every tipo of the varied way reads back as a worksheet whose code it is, with its count of
// exercises whether its kind's first tipo is even or odd, and any single mistyped character and any
// swap of two neighbours of such a code is refused.
TEST(CodiceScheda, EveryTipoOfTheVariedWayReadsBackAndRefusesTypos)
{
    for (std::uint64_t tipo = 36; tipo < 81; ++tipo) {
        if (tipo == 74)
            continue;
        const std::string codice = codiceDelValore(tipo * UnoSeme + 4242);
        const auto letto = leggiCodice(codice);
        ASSERT_TRUE(std::holds_alternative<SchedaDelCodice>(letto)) << tipo;
        const SchedaDelCodice& s = std::get<SchedaDelCodice>(letto);
        EXPECT_EQ(s.estrazione, Estrazione::Varia);
        EXPECT_EQ(codiceScheda(s), codice);
        rifiutaOgniRefuso(codice);
    }
    for (int cifre = 2; cifre <= 4; ++cifre) {
        for (int esercizi : {10, 20}) {
            const SchedaDelCodice s{cifre, esercizi, 7, TipoDivisione::Da4a8, Estrazione::Varia};
            EXPECT_EQ(std::get<SchedaDelCodice>(leggiCodice(codiceScheda(s))), s);
        }
    }
}

// The kinds with decimal numbers share tipo 74: each form, in the table's order, reads back as its
// worksheet and refuses typos; the seed is 40 bits; no code has decimals its kind does not take.
TEST(CodiceScheda, TheDecimalKindsHaveAFormAndASeedOf40Bits)
{
    constexpr std::uint64_t UnoSemeDecimali = std::uint64_t{1} << 40;
    using T = TipoDivisione;
    constexpr Estrazione V = Estrazione::Varia;
    std::uint64_t forma = 0;
    for (const DescrizioneTipo& t : TabellaTipi) {
        for (int cifre = t.cifreMinime; cifre <= t.cifreMassime && t.conVirgola; ++cifre) {
            for (int decimali = 1; decimali <= 3; ++decimali) {
                for (int esercizi : {10, 20}) {
                    const SchedaDelCodice s{cifre,    esercizi, (UnoSemeDecimali - 1) / (forma + 1),
                                            t.numero, V,        decimali};
                    const std::string codice = codiceScheda(s);
                    EXPECT_EQ(codiceDelValore(74 * UnoSeme + forma * UnoSemeDecimali + s.seme), codice);
                    const auto letto = leggiCodice(codice);
                    ASSERT_TRUE(std::holds_alternative<SchedaDelCodice>(letto)) << codice;
                    EXPECT_EQ(std::get<SchedaDelCodice>(letto), s) << codice;
                    if (forma % 7 == 0)
                        rifiutaOgniRefuso(codice);
                    ++forma;
                }
            }
        }
    }
    EXPECT_EQ(forma, 60u);
    for (const SchedaDelCodice& s : std::vector<SchedaDelCodice>{
             {3, 20, UnoSemeDecimali, T::QuozienteDecimale, V, 2},
             {3, 20, 1, T::QuozienteDecimale, V, 0},
             {3, 20, 1, T::QuozienteDecimale, V, 4},
             {3, 20, 1, T::QuozienteDecimale, Estrazione::Prima, 2},
             {3, 20, 1, T::DividendoMinore, V, 2},
             {3, 20, 1, T::Da2a9, V, 2},
         })
        EXPECT_THROW(codiceScheda(s), ErroreRuntime) << descrizione(s.tipo).breve << " " << s.cifreDecimali;
    EXPECT_EQ(semeDelCodice({.tipo = T::QuozienteDecimale}, 0xFFFFFFFFFFFFULL), UnoSemeDecimali - 1);
    EXPECT_EQ(semeDelCodice({.tipo = T::Da2a9}, 0xFFFFFFFFFFFFULL), 0xFFFFFFFFFFFFULL);

    // Pinned: what these codes draw is fixed for good.
    const std::vector<Fissato> fissati{
        {"SD5CYE6XB93N",
         {3, 20, 20261219, T::DividendoDecimale, V, 2},
         "42,4 : 5 = 8,48 r 0,00",
         "13,4 : 4 = 3,35 r 0,00"},
        {"SDAHSXRAVTF9",
         {4, 10, 0xFFFFFFFFFFULL, T::DividendoDecimale, V, 1},
         "116,8 : 7 = 16,6 r 0,6",
         "138,6 : 3 = 46,2 r 0,0"},
        {"SDQEEQXP0DVR",
         {2, 20, 1, T::QuozienteDecimale, V, 3},
         "76 : 9 = 8,444 r 0,004",
         "16 : 5 = 3,2 r 0,0"},
        {"SE424T3W9R6H",
         {4, 10, 123456789, T::QuozienteDecimale, V, 2},
         "3781 : 8 = 472,62 r 0,04",
         "6590 : 9 = 732,22 r 0,02"},
        {"SEFMSMBNGJ4M",
         {2, 20, 20261219, T::DividendoMinore, V, 3},
         "17 : 79 = 0,215 r 0,015",
         "23 : 52 = 0,442 r 0,016"},
        {"SE97072HTS8X", {2, 10, 0, T::DividendoMinore, V, 1}, "29 : 38 = 0,7 r 2,4", "14 : 46 = 0,3 r 0,2"},
        {"SESYGNWBSMCX",
         {3, 20, 20261219, T::DivisoreDecimale, V, 1},
         "3,81 : 0,4 = 9,5 r 0,01",
         "315 : 4,2 = 75 r 0,0"},
        {"SF6J7PHCNGR5",
         {4, 10, 987654321, T::DivisoreDecimale, V, 3},
         "956,9 : 0,3 = 3189,666 r 0,0002",
         "42,38 : 0,46 = 92,130 r 0,00020"},
    };
    for (const Fissato& f : fissati) {
        EXPECT_EQ(codiceScheda(f.scheda), f.codice);
        const auto letto = leggiCodice(f.codice);
        ASSERT_TRUE(std::holds_alternative<SchedaDelCodice>(letto)) << f.codice;
        EXPECT_EQ(std::get<SchedaDelCodice>(letto), f.scheda);
        const std::vector<Divisione> divisioni = DisegnaDivisioni(f.scheda);
        EXPECT_EQ(testoDi(divisioni.front()), f.primo) << f.codice;
        EXPECT_EQ(testoDi(divisioni.back()), f.ultimo) << f.codice;
    }
}

// A test of several kinds: tipo 81, a form of 21 bits (its kinds, digits, decimals, count) and a seed of
// 27. Every shape it takes reads back as itself, and a form no version makes is refused.
TEST(CodiceScheda, ATestsCodeHoldsItsKinds)
{
    using T = TipoDivisione;
    constexpr Estrazione V = Estrazione::Varia;
    const auto bit = [](T t) { return bitDelTipo(t); };
    const TipiVerifica dueDivisori = bit(T::Da2a9) | bit(T::DueCifre);
    const std::vector<SchedaDelCodice> prove{
        {3, 20, 0, T::Da2a9, V, 0, dueDivisori},
        {2, 10, (std::uint64_t{1} << 27) - 1, T::Esatte, V, 1,
         bit(T::Esatte) | bit(T::DividendoMinore) | bit(T::Da4a8)},
        {4, 10, 77, T::Esatte, V, 3,
         static_cast<TipiVerifica>(TuttiITipi & ~bit(T::DividendoMinore) & ~bit(T::QuozienteDecimale) &
                                   ~bit(T::DivisoreDecimale) & ~bit(T::PerDieci))},
        {4, 20, 5, T::Esatte, V, 1, static_cast<TipiVerifica>(TuttiITipi & ~bit(T::DividendoMinore))},
    };
    for (const SchedaDelCodice& s : prove) {
        const std::string codice = codiceScheda(s);
        ASSERT_TRUE(valido(codice)) << codice;
        EXPECT_EQ(std::get<SchedaDelCodice>(leggiCodice(codice)), s) << codice;
    }

    // The value's bits for a test's form as codice.h writes it.
    using M = CodiceNonValido::Motivo;
    const auto valore = [](std::uint64_t tipi, int cifre, int decimali, bool venti) {
        const std::uint64_t forma =
            ((tipi * 3 + static_cast<std::uint64_t>(cifre - 2)) * 4 + static_cast<std::uint64_t>(decimali)) *
                2 +
            (venti ? 1 : 0);
        return 81 * UnoSeme + (forma << 27) + 12345;
    };
    EXPECT_EQ(std::get<SchedaDelCodice>(leggiCodice(codiceDelValore(valore(dueDivisori, 3, 0, true)))),
              (SchedaDelCodice{3, 20, 12345, T::Da2a9, V, 0, dueDivisori}));
    struct Caso {
        const char* perche;
        std::uint64_t valore;
        M motivo;
    };
    const std::vector<Caso> casi{
        {"no kind", valore(0, 3, 0, false), M::FuoriIntervallo},
        {"one kind", valore(bit(T::Da2a9), 3, 0, false), M::FuoriIntervallo},
        {"a kind of a later version", valore(dueDivisori | (1u << 15), 3, 0, false), M::VersioneSuccessiva},
        {"past the form's last", (81 * UnoSeme) | (UnoSeme - 1), M::FuoriIntervallo},
        {"two-digit divisor, 2 digits", valore(dueDivisori, 2, 0, false), M::CifreNonAmmesse},
        {"decimals and no decimal kind", valore(dueDivisori, 3, 2, false), M::FuoriIntervallo},
        {"a decimal kind and no decimals", valore(bit(T::Da2a9) | bit(T::QuozienteDecimale), 3, 0, false),
         M::FuoriIntervallo},
        {"eleven kinds in ten divisions",
         valore(TuttiITipi & ~bit(T::DividendoMinore) & ~bit(T::DivisoreDecimale), 4, 2, false),
         M::FuoriIntervallo},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(motivo(codiceDelValore(c.valore)), c.motivo) << c.perche;

    // What a test's seed can hold, and no shape that is not a test's has a code of one.
    EXPECT_EQ(semeDelCodice({.verifica = dueDivisori}, 0xFFFFFFFFFFFFULL), (std::uint64_t{1} << 27) - 1);
    for (const SchedaDelCodice& s : std::vector<SchedaDelCodice>{
             {3, 20, std::uint64_t{1} << 27, T::Da2a9, V, 0, dueDivisori}, // a seed too large
             {3, 20, 1, T::Da2a9, Estrazione::Prima, 0, dueDivisori},      // not the varied way
             {3, 20, 1, T::DueCifre, V, 0, dueDivisori},                   // not its easiest kind
             {3, 20, 1, T::Da2a9, V, 0, bit(T::Da2a9)},                    // one kind
         })
        EXPECT_THROW(codiceScheda(s), ErroreRuntime) << s.seme;
}

// Pinned: what a test's code draws is fixed for good, its kinds' groups from the easiest.
TEST(CodiceScheda, APinnedTestsCodeDrawsItsPinnedWorksheet)
{
    using T = TipoDivisione;
    const auto letto = leggiCodice("VSA3MDNYA05C");
    ASSERT_TRUE(std::holds_alternative<SchedaDelCodice>(letto));
    const SchedaDelCodice scheda = std::get<SchedaDelCodice>(letto);
    EXPECT_EQ(scheda.verifica, bitDelTipo(T::Da2a9) | bitDelTipo(T::DueCifre));
    const std::vector<Divisione> divisioni = DisegnaDivisioni(scheda);
    ASSERT_EQ(divisioni.size(), 20u);
    EXPECT_EQ(testoDi(divisioni.front()), "824 : 8 = 103 r 0");
    EXPECT_EQ(testoDi(divisioni[9]), "752 : 6 = 125 r 2");
    EXPECT_EQ(testoDi(divisioni[10]), "243 : 67 = 3 r 42");
    EXPECT_EQ(testoDi(divisioni.back()), "162 : 92 = 1 r 70");
}
