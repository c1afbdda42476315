// Card ranges with the RANGE offset, DUPLEX and FOLD pairing, BASERANGE and RENDER tests, FOR ...
// NEXT steps, pages of cards, canvas cells and the DISPLAY parameter readers.
#include <gtest/gtest.h>

#include "deck/CardCoordinates.h"
#include "deck/CardStateRanges.h"
#include "deck/TDeck.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {
namespace {

// Exercises how a deck turns range text into card numbers and how pairing, loops, pages and canvas
// drawing use them. Most tests run a table of inputs, and the row's text is streamed after each
// check so that a failure names its row. State is set straight on the deck through Run(),
// CardState(), Cards() and Geometry(), then read back through the call under test. Tests that
// compare pixels call UpdatePixelSizes after their last change of geometry, because the pixel
// sizes derive from it.
TEST(TDeckRanges, ExpandCardRangeAppliesTheRangeOffset) {
    struct TCase {
        int Offset;
        const char* Range;
        const char* Expanded;
    };
    // With offset 0 a plain range keeps its compact form and only expressions are worked out. Any
    // other offset here writes each card out, in the order given, so "3-1" with 10 becomes
    // 13,12,11. "2#3" means three cards from 2, so 2,3,4 plus 1 gives 3,4,5. The unreadable "x" is
    // dropped, and {2*2} plus 10 gives 14.
    const TCase cases[] = {
        {0, "1-3", "1-3"},         {0, "{1+1}-4", "2-4"},  {10, "1-3", "11,12,13"},
        {10, "3-1", "13,12,11"},   {1, "2#3", "3,4,5"},   {10, "1,x,{2*2}", "11,14"},
        {-1, "2-3", "1,2"},
    };
    for (const TCase& range : cases) {
        TDeck deck;
        deck.CardState().Origin.RangeOffset = range.Offset;
        EXPECT_EQ(deck.ExpandCardRange(QString::fromUtf8(range.Range)), QString::fromUtf8(range.Expanded))
            << range.Range << " with offset " << range.Offset;
    }
}

TEST(TDeckRanges, RangeMaxIsTheLargestCardNamed) {
    struct TCase {
        const char* Range;
        int Max;
    };
    // The largest card need not come last: "3,12,7" gives 12 and "10-2" gives 10. "5#3" covers 5,
    // 6 and 7. Text without a readable card, or with an unreadable count as in "4#x", gives 0. The
    // part from "$" on does not change the result.
    const TCase cases[] = {{"1-10", 10}, {"5#3", 7},  {"3,12,7", 12}, {"", 0},       {"x,y", 0},
                           {"{2*3}", 6}, {"10-2", 10}, {"4#x", 0},    {"1-6$ABC>CBA", 6}, {"1-4$AB>B", 4}};
    TDeck deck;
    deck.InitRangeCounters();
    for (const TCase& range : cases)
        EXPECT_EQ(deck.GetRangeMax(QString::fromUtf8(range.Range)), range.Max) << range.Range;
}

TEST(TDeckRanges, RangeMaxExpandsWithTheDefaultCountersAndTheLabels) {
    TDeck deck;
    deck.InitRangeCounters();
    // Index 0 is the counter A. If the run's own value were used, {A+5} would give 55; the
    // expected 5 shows that A counts as 0 here.
    deck.Run().Counters.Counters[0].Value = 50;
    // Labels, unlike counters, are taken from the deck: {LAST?1} picks the first item, 9, which
    // makes the range 1-9.
    deck.AddLabel(QStringLiteral("[LAST]"), QStringLiteral("9"));
    EXPECT_EQ(deck.GetRangeMax(QStringLiteral("{A+5}")), 5) << "not the deck's own counters";
    EXPECT_EQ(deck.GetRangeMax(QStringLiteral("1-{LAST?1}")), 9);
}

TEST(TDeckRanges, DuplexPairsFrontsWithBacks) {
    struct TCase {
        const char* Fronts;
        const char* Backs;
        const char* Counts;
        const char* FrontList;
        const char* BackList;
    };
    // A lone back group serves every front group, and the shorter side of a pair starts again:
    // fronts 1-2 against backs 3-6 run 1,2,1,2, each written twice for a count of 2. Counts go
    // group by group, so "1|3" gives one 1/5 and three 2/6. The unreadable count "x" acts as 1, an
    // empty front group adds nothing, and without backs both lists are empty. The two lists are
    // equally long in every row.
    const TCase cases[] = {
        {"1-4|5-6", "7", "1", "1,2,3,4,5,6", "7,7,7,7,7,7"},
        {"1-2", "3-6", "2", "1,1,2,2,1,1,2,2", "3,3,4,4,5,5,6,6"},
        {"1-3", "4-6", "x", "1,2,3", "4,5,6"},
        {"1|2", "5|6", "1|3", "1,2,2,2", "5,6,6,6"},
        {"1-2|", "9", "1", "1,2", "9,9"},
        {"1", "", "1", "", ""},
    };
    for (const TCase& pair : cases) {
        TDeck deck;
        const TRangeDuo paired = deck.PairDuplexRanges(QString::fromUtf8(pair.Fronts), QString::fromUtf8(pair.Backs),
                                                       QString::fromUtf8(pair.Counts));
        EXPECT_EQ(paired.First, QString::fromUtf8(pair.FrontList)) << pair.Fronts << " / " << pair.Backs;
        EXPECT_EQ(paired.Second, QString::fromUtf8(pair.BackList)) << pair.Fronts << " / " << pair.Backs;
    }
}

TEST(TDeckRanges, DuplexPairingTakesTheRangeOffset) {
    TDeck deck;
    // The offset moves both sides, so back 3 becomes 13 and is then repeated for each front.
    deck.CardState().Origin.RangeOffset = 10;
    const TRangeDuo paired = deck.PairDuplexRanges(QStringLiteral("1-2"), QStringLiteral("3"), QStringLiteral("1"));
    EXPECT_EQ(paired.First, QStringLiteral("11,12"));
    EXPECT_EQ(paired.Second, QStringLiteral("13,13"));
}

TEST(TDeckRanges, BaseRangeAndRenderTests) {
    TDeck deck;
    deck.SetScriptLines(NumberedScriptLines({"TEXT=1,[NAME]", "TEXT=labelrange(1-3,[A]),x"}));
    // Mode 0 decides line by line from the script text, mode 1 is on for every line asked here,
    // and mode 2 is off even for the LABELRANGE line.
    deck.CardState().BaseRangeMode = 0;
    EXPECT_FALSE(deck.IsBaseRangeOn(0));
    EXPECT_TRUE(deck.IsBaseRangeOn(1)) << "a line with LABELRANGE( pairs by its base range";
    // Index 2 is past the last script line and reads as off.
    EXPECT_FALSE(deck.IsBaseRangeOn(2));
    deck.CardState().BaseRangeMode = 1;
    EXPECT_TRUE(deck.IsBaseRangeOn(0));
    deck.CardState().BaseRangeMode = 2;
    EXPECT_FALSE(deck.IsBaseRangeOn(1));
    // No render range has been set yet, and then any card passes, even 42.
    EXPECT_TRUE(deck.IsInRenderRange(42));
    deck.Cards().RenderRange = QStringLiteral("2-4,9");
    EXPECT_TRUE(deck.IsInRenderRange(3));
    EXPECT_TRUE(deck.IsInRenderRange(9));
    EXPECT_FALSE(deck.IsInRenderRange(5));
}

TEST(TDeckRanges, ForLoopRunsUpAndDownToItsLimit) {
    struct TCase {
        int Start;
        const char* Entry;
        std::vector<int> Returns;
        int Final;
    };
    // The fields of an entry are counter, limit, step and the line to go back to. From 1 with
    // "A|3|1|5" the counter goes to 2 and 3, each returning 5, then to 4, which is past the limit
    // and returns the 9 passed in. A negative step leaves once the counter falls below the limit,
    // so the last value is 0. With step 0 the counter stays at 1 and the loop never ends by
    // itself.
    const TCase cases[] = {
        {1, "A|3|1|5", {5, 5, 9}, 4},
        {3, "a|1|-1|5", {5, 5, 9}, 0},
        {1, "A|1|0|5", {5, 5, 5}, 1},
    };
    for (const TCase& loop : cases) {
        TDeck deck;
        deck.Run().Counters.Counters[0].Value = loop.Start;
        deck.Run().ForStack.append(QString::fromUtf8(loop.Entry));
        for (const int expected : loop.Returns) EXPECT_EQ(NextLoopStep(deck.CardState(), 9), expected) << loop.Entry;
        EXPECT_EQ(deck.Run().Counters.Counters[0].Value, loop.Final) << loop.Entry;
        // Every step is counted, including the one that leaves the loop.
        EXPECT_EQ(deck.CardState().LoopCount, int(loop.Returns.size())) << loop.Entry;
        // Leaving the loop removes its entry from the stack, while a loop that still runs keeps
        // it.
        EXPECT_EQ(deck.Run().ForStack.isEmpty(), loop.Returns.back() == 9) << loop.Entry;
    }
}

// An entry that cannot be read ends the loop at once and changes nothing.
TEST(TDeckRanges, UnreadableForEntryLeavesTheLoop) {
    // In turn: a limit that is no number, a missing field, a letter that is no counter, an empty
    // counter, a field too many and a fractional step.
    for (const char* entry : {"A|x|1|5", "A|3|1", "K|3|1|5", "|3|1|5", "A|3|1|5|6", "A|3|1.5|5"}) {
        TDeck deck;
        deck.Run().Counters.Counters[0].Value = 1;
        deck.Run().ForStack.append(QString::fromUtf8(entry));
        EXPECT_EQ(NextLoopStep(deck.CardState(), 9), 9) << entry;
        EXPECT_EQ(deck.Run().Counters.Counters[0].Value, 1) << entry;
        EXPECT_EQ(deck.CardState().LoopCount, 0) << entry;
        // Unlike a loop that has run out, an unreadable entry stays on the stack.
        EXPECT_EQ(deck.Run().ForStack.size(), 1) << entry;
    }
    TDeck deck;
    EXPECT_EQ(NextLoopStep(deck.CardState(), 7), 7) << "no open loop";
}

TEST(TDeckRanges, FindMatchingNextSkipsNestedLoops) {
    TDeck deck;
    deck.SetScriptLines(NumberedScriptLines({
        "FOR=A,1,3", "FOR=B,1,2", "TEXT=1,x", " NEXT = ", "NEXT", "FOR=C,1,2", "NEXT ",
    }));
    EXPECT_EQ(deck.FindMatchingNext(0), 4);
    EXPECT_EQ(deck.FindMatchingNext(1), 3);
    EXPECT_EQ(deck.FindMatchingNext(5), 5) << "a NEXT with a blank and no '=' is no keyword";
    // Without a match the given index comes back, here even for one beyond the script.
    EXPECT_EQ(deck.FindMatchingNext(9), 9);
}

// A 6 x 9 cm card on an A4 portrait page with 1 cm margins: 3 x 3 cards a page.
TEST(TDeckRanges, PagesOfNineCards) {
    TDeck deck;
    deck.ResetDeckSettings();
    // The page numbers below hold only for nine cards a page, so the test stops here if the layout
    // differs.
    ASSERT_EQ(deck.CardsAcross() * deck.CardsDown(), 9);
    EXPECT_EQ(deck.GetPageOfCard(1), 1);
    EXPECT_EQ(deck.GetPageOfCard(9), 1);
    EXPECT_EQ(deck.GetPageOfCard(10), 2);
    EXPECT_EQ(deck.GetPageOfCard(19), 3);
    // Page counts round up: 19 cards need a third page for one card, 18 fill exactly two, and an
    // empty deck has none.
    for (const auto& [cards, pages] : {std::pair{19, 3}, {18, 2}, {0, 0}, {1, 1}}) {
        deck.Cards().CardCount = cards;
        EXPECT_EQ(deck.GetPageCount(), pages) << cards;
    }
}

TEST(TDeckRanges, CanvasCentringOverWholeCards) {
    TDeck deck;
    deck.ResetDeckSettings();
    // Cards 6 cm wide need two to cover 10 cm, which makes 12 cm. Half of the 2 cm left over is 1
    // cm, or 118 pixels at 300 dots an inch.
    deck.Geometry().CanvasWidth = 10;
    deck.UpdatePixelSizes();
    const QPoint offset = GetCanvasCentring(deck.Geometry(), deck.CardState());
    EXPECT_EQ(offset.x(), 118) << "two cards are 2 cm wider than the canvas: 1 cm each side";
    EXPECT_EQ(offset.y(), 0);
}

// Cards of 100 pixels on a canvas of 300 x 200 pixels: three a row, two rows, then the top again.
TEST(TDeckRanges, CanvasCellsFillRowsAndStartAgainAtTheTop) {
    struct TCase {
        int Card;
        TRectLTRB Cell;
    };
    // Six cells fit, so card 7 is back in the first cell and card 8 in the second. Card 20 is not
    // in the canvas range and gets the first cell; counting on by its number would have put it in
    // the second.
    const TCase cases[] = {
        {1, {0, 0, 100, 100}},   {2, {100, 0, 200, 100}},   {3, {200, 0, 300, 100}}, {4, {0, 100, 100, 200}},
        {6, {200, 100, 300, 200}}, {7, {0, 0, 100, 100}},   {8, {100, 0, 200, 100}}, {20, {0, 0, 100, 100}},
    };
    TDeck deck;
    deck.ResetDeckSettings();
    // At 100 dots an inch 2.54 cm is exactly 100 pixels, so no rounding blurs the expected cells.
    deck.Geometry().Dpi = 100;
    deck.Geometry().CardWidth = 2.54;
    deck.Geometry().CardHeight = 2.54;
    deck.Geometry().CanvasWidth = 7.62;
    deck.Geometry().CanvasHeight = 5.08;
    deck.UpdatePixelSizes();
    deck.Cards().CanvasRange = QStringLiteral("1-8");
    for (const TCase& cell : cases) {
        const TRectLTRB rect = GetCanvasCellRect(deck, deck.CardState(), cell.Card);
        EXPECT_EQ(rect.Left, cell.Cell.Left) << cell.Card;
        EXPECT_EQ(rect.Top, cell.Cell.Top) << cell.Card;
        EXPECT_EQ(rect.Right, cell.Cell.Right) << cell.Card;
        EXPECT_EQ(rect.Bottom, cell.Cell.Bottom) << cell.Card;
    }
}

TEST(TDeckRanges, SizeTextsGiveWidthAndHeight) {
    struct TCase {
        const char* Text;
        QSize Size;
    };
    // The separator may be in either case and each side may be an expression. A missing or
    // unreadable side becomes 0 without spoiling the other, so "ax2" still has height 2.
    const TCase cases[] = {{"3x4", {3, 4}},           {"3X4", {3, 4}}, {"5", {5, 0}},
                           {"{1+2}x{2*2}", {3, 4}}, {"ax2", {0, 2}}, {"", {0, 0}}};
    TDeck deck;
    for (const TCase& size : cases) EXPECT_EQ(ParseSizeText(deck.CardState(), QString::fromUtf8(size.Text)), size.Size) << size.Text;
}

TEST(TDeckRanges, RectAndPointParametersForACard) {
    TDeck deck;
    deck.ResetDeckSettings();
    deck.UpdatePixelSizes();
    const TRectLTRB rect = deck.ParseRectParams(QString(), QStringLiteral("1"), QStringLiteral("2"),
                                                QStringLiteral("3"), QStringLiteral("4"), 1);
    // The four texts are left, top, width and height in centimetres. Right and bottom add the
    // extent to the origin: 118 + 355 and 236 + 473, where 3 cm and 4 cm are 354.33 and 472.44
    // pixels, taken to the next whole pixel.
    EXPECT_EQ(rect.Left, 118);
    EXPECT_EQ(rect.Top, 236);
    EXPECT_EQ(rect.Right, 473);
    EXPECT_EQ(rect.Bottom, 709);
    // Card 2 is second in the range 1-3 and so takes the second item of "1|2|3", 2 cm or 236
    // pixels. The single items serve every card.
    const TRectLTRB second = deck.ParseRectParams(QStringLiteral("1-3"), QStringLiteral("1|2|3"), QStringLiteral("0"),
                                                  QStringLiteral("1"), QStringLiteral("1"), 2);
    EXPECT_EQ(second.Left, 236) << "the card's item of the sequence";
    // Changed only now, because the rectangles above are given in centimetres. The point comes
    // back in centimetres, not pixels: 25 mm gives 2.5.
    deck.Geometry().Unit = UNIT_MM;
    const QPointF point = deck.ParsePointParams(QString(), QStringLiteral("10"), QStringLiteral("25"), 1);
    EXPECT_DOUBLE_EQ(point.x(), 1);
    EXPECT_DOUBLE_EQ(point.y(), 2.5);
}

}  // namespace
}  // namespace tavomir
