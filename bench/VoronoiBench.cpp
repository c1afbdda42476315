// What the Voronoi cells cost on a whole card of 6.3 x 8.8 cm at 300 DPI (744 x 1039 pixels) from
// the twenty seeds of twenty tagged frames, beside a full-card two-colour gradient RECTANGLE built
// in the same run. Each Voronoi iteration builds the deck without drawing lines (what a build costs
// a card around its lines) and paints the cells on every card, as a VORONOI line would: plain cells
// with and without a separation strip, Manhattan and Minkowski cells, three gradient cells among
// them, and blends of all seeds. The plain cells should cost no more than twice the gradient.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QString>
#include <QStringList>

#include "deck/CardFrames.h"
#include "render/ColorExecutors.h"
#include "render/DirectiveExecutors.h"
#include "render/PenExecutors.h"
#include "render/ShapeExecutors.h"
#include "render/TBuildDriver.h"
#include "render/VoronoiCells.h"
#include "support/BuildBenchDeck.h"

namespace {

using namespace tavomir;

const int CardCount = qEnvironmentVariableIsSet("TAVOMIR_BENCH_SMOKE") ? 1 : 3;

// Twenty small frames spread over the card, tagged with their colours; every third weighs 1.5,
// and with gradients every seventh holds three colours.
QString SeedFrames(bool gradients) {
    QString lines;
    for (int frame = 0; frame < 20; ++frame) {
        const double x = 0.4 + (frame % 4) * 1.45 + (frame / 4) % 2 * 0.5, y = 0.3 + (frame / 4) * 1.7;
        QString tag = QStringLiteral("#%1%2%3")
                          .arg(frame * 12, 2, 16, QChar(u'0'))
                          .arg(255 - frame * 12, 2, 16, QChar(u'0'))
                          .arg((frame * 53) % 256, 2, 16, QChar(u'0'))
                          .toUpper();
        if (gradients && frame % 7 == 3) tag += QStringLiteral("#FFFFFF#202020");
        if (frame % 3 == 0) tag += QStringLiteral("%150");
        lines += QStringLiteral("<S%1>=%2,%3,0.6,0.6,%4\n").arg(frame).arg(x).arg(y).arg(tag);
    }
    return lines;
}

struct TVoronoiCase {
    const char* Name;
    TVoronoiStyle Style;
    bool Gradients = false;
};

TVoronoiStyle Style(int metric, double separation, bool plain = true) {
    TVoronoiStyle style;
    style.Metric = metric;
    style.Separation = separation;
    style.PlainColor = plain;
    return style;
}

std::vector<TVoronoiCase> VoronoiCases() {
    return {
        {"plain", Style(0, 0)},
        {"plain_separated", Style(0, 6)},
        {"manhattan_separated", Style(1, 6)},
        {"minkowski_separated", Style(2, 6)},
        {"gradient_cells_separated", Style(0, 6), true},
        {"rgb_blend", Style(0, 0, false)},
    };
}

void BM_GradientRectangleBesideVoronoi(benchmark::State& state) {
    TBuildBenchDeck bench(QStringLiteral("CARDS=%1\nCARDSIZE=6.3,8.8\nDPI=300\n").arg(CardCount),
                          {FullCardGradientRectangle(CardCount)});
    TDirectiveExecutors executors;
    RegisterColorExecutors(executors);
    RegisterPenExecutors(executors);
    RegisterShapeExecutors(executors);
    const double cards = BuildEveryIteration(state, bench, executors, CardCount);
    state.counters["per_card"] = benchmark::Counter(cards, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GradientRectangleBesideVoronoi)->Unit(benchmark::kMillisecond);

// Argument: the case's place in VoronoiCases.
void BM_VoronoiOnAWholeCard(benchmark::State& state) {
    const TVoronoiCase voronoi = VoronoiCases()[std::size_t(state.range(0))];
    state.SetLabel(voronoi.Name);
    TBuildBenchDeck bench(QStringLiteral("CARDS=%1\nCARDSIZE=6.3,8.8\nDPI=300\n").arg(CardCount) +
                              SeedFrames(voronoi.Gradients),
                          {});
    if (!bench.IsValid()) {
        state.SkipWithError("deck not valid");
        return;
    }
    const TDirectiveExecutors executors;
    const TBuildSteps steps;
    // The card's size in pixels and the frames' places are set when a build starts.
    TBuildDriver(bench.Engine, bench.Engine.Log(), executors, steps).BuildDeck(bench.Deck, bench.Roles);
    TKeyedList<TVoroSeed> seeds =
        MakeVoronoiSeeds(bench.Deck.Geometry(), bench.Deck.CardState(), QStringLiteral("S*"));
    if (seeds.Count() != 20) {
        state.SkipWithError("the frames gave no twenty seeds");
        return;
    }
    const int width = bench.Deck.GetCardPixelWidth(), height = bench.Deck.GetCardPixelHeight();
    QImage card(width, height, QImage::Format_RGB32);
    for (auto _ : state) {
        TBuildDriver driver(bench.Engine, bench.Engine.Log(), executors, steps);
        driver.BuildDeck(bench.Deck, bench.Roles);
        for (int cardNumber = 0; cardNumber < CardCount; ++cardNumber) {
            card.fill(Qt::white);
            DrawVoronoi(card, {0, 0, width, height}, seeds, voronoi.Style);
            benchmark::DoNotOptimize(card.constBits());
        }
    }
    state.counters["per_card"] = benchmark::Counter(double(CardCount) * state.iterations(),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_VoronoiOnAWholeCard)->ArgName("cells")->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace
