// What writing a deck's pages as PDF costs: 540 cards of 6 x 9 cm at 300 DPI, each a little
// different, nine to an A4 page (60 pages), lossless pictures. The deck is built once; each
// round writes the whole PDF. Reports the time per page and the process's peak memory before and
// after the writes.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "render/TBuildDriver.h"
#include "output/BuildServices.h"
#include "output/TDeckPages.h"
#include "support/BuildBenchDeck.h"

namespace {

using namespace tavomir;

const bool Smoke = qEnvironmentVariableIsSet("TAVOMIR_BENCH_SMOKE");
const int CardCount = Smoke ? 18 : 540;
const int Dpi = Smoke ? 100 : 300;

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void BM_WriteDeckPdf540CardsAt300Dpi(benchmark::State& state) {
    const QString deckLines = QStringLiteral("CARDS=%1\nCARDSIZE=6,9\nDPI=%2").arg(CardCount).arg(Dpi);
    // A background and a bar as long as the card number: no two cards share a picture.
    TBuildBenchDeck bench(deckLines, {QStringLiteral("RECTANGLE=\"1-%1\", 0, 0, 6, 9, #FFE0C0").arg(CardCount),
                                      QStringLiteral("RECTANGLE=\"1-%1\", 0.5, 1, {§/100}, 1, #204080").arg(CardCount)});
    if (!bench.IsValid()) {
        state.SkipWithError("deck not valid");
        return;
    }
    TDirectiveExecutors executors;
    TBuildSteps steps;
    RegisterBuildServices(executors, steps, bench.Log);
    TBuildDriver(bench.Engine, bench.Engine.Log(), executors, steps).BuildDeck(bench.Deck, bench.Roles);
    bench.Deck.Margins().MarginLeft = 1;
    bench.Deck.Margins().MarginRight = 1;
    bench.Deck.Margins().MarginTop = 1;
    bench.Deck.Margins().MarginBottom = 1;
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("deck.pdf"));
    const double peakBefore = PeakMegabytes();
    int pages = 0;
    for (auto _ : state) {
        const TFileResult result = WriteDeckPdf(bench.Deck, pdf, {});
        if (!result) state.SkipWithError(result.Reason().toStdString().c_str());
        pages = TDeckPages(bench.Deck).PageCount();
    }
    state.counters["pages"] = pages;
    state.counters["per_page"] =
        benchmark::Counter(double(pages) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak_MB_before"] = peakBefore;
    state.counters["peak_MB_after"] = PeakMegabytes();
    state.counters["pdf_MB"] = QFileInfo(pdf).size() / (1024.0 * 1024.0);
}
BENCHMARK(BM_WriteDeckPdf540CardsAt300Dpi)->Unit(benchmark::kMillisecond)->Iterations(Smoke ? 1 : 2);

}  // namespace
