// What the figures cost against a rectangle: cards of 6.3 x 8.8 cm at 300 DPI on which STAR,
// POLYGON, POLY and PIE, without schema or style letters, and RECTANGLE each fill a box as
// large as the card in the same colour, several times a card, through the build driver with the
// program's executors. Compare each figure's per_shape with the rectangle's of the same run.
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

const int CardCount = qEnvironmentVariableIsSet("TAVOMIR_BENCH_SMOKE") ? 2 : 20;
// Figures drawn on every card, so that the figures and not the card's own set-up are measured.
constexpr int FiguresPerCard = 40;

const QString Range = QStringLiteral("1-%1").arg(CardCount);

// The lines of one figure over the whole card; POLY needs a line for each corner.
QStringList FigureLines(const char* figure) {
    const QString name = QString::fromLatin1(figure);
    const QString box = QStringLiteral("0, 0, 6.3, 8.8");
    const QString colour = QStringLiteral("#3060A0");
    if (name == u"RECTANGLE") return {QStringLiteral("RECTANGLE=%1, %2, %3").arg(Range, box, colour)};
    if (name == u"STAR") return {QStringLiteral("STAR=%1, %2, 5, 0, 50, %3").arg(Range, box, colour)};
    if (name == u"POLYGON") return {QStringLiteral("POLYGON=%1, %2, 6, 0, %3").arg(Range, box, colour)};
    if (name == u"PIE") return {QStringLiteral("PIE=%1, %2, 30, 300, %3").arg(Range, box, colour)};
    return {QStringLiteral("POLY=%1, 0, 0").arg(Range), QStringLiteral("POLY=%1, 6.3, 0").arg(Range),
            QStringLiteral("POLY=%1, 6.3, 8.8").arg(Range), QStringLiteral("POLY=%1, 0, 8.8, %2").arg(Range, colour)};
}

void BM_BuildCardsOfFigures(benchmark::State& state, const char* figure) {
    QStringList lines;
    for (int copy = 0; copy < FiguresPerCard; ++copy) lines += FigureLines(figure);
    TBuildBenchDeck bench(QStringLiteral("CARDS=%1\nCARDSIZE=6.3,8.8\nDPI=300").arg(CardCount), lines);
    TDirectiveExecutors executors;
    RegisterColorExecutors(executors);
    RegisterPenExecutors(executors);
    RegisterShapeExecutors(executors);
    const double cards = BuildEveryIteration(state, bench, executors, CardCount);
    state.counters["per_shape"] =
        benchmark::Counter(cards * FiguresPerCard, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_BuildCardsOfFigures, Rectangle, "RECTANGLE")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildCardsOfFigures, Star, "STAR")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildCardsOfFigures, Polygon, "POLYGON")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildCardsOfFigures, Poly, "POLY")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildCardsOfFigures, Pie, "PIE")->Unit(benchmark::kMillisecond);

}  // namespace
