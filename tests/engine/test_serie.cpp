// SPDX-License-Identifier: GPL-3.0-or-later
// The set of worksheets a print request asks for: which ones begin it (codes, the one on screen, a
// new one), each drawn in its kind, how the rest are drawn (the first one's kind and shape, a seed of
// their own, never one already in the set), that a source with no seeds draws nothing new, and that a
// kind its digits cannot be drawn in is refused with the reason.

#include "errore.h"
#include "generatore.h"
#include "generatoretipi.h"
#include "serie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <variant>
#include <vector>

using namespace restolino;

namespace {

// A source whose every reseed takes the next seed of a list; past its end it has no seed.
class SemiScritti final : public SorgenteCasuale {
public:
    SemiScritti(std::uint64_t attuale, std::deque<std::uint64_t> prossimi)
        : m_generatore(attuale), m_prossimi(std::move(prossimi))
    {
    }
    void riseminaDallOrologio() override
    {
        ++risemine;
        if (m_prossimi.empty()) {
            m_generatore.reset();
            return;
        }
        m_generatore.emplace(m_prossimi.front());
        m_prossimi.pop_front();
    }
    float prossimo() override { return m_generatore->prossimo(); }
    std::optional<std::uint64_t> seme() const override
    {
        return m_generatore ? m_generatore->seme() : std::nullopt;
    }

    int risemine = 0;

private:
    std::optional<SorgentePredefinita> m_generatore;
    std::deque<std::uint64_t> m_prossimi;
};

SchedaDelCodice forma(const SchedaDaStampare& s)
{
    return {s.cifre,        static_cast<int>(s.divisioni.size()), s.seme.value_or(0), s.tipo, s.estrazione,
            s.cifreDecimali};
}

std::vector<SchedaDelCodice> forme(const std::vector<SchedaDaStampare>& serie)
{
    std::vector<SchedaDelCodice> f;
    for (const SchedaDaStampare& s : serie)
        f.push_back(forma(s));
    return f;
}

} // namespace

TEST(Serie, ACodesWorksheetIsTheOneItNamesWithItsCode)
{
    for (const SchedaDelCodice c :
         {SchedaDelCodice{2, 20, 7}, SchedaDelCodice{3, 10, 42}, SchedaDelCodice{4, 20, 0xFFFFFFFFFFFFULL}}) {
        const SchedaDaStampare s = schedaDelCodice(c);
        EXPECT_EQ(forma(s), c);
        EXPECT_EQ(s.codice, codiceScheda(c));
        // "Divisore da 4 a 8" is the worksheet DisegnaScheda draws from the seed, in its tables.
        Scheda attesa;
        attesa.NumeroCifre = Int16(c.cifre);
        attesa.UltimaOperazione = c.esercizi - 1;
        DisegnaScheda(attesa, c.seme);
        ASSERT_EQ(s.divisioni.size(), static_cast<std::size_t>(c.esercizi));
        for (int k = 0; k < c.esercizi; ++k)
            EXPECT_EQ(s.divisioni[static_cast<std::size_t>(k)], divisioneDellaScheda(attesa, Int16(k))) << k;
    }
}

// The pinned codes of the new kinds (the codes' own tests pin their first and last divisions): read
// and drawn for printing, each is its own kind's worksheet, never "Divisore da 4 a 8".
TEST(Serie, ACodeOfEveryKindDrawsItsKind)
{
    for (const char* testo :
         {"2CG5A3HTH9S8", "3J3YVGT2C9X4", "54NBCSBNEXW2", "4EC9VKWPQ9AT", "6TWF6QFJ9MGP", "7WK10MKX5D5E",
          "8J4K0NKF48NB", "9K2N9F0BAPW9", "BA9S3CDA1WGC", "C0JTKHV8RJ0G"}) {
        const auto letto = leggiCodice(testo);
        ASSERT_TRUE(std::holds_alternative<SchedaDelCodice>(letto)) << testo;
        const SchedaDelCodice c = std::get<SchedaDelCodice>(letto);
        ASSERT_NE(c.tipo, TipoDivisione::Da4a8) << testo;
        const SchedaDaStampare s = schedaDelCodice(c);
        EXPECT_EQ(s.codice, testo);
        EXPECT_EQ(forma(s), c);
        EXPECT_EQ(s.divisioni, DisegnaDivisioni(c)) << testo;
        for (const Divisione& d : s.divisioni)
            EXPECT_TRUE(rispettaTipo(d, c.tipo, c.cifre)) << testo << " " << d.dividendo << ":" << d.divisore;
    }
}

