// Balanced lines, overhanging glyphs, text bounds and line placement, with DejaVu Sans.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "text/TextLayout.h"
#include "TextTestFonts.h"

namespace tavomir {
namespace {

// Checks how text is broken, measured and placed, mostly against the metrics Qt reports for the
// same font, so that the expected heights and widths follow the font instead of being written
// down. A test makes a font with Font(), takes its sizes from QFontMetrics and compares them with
// what the layout functions return. The line balancing needs no font, as its cases depend on
// character counts. The suite loads the test fonts first, since Qt would otherwise substitute
// another family.
class TextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LoadTestFonts(); }
    static QFont Font(int size, bool italic = false) {
        TCanvasFont description;
        description.Name = TestFontFamily;
        description.Size = size;
        description.Italic = italic;
        return CanvasQFont(description, true);
    }
};

TEST_F(TextLayoutTest, BalanceTextLinesBreaksIntoNearlyEqualLines) {
    struct Case {
        QString Text;
        bool Wide;
        QString Expected;
    };
    // Twelve characters split as 3 by 4: wide gives three lines of four, otherwise four lines of
    // three. Seven are laid out as eight, two lines of four, and the first line goes one short.
    // Two characters stay together when wide.
    const Case cases[] = {
        {u"ABCDEFGHIJKL"_qs, true, u"ABCD\r\nEFGH\r\nIJKL"_qs},
        {u"ABCDEFGHIJKL"_qs, false, u"ABC\r\nDEF\r\nGHI\r\nJKL"_qs},
        {u"ABCDEFGHI"_qs, true, u"ABC\r\nDEF\r\nGHI"_qs},
        // A prime count is laid out for one more character, the middle line one short.
        {u"ABCDEFG"_qs, true, u"ABC\r\nDEFG"_qs},
        {u"AB"_qs, true, u"AB"_qs},
        {u"AB"_qs, false, u"A\r\nB"_qs},
        {u"A"_qs, true, u"A"_qs},
        {QString(), true, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BalanceTextLines(c.Text, c.Wide, false), c.Expected) << c.Text.toStdString() << ' ' << c.Wide;
    // The last argument swaps the carriage return and line feed for an HTML break.
    EXPECT_EQ(BalanceTextLines(u"ABCD"_qs, true, true), u"AB<br>CD"_qs);
}

TEST_F(TextLayoutTest, AnOverhangingItalicGlyphMeasuresWiderThanItsAdvance) {
    const QFont italic = Font(40, true);
    const int advance = QFontMetrics(italic).horizontalAdvance(u"f"_qs);
    // The slanted f reaches past its advance, so its ink needs more room. The upright o stays
    // inside, and the advance passed in comes back unchanged.
    EXPECT_GT(TextWidthWithOverhang(italic, u"f"_qs, advance), advance);
    const QFont upright = Font(40);
    const int plain = QFontMetrics(upright).horizontalAdvance(u"o"_qs);
    EXPECT_EQ(TextWidthWithOverhang(upright, u"o"_qs, plain), plain);
}

TEST_F(TextLayoutTest, AnEmptyTextCoversAnEmptyBoxPlacedByTheCodes) {
    const QFont font = Font(20);
    const TRectLTRB box{10, 20, 110, 220};
    struct Case {
        int Horizontal;
        int Vertical;
        TRectLTRB Expected;
    };
    const Case cases[] = {{0, 0, {10, 20, 10, 20}}, {1, 1, {60, 120, 60, 120}}, {2, 2, {110, 220, 110, 220}}};
    for (const Case& c : cases) {
        // The vertical code goes before the horizontal one. Code 1 gives the middle of the box,
        // (10 + 110) / 2 = 60 and (20 + 220) / 2 = 120, with opposite edges on the same point.
        const TRectLTRB bounds = CalcTextBounds(font, QString(), box, false, 0, c.Vertical, c.Horizontal, false);
        EXPECT_EQ(bounds.Left, c.Expected.Left) << c.Horizontal;
        EXPECT_EQ(bounds.Top, c.Expected.Top) << c.Vertical;
        EXPECT_EQ(bounds.Right, c.Expected.Right);
        EXPECT_EQ(bounds.Bottom, c.Expected.Bottom);
    }
}

TEST_F(TextLayoutTest, BoundsCountLinesAndEmptyLinesAsBlanks) {
    const QFont font = Font(20);
    const int lineHeight = QFontMetrics(font).height();
    const TRectLTRB box{0, 0, 1000, 1000};
    const TRectLTRB three = CalcTextBounds(font, u"one\r\n\r\nthree"_qs, box, false, 0, 0, 0, false);
    EXPECT_EQ(three.Bottom - three.Top, 3 * lineHeight);
    const TRectLTRB centred = CalcTextBounds(font, u"one"_qs, box, false, 0, 1, 1, false);
    EXPECT_EQ(centred.Top, (1000 - lineHeight) / 2);
    // The edges add up to 1000 when the margins on both sides are equal, so the text's width need
    // not be known.
    EXPECT_EQ(centred.Left + centred.Right, 1000);
}

TEST_F(TextLayoutTest, WordBreakCountsALineThreeTimesTooWideAsAtLeastThreeRows) {
    const QFont font = Font(20);
    const QFontMetrics metrics(font);
    const QString line = u"word word word word word word word word word"_qs;
    // A third of nine words and eight blanks holds three words with their two blanks but not a
    // fourth, so the line needs three rows.
    const int width = metrics.horizontalAdvance(line) / 3;
    const TRectLTRB bounds = CalcTextBounds(font, line, {0, 0, width, 1000}, false, TEXT_WORDBREAK, 0, 0, false);
    EXPECT_GE(bounds.Bottom - bounds.Top, 3 * metrics.height());
    EXPECT_LE(bounds.Right - bounds.Left, width + metrics.horizontalAdvance(u"word"_qs));
}

TEST_F(TextLayoutTest, PlacedLinesFollowTheFormat) {
    const QFont font = Font(20);
    const QFontMetrics metrics(font);
    const TRectLTRB box{0, 0, 400, 300};
    const auto single = PlaceTextLines(font, u"ab\ncd"_qs, box, TEXT_SINGLELINE | TEXT_BOTTOM | TEXT_RIGHT);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].TopLeft.y(), 300 - metrics.height());
    // Measures the text that was placed, not the input, which still has a line break in it.
    EXPECT_EQ(single[0].TopLeft.x(), 400 - metrics.horizontalAdvance(single[0].Text));
    const auto lines = PlaceTextLines(font, u"ab\r\ncd"_qs, box, TEXT_VCENTER);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].TopLeft.y(), 0) << "a block of several lines stays at the top";
    EXPECT_EQ(lines[1].TopLeft.y(), metrics.height());
    // The box holds the first two words with 2 pixels to spare, so gamma has to wrap.
    const auto wrapped = PlaceTextLines(font, u"alpha beta gamma"_qs, {0, 0, metrics.horizontalAdvance(u"alpha beta"_qs) + 2, 300},
                                        TEXT_WORDBREAK);
    ASSERT_EQ(wrapped.size(), 2u);
    EXPECT_EQ(wrapped[1].Text, u"gamma"_qs);
}

}  // namespace
}  // namespace tavomir
