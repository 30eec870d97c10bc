// Time from pressing "STAMPA" to a finished page: the page routine into a PDF file for the fullest
// worksheet (20 exercises of 4 digits), file written and closed; and, for comparison, the routine alone
// into the recording page.

#include "generatore.h"
#include "paginaqt.h"
#include "paginaregistrata.h"
#include "stampascheda.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace restolino;

namespace {

Scheda schedaPiena()
{
    Scheda s;
    s.NumeroCifre = Int16(4);
    s.UltimaOperazione = 19;
    DisegnaScheda(s, 7);
    return s;
}

void avvisoInatteso(const Avviso& avviso)
{
    std::fprintf(stderr, "unexpected message: %s (%s)\n", avviso.testo.c_str(), avviso.causa.c_str());
    std::abort();
}

} // namespace

static void StampaSchedaPdf(benchmark::State& state)
{
    const Scheda scheda = schedaPiena();
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("scheda.pdf"));
    for (auto _ : state)
        StampaScheda(
            scheda, [&] { return apriFilePdf(pdf); }, avvisoInatteso);
}
BENCHMARK(StampaSchedaPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

static void StampaSchedaRegistrata(benchmark::State& state)
{
    const Scheda scheda = schedaPiena();
    for (auto _ : state) {
        RegistroPagina registro;
        StampaScheda(scheda, registro.apritore(), avvisoInatteso);
        benchmark::DoNotOptimize(registro.testi.data());
    }
}
BENCHMARK(StampaSchedaRegistrata)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // The PDF page needs the fonts of a GUI application, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication applicazione(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
