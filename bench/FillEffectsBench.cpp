// What FILL, COLORCHANGE and COPY cost over a whole card of 6.3 x 8.8 cm at 300 DPI (744 x 1039
// pixels), each on a card of its own, next to what a full-card two-colour gradient RECTANGLE
// costs in the same run: none of them should cost more than that rectangle.
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include "render/ColorChangeExecutors.h"
#include "render/ColorExecutors.h"
#include "render/CopyExecutors.h"
#include "render/DirectiveExecutors.h"
#include "render/FillExecutors.h"
#include "render/PenExecutors.h"
#include "render/ShapeExecutors.h"
#include "support/BuildBenchDeck.h"

namespace {

using namespace tavomir;

const int CardCount = qEnvironmentVariableIsSet("TAVOMIR_BENCH_SMOKE") ? 2 : 20;

// The line's "%1" is the last card.
void BuildCardsWithLine(benchmark::State& state, const QString& line) {
    TBuildBenchDeck bench(QStringLiteral("CARDS=%1\nCARDSIZE=6.3,8.8\nDPI=300").arg(CardCount),
                          {QStringLiteral("CORRECTION=1-%1, off").arg(CardCount), line.arg(CardCount)});
    TDirectiveExecutors executors;
    RegisterColorExecutors(executors);
    RegisterPenExecutors(executors);
    RegisterShapeExecutors(executors);
    RegisterFillExecutors(executors);
    RegisterColorChangeExecutors(executors);
    RegisterCopyExecutors(executors);
    const double cards = BuildEveryIteration(state, bench, executors, CardCount);
    state.counters["per_card"] = benchmark::Counter(cards, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The measure the others are held to.
BENCHMARK_CAPTURE(BuildCardsWithLine, GradientRectangle,
                  QStringLiteral("RECTANGLE=1-%1, 0, 0, 6.3, 8.8, #FF0000, #FF0000#0000FF@45"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildCardsWithLine, Fill, QStringLiteral("FILL=1-%1, 3, 4, #00FF00, #000000"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildCardsWithLine, FillArea, QStringLiteral("FILL=1-%1, 3, 4, #00FF00, #FFFFFF, A"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildCardsWithLine, ColorChangeReplace,
                  QStringLiteral("COLORCHANGE=1-%1, 0, 0, 6.3, 8.8, #FFFFFF|#000000, #FF0000|#00FF00, 10, A"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildCardsWithLine, ColorChangeReplaceHsl,
                  QStringLiteral("COLORCHANGE=1-%1, 0, 0, 6.3, 8.8, #FFFFFF, #FF0000, 0, HL"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildCardsWithLine, ColorChangeBlur, QStringLiteral("COLORCHANGE=1-%1, 0, 0, 6.3, 8.8, , , 1, B"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildCardsWithLine, ColorChangeInvert, QStringLiteral("COLORCHANGE=1-%1, 0, 0, 6.3, 8.8, , , 0, I"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildCardsWithLine, ColorChangeScatter,
                  QStringLiteral("COLORCHANGE=1-%1, 0, 0, 6.3, 8.8, , , 1, NC"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildCardsWithLine, ColorChangePixelate,
                  QStringLiteral("COLORCHANGE=1-%1, 0, 0, 6.3, 8.8, , , 8, P"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildCardsWithLine, ColorChangeSort, QStringLiteral("COLORCHANGE=1-%1, 0, 0, 6.3, 8.8, , , 0, O"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildCardsWithLine, Copy, QStringLiteral("COPY=1-%1, 0, 0, 6.3, 8.8, , , , , 180"))
    ->Unit(benchmark::kMillisecond);

}  // namespace
