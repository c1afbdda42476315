// What fitting an HTML text costs: a 30-word HTMLTEXT in a 4 x 2 cm box drawn by the browser
// engine (flag E) unfitted, fitted with F from a 12-point style tag, and fitted with its
// precomputed pair present ("store_adjust" on, the pair left by the first build), each through
// the build driver per card, in one run so the figures compare. Fitted should cost at most 5
// times unfitted, and with the pair at most 1.5 times.
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include "render/DirectiveExecutors.h"
#include "support/BuildBenchDeck.h"
#include "text/HtmlStyleExecutors.h"
#include "text/HtmlTextExecutors.h"

namespace {

using namespace tavomir;

const int CardCount = qEnvironmentVariableIsSet("TAVOMIR_BENCH_SMOKE") ? 2 : 20;

const QString Words = QStringLiteral(
    "Draw two cards then discard one card of your choice and if you discarded a red card gain one coin "
    "for every dragon in play while each knight you control gets one more strength");
const QString DeckLines = QStringLiteral("CARDS=%1\nCARDSIZE=6.3,8.8\nDPI=300").arg(CardCount);

void CountPerCard(benchmark::State& state, double cards) {
    state.counters["per_card"] = benchmark::Counter(cards, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

QStringList FitLines(const QString& flags) {
    return {QStringLiteral("HTMLFONT=main, DejaVu Sans, 12, , #000000"),
            QStringLiteral("HTMLTEXT=1-%1, %2, 1, 1, 4, 2, #FFFFFF, 0, %3, , main").arg(CardCount).arg(Words, flags)};
}

void BuildLines(benchmark::State& state, const QStringList& lines, bool storeAdjust) {
    TBuildBenchDeck bench(DeckLines, lines);
    bench.Deck.Run().Settings.StoreAdjust = storeAdjust;
    TDirectiveExecutors executors;
    RegisterHtmlStyleExecutors(executors);
    RegisterHtmlTextExecutors(executors);
    CountPerCard(state, BuildEveryIteration(state, bench, executors, CardCount));
}

void BM_HtmlTextUnfitted(benchmark::State& state) { BuildLines(state, FitLines(QStringLiteral("E")), false); }
BENCHMARK(BM_HtmlTextUnfitted)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HtmlTextFitted(benchmark::State& state) { BuildLines(state, FitLines(QStringLiteral("EF")), false); }
BENCHMARK(BM_HtmlTextFitted)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HtmlTextFittedFromItsPair(benchmark::State& state) {
    BuildLines(state, FitLines(QStringLiteral("EF")), true);
}
BENCHMARK(BM_HtmlTextFittedFromItsPair)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