TEST(Serie, NewWorksheetsTakeTheFirstOnesShapeAndNeverASeedAlreadyInTheSet)
{
    // 5 is the first worksheet's seed and 9 comes twice: both are skipped.
    SemiScritti casuale(0, {5, 9, 9, 11});
    const auto serie = serieDiSchede(schedaDelCodice({3, 10, 5}), 3, casuale);
    // The windows' kind's new worksheets are drawn the varied way, with no division twice.
    constexpr auto V = Estrazione::Varia;
    const std::vector<SchedaDelCodice> attese{
        {3, 10, 5}, {3, 10, 9, TipoDivisione::Da4a8, V}, {3, 10, 11, TipoDivisione::Da4a8, V}};
    EXPECT_EQ(forme(serie), attese);
    EXPECT_EQ(casuale.risemine, 4);
}

TEST(Serie, NewWorksheetsKeepTheFirstOnesKind)
{
    SemiScritti casuale(0, {8, 9});
    const auto serie = serieDiSchede(schedaDelCodice({4, 20, 3, TipoDivisione::DueCifre}), 3, casuale);
    // The code's worksheet as it always was; the new ones the way new worksheets are drawn.
    const std::vector<SchedaDelCodice> attese{{4, 20, 3, TipoDivisione::DueCifre},
                                              {4, 20, 8, TipoDivisione::DueCifre, Estrazione::Varia},
                                              {4, 20, 9, TipoDivisione::DueCifre, Estrazione::Varia}};
    EXPECT_EQ(forme(serie), attese);
    for (const SchedaDaStampare& s : serie) {
        const auto letto = leggiCodice(s.codice);
        ASSERT_TRUE(std::holds_alternative<SchedaDelCodice>(letto)) << s.codice;
        EXPECT_EQ(std::get<SchedaDelCodice>(letto), forma(s));
        for (const Divisione& d : s.divisioni)
            EXPECT_GE(d.divisore, 11);
    }
}

TEST(Serie, ASourceWithNoSeedsDrawsNothingNew)
{
    SemiScritti casuale(0, {});
    EXPECT_EQ(serieDiSchede(schedaDelCodice({2, 20, 1}), 5, casuale).size(), 1U);
}

TEST(Serie, AWorksheetNeverDrawnStaysAlone)
{
    SemiScritti casuale(0, {1, 2});
    const auto serie = serieDiSchede(schedaAttuale(Scheda{}), 3, casuale);
    ASSERT_EQ(serie.size(), 1U);
    EXPECT_EQ(serie[0].codice, "");
    EXPECT_EQ(casuale.risemine, 0);
}

RichiestaStampa richiesta(std::vector<SchedaDelCodice> codici, std::optional<FormaScheda> nuova, int schede)
{
    RichiestaStampa r;
    r.codici = std::move(codici);
    r.nuova = nuova;
    r.schede = schede;
    return r;
}

struct CasoRichiesta {
    const char* nome;
    RichiestaStampa richiesta;
    std::vector<SchedaDelCodice> attese;
};

class Richiesta : public testing::TestWithParam<CasoRichiesta> {};

