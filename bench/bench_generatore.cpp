// Time to draw a whole worksheet of 20 exercises with the program's random source.

#include "generatore.h"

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

// The reseed alone, which each worksheet pays once.
static void Risemina(benchmark::State& state)
{
    SorgentePredefinita casuale;
    for (auto _ : state)
        casuale.riseminaDallOrologio();
}
BENCHMARK(Risemina);

BENCHMARK_MAIN();
