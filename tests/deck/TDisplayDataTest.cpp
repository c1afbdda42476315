// DISPLAY grids: columns and rows for ranges and lists, given or automatic, and the canvas they
// widen.
#include "deck/TDisplayData.h"

#include <gtest/gtest.h>

namespace tavomir {
namespace {

TEST(TDisplayData, DefaultsOfANewGrid) {
    // Being const, the grid shows its values straight after construction, before any setter or
    // layout has run.
    const TDisplayData grid;
    EXPECT_EQ(grid.CountAfterSlash, -1);
    EXPECT_EQ(grid.BitDepth, 3);
    EXPECT_FALSE(grid.HasCardList());
}

TEST(TDisplayData, ColumnsAndRowsTable) {
    // Without best fit, columns are the rounded-up square root of the card count: 10 cards give 4
    // columns and 3 rows. Best fit turns the same 10 into 5 by 2. Given columns fix the rows, 10
    // cards in 3 columns needing 4, and if both are given they stand even when the cards do not
    // fit. An empty range such as 5 to 4 gives 0 by 0, or 1 by 1 with best fit.
    const struct {
        int First, Last;
        int ColumnsGiven, RowsGiven;
        const char* CardList;
        bool BestFit;
        int Columns, Rows;
    } cases[] = {
        {1, 10, 0, 0, "", false, 4, 3},    {1, 10, 0, 0, "", true, 5, 2},   {1, 7, 0, 0, "", true, 7, 1},
        {1, 10, 3, 0, "", false, 3, 4},    {1, 10, 3, 2, "", false, 3, 2},  {1, 100, 3, 2, "", true, 3, 2},
        {0, 0, 0, 0, "1,5,9", false, 2, 2}, {1, 1, 0, 0, "", false, 1, 1},  {1, 12, 0, 0, "", true, 4, 3},
        {5, 4, 0, 0, "", false, 0, 0},     {5, 4, 0, 0, "", true, 1, 1},    {3, 1, 0, 0, "", false, 0, 0},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testing::Message() << testCase.First << "-" << testCase.Last << " list " << testCase.CardList);
        TDisplayData grid;
        grid.SetFirstCard(testCase.First);
        grid.SetLastCard(testCase.Last);
        grid.SetColumnsGiven(testCase.ColumnsGiven);
        grid.SetRowsGiven(testCase.RowsGiven);
        grid.SetCardList(testCase.CardList);
        // A card list is laid out by its own number of entries; the range in that case is 0 to 0.
        if (grid.HasCardList())
            grid.ComputeDisplayGridForList(testCase.BestFit, 6, 9);
        else
            grid.ComputeDisplayGrid(testCase.BestFit, 6, 9);
        EXPECT_EQ(grid.Columns, testCase.Columns);
        EXPECT_EQ(grid.Rows, testCase.Rows);
        EXPECT_DOUBLE_EQ(grid.GridWidth, testCase.Columns * 6.0);
        EXPECT_DOUBLE_EQ(grid.GridHeight, testCase.Rows * 9.0);
    }
}

TEST(TDisplayData, LayoutFillsLastCardsUsesAreasAndWidensTheCanvas) {
    TDisplayData wide;
    wide.SetFirstCard(1);
    wide.SetColumnsGiven(5);
    wide.SetRowsGiven(1);
    TDisplayData area;
    area.SetFirstCard(1);
    area.SetLastCard(4);
    area.SetAreaGiven(true);
    area.SetAreaWidth(2);
    area.SetAreaHeight(20);
    // The layout writes its results into the grids through these pointers.
    std::vector<TDisplayData*> grids = {&wide, &area};
    // The wide grid has no last card and receives 9, the card count; its 5 columns of width 6 make
    // 30. The other places 4 cards in 2 by 2 areas of 2 by 20, which makes 4 by 40. The canvas
    // grows to the largest extent in each direction, 30 by 40, and the grids are not added up.
    const TCanvasSize canvas = LayoutDisplayGrids(grids, 9, 6, 9, false, {10, 10});
    EXPECT_EQ(wide.LastCard, 9);
    EXPECT_DOUBLE_EQ(wide.GridWidth, 30);
    EXPECT_DOUBLE_EQ(area.GridWidth, 4);
    EXPECT_DOUBLE_EQ(area.GridHeight, 40);
    EXPECT_DOUBLE_EQ(canvas.Width, 30);
    EXPECT_DOUBLE_EQ(canvas.Height, 40);

    std::vector<TDisplayData*> none;
    // With no grids, the canvas size passed in comes back as it was.
    const TCanvasSize unchanged = LayoutDisplayGrids(none, 9, 6, 9, false, {10, 12});
    EXPECT_DOUBLE_EQ(unchanged.Width, 10);
    EXPECT_DOUBLE_EQ(unchanged.Height, 12);
}

}  // namespace
}  // namespace tavomir
