// The deck's drawing state: its reset before a build, the colours COLORS samples from the card,
// the bounds of a colour, the default pen, the TRANSFORM corners and the vertex styles.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "deck/DeckTestCards.h"
#include "deck/TDeck.h"
#include "deck/CardColors.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {
namespace {

using testing::MakeInchCard;

// Both row bounds are inclusive and the columns are fixed at 10..29, so each row adds 20 pixels:
// rows 21 to 26 give 6 x 20 = 120.
void FillRows(QImage& card, int firstRow, int lastRow, QColor color) {
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = 10; column < 30; ++column) card.setPixelColor(column, row, color);
}

// White card; red at the centre; in the area 10..29 x 10..29: 220 white, 120 grey (50 %
// brightness) and 60 dark (13 %) pixels.
QImage SampleCard() {
    QImage card(100, 100, QImage::Format_RGB32);
    card.fill(Qt::white);
    card.setPixelColor(50, 50, Qt::red);
    // The bands decide what the area samples expect. Rows 10..20 stay white and hold the majority,
    // 220 of 400 pixels, so the unfiltered area must give #FFFFFF, where an average would come out
    // grey.
    FillRows(card, 21, 26, QColor(0x80, 0x80, 0x80));
    FillRows(card, 27, 29, QColor(0x20, 0x20, 0x20));
    return card;
}

TEST(TDeckDrawingState, SampleColorTextReadsPointsAndAreas) {
    struct TCase {
        const char16_t* Text;
        const char16_t* Expected;
    };
    // The character U+00E7 separates the numbers after the #: two give a point, four an area, and
    // six add a brightness range in percent. The range 20 to 80 leaves only the 50 % grey, 0 to 20
    // only the 13 % dark, and 60 to 70 fits none of the three colours, where white is expected.
    // Text before the # is dropped, trailing + and - parts are carried over, and a missing
    // coordinate yields black.
    const TCase cases[] = {
        {u"#50%\u00E750%", u"#FF0000"},
        {u"#0.5\u00E70.5+10", u"#FF0000+10"},
        {u"#0.5\u00E70.5-5+2", u"#FF0000-5+2"},
        {u"xy#0.5\u00E70.5", u"#FF0000"},
        {u"#0.1\u00E70.1\u00E70.3\u00E70.3", u"#FFFFFF"},
        {u"#0.1\u00E70.1\u00E70.3\u00E70.3\u00E720\u00E780", u"#808080"},
        {u"#0.1\u00E70.1\u00E70.3\u00E70.3\u00E70\u00E720+4", u"#202020"},
        {u"#0.1\u00E70.1\u00E70.3\u00E70.3\u00E760\u00E770", u"#FFFFFF"},
        {u"#\u00E75", u"#000000"},
        {u"#\u00E75+3", u"#000000+3"},
        {u"#1", u"#000000"},
    };
    TDeck deck;
    MakeInchCard(deck);
    const QImage card = SampleCard();
    for (const TCase& sample : cases)
        EXPECT_EQ(SampleColorText(deck.Geometry(), deck.CardState(), card, QString::fromUtf16(sample.Text)),
                  QString::fromUtf16(sample.Expected))
            << QString::fromUtf16(sample.Text).toStdString();
}

TEST(TDeckDrawingState, FindColorBoundsGivesBothCornersOrTheirStart) {
    TDeck deck;
    MakeInchCard(deck);
    QImage card(100, 100, QImage::Format_RGB32);
    card.fill(Qt::white);
    // None of the points is itself a corner of the bounds: the smallest x comes from the first and
    // the smallest y from the second, so the two axes must be tracked separately.
    for (const QPoint& point : {QPoint(20, 30), QPoint(70, 10), QPoint(40, 80)}) card.setPixelColor(point, Qt::red);
    // A TColor holds red in its low byte, so 0x0000FF is the Qt::red painted above.
    const TColorBounds red = deck.FindColorBounds(card, 0x0000FF);
    EXPECT_EQ(red.MinCorner, QPoint(20, 10));
    EXPECT_EQ(red.MaxCorner, QPoint(70, 80));
    const TColorBounds absent = deck.FindColorBounds(card, 0x00FF00);
    // Without a match the corners keep their start values, the last pixel as minimum and the
    // origin as maximum. A minimum beyond the maximum therefore tells that the colour is absent.
    EXPECT_EQ(absent.MinCorner, QPoint(99, 99));
    EXPECT_EQ(absent.MaxCorner, QPoint(0, 0));
}