TEST_P(Richiesta, DrawsTheSetItAsksFor)
{
    const CasoRichiesta& caso = GetParam();
    Scheda aVideo;
    aVideo.NumeroCifre = Int16(2);
    aVideo.UltimaOperazione = 9;
    DisegnaScheda(aVideo, 77);
    // The source holds seed 40 now; its reseeds give 41, 42, 43.
    SemiScritti casuale(40, {41, 42, 43});
    EXPECT_EQ(forme(schedeDellaRichiesta(caso.richiesta, casuale, &aVideo)), caso.attese);
}

INSTANTIATE_TEST_SUITE_P(
    Serie, Richiesta,
    testing::Values(
        CasoRichiesta{"TheOneOnScreen", richiesta({}, {}, 1), {{2, 10, 77}}},
        CasoRichiesta{"TheOneOnScreenAndTwoMore",
                      richiesta({}, {}, 3),
                      {{2, 10, 77},
                       {2, 10, 41, TipoDivisione::Da4a8, Estrazione::Varia},
                       {2, 10, 42, TipoDivisione::Da4a8, Estrazione::Varia}}},
        CasoRichiesta{"ACodeInPlaceOfTheOneOnScreen",
                      richiesta({{4, 20, 5}}, {}, 2),
                      {{4, 20, 5}, {4, 20, 41, TipoDivisione::Da4a8, Estrazione::Varia}}},
        CasoRichiesta{"EveryCodeOnceAndNothingMore",
                      richiesta({{3, 10, 5}, {2, 20, 6}, {3, 10, 5}}, {}, 1),
                      {{3, 10, 5}, {2, 20, 6}, {3, 10, 5}}},
        CasoRichiesta{"ANewOneFromTheSeedTheSourceHoldsThenFromReseeds",
                      richiesta({}, FormaScheda{.cifre = 4, .esercizi = 10}, 3),
                      {{4, 10, 40, TipoDivisione::Da4a8, Estrazione::Varia},
                       {4, 10, 41, TipoDivisione::Da4a8, Estrazione::Varia},
                       {4, 10, 42, TipoDivisione::Da4a8, Estrazione::Varia}}},
        CasoRichiesta{"CodesBeforeANewOne",
                      richiesta({{3, 20, 8}}, FormaScheda{.cifre = 4, .esercizi = 10}, 1),
                      {{3, 20, 8}}},
        CasoRichiesta{
            "ANewOneOfAKindAndMoreOfIt",
            richiesta({}, FormaScheda{.cifre = 3, .esercizi = 20, .tipo = TipoDivisione::PrimaCifraPiccola},
                      2),
            {{3, 20, 40, TipoDivisione::PrimaCifraPiccola, Estrazione::Varia},
             {3, 20, 41, TipoDivisione::PrimaCifraPiccola, Estrazione::Varia}}},
        CasoRichiesta{
            "CodesOfDifferentKindsThenMoreOfTheFirstOnesKind",
            richiesta({{2, 10, 5, TipoDivisione::Esatte}, {3, 20, 6, TipoDivisione::DueCifre}}, {}, 3),
            {{2, 10, 5, TipoDivisione::Esatte},
             {3, 20, 6, TipoDivisione::DueCifre},
             {2, 10, 41, TipoDivisione::Esatte, Estrazione::Varia}}}),
    [](const testing::TestParamInfo<CasoRichiesta>& caso) { return std::string(caso.param.nome); });

TEST(Serie, ARequestFromTheScreenWithNoScreenIsAProgrammingError)
{
    SemiScritti casuale(1, {});
    try {
        schedeDellaRichiesta(RichiestaStampa{}, casuale);
        FAIL() << "no error";
    } catch (const ErroreRuntime& e) {
        EXPECT_EQ(e.codice(), CodiceErrore::ChiamataNonValida);
    }
}

