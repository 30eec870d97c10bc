// SPDX-License-Identifier: GPL-3.0-or-later
// Time from pressing "STAMPA" to a finished page: the page routine into a PDF file for the fullest
// worksheet (20 exercises of 4 digits), file written and closed; a class set of 30 worksheets into one
// PDF of 60 pages; the command line's largest set, 200 worksheets (400 pages) into one PDF, of the
// first kind and of two-digit divisors with each division's proof; and, for comparison, the routine alone
// into the recording page, and the floor: the same texts, fonts and places written by plain Qt code straight
// into a PDF file.

#include "generatore.h"
#include "lavoro.h"
#include "paginaqt.h"
#include "paginaregistrata.h"
#include "stampascheda.h"
#include "unita.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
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

// The floor of StampaSchedaPdf: the texts the page routine prints, each in its font and size at its
// place, drawn by plain Qt code into a PDF file of the same paper and margins, with no check of the
// page and no whole-file write.
static void PavimentoPdf(benchmark::State& state)
{
    RegistroPagina registro;
    StampaScheda(schedaPiena(), registro.apritore(), avvisoInatteso);
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("pavimento.pdf"));
    for (auto _ : state) {
        QFile file(percorso);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        // The program's own resolution for a PDF page.
        constexpr int risoluzione = 1200;
        const MappaTwips mappa(risoluzione);
        QPdfWriter scrittore(&file);
        scrittore.setResolution(risoluzione);
        scrittore.setPageLayout(PaginaPdf::impaginazione());
        QPainter pittore(&scrittore);
        for (const TestoStampato& t : registro.testi) {
            QFont carattere(QString::fromStdString(t.font));
            carattere.setPointSizeF(t.punti);
            pittore.setFont(carattere);
            pittore.drawText(
                QPointF(mappa.aDispositivo(t.x), mappa.aDispositivo(t.y) + pittore.fontMetrics().ascent()),
                QString::fromStdString(t.testo));
        }
        pittore.end();
    }
}
BENCHMARK(PavimentoPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

// A class set: 30 different worksheets of 20 exercises of 4 digits, each drawn from a seed of its own,
// as 60 pages (pupil page, then solutions page) laid out into one PDF file.
static void Classe30SchedePdf(benchmark::State& state)
{
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("classe.pdf"));
    SorgentePredefinita casuale(9);
    for (auto _ : state) {
        const std::vector<SchedaDaStampare> serie = serieDiSchede(schedaDelCodice({4, 20, 1}), 30, casuale);
        StampaFogli(
            fogliDellaSerie(serie, true, true), [&] { return apriFilePdf(pdf); }, avvisoInatteso);
    }
}
BENCHMARK(Classe30SchedePdf)->Unit(benchmark::kMillisecond)->UseRealTime();

// The command line's largest set: 200 different worksheets of 20 exercises of 4 digits, as the request
// of `restolino --pdf --schede 200 --cifre 4` draws them, and their 400 pages laid out into one PDF
// file. tipo is the kind's number (0 "Divisore da 4 a 8", 5 "Divisore a due cifre", 12 "Divisore
// decimale", carried on to two decimals), prova whether each division has its proof.
static void Serie200SchedePdf(benchmark::State& state)
{
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("serie.pdf"));
    RichiestaStampa richiesta;
    const auto tipo = static_cast<TipoDivisione>(state.range(0));
    richiesta.nuova = FormaScheda{
        .cifre = 4, .esercizi = 20, .tipo = tipo, .cifreDecimali = descrizione(tipo).conVirgola ? 2 : 0};
    richiesta.schede = MassimoSchedeRigaDiComando;
    richiesta.pagina.prova = state.range(1) != 0;
    for (auto _ : state) {
        SorgentePredefinita casuale;
        const LavoroDiStampa lavoro = lavoroDellaRichiesta(richiesta, casuale);
        StampaFogli(
            lavoro.fogli, [&] { return apriFilePdf(pdf); }, avvisoInatteso);
    }
}
BENCHMARK(Serie200SchedePdf)
    ->ArgNames({"tipo", "prova"})
    ->Args({0, 0})
    ->Args({5, 0})
    ->Args({5, 1})
    ->Args({12, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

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
