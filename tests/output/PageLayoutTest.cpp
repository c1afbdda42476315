// The page layout: columns, rows and margins from the page settings, centring and its widening to
// the asked margins, gaps taken from the margins, odd, even and mirrored pages, and the cut guides
// recorded at the grid's edges and in its gaps.
#include <gtest/gtest.h>

#include <cmath>

#include "output/TPageLayout.h"

namespace tavomir {
namespace {

// A4 portrait with 6 x 9 cm cards, margins as the script gave them.
TPageSetup A4(double left, double right, double top, double bottom) {
    // Margins are in centimetres, and a negative one counts as not given: A4(-1, -1, -1, -1) is
    // expected to lay out like A4(1, 1, 1, 1) unless it is centred.
    TPageSetup setup;
    setup.MarginLeft = left;
    setup.MarginRight = right;
    setup.MarginTop = top;
    setup.MarginBottom = bottom;
    return setup;
}

// Setup is in centimetres, but ColumnPositions and Top are in thousandths of a millimetre, as the
// layout gives them: a margin of 1 cm is 10000.
struct TGridCase {
    const char* Name;
    TPageSetup Setup;
    int Columns;
    int Rows;
    std::vector<double> ColumnPositions;
    double Top;
};

// Like the helpers below, this changes its own copy and returns it, so calls can be nested and a
// setup passed in stays as it was.
TPageSetup Centred(TPageSetup setup, bool across, bool down) {
    setup.CenterH = across;
    setup.CenterV = down;
    return setup;
}

TPageSetup WithGaps(TPageSetup setup, double across, double down) {
    setup.GapX = across;
    setup.GapY = down;
    return setup;
}

// The older count needs room for a gap after the last card too. With gaps of 1.5 cm and no
// margins, three cards would take 3 * 7.5 = 22.5 cm of the 21 cm paper; without the last gap they
// take exactly 21.
TPageSetup NewCount(TPageSetup setup) {
    setup.AreaCardOld = false;
    return setup;
}

// A card of 22 cm across, wider than A4 portrait.
TPageSetup WideCard(TPageSetup setup, TWideCards wideCards = TWideCards::NoColumn) {
    // 22 cm is more than the 21 cm of paper, so the card does not fit even where centring brings
    // the margins to 0.
    setup.CardWidth = 22;
    setup.WideCards = wideCards;
    return setup;
}

// Two cases worked out: centred across, 210000 - 3 * 60000 leaves 30000, so the grid starts at
// 15000. With 3 cm asked on the left, that 15000 is too little; margins of at least 30000 leave
// room for two columns, and sharing 210000 - 120000 gives 45000.
TEST(PageLayoutTest, CardsFillColumnsAndRowsBetweenTheMargins) {
    const std::vector<TGridCase> cases = {
        {"margins of 1 cm", A4(1, 1, 1, 1), 3, 3, {10000, 70000, 130000}, 10000},
        {"margins not given are 1 cm", A4(-1, -1, -1, -1), 3, 3, {10000, 70000, 130000}, 10000},
        {"centred across starts at 0 and shares the rest", Centred(A4(-1, -1, -1, -1), true, false), 3, 3,
         {15000, 75000, 135000}, 10000},
        {"centred down", Centred(A4(1, 1, -1, -1), false, true), 3, 3, {10000, 70000, 130000}, 13500},
        {"centring below the asked margin widens both to the larger one", Centred(A4(3, 1, 1, 1), true, false), 2, 3,
         {45000, 105000}, 10000},
        {"a gap comes out of the right margin", WithGaps(A4(1, 1, 1, 1), 0.5, 0.5), 3, 3,
         {10000, 75000, 140000}, 10000},
        {"centred with gaps keeps half a gap out of the margins", Centred(WithGaps(A4(-1, -1, 1, 1), 1, 0), true, false),
         3, 3, {5000, 75000, 145000}, 10000},
        {"the newer count fits the last card without its gap", NewCount(WithGaps(A4(0, 0, 0, 0), 1.5, 0)), 3, 3,
         {0, 75000, 150000}, 0},
        {"a card wider than the room gives no column", WideCard(A4(1, 1, 1, 1)), 0, 3, {}, 10000},
        {"a card the paper may cut takes one column at the margin", WideCard(A4(1, 1, 1, 1), TWideCards::CutAtEdge), 1, 3,
         {10000}, 10000},
        {"centred, it starts at the paper's edge", Centred(WideCard(A4(-1, -1, 1, 1), TWideCards::CutAtEdge), true, false),
         1, 3, {0}, 10000},
        {"a card that fits keeps its columns", Centred(A4(-1, -1, -1, -1), true, false), 3, 3, {15000, 75000, 135000}, 10000},
    };
    for (const TGridCase& test : cases) {
        SCOPED_TRACE(test.Name);
        const TPageLayout layout = ComputePageLayout(test.Setup);
        EXPECT_EQ(layout.Columns, test.Columns);
        EXPECT_EQ(layout.Rows, test.Rows);
        // The sizes must agree before the loop below indexes both lists. A mismatch ends the whole
        // test, including the cases still to come.
        ASSERT_EQ(layout.ColumnPositions.size(), test.ColumnPositions.size());
        for (std::size_t column = 0; column < test.ColumnPositions.size(); ++column)
            EXPECT_NEAR(layout.ColumnPositions[column], test.ColumnPositions[column], 1e-6) << column;
        EXPECT_NEAR(layout.Top, test.Top, 1e-6);
    }
}

// Paper, margins or gaps that leave no room: the layout ends with no columns or no rows and
// finite margins, centred or not, under either count.
TEST(PageLayoutTest, PaperWithoutRoomLeavesAnEmptyGridAndEnds) {
    const auto paper = [](double width, double height) {
        TPageSetup setup = A4(1, 1, 1, 1);
        setup.PaperWidth = width;
        setup.PaperHeight = height;
        return setup;
    };
    // A card of 6 x 9 cm with these gaps gives a step of 0 from one card to the next, so a count
    // that divides the room by the step would divide by zero.
    TPageSetup negativeGaps = A4(1, 1, 1, 1);
    negativeGaps.GapX = -6;
    negativeGaps.GapY = -9;
    const struct {
        const char* Name;
        TPageSetup Setup;
        bool NoColumns;
        bool NoRows;
    } cases[] = {
        {"no paper", paper(0, 0), true, true},
        {"negative paper", paper(-21, -29.7), true, true},
        {"paper narrower than the card", paper(5, 29.7), true, false},
        {"paper lower than the card", paper(21, 8), false, true},
        {"margins wider than the paper", A4(15, 15, 1, 1), true, false},
        {"margins higher than the paper", A4(1, 1, 20, 20), false, true},
        {"gaps as long as the card taken back", negativeGaps, true, true},
    };
    for (const auto& test : cases) {
        // Centring reaches the empty grid by another way: with 15 cm asked on each side, three
        // columns fit at first and leave 1.5 cm a side, and only widening to the asked margins
        // takes the columns away.
        for (const bool centred : {false, true}) {
            for (const bool oldCount : {true, false}) {
                SCOPED_TRACE(::testing::Message() << test.Name << (centred ? ", centred" : "")
                                                  << (oldCount ? ", older count" : ""));
                TPageSetup setup = Centred(test.Setup, centred, centred);
                setup.AreaCardOld = oldCount;
                const TPageLayout layout = ComputePageLayout(setup);
                // A false flag makes no claim about that direction; it does not say that columns
                // or rows exist. The product of both is checked in every case.
                if (test.NoColumns) EXPECT_EQ(layout.Columns, 0);
                if (test.NoRows) EXPECT_EQ(layout.Rows, 0);
                EXPECT_EQ(layout.CardsPerPage(), 0);
                for (const double margin : {layout.Left, layout.Right, layout.Top, layout.Bottom})
                    EXPECT_TRUE(std::isfinite(margin));
            }
        }
    }
}

// The gap of 1 cm is taken out of a right margin of 0.5 cm. The margin stops at 0 instead of going
// negative, while the marks keep a width of 0.5 cm.
TEST(PageLayoutTest, AGapWiderThanTheRightMarginMovesTheRightMarks) {
    TPageSetup setup = WithGaps(A4(1, 0.5, 1, 1), 1, 0);
    const TPageLayout layout = ComputePageLayout(setup);
    EXPECT_TRUE(layout.RightMark);
    EXPECT_DOUBLE_EQ(layout.RightMarkWidth, 5000);
    EXPECT_DOUBLE_EQ(layout.Right, 0);
}

// Pages count from 1, columns and rows from 0. Mirroring swaps the margins of 3 and 1 cm on page
// 2, hence the difference of 20000; page 3 is odd and matches page 1.
TEST(PageLayoutTest, OddEvenAndMirroredPagesMoveTheGrid) {
    TPageSetup setup = A4(3, 1, 1, 1);
    setup.MirrorMargins = true;
    TPageLayout layout = ComputePageLayout(setup);
    // Mirrored: every column of an even page starts 2 cm further left.
    EXPECT_DOUBLE_EQ(layout.ColumnLeft(1, 0) - layout.ColumnLeft(2, 0), 20000);
    EXPECT_DOUBLE_EQ(layout.ColumnLeft(1, 1) - layout.ColumnLeft(2, 1), 20000);
    EXPECT_DOUBLE_EQ(layout.ColumnLeft(3, 0), layout.ColumnLeft(1, 0));

    setup.MirrorMargins = false;
    setup.OddOffsetX = 0.2;
    setup.OddOffsetY = -0.1;
    setup.EvenOffsetX = -0.3;
    setup.EvenOffsetY = 0.4;
    // The layout has to be computed again, since changes to the setup do not reach one already
    // made. The offsets are signed centimetres added to the grid: -0.1 moves row 1 of an odd page
    // from Top + 90000 up by 1000.
    layout = ComputePageLayout(setup);
    EXPECT_DOUBLE_EQ(layout.ColumnLeft(1, 1), layout.ColumnPositions[1] + 2000);
    EXPECT_DOUBLE_EQ(layout.RowTop(1, 1), layout.Top + 90000 - 1000);
    EXPECT_DOUBLE_EQ(layout.ColumnLeft(2, 1), layout.ColumnPositions[1] - 3000);
    EXPECT_DOUBLE_EQ(layout.RowTop(2, 0), layout.Top + 4000);
}

// Reduces guides to pairs that can be compared and printed. The order is kept, so the tests also
// fix the sequence in which guides are recorded.
std::vector<std::pair<int, char>> GuidesOf(const std::vector<TPageGuide>& guides) {
    std::vector<std::pair<int, char>> list;
    for (const TPageGuide& guide : guides) list.emplace_back(guide.Position, char(guide.Letter.unicode()));
    return list;
}

using TGuideList = std::vector<std::pair<int, char>>;

TEST(PageLayoutTest, GuidesAreRecordedAtTheCardEdgesAndInTheMiddleOfTheGaps) {
    struct TCase {
        const char* Name;
        TPageSetup Setup;
        TGuideList Vertical;
        TGuideList Horizontal;
    };
    TPageSetup solid = A4(1, 1, 1, 1);
    solid.BorderGuideKind = 1;
    TPageSetup gapCrosses = WithGaps(A4(1, 1, 1, 1), 1, 1);
    gapCrosses.GapGuideKind = 7;
    gapCrosses.GapLineBetweenColumns = true;
    gapCrosses.GapLineBetweenRows = true;
    // Copied only after the gap fields are set, so it has them too. Its gaps of 1 cm put columns
    // at 10000, 80000 and 150000; the offset of 0.1 cm moves the first card's edges to 11000 and
    // 69000, and the gap's middle stays at 75000.
    TPageSetup bothWithOffset = gapCrosses;
    bothWithOffset.BorderGuideKind = 4;
    bothWithOffset.BorderGuideOffsetX = 0.1;
    // Without gaps, a right edge and the next left edge share one position and one guide. The
    // offset parts them: 70000 becomes 68000 for the right edge and 72000 for the left.
    TPageSetup noGapOffset = solid;
    noGapOffset.BorderGuideOffsetX = 0.2;
    const std::vector<TCase> cases = {
        {"solid lines without gaps: one left edge and every right edge", solid,
         {{10000, 'L'}, {70000, 'R'}, {130000, 'R'}, {190000, 'R'}},
         {{10000, 'T'}, {100000, 'B'}, {190000, 'B'}, {280000, 'B'}}},
        {"gap guides only: the middles of the gaps", gapCrosses, {{75000, 'C'}, {145000, 'C'}}, {{105000, 'M'}}},
        {"both kinds with an offset: edges move into the cards", bothWithOffset,
         {{11000, 'L'}, {69000, 'R'}, {75000, 'C'}, {81000, 'L'}, {139000, 'R'}, {145000, 'C'}, {151000, 'L'},
          {209000, 'R'}},
         {}},
        {"an offset without gaps adds a left edge beside each right edge", noGapOffset,
         {{12000, 'L'}, {68000, 'R'}, {72000, 'L'}, {128000, 'R'}, {132000, 'L'}, {188000, 'R'}},
         {{10000, 'T'}, {100000, 'B'}, {190000, 'B'}, {280000, 'B'}}},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        const TPageLayout layout = ComputePageLayout(test.Setup);
        EXPECT_EQ(GuidesOf(layout.VerticalGuides), test.Vertical);
        // An empty list means that the horizontal guides are not compared, not that none are
        // expected.
        if (!test.Horizontal.empty()) EXPECT_EQ(GuidesOf(layout.HorizontalGuides), test.Horizontal);
    }
}

}  // namespace
}  // namespace tavomir