// A two-digit divisor with a two-digit dividend cannot be drawn: the request is refused with the reason
// the person reads, wherever the combination comes from, and nothing is drawn in another kind.
TEST(Serie, AKindItsDigitsCannotBeDrawnInIsRefusedWithTheReason)
{
    const std::string motivo = *motivoNonDisegnabile(TipoDivisione::DueCifre, 2);
    const std::vector<RichiestaStampa> richieste{
        richiesta({}, FormaScheda{.cifre = 2, .esercizi = 20, .tipo = TipoDivisione::DueCifre}, 1),
        richiesta({}, FormaScheda{.cifre = 2, .esercizi = 10, .tipo = TipoDivisione::DueCifre}, 5),
        richiesta({{3, 20, 1, TipoDivisione::DueCifre}, {2, 20, 1, TipoDivisione::DueCifre}}, {}, 1),
    };
    for (const RichiestaStampa& r : richieste) {
        SemiScritti casuale(1, {2, 3, 4, 5});
        try {
            schedeDellaRichiesta(r, casuale);
            ADD_FAILURE() << "no refusal";
        } catch (const SchedaNonDisegnabile& e) {
            EXPECT_EQ(e.testo(), motivo);
            EXPECT_EQ(e.tipo(), TipoDivisione::DueCifre);
            EXPECT_EQ(e.cifre(), 2);
        }
        EXPECT_EQ(casuale.risemine, 0);
    }
    EXPECT_THROW(schedaDelCodice({2, 20, 1, TipoDivisione::DueCifre}), SchedaNonDisegnabile);
    // Every kind of a one-digit divisor takes two digits.
    for (const DescrizioneTipo& tipo : TabellaTipi) {
        if (tipo.cifreMinime == 2) {
            const FormaScheda forma{
                2, 10, 1, tipo.numero, estrazioneNuova(tipo.numero), tipo.conVirgola ? 1 : 0};
            EXPECT_EQ(schedaDelCodice(forma).divisioni.size(), 10U);
        }
    }
}

// A set of a kind with decimal numbers: every worksheet keeps the decimals asked for, is drawn from the
// 40 bits of its seed its code holds, and its code draws it again; two seeds that differ only above
// those bits are one worksheet, drawn once.
TEST(Serie, ASetOfDecimalNumbersIsDrawnFromTheSeedsItsCodesHold)
{
    constexpr std::uint64_t Alto = std::uint64_t{1} << 44;
    RichiestaStampa r;
    r.nuova =
        FormaScheda{.cifre = 3, .esercizi = 10, .tipo = TipoDivisione::DivisoreDecimale, .cifreDecimali = 3};
    r.schede = 3;
    SemiScritti casuale(Alto + 5, {Alto + 6, 6, 7, 8});
    const std::vector<SchedaDaStampare> serie = schedeDellaRichiesta(r, casuale);
    ASSERT_EQ(serie.size(), 3u);
    const std::vector<std::uint64_t> semi{5, 6, 7};
    for (std::size_t k = 0; k < serie.size(); ++k) {
        const SchedaDaStampare& s = serie[k];
        EXPECT_EQ(s.seme, semi[k]);
        EXPECT_EQ(s.cifreDecimali, 3);
        const auto letto = leggiCodice(s.codice);
        ASSERT_TRUE(std::holds_alternative<SchedaDelCodice>(letto)) << s.codice;
        EXPECT_EQ(std::get<SchedaDelCodice>(letto), forma(s));
        EXPECT_EQ(schedaDelCodice(std::get<SchedaDelCodice>(letto)).divisioni, s.divisioni);
    }
}

