// What the build driver itself costs: 500 cards of a script with ten lines whose executors do
// nothing, so the figures are the card loop (clearing the card, the per-card defaults, the border,
// storing the image) and the line loop (splitting, flow control, dispatch, timings).
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include "render/DirectiveExecutors.h"
#include "render/TBuildDriver.h"
#include "support/BuildBenchDeck.h"

namespace {

using namespace tavomir;

const int CardCount = qEnvironmentVariableIsSet("TAVOMIR_BENCH_SMOKE") ? 20 : 500;

// Ten lines a card: drawing and setting directives, an IF block and a FOR loop of one round.
const QStringList CardLines{
    QStringLiteral("RECTANGLE=1-{(CARDS)}, 0, 0, 1, 1, #FF0000"), QStringLiteral("CIRCLE=\"1-999\", 1, 1, 2, 2, #00FF00"),
    QStringLiteral("IF={§}>0"),                                  QStringLiteral("LINE=1-999, 0, 0, 1, 1, #0000FF"),
    QStringLiteral("ENDIF"),                                     QStringLiteral("FOR=A, 1, 1"),
    QStringLiteral("ICON=1-999, x"),                             QStringLiteral("NEXT"),
    QStringLiteral("COLOR=1-999, #FFFFFF"),                      QStringLiteral("TEXT=1-999, x, 0, 0, 1, 1"),
};

void BM_BuildDriver500CardsOfTenLines(benchmark::State& state) {
    TBuildBenchDeck bench(QStringLiteral("CARDS=%1\nCARDSIZE=6.3,8.8\nDPI=100").arg(CardCount), CardLines);
    if (!bench.IsValid()) {
        state.SkipWithError("deck not valid");
        return;
    }
    TDirectiveExecutors executors;
    for (const char* name : {"RECTANGLE", "CIRCLE", "LINE", "ICON", "COLOR", "TEXT"})
        executors.Register(QString::fromLatin1(name), [](const TExecutorCall&) { return true; });
    const TBuildSteps steps;
    for (auto _ : state) {
        TBuildDriver driver(bench.Engine, bench.Engine.Log(), executors, steps);
        driver.BuildDeck(bench.Deck, bench.Roles);
    }
    // Time per card and per line; the canvas is a pass of its own.
    const double cards = double(CardCount + 1) * state.iterations();
    state.counters["per_card"] = benchmark::Counter(cards, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["per_line"] = benchmark::Counter(cards * CardLines.size(),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BuildDriver500CardsOfTenLines)->Unit(benchmark::kMillisecond);

}  // namespace