TEST(TDeckDrawingState, ResetBeforeABuild) {
    TDeck deck;
    // The setup moves the settings away from the values expected after the reset, so one that the
    // reset skips makes the test fail.
    deck.Jobs().AddZipPending(QStringLiteral("a.png"), QStringLiteral("a.zip"));
    deck.CardState().Drawing.ChromaKeyMode = 3;
    deck.SetEdgeType(2);
    deck.SetEdgeTip(1);
    deck.SetEdgeJoin(2);
    deck.SetEdgePattern(QStringLiteral("DDS"));
    deck.SetEdgeNull(true);
    deck.SetBrushStyle(7);
    deck.CardState().Drawing.BrushRelative = true;
    deck.CardState().Drawing.BrushTransparent = true;
    // The reset clears the brush switches only when a brush bitmap is set, so the checks on
    // BrushRelative and BrushTransparent depend on this line.
    deck.Resources().SetBrushBitmap(QImage(4, 4, QImage::Format_RGB32));
    SetChromaColors(deck.CardState(), QStringLiteral("#FF0000|#00FF00"));
    SetChromaTolerances(deck.CardState(), QStringLiteral("5|x"));
    deck.Resources().SetHtmlKeyColors({0x123456});
    HtmlStyleTag tag;
    tag.Name = QStringLiteral("alfa");
    deck.HtmlStyleTags().SetHtmlStyleFont(tag);
    deck.ResetDrawingState();
    EXPECT_EQ(deck.HtmlStyleTags().HtmlStyleTagCount(), 0);
    EXPECT_TRUE(deck.Jobs().TakeZipPending().empty());
    EXPECT_EQ(deck.CardState().Drawing.ChromaKeyMode, 1);
    // IsDefaultPen ignores the pattern and the NULL flag, which is why both are checked
    // separately.
    EXPECT_TRUE(deck.IsDefaultPen());
    EXPECT_TRUE(deck.Pen().EdgePattern.isEmpty());
    EXPECT_FALSE(deck.Pen().EdgeNull);
    EXPECT_EQ(deck.Pen().BrushStyle, 0);
    EXPECT_TRUE(deck.Resources().BrushBitmap().isNull());
    EXPECT_FALSE(deck.CardState().Drawing.BrushRelative);
    EXPECT_FALSE(deck.CardState().Drawing.BrushTransparent);
    // The key lists go back to one white entry with tolerance 0, not to empty lists.
    EXPECT_EQ(deck.Resources().ChromaKeyColors(), std::vector<TColor>{0xFFFFFF});
    EXPECT_EQ(deck.Resources().ChromaKeyLevels(), std::vector<int>{0});
    EXPECT_EQ(deck.Resources().HtmlKeyColors(), std::vector<TColor>{0xFFFFFF});
}

// The brush switches go with the brush bitmap only.
TEST(TDeckDrawingState, ResetKeepsBrushSwitchesWithoutABrushBitmap) {
    TDeck deck;
    deck.CardState().Drawing.BrushProportional = true;
    deck.ResetDrawingState();
    EXPECT_TRUE(deck.CardState().Drawing.BrushProportional);
}

TEST(TDeckDrawingState, ChromaListsReadColoursAndTolerances) {
    TDeck deck;
    deck.Colors().SetColorVariable(u'Z', QStringLiteral("#0000FF"));
    SetChromaColors(deck.CardState(), QStringLiteral("#FF0000|#ZZZZZZ"));
    // Each Z digit is replaced through the colour variable, so #ZZZZZZ reads as blue, which is
    // 0xFF0000 with blue in the high byte.
    EXPECT_EQ(deck.Resources().ChromaKeyColors(), (std::vector<TColor>{0x0000FF, 0xFF0000}));
    SetChromaTolerances(deck.CardState(), QStringLiteral("12|x|3"));
    // An entry that is no number counts as 0 and keeps its place, so 3 still belongs to the third
    // colour.
    EXPECT_EQ(deck.Resources().ChromaKeyLevels(), (std::vector<int>{12, 0, 3}));
}

TEST(TDeckDrawingState, DefaultPenIsSolidWithRoundTipAndJoin) {
    TDeck deck;
    EXPECT_TRUE(deck.IsDefaultPen());
    deck.SetEdgePattern(QStringLiteral("DS"));
    deck.SetEdgeNull(true);
    EXPECT_TRUE(deck.IsDefaultPen()) << "pattern and NULL are not part of the pen's shape";
    deck.SetEdgeJoin(1);
    EXPECT_FALSE(deck.IsDefaultPen());
    // The join goes back to its default first, so that the tip alone accounts for the next result.
    deck.SetEdgeJoin(0);
    deck.SetEdgeTip(2);
    EXPECT_FALSE(deck.IsDefaultPen());
}

TEST(TDeckDrawingState, TransformCornersDifferFromTheIdentityInAnyValue) {
    TDeck deck;
    EXPECT_FALSE(deck.HasTransform());
    TQuadCorners corners;
    // Only one of the corner values is changed, so a comparison that left out Y3 would miss the
    // transform.
    corners.Y3 = 90;
    deck.SetTransform(corners);
    EXPECT_TRUE(deck.HasTransform());
    EXPECT_EQ(deck.GetTransform().Y3, 90);
    deck.ResetTransform();
    EXPECT_FALSE(deck.HasTransform());
}

TEST(TDeckDrawingState, VertexStylesOfANewDeck) {
    const TDeck deck;
    const auto style = [&](int number) {
        // Style numbers start at 1 and the list at index 0.
        return deck.CardState().Carried.Resources.VertexStyles()[std::size_t(number - 1)];
    };
    const auto expectStyle = [&](int number, int kind, double amount, int turn) {
        EXPECT_EQ(style(number).Kind, kind) << number;
        EXPECT_EQ(style(number).Depth, 4) << number;
        EXPECT_DOUBLE_EQ(style(number).Amount, amount) << number;
        EXPECT_EQ(style(number).Turn, turn) << number;
        EXPECT_EQ(style(number).ColorStep, 0) << number;
    };
    // The checks take both ends of three runs. Styles 1 to 13 and 14 to 26 differ in Turn and go
    // from 5 to 13 x 5 = 65; styles 27 to 52 go from 1/26 to 26/26 = 1.
    expectStyle(1, 1, 5, 1);
    expectStyle(13, 1, 65, 1);
    expectStyle(14, 1, 5, 2);
    expectStyle(26, 1, 65, 2);
    expectStyle(27, 0, 1.0 / 26, 0);
    expectStyle(52, 0, 1, 0);
}

}  // namespace
}  // namespace tavomir
