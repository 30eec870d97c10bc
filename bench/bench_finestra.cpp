// Time for "VISUALIZZA" to draw and show a worksheet of 20 exercises in the worksheet window, on the
// offscreen platform: the drawing, the 180 slot labels, and Qt's work for them (without painting).

#include "applicazione.h"
#include "form1.h"

#include <QPushButton>
#include <QRadioButton>

#include <benchmark/benchmark.h>

using namespace restolino;

static void Visualizza20(benchmark::State& state)
{
    Form1& f = Form1::istanza();
    f.Opt1(static_cast<int>(state.range(0)) - 2)->click();
    for (auto _ : state)
        f.Command1()->click();
}
BENCHMARK(Visualizza20)->ArgName("cifre")->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Applicazione app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
