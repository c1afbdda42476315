// What a hex map costs on a whole card of 6.3 x 8.8 cm at 300 DPI (744 x 1039 pixels): HEXGRID
// with a side of 0.3 cm (about 230 cells) outlined, filled, dotted and labelled with each cell's
// column and row, beside a full-card two-colour gradient RECTANGLE built in the same run. The
// hex grid should cost no more than five times the gradient.
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include "render/ColorExecutors.h"
#include "render/DirectiveExecutors.h"
#include "render/PenExecutors.h"
#include "render/ShapeExecutors.h"
#include "render/TBuildDriver.h"
#include "support/BuildBenchDeck.h"
#include "text/BoardExecutors.h"
#include "text/TextExecutors.h"

namespace {

using namespace tavomir;

const int CardCount = qEnvironmentVariableIsSet("TAVOMIR_BENCH_SMOKE") ? 1 : 3;

struct TBoardCase {
    const char* Name;
    QStringList Lines;
};

std::vector<TBoardCase> BoardCases() {
    return {
        {"gradient_rectangle", {FullCardGradientRectangle(CardCount)}},
        {"hexgrid_labelled",
         {QStringLiteral("FONT=Arial,6,,#000000"),
          QStringLiteral("HEXGRID=1-%1,0,0,6.3,8.8,0.3,DC.,#202020,#E0D8B0,0.02").arg(CardCount)}},
    };
}

// Argument: the case's place in BoardCases.
void BM_BoardOnAWholeCard(benchmark::State& state) {
    const TBoardCase board = BoardCases()[std::size_t(state.range(0))];
    state.SetLabel(board.Name);
    TBuildBenchDeck bench(QStringLiteral("CARDS=%1\nCARDSIZE=6.3,8.8\nDPI=300\n").arg(CardCount), board.Lines);
    TDirectiveExecutors executors;
    RegisterColorExecutors(executors);
    RegisterPenExecutors(executors);
    RegisterShapeExecutors(executors);
    RegisterTextExecutors(executors);
    RegisterBoardExecutors(executors);
    const double cards = BuildEveryIteration(state, bench, executors, CardCount);
    state.counters["per_card"] = benchmark::Counter(cards, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BoardOnAWholeCard)->ArgName("board")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
