// The card maps of COPYCARD, DUPLEX and FOLD: which position takes which card, which copies are
// turned, the cards a line made and its first error, without a build.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "output/CardMaps.h"

namespace tavomir {
namespace {

// The positions of a map that hold a card, with the card.
std::map<int, int> Entries(const std::vector<int>& cardMap) {
    std::map<int, int> entries;
    // Keys are zero-based, so position 4 is card 5. A 0 in the map means no card, so a source read
    // as 0 looks the same here as an unmapped position.
    for (std::size_t position = 0; position < cardMap.size(); ++position)
        if (cardMap[position] != 0) entries[int(position)] = cardMap[position];
    return entries;
}

std::set<int> Turned(const std::vector<bool>& turns) {
    std::set<int> positions;
    for (std::size_t position = 0; position < turns.size(); ++position)
        if (turns[position]) positions.insert(int(position));
    return positions;
}

// An item first#n ends at first + n - 1: 3#2 ends at 4, 10#-2 at 7, and 10#0 at 9, one below its
// start. A part that is no number counts as 0 and the list goes on, so 1-b runs from 1 down to 0
// and a#2 from 0 to 1.
TEST(CardMapsTest, RangeItemsGiveTheirCardsInWrittenOrder) {
    const struct {
        const char* Range;
        std::vector<int> Cards;
        const char* Error;
    } cases[] = {
        {"1-3", {1, 2, 3}, ""},
        {"5-2", {5, 4, 3, 2}, ""},
        {"3#2", {3, 4}, ""},
        {"10#-2", {10, 9, 8, 7}, ""},
        {"10#0", {10, 9}, ""},
        {"4,1,4", {4, 1, 4}, ""},
        {" 6 , 7", {6, 7}, ""},
        {"-3", {-3}, ""},
        {"", {}, ""},
        {"2,x,y", {2, 0, 0}, "7: integer value is not valid <x>"},
        {"1-b", {1, 0}, "7: integer value is not valid <b>"},
        {"a#2", {0, 1}, "7: integer value is not valid <a>"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Range);
        QString error;
        EXPECT_EQ(SlotNumbers(QString::fromLatin1(test.Range), 7, error), test.Cards);
        EXPECT_EQ(error, QString::fromLatin1(test.Error));
    }
}

TEST(CardMapsTest, OnlyTheFirstBadNumberOfALineIsKept) {
    QString error = QStringLiteral("3: integer value is not valid <q>");
    EXPECT_EQ(ParseSlotNumber(QStringLiteral("z"), 5, error), 0);
    EXPECT_EQ(error, QStringLiteral("3: integer value is not valid <q>"));
    EXPECT_EQ(ParseSlotNumber(QStringLiteral("12"), 5, error), 12);
}

// Sources are handed out in turn and start again when they run out: destinations 5-8 with sources
// 1-2 get 1, 2, 1, 2. For 6,5,6 with 1,2,3 the second 6 is passed over, so card 6 keeps source 1.
TEST(CardMapsTest, CopyCardCyclesTheSourcesOverTheDestinations) {
    const struct {
        const char* Name;
        const char* Destinations;
        const char* Sources;
        bool Rotate;
        std::map<int, int> Entries;
        std::set<int> Turned;
        const char* Error;
    } cases[] = {
        {"short source list cycled", "5-8", "1-2", false, {{4, 1}, {5, 2}, {6, 1}, {7, 2}}, {}, ""},
        {"flag F turns every copy", "5-8", "1-2", true, {{4, 1}, {5, 2}, {6, 1}, {7, 2}}, {4, 5, 6, 7}, ""},
        {"downward destinations", "8-7", "3", false, {{7, 3}, {6, 3}}, {}, ""},
        {"a card named twice takes its first place", "6,5,6", "1,2,3", false, {{5, 1}, {4, 2}}, {}, ""},
        {"cards outside the deck are left out", "7-10", "1", false, {{6, 1}, {7, 1}}, {}, ""},
        {"no source maps nothing", "5-8", "", false, {}, {}, ""},
        {"a bad source counts as 0", "2", "x", false, {}, {}, "4: integer value is not valid <x>"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        // The map is as long as the deck: with eight entries, destinations 9 and 10 of 7-10 are
        // dropped without an error.
        std::vector<int> cardMap(8, 0);
        std::vector<bool> turns(8, false);
        const QString error = BuildCopyCardMap(4, QString::fromLatin1(test.Destinations),
                                               QString::fromLatin1(test.Sources), test.Rotate, turns, cardMap);
        EXPECT_EQ(Entries(cardMap), test.Entries);
        EXPECT_EQ(Turned(turns), test.Turned);
        EXPECT_EQ(error, QString::fromLatin1(test.Error));
    }
}

TEST(CardMapsTest, CopyCardTakesTheTurnOfItsOwnLine) {
    std::vector<int> cardMap(4, 0);
    // With all flags set beforehand, the check shows that a line without the turn clears the flag
    // of its own destination, position 2, and leaves the others alone.
    std::vector<bool> turns(4, true);
    EXPECT_TRUE(BuildCopyCardMap(1, QStringLiteral("3"), QStringLiteral("1"), false, turns, cardMap).isEmpty());
    EXPECT_EQ(Turned(turns), (std::set<int>{0, 1, 3}));
}

struct TSheetCase {
    const char* Name;
    const char* Fronts;
    const char* Backs;
    int Copies;
    // Columns first, then rows; their product is the number of positions on a page.
    TSheetGrid Grid;
    int Start;
    int MapSize;
    std::map<int, int> Entries;
    const char* Range;
    // The next free position for a front, not the end of what was written: fronts 1-3 from
    // position 9 leave 12, although their backs reach 20. Fronts that fill their page move it past
    // the page of backs too, so 1-9 from 0 leaves 18.
    int PositionAfter;
};

// A back goes one page on, in the same row with its column mirrored: on a 2 x 2 grid the front at
// 0 has its back at 5, the front at 1 at 4. The shorter list is repeated to match the longer one,
// but an empty back list places nothing.
TEST(CardMapsTest, DuplexPutsEachBackAtTheMirroredPlaceOfTheNextPage) {
    const TSheetCase cases[] = {
        // Cards 10, 11, 12 take 1, 2, 3; cards 21, 20, 19 the back 9.
        {"fronts 1-3 and back 9 after nine cards", "1-3", "9", 1, {3, 3}, 9, 21,
         {{9, 1}, {10, 2}, {11, 3}, {20, 9}, {19, 9}, {18, 9}}, "10-21", 12},
        {"a full page of fronts is followed by its page of backs", "1-9", "10", 1, {3, 3}, 0, 18,
         {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9},
          {9, 10}, {10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}, {15, 10}, {16, 10}, {17, 10}},
         "1-18", 18},
        {"copies repeat each pair", "1", "2", 2, {2, 1}, 0, 4, {{0, 1}, {1, 1}, {3, 2}, {2, 2}}, "1-4", 4},
        {"the longer back list drives", "1", "5,6", 1, {2, 2}, 0, 8, {{0, 1}, {1, 1}, {5, 5}, {4, 6}}, "1-6", 2},
        {"back 0 places the fronts alone", "1-2", "0", 1, {2, 2}, 0, 8, {{0, 1}, {1, 2}}, "1-2", 2},
        {"backs past the map are left out", "1-3", "9", 1, {3, 3}, 9, 12, {{9, 1}, {10, 2}, {11, 3}}, "10-12", 12},
        {"an empty back list places nothing", "1-3", "", 1, {3, 3}, 9, 21, {}, "", 9},
    };
    for (const TSheetCase& test : cases) {
        SCOPED_TRACE(test.Name);
        std::vector<int> cardMap(std::size_t(test.MapSize), 0);
        TSheetPlacement placement;
        placement.Position = test.Start;
        const TSheetMapResult result = BuildDuplexMap(3, QString::fromLatin1(test.Fronts), QString::fromLatin1(test.Backs),
                                                      placement, cardMap, test.Copies, test.Grid);
        EXPECT_EQ(Entries(cardMap), test.Entries);
        // Range is one-based and spans the first to the last card written, gaps included: 10-21
        // covers cards 13 to 18, which stay empty.
        EXPECT_EQ(result.Range, QString::fromLatin1(test.Range));
        EXPECT_EQ(placement.Position, test.PositionAfter);
        EXPECT_TRUE(result.Error.isEmpty()) << result.Error.toStdString();
    }
}

TEST(CardMapsTest, LaterDuplexLinesGoOnWhereTheEarlierOneStopped) {
    std::vector<int> cardMap(12, 0);
    TSheetPlacement placement;
    // Puts front 1 at 0 and back 2 at 5. Passing the same placement again lets the second line
    // fill the rest of that page of fronts.
    BuildDuplexMap(1, QStringLiteral("1"), QStringLiteral("2"), placement, cardMap, 1, {2, 2});
    placement.Position = 1;  // the card total the first line left
    const TSheetMapResult second =
        BuildDuplexMap(2, QStringLiteral("3-5"), QStringLiteral("6"), placement, cardMap, 1, {2, 2});
    // The page of fronts 1, 3, 4, 5 has its backs on the next page, each in its mirrored column.
    EXPECT_EQ(Entries(cardMap), (std::map<int, int>{{0, 1}, {5, 2}, {1, 3}, {4, 6}, {2, 4}, {7, 6}, {3, 5}, {6, 6}}));
    // Card 6 lies in this range although the first line wrote it.
    EXPECT_EQ(second.Range, QStringLiteral("2-8"));
    EXPECT_EQ(placement.Position, 8);
}

struct TFoldCase {
    const char* Name;
    // The first switch chooses a horizontal fold over a vertical one; the second turns the fronts
    // of a horizontal fold instead of its backs.
    TFoldSwitches Switches;
    const char* Fronts;
    const char* Backs;
    TSheetGrid Grid;
    int Start;
    std::map<int, int> Entries;
    std::set<int> Turned;
    const char* Range;
    const char* Error;
};

// A horizontal fold mirrors the row and turns one side; a vertical fold mirrors the column and
// turns nothing. Rows are counted from the start position: with three columns, four rows and start
// 2, the fronts at 2, 3 and 4 form the first row with backs 9 further on, and the front at 5 opens
// the second row with its back only 3 further on, at 8.
TEST(CardMapsTest, FoldPutsEachBackBehindItsFront) {
    const TFoldCase cases[] = {
        {"horizontal on three rows is refused", {true, false}, "1-3", "4", {3, 3}, 0, {}, {}, "",
         "6: FOLD can only be used with an even number of rows of cards"},
        {"vertical on three columns is refused", {false, false}, "1-3", "4", {3, 2}, 0, {}, {}, "",
         "6: FOLD can only be used with an even number of columns of cards"},
        // The first front at s, its back at s + 9 in row 4, turned.
        {"horizontal turns the backs", {true, false}, "1-4", "9", {3, 4}, 2, {{2, 1}, {11, 9}, {3, 2}, {12, 9},
         {4, 3}, {13, 9}, {5, 4}, {8, 9}}, {11, 12, 13, 8}, "3-14", ""},
        {"horizontal with the fronts turned", {true, true}, "1", "2", {2, 2}, 0, {{0, 1}, {2, 2}}, {0}, "1-3", ""},
        {"horizontal jumps over the lower half", {true, false}, "1-3", "4", {1, 2}, 0,
         {{0, 1}, {1, 4}, {2, 2}, {3, 4}, {4, 3}, {5, 4}}, {1, 3, 5}, "1-6", ""},
        // The back of the front at s at s + 3; after two fronts the next row at s + 4.
        {"vertical mirrors the columns", {false, false}, "1-3", "7", {4, 2}, 0,
         {{0, 1}, {3, 7}, {1, 2}, {2, 7}, {4, 3}, {7, 7}}, {}, "1-8", ""},
    };
    for (const TFoldCase& test : cases) {
        SCOPED_TRACE(test.Name);
        std::vector<int> cardMap(24, 0);
        std::vector<bool> turns(24, false);
        TSheetPlacement placement;
        placement.Position = test.Start;
        // The back list comes before the front list here, the reverse of BuildDuplexMap. Both are
        // strings, so swapping them would still compile.
        const TSheetMapResult result = BuildFoldMap(test.Switches, 6, placement, turns, cardMap, 1, test.Grid,
                                                    QString::fromLatin1(test.Backs), QString::fromLatin1(test.Fronts));
        EXPECT_EQ(Entries(cardMap), test.Entries);
        EXPECT_EQ(Turned(turns), test.Turned);
        EXPECT_EQ(result.Range, QString::fromLatin1(test.Range));
        EXPECT_EQ(result.Error, QString::fromLatin1(test.Error));
    }
}

// On a 2 x 2 grid only the left column takes fronts, so a page holds two and the third opens the
// next page at position 4.
TEST(CardMapsTest, FoldPositionsRunOnOverTheHalfPagesTheyFilled) {
    std::vector<int> cardMap(8, 0);
    std::vector<bool> turns(8, false);
    TSheetPlacement placement;
    BuildFoldMap({false, false}, 1, placement, turns, cardMap, 1, {2, 2}, QStringLiteral("9"), QStringLiteral("1-3"));
    // Fronts at 0, 2, 4 with their backs at 1, 3, 5; the next free position is 6.
    EXPECT_EQ(Entries(cardMap), (std::map<int, int>{{0, 1}, {1, 9}, {2, 2}, {3, 9}, {4, 3}, {5, 9}}));
    EXPECT_EQ(placement.Position, 6);
}

// The end of the map has to stop the placing, since the count of copies never will. Back 0
// reserves no page for backs, so the copies run straight on from the first page of four to
// positions 4 and 5.
TEST(CardMapsTest, HugeCopyCountsStopAtTheEndOfTheMap) {
    std::vector<int> cardMap(6, 0);
    TSheetPlacement placement;
    const TSheetMapResult result =
        BuildDuplexMap(1, QStringLiteral("1"), QStringLiteral("0"), placement, cardMap, 2'000'000'000, {2, 2});
    EXPECT_EQ(Entries(cardMap), (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));
    EXPECT_EQ(result.Range, QStringLiteral("1-6"));
}

}  // namespace
}  // namespace tavomir