// The facilitated version: the first half of the divisions, never fewer than 4, and the same code.
TEST(Serie, TheFacilitatedVersionKeepsTheFirstHalf)
{
    for (const auto& [esercizi, attese] : {std::pair{20, 10}, std::pair{10, 5}}) {
        const SchedaDaStampare intera = schedaDelCodice({3, esercizi, 7});
        const SchedaDaStampare facilitata = versioneFacilitata(intera);
        EXPECT_TRUE(facilitata.facilitata);
        EXPECT_EQ(facilitata.codice, intera.codice);
        ASSERT_EQ(facilitata.divisioni.size(), static_cast<std::size_t>(attese));
        EXPECT_TRUE(
            std::equal(facilitata.divisioni.begin(), facilitata.divisioni.end(), intera.divisioni.begin()));
    }
    SchedaDaStampare poche = schedaDelCodice({3, 10, 7});
    poche.divisioni.resize(6);
    EXPECT_EQ(versioneFacilitata(poche).divisioni.size(), 4u);
}

// A test of several kinds: a group of each, from the easiest kind to the hardest, each division of its
// group's kind, the divisions shared out as evenly as they go (the easier kinds taking one more), none
// twice; a new sheet of the set is a test of the same kinds.
TEST(Serie, ATestHoldsAGroupOfEachKindFromTheEasiest)
{
    using T = TipoDivisione;
    struct Caso {
        std::vector<T> tipi; // as asked, in any order
        int cifre;
        int esercizi;
        int decimali;
        std::vector<T> inOrdine;
        std::vector<int> quante;
    };
    const std::vector<Caso> casi{
        {{T::DueCifre, T::Da2a9}, 3, 20, 0, {T::Da2a9, T::DueCifre}, {10, 10}},
        {{T::ZeroNelQuoziente, T::DueCifre, T::Da2a9},
         4,
         10,
         0,
         {T::Da2a9, T::ZeroNelQuoziente, T::DueCifre},
         {4, 3, 3}},
        {{T::DivisoreDecimale, T::Esatte, T::QuozienteDecimale, T::PrimaCifraPiccola},
         3,
         10,
         2,
         {T::Esatte, T::PrimaCifraPiccola, T::QuozienteDecimale, T::DivisoreDecimale},
         {3, 3, 2, 2}},
        {{T::DividendoMinore, T::Da4a8}, 2, 10, 3, {T::Da4a8, T::DividendoMinore}, {5, 5}},
    };
    for (const Caso& c : casi) {
        SemiScritti semi(4242, {4242, 99, 123456});
        RichiestaStampa r;
        r.nuova = formaDeiTipi(c.tipi, c.cifre, c.esercizi, c.decimali);
        r.schede = 2;
        ASSERT_FALSE(motivoNonStampabile(r));
        const std::vector<SchedaDaStampare> serie = schedeDellaRichiesta(r, semi);
        ASSERT_EQ(serie.size(), 2u);
        for (const SchedaDaStampare& s : serie) {
            EXPECT_EQ(tipiInOrdine(s.verifica), c.inOrdine);
            ASSERT_EQ(s.divisioni.size(), static_cast<std::size_t>(c.esercizi));
            std::size_t k = 0;
            for (std::size_t g = 0; g < c.inOrdine.size(); ++g) {
                for (int n = 0; n < c.quante[g]; ++n, ++k)
                    EXPECT_TRUE(rispettaTipo(s.divisioni[k], c.inOrdine[g], c.cifre,
                                             decimaliDelTipo(c.inOrdine[g], c.decimali)))
                        << descrizione(c.inOrdine[g]).breve << " " << k;
            }
            for (std::size_t a = 0; a < s.divisioni.size(); ++a)
                for (std::size_t b = a + 1; b < s.divisioni.size(); ++b)
                    EXPECT_FALSE(dividendoDato(s.divisioni[a]) == dividendoDato(s.divisioni[b]) &&
                                 divisoreDato(s.divisioni[a]) == divisoreDato(s.divisioni[b]))
                        << a << " " << b;
            // Its code draws it again.
            EXPECT_EQ(schedaDelCodice(std::get<SchedaDelCodice>(leggiCodice(s.codice))).divisioni,
                      s.divisioni);
        }
        EXPECT_NE(serie[0].divisioni, serie[1].divisioni);
    }
}

