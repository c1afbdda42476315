// FRAMEMAZE over the side frames of a box grid: the standing walls, the start and end cells and
// their border walls, the solution and the carving order, shapes, the script's seed, and the
// messages.
#include "FrameFunctionTestDeck.h"

#include "labels/MazeWalls.h"

namespace tavomir {
namespace {

class FrameMazeTest : public FrameFunctionTestDeck {
protected:
    // Unit cells 0.1 thick walls: cell (c, r) from 1 spans c - 0.95 .. c - 0.05 inside its walls.
    void SetUp() override {
        FrameFunctionTestDeck::SetUp();
        Deck.Run().Random.Seed(17);
        Evaluate("[cell]", "FRAMEBOX(0, 0, 5, 5, 1, 1)");
        Evaluate("[edge]", "FRAMEPER(cell, 0.1)");
    }
    static std::array<double, 4> CellFrame(int column, int row) {
        return {column - 0.95, row - 0.95, 0.9, 0.9};
    }
    // Cells of frames named so, as (column, row) from 1.
    std::vector<std::pair<int, int>> CellsOf(const QString& name) const {
        std::vector<std::pair<int, int>> cells;
        for (const auto& frame : FrameRects(name)) cells.emplace_back(int(frame[0]) + 1, int(frame[1]) + 1);
        return cells;
    }
    static bool Adjacent(std::pair<int, int> a, std::pair<int, int> b) {
        return std::abs(a.first - b.first) + std::abs(a.second - b.second) == 1;
    }
};

TEST_F(FrameMazeTest, WallsStartEndAndSolution) {
    ASSERT_EQ(FrameRects("EDGE").size(), std::size_t(MazeWallCount(5, 5)));
    EXPECT_EQ(Evaluate("[maze]", "FRAMEMAZE(edge, 5, 5, 1, 1, S)"), "edge5511S");
    EXPECT_TRUE(Messages().empty());
    // 25 cells carved by opening 24 walls.
    EXPECT_EQ(FrameRects("MAZE").size(), std::size_t(MazeWallCount(5, 5) - 24));
    ExpectRectsNear(FrameRects("MAZESTART"), {CellFrame(1, 1)});
    ASSERT_EQ(FrameRects("MAZEEND").size(), 1u);
    EXPECT_EQ(Deck.Frames().GroupOf("MAZESTART"), "mazeSTART");
    // Without E there are no border walls of the start and the end.
    EXPECT_TRUE(FrameRects("MAZESTARTEDGE").empty());
    // The solution runs from the start to the end through neighbouring cells.
    const auto solution = CellsOf("MAZESOLUTION");
    ASSERT_GE(solution.size(), 2u);
    EXPECT_EQ(solution.front(), std::pair(1, 1));
    EXPECT_EQ(solution.back(), CellsOf("MAZEEND").front());
    for (std::size_t index = 1; index < solution.size(); ++index) EXPECT_TRUE(Adjacent(solution[index - 1], solution[index]));
    EXPECT_TRUE(FrameRects("MAZEMAP").empty());
}

TEST_F(FrameMazeTest, BorderEdgesAndTheCarvingOrder) {
    Evaluate("[maze]", "FRAMEMAZE(edge, 5, 5, 1, 3, EM)");
    // The start on the left border: its edge is its left wall.
    ExpectRectsNear(FrameRects("MAZESTARTEDGE"), {{-0.05, 1.95, 0.1, 1.1}});
    ASSERT_EQ(FrameRects("MAZEENDEDGE").size(), 1u);
    const auto order = CellsOf("MAZEMAP");
    ASSERT_EQ(order.size(), 25u);
    EXPECT_EQ(order.front(), std::pair(1, 3));
    EXPECT_TRUE(FrameRects("MAZESOLUTION").empty());
}

TEST_F(FrameMazeTest, AShapeKeepsTheMazeInsideIt) {
    // Only the cells of row 2 belong to the maze.
    Evaluate("[shape]", "FRAMEBOX(0, 1, 5, 1, 1, 1)");
    Evaluate("[maze]", "FRAMEMAZE(edge, 5, 5, 0, 0, M, shape)");
    const auto order = CellsOf("MAZEMAP");
    ASSERT_EQ(order.size(), 5u);
    for (const auto& cell : order) EXPECT_EQ(cell.second, 2);
    // Of the walls only the four between the cells of row 2 are open.
    EXPECT_EQ(FrameRects("MAZE").size(), std::size_t(MazeWallCount(5, 5) - 4));
}

TEST_F(FrameMazeTest, TheScriptsSeedGivesTheSameMazeAtEveryBuild) {
    Deck.Run().Random.Seed(99);
    Evaluate("[a]", "FRAMEMAZE(edge, 5, 5)");
    Deck.Run().Random.Seed(99);
    Evaluate("[b]", "FRAMEMAZE(edge, 5, 5)");
    const auto a = FrameRects("A"), b = FrameRects("B");
    EXPECT_EQ(a, b);
}

TEST_F(FrameMazeTest, BadSizesAndFlags) {
    const struct {
        const char* Call;
        const char* Message;
    } cases[] = {
        {"FRAMEMAZE(edge, 0, 5)",
         "7: Incorrect function  syntax <FRAMEMAZE(frames, width, height{, start x, start y, flags SME, frames})> : "
         "x FRAMEMAZE(edge, 0, 5)"},
        {"FRAMEMAZE(edge, 5, wide)",
         "7: Incorrect function  syntax <FRAMEMAZE(frames, width, height{, start x, start y, flags SME, frames})> : "
         "x FRAMEMAZE(edge, 5, wide)"},
        {"FRAMEMAZE(edge, 20000, 20000)", "7: FRAMEMAZE grid of 20000 x 20000 cells is larger than 1000000 cells"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Call);
        Engine.SetValid(true);
        EXPECT_EQ(Evaluate("[m]", QStringLiteral("x ") + testCase.Call).substr(0, 6), "x edge");
        EXPECT_EQ(Messages().back(), testCase.Message);
        EXPECT_FALSE(Engine.Valid());
        EXPECT_TRUE(FrameRects("M").empty());
    }
    // After bad flags the maze is made all the same, without a solution.
    Evaluate("[m]", "FRAMEMAZE(edge, 5, 5, 1, 1, SX)");
    EXPECT_EQ(Messages().back(), "7: Invalid FRAMEMAZE flags <SX>, only S/M/E are accepted");
    EXPECT_FALSE(FrameRects("M").empty());
    EXPECT_TRUE(FrameRects("MSOLUTION").empty());
}

}  // namespace
}  // namespace tavomir
