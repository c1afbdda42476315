// What a Bezier curve costs next to a rectangle of the same box and colour: BEZIER and a BEZIERS
// chain across a 6.3 x 8.8 cm card at 300 DPI, plain and with a gradient, each against a
// RECTANGLE over the card's whole box measured in the same run. The counter times_rectangle is
// the curve's time over the rectangle's; neither curve should reach 1.5.
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include <chrono>

#include "render/ColorExecutors.h"
#include "render/DirectiveExecutors.h"
#include "render/PenExecutors.h"
#include "render/ShapeExecutors.h"
#include "support/BuildBenchDeck.h"
#include "vocabulary/Vocabulary.h"

namespace {

using namespace tavomir;

const QString CardBox = QStringLiteral("0, 0, 6.3, 8.8");
const QString Colors[] = {QStringLiteral("#305070"), QStringLiteral("#FF0000#0000FF@45")};

QStringList RectangleLines(const QString& color) {
    return {QStringLiteral("RECTANGLE=1, %1, %2").arg(CardBox, color)};
}

// Corner to corner, swinging out to the other two corners, with arrow heads at both ends; the
// chain draws the same curve as its one link, started anew every time by a range alone.
QStringList CurveLines(bool chain, const QString& color) {
    if (!chain) return {QStringLiteral("BEZIER=1, 0, 0, 6.3, 0, 0, 8.8, 6.3, 8.8, %1, 0.1, 0.3, 0.3").arg(color)};
    return {QStringLiteral("BEZIERS=1"), QStringLiteral("BEZIERS=1, 0, 0, 6.3, 0"),
            QStringLiteral("BEZIERS=1, 6.3, 8.8, 0, 8.8, %1, 0.1, 0.3, 0.3").arg(color)};
}

// A deck of one card built once, so that its scales and work bitmaps are set up; the lines are
// then run on the card as its build runs them.
class TCurveBench {
public:
    TCurveBench() : FBench(QStringLiteral("CARDS=1\nCARDSIZE=6.3,8.8\nDPI=300"), {}) {
        RegisterColorExecutors(FExecutors);
        RegisterPenExecutors(FExecutors);
        RegisterShapeExecutors(FExecutors);
        TBuildDriver(FBench.Engine, FBench.Engine.Log(), FExecutors, TBuildSteps()).BuildDeck(FBench.Deck, FBench.Roles);
    }

    bool IsValid() const { return FBench.IsValid(); }

    void Run(const QStringList& lines) {
        TDeck& deck = FBench.Deck;
        for (const QString& line : lines) {
            const qsizetype equals = line.indexOf(u'=');
            const TDirectiveExecutor* executor = FExecutors.Find(FindKeywordIndex(QStringView(line).left(equals)));
            if (!executor) continue;
            TCardResult result;
            const TExecutorCall call{FBench.Log, deck,  deck.CardState(), result, &deck.CardState().TargetImage(),
                                     line.mid(equals + 1), 1, false, 0};
            (*executor)(call);
        }
        benchmark::DoNotOptimize(deck.CardState().TargetImage().constBits());
    }

    // Seconds a run of the lines takes, the mean of enough runs to fill a tenth of a second.
    double SecondsPerRun(const QStringList& lines) {
        using TClock = std::chrono::steady_clock;
        const TClock::time_point start = TClock::now();
        int runs = 0;
        do {
            Run(lines);
            ++runs;
        } while (TClock::now() - start < std::chrono::milliseconds(100));
        return std::chrono::duration<double>(TClock::now() - start).count() / runs;
    }

private:
    TBuildBenchDeck FBench;
    TDirectiveExecutors FExecutors;
};

// Arguments: 0 RECTANGLE, 1 BEZIER, 2 BEZIERS; 0 a plain colour, 1 a gradient.
void BM_CurveNextToRectangle(benchmark::State& state) {
    TCurveBench bench;
    if (!bench.IsValid()) {
        state.SkipWithError("deck not valid");
        return;
    }
    const QString& color = Colors[state.range(1)];
    const QStringList rectangle = RectangleLines(color);
    const QStringList lines = state.range(0) == 0 ? rectangle : CurveLines(state.range(0) == 2, color);
    const double rectangleSeconds = bench.SecondsPerRun(rectangle);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) bench.Run(lines);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (state.iterations() > 0 && rectangleSeconds > 0)
        state.counters["times_rectangle"] = seconds / double(state.iterations()) / rectangleSeconds;
}
BENCHMARK(BM_CurveNextToRectangle)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace
