// SPDX-License-Identifier: GPL-3.0-or-later
// Time to draw a whole worksheet of 20 exercises with the program's random source, in the windows'
// tables and, for every kind, in the model of one worked division the pages print.

#include "generatore.h"
#include "generatoretipi.h"

#include <benchmark/benchmark.h>

using namespace restolino;

static void DisegnaScheda20(benchmark::State& state)
{
    Scheda s;
    SorgentePredefinita casuale;
    s.NumeroCifre = Int16(state.range(0));
    s.UltimaOperazione = 19;
    for (auto _ : state) {
        DisegnaScheda(s, casuale);
        benchmark::DoNotOptimize(s.Quoziente(19));
    }
}
BENCHMARK(DisegnaScheda20)->ArgName("cifre")->Arg(2)->Arg(3)->Arg(4);

// A worksheet of 20 divisions of a kind from a seed, as a sheet code draws it: the kind's number, the
// dividend's digits and the way (0 the first, 1 the varied one, every new worksheet's). Kind 5 is the
// two-digit divisor, 6 to 8 its levels, 9 to 12 the kinds with decimal numbers (to 2 decimals); kind 0
// goes through the windows' tables.
static void DisegnaDivisioni20(benchmark::State& state)
{
    const auto tipo = static_cast<TipoDivisione>(state.range(0));
    const int cifre = static_cast<int>(state.range(1));
    const auto estrazione = static_cast<Estrazione>(state.range(2));
    const int decimali = descrizione(tipo).conVirgola ? 2 : 0;
    std::uint64_t seme = 1;
    for (auto _ : state) {
        const std::vector<Divisione> divisioni = DisegnaDivisioni({.cifre = cifre,
                                                                   .esercizi = 20,
                                                                   .seme = seme++,
                                                                   .tipo = tipo,
                                                                   .estrazione = estrazione,
                                                                   .cifreDecimali = decimali});
        int quoziente = divisioni.back().quoziente;
        benchmark::DoNotOptimize(quoziente);
    }
}
BENCHMARK(DisegnaDivisioni20)
    ->ArgNames({"tipo", "cifre", "varia"})
    ->Args({5, 3, 0})
    ->Args({5, 4, 0})
    ->Args({0, 4, 0})
    ->Args({1, 4, 0})
    ->Args({2, 4, 0})
    ->Args({3, 4, 0})
    ->Args({4, 4, 0})
    ->Args({1, 2, 1})
    ->Args({1, 4, 1})
    ->Args({2, 4, 1})
    ->Args({3, 4, 1})
    ->Args({4, 2, 1})
    ->Args({4, 4, 1})
    ->Args({5, 3, 1})
    ->Args({5, 4, 1})
    ->Args({6, 4, 1})
    ->Args({7, 3, 1})
    ->Args({7, 4, 1})
    ->Args({8, 4, 1})
    ->Args({9, 4, 1})
    ->Args({10, 4, 1})
    ->Args({11, 2, 1})
    ->Args({12, 3, 1})
    ->Args({12, 4, 1});

// The reseed alone, which each worksheet pays once.
static void Risemina(benchmark::State& state)
{
    SorgentePredefinita casuale;
    for (auto _ : state)
        casuale.riseminaDallOrologio();
}
BENCHMARK(Risemina);

BENCHMARK_MAIN();
