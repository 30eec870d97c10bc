// The set of worksheets a print request asks for: which ones begin it (codes, the one on screen, a
// new one), how the rest are drawn (the first one's shape, a seed of their own, never one already in
// the set), and that a source with no seeds draws nothing new.

#include "errore.h"
#include "generatore.h"
#include "serie.h"

#include <gtest/gtest.h>

#include <deque>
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
    return {s.scheda.Disegnata->numeroCifre.valore(), s.scheda.Disegnata->ultimaOperazione.valore() + 1,
            s.scheda.Disegnata->seme.value_or(0)};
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
        Scheda attesa;
        attesa.NumeroCifre = Int16(c.cifre);
        attesa.UltimaOperazione = c.esercizi - 1;
        DisegnaScheda(attesa, c.seme);
        for (int k = 0; k < c.esercizi; ++k)
            EXPECT_EQ(s.scheda.Dividendo(Int16(k)), attesa.Dividendo(Int16(k))) << k;
    }
}

TEST(Serie, NewWorksheetsTakeTheFirstOnesShapeAndNeverASeedAlreadyInTheSet)
{
    // 5 is the first worksheet's seed and 9 comes twice: both are skipped.
    SemiScritti casuale(0, {5, 9, 9, 11});
    const auto serie = serieDiSchede(schedaDelCodice({3, 10, 5}), 3, casuale);
    const std::vector<SchedaDelCodice> attese{{3, 10, 5}, {3, 10, 9}, {3, 10, 11}};
    EXPECT_EQ(forme(serie), attese);
    EXPECT_EQ(casuale.risemine, 4);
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
        CasoRichiesta{
            "TheOneOnScreenAndTwoMore", richiesta({}, {}, 3), {{2, 10, 77}, {2, 10, 41}, {2, 10, 42}}},
        CasoRichiesta{
            "ACodeInPlaceOfTheOneOnScreen", richiesta({{4, 20, 5}}, {}, 2), {{4, 20, 5}, {4, 20, 41}}},
        CasoRichiesta{"EveryCodeOnceAndNothingMore",
                      richiesta({{3, 10, 5}, {2, 20, 6}, {3, 10, 5}}, {}, 1),
                      {{3, 10, 5}, {2, 20, 6}, {3, 10, 5}}},
        CasoRichiesta{"ANewOneFromTheSeedTheSourceHoldsThenFromReseeds",
                      richiesta({}, FormaScheda{4, 10}, 3),
                      {{4, 10, 40}, {4, 10, 41}, {4, 10, 42}}},
        CasoRichiesta{"CodesBeforeANewOne", richiesta({{3, 20, 8}}, FormaScheda{4, 10}, 1), {{3, 20, 8}}}),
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
