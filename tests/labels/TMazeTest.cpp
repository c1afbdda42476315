// The maze generator: the closed grid, the start and its side, the carving as a spanning tree of
// the usable cells, the end and its side, the wall map, the solution, the visit order, masks, and
// the same maze from the same seed.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "labels/TMaze.h"
#include "vocabulary/TProgramRandom.h"

namespace tavomir {
namespace {

TMaze Generated(int width, int height, TMazeOptions options, TProgramRandom& random, const TarMatrixBool& mask = {}) {
    TMaze maze(width, height, options, mask, random);
    maze.Generate();
    return maze;
}

int OpenWalls(const TMaze& maze) { return int(maze.GetWallMap().count(u'0')); }

TEST(TMazeTest, SmallMazesCarveWhatTheyCan) {
    TProgramRandom random(1);
    const struct {
        int Width, Height, StartColumn;
        std::string WallMap;
        int EndX;
    } cases[] = {
        {1, 1, 0, "2222", 0},
        // Top walls, the left wall of each cell and the right wall of the last, then the bottoms.
        {2, 1, 1, "2220222", 2},
        {2, 1, 2, "2220222", 1},
        {3, 1, 2, "2222002222", 1},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.WallMap);
        TMazeOptions options;
        options.StartColumn = testCase.StartColumn;
        options.StartRow = 1;
        const TMaze maze = Generated(testCase.Width, testCase.Height, options, random);
        EXPECT_EQ(maze.GetWallMap().toStdString(), testCase.WallMap);
        EXPECT_EQ(maze.StartY(), 1);
        // With three cells either outer one can be the end.
        if (testCase.Width != 3) {
            EXPECT_EQ(maze.EndX(), testCase.EndX);
        }
    }
}

TEST(TMazeTest, TheMiddleStartCarvesBothWaysAndEndsAtTheDeeperBranch) {
    TProgramRandom random(3);
    TMazeOptions options{2, 1, true, true, false};
    const TMaze maze = Generated(3, 1, options, random);
    EXPECT_EQ(maze.GetWallMap().toStdString(), "2222002222");
    // Both outer cells are one step from the start: the first carved stays the end.
    EXPECT_EQ(maze.DistanceToStart(1, 1), 1);
    EXPECT_EQ(maze.DistanceToStart(3, 1), 1);
    EXPECT_EQ(maze.DistanceToStart(2, 1), 0);
    EXPECT_EQ(maze.VisitNumber({maze.EndX() - 1, 0}), 2);
    EXPECT_EQ(maze.Solution(), (std::vector<TMazeCell>{{maze.EndX() - 1, 0}, {1, 0}}));
    ASSERT_EQ(maze.VisitOrder().size(), 3u);
    EXPECT_EQ(maze.VisitOrder().front(), (TMazeCell{1, 0}));
}

TEST(TMazeTest, AFullMazeIsASpanningTreeWithItsSolutionAsDeepAsTheEnd) {
    TProgramRandom random(11);
    TMazeOptions options{0, 0, true, true, false};
    const TMaze maze = Generated(8, 6, options, random);
    // Every cell carved, each by opening one wall.
    EXPECT_EQ(OpenWalls(maze), 8 * 6 - 1);
    EXPECT_EQ(maze.GetWallMap().size(), std::size_t(6 * (2 * 8 + 1) + 8));
    std::set<std::pair<int, int>> cells;
    for (const TMazeCell& cell : maze.VisitOrder()) cells.insert({cell.Column, cell.Row});
    EXPECT_EQ(cells.size(), 48u);
    ASSERT_FALSE(maze.Solution().empty());
    EXPECT_EQ(maze.Solution().front(), (TMazeCell{maze.EndX() - 1, maze.EndY() - 1}));
    EXPECT_EQ(maze.Solution().back(), (TMazeCell{maze.StartX() - 1, maze.StartY() - 1}));
    EXPECT_EQ(int(maze.Solution().size()) - 1, maze.DistanceToStart(maze.EndX(), maze.EndY()));
    // No cell lies deeper than the end.
    for (int column = 1; column <= 8; ++column)
        for (int row = 1; row <= 6; ++row)
            EXPECT_LE(maze.DistanceToStart(column, row), maze.DistanceToStart(maze.EndX(), maze.EndY()));
    // The border stays closed.
    const QString map = maze.GetWallMap();
    for (int column = 0; column < 8; ++column) EXPECT_EQ(map[column], u'2');
}

TEST(TMazeTest, OnTheBorderTheGivenStartDecidesItsSide) {
    TProgramRandom random(5);
    const struct {
        int Column, Row, Side;
    } cases[] = {{1, 3, 4}, {5, 1, 1}, {5, 3, 2}, {2, 5, 3}, {3, 3, 0}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Column * 10 + testCase.Row);
        const TMaze maze = Generated(5, 5, {testCase.Column, testCase.Row, false, false, true}, random);
        EXPECT_EQ(maze.StartX(), testCase.Column);
        EXPECT_EQ(maze.StartY(), testCase.Row);
        EXPECT_EQ(maze.StartSide(), testCase.Side);
        // The end lies on the border, its side facing out.
        ASSERT_NE(maze.EndX(), 0);
        const int endSide = maze.EndY() == 1 ? 1 : maze.EndX() == 5 ? 2 : maze.EndY() == 5 ? 3 : 4;
        EXPECT_EQ(maze.EndSide(), endSide);
    }
}

