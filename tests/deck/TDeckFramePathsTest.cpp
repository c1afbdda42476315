// The deck's frame services for the frame functions: the orders of FRAMELIST, FRAMEPATH over a
// grid, the occupancy grid of FRAMEMAZE, frame tags, and the frame name put into a line.
#include <gtest/gtest.h>

#include "deck/TDeck.h"
#include "vocabulary/ScriptMarkers.h"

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

TEST(TDeckFrameOrdersTest, FiveOrdersOfAThreeByTwoGrid) {
    const QStringList listing = GridEntries(3, 2);
    const struct {
        const char* Prefix;
        void (*Order)(QStringList&);
        const char* Expected;
    } cases[] = {
        {"$", &TDeck::OrderFramesSnake, "1,2,3,6,5,4"},
        {"£", &TDeck::OrderFramesReversed, "3,2,1,6,5,4"},
        {"%", &TDeck::OrderFramesByColumn, "1,4,2,5,3,6"},
        {"%$", &TDeck::OrderFramesSnakeByColumn, "1,4,5,2,3,6"},
        {"%£", &TDeck::OrderFramesReversedByColumn, "4,1,5,2,6,3"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Prefix);
        QStringList entries = listing;
        testCase.Order(entries);
        EXPECT_EQ(Places(entries, listing).toStdString(), testCase.Expected);
    }
    QStringList empty;
    TDeck::OrderFramesSnake(empty);
    EXPECT_TRUE(empty.isEmpty());
}

// A 5 x 5 grid of unit cells named C<column><row> in the group "G", like a named FRAMEBOX.
class TDeckFramePathTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int row = 1; row <= 5; ++row)
            for (int column = 1; column <= 5; ++column)
                Deck.StoreFrame(Cell(column, row), QString::number(column - 1), QString::number(row - 1), "1", "1",
                                true, "G");
    }
    static QString Cell(int column, int row) { return QStringLiteral("C%1%2").arg(column).arg(row); }
    static QString Entry(int column, int row) { return QStringLiteral("%1,%2,1,1").arg(column - 1).arg(row - 1); }
    QStringList Path(const QString& from, const QString& to, TFramePathOptions options = {},
                     const QString& exclusions = QString()) {
        return Deck.FindFramePath(from, to, options, exclusions);
    }

    TDeck Deck;
};

TEST_F(TDeckFramePathTest, PathsKeepOrLeaveTheirEnds) {
    const QStringList straight{Entry(1, 1), Entry(2, 1), Entry(3, 1), Entry(4, 1)};
    EXPECT_EQ(Path("C11", "c41"), straight);
    EXPECT_EQ(Path("C11", "C41", {.KeepStart = false}), straight.mid(1));
    EXPECT_EQ(Path("C11", "C41", {.KeepEnd = false}), straight.mid(0, 3));
    // Along the row first (right comes before down among equal costs), then down the column.
    const QStringList diagonal = Path("C11", "C43");
    EXPECT_EQ(diagonal.size(), 6);
    EXPECT_EQ(diagonal.front(), Entry(1, 1));
    EXPECT_EQ(diagonal.back(), Entry(4, 3));
    EXPECT_EQ(Path("C11", "C43", {.Shortest = true}).size(), 6);
    EXPECT_TRUE(Path("C11", "NOSUCH", {.DropStart = true}).isEmpty());
    EXPECT_EQ(Deck.Frames().Count(), 25);
}

TEST_F(TDeckFramePathTest, BoxedInStartFindsNoPath) {
    // From C11 the only ways lead into C21 and C12; without them the start is boxed in.
    Deck.DeleteFrames("C21");
    Deck.DeleteFrames("C12");
    EXPECT_TRUE(Path("C11", "C43", {.DropStart = true}).isEmpty());
    EXPECT_GE(Deck.Frames().IndexOfName("C11"), 0);  // a failed search deletes nothing
}

TEST_F(TDeckFramePathTest, DroppedPathsGiveOtherPathsNextTime) {
    QList<QStringList> paths;
    for (int round = 0; round < 3; ++round) paths.append(Path("C13", "C53", {.DropPath = true}));
    EXPECT_EQ(paths[0].size(), 5);
    EXPECT_FALSE(paths[1].isEmpty());
    EXPECT_FALSE(paths[2].isEmpty());
    EXPECT_NE(paths[0], paths[1]);
    EXPECT_NE(paths[1], paths[2]);
    EXPECT_NE(paths[0], paths[2]);
    EXPECT_GE(Deck.Frames().IndexOfName("C13"), 0);
    EXPECT_GE(Deck.Frames().IndexOfName("C53"), 0);
    EXPECT_EQ(Deck.Frames().IndexOfName("C23"), -1);
}

TEST_F(TDeckFramePathTest, DroppedEndsUnlessExcluded) {
    EXPECT_FALSE(Path("C11", "C31", {.DropEnd = true, .DropStart = true, .DropPath = true}, "C2*").isEmpty());
    EXPECT_EQ(Deck.Frames().IndexOfName("C11"), -1);
    EXPECT_EQ(Deck.Frames().IndexOfName("C31"), -1);
    EXPECT_GE(Deck.Frames().IndexOfName("C21"), 0);
}

TEST(TDeckFrameGridTest, CellsMarkTheGridSquaresTheirCentresFallIn) {
    TarMatrixBool grid;
    TDeck::BuildFrameGrid(GridEntries(3, 2), {"0,0,1,1", "2.2,1.1,0.5,0.5", "3,0,1,1", "-1,1,1,1"}, grid, 2, 3);
    ASSERT_EQ(grid.size(), 6u);
    EXPECT_EQ(grid, TarMatrixBool({1, 0, 0, 0, 0, 1}));  // the cells right of and left of the area mark nothing
}

TEST(TDeckFrameTagsTest, TagsGoRoundTheSequenceAndStayWithTheName) {
    TDeck deck;
    for (const char* name : {"T1", "T2", "T3", "U1"}) deck.StoreFrame(name, "0", "0", "1", "1", true, QString());
    deck.TagFrames("<T*>", "a|b");
    EXPECT_EQ(deck.GetFrameTags("T*"), "a|b|a");
    EXPECT_EQ(deck.GetFrameTags("<*>"), "a|b|a|");
    deck.SetFrameTag("t2", "gold");
    EXPECT_EQ(deck.GetFrameTag("T2"), "gold");
    EXPECT_EQ(deck.GetFrameTag("U1"), "");
    deck.ClearFrames();
    EXPECT_EQ(deck.GetFrameTag("T2"), "");
}

TEST(TDeckFrameNameMarkerTest, TheLineTakesTheNameOfTheFramesItWasWrittenOn) {
    TDeck deck;
    deck.StoreFrame("A1", "1", "1", "1", "1", true, "A");
    deck.StoreFrame("A2", "2", "1", "1", "1", true, "A");
    const QString padded = deck.ResolveFrameReference("A*");
    const QChar marker = deck.Run().Markers.FrameNameChar;
    const QString line = QStringLiteral("TEXT=1,") + marker + QStringLiteral(",") + padded;
    EXPECT_EQ(deck.FillFrameNameMarker(line), QStringLiteral("TEXT=1,A1,") + padded);
    EXPECT_EQ(deck.FillFrameNameMarker(QStringLiteral("TEXT=1,") + marker + QStringLiteral(",0,0,1,1")),
              QStringLiteral("TEXT=1,") + marker + QStringLiteral(",0,0,1,1"));
}

}  // namespace
}  // namespace tavomir
