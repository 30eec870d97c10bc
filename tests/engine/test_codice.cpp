// The sheet code: every worksheet's code reads back as that worksheet, any single mistyped character
// and any swap of two neighbours is refused, and a few codes are pinned to the worksheets they have
// always drawn, so that a code printed today draws the same sheet in every later version.

#include "codice.h"
#include "errore.h"
#include "generatore.h"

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
};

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
    struct Fissato {
        const char* codice;
        SchedaDelCodice scheda;
        const char* primo;
        const char* ultimo;
    };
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
