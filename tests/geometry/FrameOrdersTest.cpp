// The five orders of FRAMELIST and the occupancy grid of FRAMEMAZE over frame entries.
#include "geometry/FrameOrders.h"

#include <gtest/gtest.h>

namespace tavomir {
namespace {

// Entries of a grid of cells one unit square, listed row by row, each text "x,y,1,1".
QStringList GridEntries(int columns, int rows) {
    QStringList entries;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            entries.append(QStringLiteral("%1,%2,1,1").arg(column).arg(row));
    return entries;
}

// The 1-based places in the row-by-row listing, in the order given.
QString Places(const QStringList& ordered, const QStringList& listing) {
    QStringList places;
    for (const QString& entry : ordered) places.append(QString::number(listing.indexOf(entry) + 1));
    return places.join(u',');
}

TEST(FrameOrdersTest, FiveOrdersOfAThreeByTwoGrid) {
    const QStringList listing = GridEntries(3, 2);
    const struct {
        const char* Prefix;
        void (*Order)(QStringList&);
        const char* Expected;
    } cases[] = {
        {"$", &OrderFramesSnake, "1,2,3,6,5,4"},
        {"£", &OrderFramesReversed, "3,2,1,6,5,4"},
        {"%", &OrderFramesByColumn, "1,4,2,5,3,6"},
        {"%$", &OrderFramesSnakeByColumn, "1,4,5,2,3,6"},
        {"%£", &OrderFramesReversedByColumn, "4,1,5,2,6,3"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Prefix);
        QStringList entries = listing;
        testCase.Order(entries);
        EXPECT_EQ(Places(entries, listing).toStdString(), testCase.Expected);
    }
    QStringList empty;
    OrderFramesSnake(empty);
    EXPECT_TRUE(empty.isEmpty());
}

TEST(FrameGridTest, CellsMarkTheGridSquaresTheirCentresFallIn) {
    TarMatrixBool grid;
    BuildFrameGrid(GridEntries(3, 2), {"0,0,1,1", "2.2,1.1,0.5,0.5", "3,0,1,1", "-1,1,1,1"}, grid, 2, 3);
    ASSERT_EQ(grid.size(), 6u);
    EXPECT_EQ(grid, TarMatrixBool({1, 0, 0, 0, 0, 1}));  // the cells right of and left of the area mark nothing
}

}  // namespace
}  // namespace tavomir