// A test's facilitated version keeps the first half of each kind's group, one at least of each, and at
// least 4 in all, taken from the easier kinds' groups first.
TEST(Serie, TheFacilitatedTestKeepsPartOfEveryGroup)
{
    using T = TipoDivisione;
    struct Caso {
        std::vector<T> tipi;
        int esercizi;
        std::vector<int> tenute; // of each group, from the easiest
    };
    const std::vector<Caso> casi{
        {{T::Da2a9, T::DueCifre}, 20, {5, 5}},
        {{T::Da2a9, T::DueCifre}, 10, {2, 2}},
        {{T::Da2a9, T::ZeroNelQuoziente, T::DueCifre}, 10, {2, 1, 1}},
        {{T::Esatte, T::Da4a8, T::Da2a9, T::PrimaCifraPiccola, T::ZeroNelQuoziente}, 10, {1, 1, 1, 1, 1}},
    };
    for (const Caso& c : casi) {
        FormaScheda forma = formaDeiTipi(c.tipi, 4, c.esercizi, 0);
        forma.seme = 31337;
        forma.estrazione = Estrazione::Varia;
        const SchedaDaStampare intera = schedaDelCodice(forma);
        const SchedaDaStampare facilitata = versioneFacilitata(intera);
        EXPECT_EQ(facilitata.codice, intera.codice);
        const std::vector<int> gruppi = divisioniPerTipo(forma);
        std::vector<Divisione> attese;
        std::size_t inizio = 0;
        for (std::size_t g = 0; g < gruppi.size(); ++g) {
            attese.insert(attese.end(), intera.divisioni.begin() + static_cast<std::ptrdiff_t>(inizio),
                          intera.divisioni.begin() + static_cast<std::ptrdiff_t>(inizio) + c.tenute[g]);
            inizio += static_cast<std::size_t>(gruppi[g]);
        }
        EXPECT_EQ(facilitata.divisioni, attese) << c.tipi.size() << " " << c.esercizi;
    }
}

// What cannot be one test is refused with the reason, naming the kind it is of.
TEST(Serie, ATestThatCannotBeDrawnIsRefusedWithTheKind)
{
    using T = TipoDivisione;
    using S = MotivoNonStampabile::Scelta;
    struct Caso {
        std::vector<T> tipi;
        int cifre;
        int decimali;
        Quadretti quadretti;
        S scelta;
        T tipo;
    };
    std::vector<T> undici;
    for (const DescrizioneTipo& t : TabellaTipi)
        if (t.numero != T::DividendoMinore && t.numero != T::DivisoreDecimale)
            undici.push_back(t.numero);
    const std::vector<Caso> casi{
        {undici, 4, 2, Quadretti::Nessuno, S::Verifica, T::Esatte},
        {{T::Da2a9, T::DueCifreTreCifre}, 3, 0, Quadretti::Nessuno, S::Cifre, T::DueCifreTreCifre},
        {{T::Da2a9, T::DueCifre}, 3, 2, Quadretti::Nessuno, S::Decimali, T::Da2a9},
        {{T::Da2a9, T::QuozienteDecimale}, 3, 0, Quadretti::Nessuno, S::Decimali, T::QuozienteDecimale},
        {{T::Da2a9, T::QuozienteDecimale}, 3, 2, Quadretti::Cm1, S::Quadretti, T::QuozienteDecimale},
    };
    for (const Caso& c : casi) {
        RichiestaStampa r;
        r.nuova = formaDeiTipi(c.tipi, c.cifre, 10, c.decimali);
        r.pagina.quadretti = c.quadretti;
        const auto motivo = motivoNonStampabile(r);
        ASSERT_TRUE(motivo) << c.tipi.size();
        EXPECT_EQ(motivo->scelta, c.scelta) << c.tipi.size();
        EXPECT_EQ(motivo->tipo, c.tipo) << c.tipi.size();
    }
}
