// What a race track costs on a whole card of 6.3 x 8.8 cm at 300 DPI (744 x 1039 pixels), beside
// a full-card two-colour gradient RECTANGLE built in the same run: a track of four sections round
// the card, three lanes of twelve spaces each with every space half a lane ahead, each section
// linked to the one before by curves with two link spaces a lane, once in plain black and once in
// a two-colour gradient. A track section should cost no more than the gradient rectangle.
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include "render/ColorExecutors.h"
#include "render/DirectiveExecutors.h"
#include "render/PenExecutors.h"
#include "render/ShapeExecutors.h"
#include "render/TrackExecutors.h"
#include "support/BuildBenchDeck.h"

namespace {

using namespace tavomir;

const int CardCount = qEnvironmentVariableIsSet("TAVOMIR_BENCH_SMOKE") ? 1 : 3;

// Down the left, across the bottom, up the right and back across the top, 1.5 cm wide.
QStringList TrackLines(const QString& color) {
    const char* const sections[] = {"1,1.5,1,7.3", "1.5,7.8,4.8,7.8", "5.3,7.3,5.3,1.5", "4.8,1,1.5,1"};
    QStringList lines;
    for (const char* section : sections)
        lines.append(QStringLiteral("TRACK=1-%1,%2,1.5,%3,3,12,HC,0.03,1.2,0.8,,2")
                         .arg(CardCount)
                         .arg(QLatin1String(section), color));
    return lines;
}

struct TTrackCase {
    const char* Name;
    QStringList Lines;
};

std::vector<TTrackCase> TrackCases() {
    return {
        {"gradient_rectangle", {FullCardGradientRectangle(CardCount)}},
        {"track", TrackLines(QStringLiteral("#000000"))},
        {"gradient_track", TrackLines(QStringLiteral("#FF0000#0000FF@45"))},
    };
}

// Argument: the case's place in TrackCases.
void BM_TrackOnAWholeCard(benchmark::State& state) {
    const TTrackCase track = TrackCases()[std::size_t(state.range(0))];
    state.SetLabel(track.Name);
    TBuildBenchDeck bench(QStringLiteral("CARDS=%1\nCARDSIZE=6.3,8.8\nDPI=300\n").arg(CardCount), track.Lines);
    TDirectiveExecutors executors;
    RegisterColorExecutors(executors);
    RegisterPenExecutors(executors);
    RegisterShapeExecutors(executors);
    RegisterTrackExecutors(executors);
    const double cards = BuildEveryIteration(state, bench, executors, CardCount);
    state.counters["per_card"] = benchmark::Counter(cards, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TrackOnAWholeCard)->ArgName("case")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
