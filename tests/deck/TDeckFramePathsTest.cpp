// The deck's frame services for the frame functions: FRAMEPATH over a grid, and the frames a
// mask names for TAGFRAME.
#include <gtest/gtest.h>

#include "deck/CardFrameSelections.h"
#include "deck/TDeck.h"

namespace tavomir {
namespace {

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
        return FindFramePath(Deck.CardState(), from, to, options, exclusions);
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
    Deck.Frames().DeleteByName("C21");
    Deck.Frames().DeleteByName("C12");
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

TEST(TDeckFrameTagsTest, MasksNameTheFramesAndClearingTheFramesDropsTheTags) {
    TDeck deck;
    for (const char* name : {"T1", "T2", "T3", "U1"}) deck.StoreFrame(name, "0", "0", "1", "1", true, QString());
    EXPECT_EQ(FrameNamesByMask(deck.CardState(), "<T*>"), QStringList({"T1", "T2", "T3"}));
    EXPECT_EQ(FrameNamesByMask(deck.CardState(), "?1"), QStringList({"T1", "U1"}));
    EXPECT_TRUE(FrameNamesByMask(deck.CardState(), "V*").isEmpty());
    deck.FrameTags().SetFrameTag("T2", "gold");
    deck.ClearFrames();
    EXPECT_EQ(deck.FrameTags().GetFrameTag("T2"), "");
}

}  // namespace
}  // namespace tavomir
