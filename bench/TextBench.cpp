// What drawing text costs: cards of 6.3 x 8.8 cm at 300 DPI with three TEXT lines (a title, a
// wrapped rules text and a turned caption) in DejaVu Sans, through the build driver with the
// program's executors.
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include "render/DirectiveExecutors.h"
#include "render/TBuildDriver.h"
#include "support/BuildBenchDeck.h"
#include "text/TextExecutors.h"

namespace {

using namespace tavomir;

const int CardCount = qEnvironmentVariableIsSet("TAVOMIR_BENCH_SMOKE") ? 3 : 50;

const QStringList TextLines{
    QStringLiteral("FONT=DejaVu Sans, 14, B, #202020, #F0E0C0"),
    QStringLiteral("TEXT=1-{(CARDS)}, \"Dragon Knight\", 0.5, 0.5, 5.3, 1"),
    QStringLiteral("FONT=DejaVu Sans, 9, T, #000000"),
    QStringLiteral("TEXT=1-{(CARDS)}, \"Draw two cards, then discard one card of your choice. "
                   "If you discarded a red card, gain one coin.\", 0.5, 2, 5.3, 4, LEFT, WWTOP"),
    QStringLiteral("TEXT=1-{(CARDS)}, \"Rare\", 5, 6.5, 1, 2, CENTER, CENTER, 90"),
};

void BM_BuildCardsWithThreeTexts(benchmark::State& state) {
    TBuildBenchDeck bench(QStringLiteral("CARDS=%1\nCARDSIZE=6.3,8.8\nDPI=300").arg(CardCount), TextLines);
    TDirectiveExecutors executors;
    RegisterTextExecutors(executors);
    const double cards = BuildEveryIteration(state, bench, executors, CardCount);
    state.counters["per_card"] = benchmark::Counter(cards, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BuildCardsWithThreeTexts)->Unit(benchmark::kMillisecond);

}  // namespace
