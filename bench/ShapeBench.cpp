// What drawing shapes costs: cards of 6.3 x 8.8 cm at 300 DPI, each with the four shape
// directives plain, with a gradient, with a dashed edge, with a hatched brush and hollow, through
// the build driver with the program's executors.
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include "render/ColorExecutors.h"
#include "render/DirectiveExecutors.h"
#include "render/PenExecutors.h"
#include "render/ShapeExecutors.h"
#include "render/TBuildDriver.h"
#include "support/BuildBenchDeck.h"

namespace {

using namespace tavomir;

const int CardCount = qEnvironmentVariableIsSet("TAVOMIR_BENCH_SMOKE") ? 3 : 50;

// Every line draws on every card: "%CARDS%" stands for the card count.
const QStringList ShapeLineTemplates{
    QStringLiteral("RECTANGLE=1-%CARDS%, 0.5, 0.5, 5.3, 7.8, #202020, #F0E0C0, 0.1"),
    QStringLiteral("RECTANGLE=1-%CARDS%, 1, 1, 2, 1, #000000, #FF0000#0000FF@45"),
    QStringLiteral("ROUNDRECT=1-%CARDS%, 3.5, 1, 2, 1, #000000, #00FF00"),
    QStringLiteral("EDGE=1-%CARDS%, DASH"),
    QStringLiteral("RHOMBUS=1-%CARDS%, 1, 3, 2, 2, #0000FF, #FFFF00, 0.05"),
    QStringLiteral("EDGE=1-%CARDS%, SOLID"),
    QStringLiteral("BRUSH=1-%CARDS%, CROSS"),
    QStringLiteral("TRIANGLE=1-%CARDS%, 3.5, 5, 5.5, 5, 4.5, 3, #000000, #800080"),
    QStringLiteral("BRUSH=1-%CARDS%, SOLID"),
    QStringLiteral("ROUNDRECT=1-%CARDS%, 1, 6, 4, 2, #FF0000, EMPTY, 0.05, , , R"),
};

QStringList ShapeLines() {
    QStringList lines;
    for (const QString& line : ShapeLineTemplates)
        lines.append(QString(line).replace(QStringLiteral("%CARDS%"), QString::number(CardCount)));
    return lines;
}

void BM_BuildCardsOfShapes(benchmark::State& state) {
    TBuildBenchDeck bench(QStringLiteral("CARDS=%1\nCARDSIZE=6.3,8.8\nDPI=300").arg(CardCount), ShapeLines());
    TDirectiveExecutors executors;
    RegisterColorExecutors(executors);
    RegisterPenExecutors(executors);
    RegisterShapeExecutors(executors);
    const double cards = BuildEveryIteration(state, bench, executors, CardCount);
    state.counters["per_card"] = benchmark::Counter(cards, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["per_shape"] = benchmark::Counter(cards * 6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BuildCardsOfShapes)->Unit(benchmark::kMillisecond);

}  // namespace