TEST(TMazeTest, MaskedCellsKeepFixedWallsAndAreNeverVisited) {
    TProgramRandom random(7);
    // A 3 x 2 grid without its middle cell of row 1.
    const TarMatrixBool mask{1, 0, 1, 1, 1, 1};
    const TMaze maze = Generated(3, 2, {0, 0, false, true, false}, random, mask);
    EXPECT_EQ(maze.ExcludedCount(), 1);
    EXPECT_EQ(maze.VisitNumber({1, 0}), 0);
    EXPECT_EQ(maze.Wall({1, 0}, 0), TMaze::WALL_FIXED);
    EXPECT_EQ(maze.Wall({1, 0}, 2), TMaze::WALL_FIXED);
    EXPECT_EQ(maze.Wall({0, 0}, 1), TMaze::WALL_FIXED);
    EXPECT_EQ(OpenWalls(maze), 4);
    EXPECT_EQ(maze.VisitOrder().back(), TMazeCell{});
    // A start given on an excluded cell gives way to a usable one.
    const TMaze moved = Generated(3, 2, {2, 1, false, false, false}, random, mask);
    EXPECT_NE(moved.VisitNumber({moved.StartX() - 1, moved.StartY() - 1}), 0);
    EXPECT_NE(std::pair(moved.StartX(), moved.StartY()), std::pair(2, 1));
}

TEST(TMazeTest, CellsTheMaskCutsOffAndMazesWithoutCells) {
    TProgramRandom random(9);
    // Column 2 excluded: the start's side is carved, the other never reached.
    const TMaze split = Generated(3, 1, {1, 1, true, false, false}, random, {1, 0, 1});
    EXPECT_EQ(split.GetWallMap().toStdString(), "2222222222");
    EXPECT_EQ(split.EndX(), 0);
    EXPECT_TRUE(split.Solution().empty());
    const TMaze empty = Generated(2, 2, {}, random, {0, 0, 0, 0});
    EXPECT_EQ(empty.StartX(), 0);
    EXPECT_EQ(empty.GetWallMap().toStdString(), "222222222222");
}

TEST(TMazeTest, TheSameSeedCarvesTheSameMaze) {
    TProgramRandom first(42), second(42);
    EXPECT_EQ(Generated(10, 10, {}, first).GetWallMap(), Generated(10, 10, {}, second).GetWallMap());
}

}  // namespace
}  // namespace tavomir
