// Cost of frame lookups on a deck of a few thousand frames: a build resolves every frame
// reference of every line of every card, by name or by mask, and frame functions define and
// look up whole grids during validation.
#include <benchmark/benchmark.h>

#include "deck/CardFrameSelections.h"
#include "deck/TCardContext.h"
#include "deck/TCardResult.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "labels/TFunctionEvaluator.h"

using namespace tavomir;

namespace {

// Fifty grids of 8 x 8 cells (3,200 frames), named like FRAMEBOX with C_ names: "GRID7_3_5".
constexpr int GridCount = 50;
constexpr int GridSide = 8;

QString CellName(int grid, int column, int row) { return QStringLiteral("GRID%1_%2_%3").arg(grid).arg(column).arg(row); }

void DefineGrids(TFunctionEvaluator& engine, TDeck& deck) {
    TCardResult result;
    const TCardContext card{deck, deck.CardState(), result};
    for (int grid = 1; grid <= GridCount; ++grid)
        for (int row = 1; row <= GridSide; ++row)
            for (int column = 1; column <= GridSide; ++column)
                engine.DefineFrame(card, u'<' + CellName(grid, column, row) + u'>',
                                   QStringLiteral("%1,%2,0.5,0.5").arg(column * 0.5).arg(row * 0.5), false,
                                   QStringLiteral("GRID%1").arg(grid));
}

struct TFrameDeck {
    TLog Log;
    TDeck Deck;
    TFunctionEvaluator Engine{Log};
    TFrameDeck() {
        Deck.ResetDeckSettings();
        Deck.UpdatePixelSizes();
        DefineGrids(Engine, Deck);
    }
};

TFrameDeck& Frames() {
    static TFrameDeck frames;
    return frames;
}

}  // namespace

// Defining every frame of the deck: each definition looks its name up first.
static void BM_DefineThreeThousandFrames(benchmark::State& state) {
    for (auto _ : state) {
        TLog log;
        TDeck deck;
        TFunctionEvaluator engine(log);
        DefineGrids(engine, deck);
        benchmark::DoNotOptimize(deck.Frames().Count());
    }
}
BENCHMARK(BM_DefineThreeThousandFrames)->Unit(benchmark::kMillisecond);

static void BM_ResolveReferenceByName(benchmark::State& state) {
    TDeck& deck = Frames().Deck;
    int cell = 0;
    for (auto _ : state) {
        cell = cell % GridSide + 1;
        benchmark::DoNotOptimize(deck.ResolveFrameReference(CellName(37, cell, 5) + QStringLiteral(",CC,50%%,50%%")));
    }
}
BENCHMARK(BM_ResolveReferenceByName);

// A mask with a plain beginning needs only the names that begin with it.
static void BM_ResolveReferenceByPrefixMask(benchmark::State& state) {
    TDeck& deck = Frames().Deck;
    for (auto _ : state) {
        benchmark::DoNotOptimize(deck.GetFrameCoords(3, QStringLiteral("GRID37_?_5"), false));
        deck.Frames().ClearSnaps();
    }
}
BENCHMARK(BM_ResolveReferenceByPrefixMask);

// A mask that begins with a wildcard tests every name.
static void BM_CountFramesByOpenMask(benchmark::State& state) {
    TDeck& deck = Frames().Deck;
    for (auto _ : state) benchmark::DoNotOptimize(deck.CountFrames(QStringLiteral("*_8_8")));
}
BENCHMARK(BM_CountFramesByOpenMask);

static void BM_IndexOfName(benchmark::State& state) {
    const TListFrame& list = Frames().Deck.Frames();
    const QString name = CellName(49, 8, 8);
    for (auto _ : state) benchmark::DoNotOptimize(list.IndexOfName(name));
}
BENCHMARK(BM_IndexOfName);

// A path across one grid: neighbours are searched among all frames of the deck.
static void BM_FramePathAcrossAGrid(benchmark::State& state) {
    TDeck& deck = Frames().Deck;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            FindFramePath(deck.CardState(), CellName(20, 1, 1), CellName(20, GridSide, GridSide), {}, QString()));
}
BENCHMARK(BM_FramePathAcrossAGrid)->Unit(benchmark::kMicrosecond);
