// What the raster effects cost on a whole card of 6.3 x 8.8 cm at 300 DPI (744 x 1039 pixels),
// each beside a full-card two-colour gradient RECTANGLE built in the same run: BLEED from a box
// 1 cm in, BUTTON with bands reaching the card's middle, CONTOUR in two colours around twenty
// recorded boxes, and BACKGROUND over ten frames of windows and coloured pieces. BLEED, BUTTON
// and CONTOUR should cost no more than the gradient, BACKGROUND no more than five times it.
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include "render/ColorExecutors.h"
#include "render/DirectiveExecutors.h"
#include "render/PenExecutors.h"
#include "render/RasterEffectExecutors.h"
#include "render/ShapeExecutors.h"
#include "render/TBuildDriver.h"
#include "support/BuildBenchDeck.h"

namespace {

using namespace tavomir;

const int CardCount = qEnvironmentVariableIsSet("TAVOMIR_BENCH_SMOKE") ? 1 : 3;

// Ten frames along the card's sides: the even ones windows, the odd ones coloured pieces grown by
// a fifth, two of them round.
QString FrameLines() {
    constexpr const char* tags[] = {"", "!#C04020%20", "@", "!#2040C0%20$3", "",
                                       "!#20C040%20@", "$4", "!#E0E020%20", "", "!#8020A0%20"};
    QString lines;
    for (int frame = 0; frame < 10; ++frame) {
        const double x = frame % 2 == 0 ? 0.3 : 4.8, y = 0.3 + (frame / 2) * 1.7;
        lines += QStringLiteral("<F%1>=%2,%3,1.2,1.2,%4\n").arg(frame).arg(x).arg(y).arg(QLatin1String(tags[frame]));
    }
    return lines;
}

// BUTTON with no depth records a box and draws nothing: the areas CONTOUR outlines.
QStringList RecordedBoxes() {
    QStringList lines;
    for (int box = 0; box < 20; ++box)
        lines.append(QStringLiteral("BUTTON=1-%1,%2,%3,1.5,1,0").arg(CardCount).arg(0.2 + (box % 4) * 1.4).arg(0.3 + (box / 4) * 1.6));
    return lines;
}

struct TEffectCase {
    const char* Name;
    QStringList Lines;
};

std::vector<TEffectCase> EffectCases() {
    return {
        {"gradient_rectangle", {FullCardGradientRectangle(CardCount)}},
        {"bleed", {QStringLiteral("BLEED=1-%1,1,1,4.3,6.8").arg(CardCount)}},
        {"button", {QStringLiteral("BUTTON=1-%1,0,0,6.3,8.8,4.4,OG").arg(CardCount)}},
        {"contour", RecordedBoxes() << QStringLiteral("CONTOUR=1-%1,0,0,6.3,8.8,#000000#FF0000,0.1,,,0.05,0.1,C,0.1").arg(CardCount)},
        {"background", {QStringLiteral("BACKGROUND=1-%1,0,0,6.3,8.8,F*,ES,0.1,40,0,0").arg(CardCount)}},
    };
}

// Argument: the case's place in EffectCases.
void BM_RasterEffectOnAWholeCard(benchmark::State& state) {
    const TEffectCase effect = EffectCases()[std::size_t(state.range(0))];
    state.SetLabel(effect.Name);
    TBuildBenchDeck bench(QStringLiteral("CARDS=%1\nCARDSIZE=6.3,8.8\nDPI=300\n").arg(CardCount) + FrameLines(),
                          effect.Lines);
    TDirectiveExecutors executors;
    RegisterColorExecutors(executors);
    RegisterPenExecutors(executors);
    RegisterShapeExecutors(executors);
    RegisterRasterEffectExecutors(executors);
    const double cards = BuildEveryIteration(state, bench, executors, CardCount);
    state.counters["per_card"] = benchmark::Counter(cards, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RasterEffectOnAWholeCard)->ArgName("effect")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
