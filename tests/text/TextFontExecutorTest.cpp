// TEXTFONT on a 6 x 9 cm card at 300 DPI with DejaVu Sans: the font, flags and colours it leaves
// for later lines, what it leaves alone, its occupied area, and the line's own curve and size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "render/BuildTestDeck.h"
#include "TextTestFonts.h"
#include "text/TextExecutors.h"

namespace tavomir {
namespace {

// Checks TEXTFONT by running it on a built card and reading what it leaves there. A test first
// calls Build, which sets up the card state and returns the picture. It then either runs
// ExecTextFont through Run on that same state and reads the font settings, or builds a second
// script and compares the two pictures. The helpers read whatever the latest build or run left, so
// they are of use only after it. The fonts have to be loaded before the first build, which the
// suite's set-up does.
class TextFontExecutorTest : public TBuildTestDeck {
protected:
    static void SetUpTestSuite() { LoadTestFonts(); }
    // Registered before a test body runs, as the scripts given to Build hold TEXT and TEXTFONT
    // lines.
    TextFontExecutorTest() { RegisterTextExecutors(Executors); }

    const TDeckFont& Settings() const { return Deck.CardState().Font; }
    // The font on the card's own canvas. Name, size, bold and italic are read here, the colours
    // and flags from Settings().
    const TCanvasFont& CardFont() const { return Deck.CardState().Work.Fonts[TARGET_CARD]; }
    // Asks for the same four edges at least twice, because one TEXTFONT line enters its rectangle
    // twice; a single entry is not enough.
    bool Occupies(const TRectLTRB& rect) const {
        const std::vector<TRectLTRB>& rects = Deck.CardState().OccupiedRects;
        return std::count_if(rects.begin(), rects.end(), [&](const TRectLTRB& occupied) {
                   return occupied.Left == rect.Left && occupied.Top == rect.Top && occupied.Right == rect.Right &&
                          occupied.Bottom == rect.Bottom;
               }) >= 2;
    }
};

// What a FONT line of a bold 12-point font with X, L, H and a char space leaves, then what one
// TEXTFONT line makes of it.
TEST_F(TextFontExecutorTest, EachParameterSetsItsPartOfTheFontAndLeavesTheRest) {
    // The FONT line leaves 38 pixels, bold, upright, opaque, not circular, #00FF00 on #0000FF. A
    // field with another value is one that the TEXTFONT line must change.
    struct Case {
        const char* Why;
        QString Parameters;
        // At 300 DPI size 24 comes out as 75 and 12 as 38: 3.125 pixels per unit, with 37.5
        // rounded up.
        int Size;  // pixels
        bool Bold;
        bool Italic;
        bool Transparent;
        bool Circular;
        QString Color;
        QString BackColor;
    };
    // A parameter left out differs from an empty one. The line that ends after ICT keeps #00FF00,
    // while the one that ends in a comma after B has an empty fourteenth parameter and gets black.
    // The fifteenth works alike: left out it keeps #0000FF, empty it gives white.
    const Case cases[] = {
        {"ten parameters change no font setting", u"\"1\", \"x\", 1, 1, 2, 1, LEFT, TOP, 0, 100"_qs, 38, true, false,
         false, false, u"#00FF00"_qs, u"#0000FF"_qs},
        {"a size in points at 300 DPI", u"\"1\", \"x\", 1, 1, 2, 1, LEFT, TOP, , , DejaVu Sans, 24"_qs, 75, true,
         false, false, false, u"#00FF00"_qs, u"#0000FF"_qs},
        {"a size in braces is expanded first", u"\"1\", \"x\", 1, 1, 2, 1, LEFT, TOP, , , DejaVu Sans, {(8+16)}"_qs,
         75, true, false, false, false, u"#00FF00"_qs, u"#0000FF"_qs},
        {"the style replaces the style and the flags", u"\"1\", \"x\", 1, 1, 2, 1, , , , , DejaVu Sans, 12, ICT"_qs,
         38, false, true, true, true, u"#00FF00"_qs, u"#0000FF"_qs},
        {"the text colour, with O switching T off", u"\"1\", \"x\", 1, 1, 2, 1, , , , , DejaVu Sans, 12, OT, #FF0000"_qs,
         38, false, false, false, false, u"#FF0000"_qs, u"#0000FF"_qs},
        {"an empty text colour is black", u"\"1\", \"x\", 1, 1, 2, 1, , , , , DejaVu Sans, 12, B, "_qs, 38, true,
         false, false, false, u"#000000"_qs, u"#0000FF"_qs},
        {"the background colour", u"\"1\", \"x\", 1, 1, 2, 1, , , , , DejaVu Sans, 12, B, #FF0000, #FFFF00"_qs, 38,
         true, false, false, false, u"#FF0000"_qs, u"#FFFF00"_qs},
        {"an empty background colour is white", u"\"1\", \"x\", 1, 1, 2, 1, , , , , DejaVu Sans, 12, B, #FF0000, "_qs,
         38, true, false, false, false, u"#FF0000"_qs, u"#FFFFFF"_qs},
    };
    for (const Case& c : cases) {
        // Built again for each case, so that what one TEXTFONT line changed does not reach the
        // next case.
        Build({u"FONT=DejaVu Sans, 12, BXLH, #00FF00, #0000FF, 0.1, 0.1, 4, 4, 0.2"_qs});
        // H must have taken effect here, or the later check for 2 would say nothing about
        // TEXTFONT.
        ASSERT_EQ(Settings().FontCirclePart, 2);
        ASSERT_TRUE(Run(ExecTextFont, c.Parameters)) << c.Why;
        EXPECT_EQ(CardFont().Name, TestFontFamily) << c.Why;
        EXPECT_EQ(CardFont().Size, c.Size) << c.Why;
        EXPECT_EQ(CardFont().Bold, c.Bold) << c.Why;
        EXPECT_EQ(CardFont().Italic, c.Italic) << c.Why;
        EXPECT_EQ(Settings().FontTransparent, c.Transparent) << c.Why;
        EXPECT_EQ(Settings().FontCircular, c.Circular) << c.Why;
        EXPECT_EQ(Settings().FontColor, c.Color) << c.Why;
        EXPECT_EQ(Settings().FontBackColor, c.BackColor) << c.Why;
        // What only FONT sets stays as FONT left it.
        EXPECT_TRUE(Settings().FontShrink && Settings().FontLowContrast) << c.Why;
        EXPECT_EQ(Settings().FontCirclePart, 2) << c.Why;
        EXPECT_FALSE(Settings().FontCircleJustify) << c.Why;
        EXPECT_EQ(Settings().FontStepX, 4) << c.Why;
        // The outline of 0.1 cm is 11.8 pixels at 300 DPI, kept as 12; the step of 4 is not
        // scaled.
        EXPECT_EQ(Settings().FontOutlineX, 12) << c.Why;
        // Its rectangle is occupied twice: as every drawn object's, and as TEXTFONT's own.
        EXPECT_TRUE(Occupies({118, 118, 118 + 236, 118 + 118})) << c.Why;
    }
}

TEST_F(TextFontExecutorTest, OnTheFirstLineABackgroundLeftOutBecomesWhiteAndOutsideItsRangeNothingChanges) {
    Build({u"FONT=DejaVu Sans, 12, , #000000, #0000FF"_qs}, 2);
    // The range names card 1 while card 2 is being run, so the line is refused and neither its
    // style nor its colours may reach the card.
    EXPECT_FALSE(Run(ExecTextFont, u"\"1\", \"x\", 1, 1, 2, 1, , , , , DejaVu Sans, 30, I, #FF0000, #FFFF00"_qs, 2));
    EXPECT_FALSE(CardFont().Italic);
    EXPECT_EQ(Settings().FontColor, u"#000000"_qs);
    EXPECT_TRUE(Deck.CardState().OccupiedRects.empty());
    // Now the range fits, and the last argument makes this the first line. Leaving out the
    // background kept #0000FF in the test above; here it gives white.
    EXPECT_TRUE(Run(ExecTextFont, u"\"2\", \"x\", 1, 1, 2, 1, , , , , DejaVu Sans, 12, , #FF0000"_qs, 2, 0));
    EXPECT_EQ(Settings().FontBackColor, u"#FFFFFF"_qs);
}

// TEXTFONT draws what FONT and TEXT (or another TEXTFONT) draw with the same font and curve, its
// own curve, char space and the X and Y flags included: pictures of both match pixel for pixel.
TEST_F(TextFontExecutorTest, ItDrawsAsFontAndTextWouldWithItsOwnCurveAndWithoutSqueezing) {
    struct Case {
        const char* Why;
        QStringList TextFont;
        QStringList FontAndText;
    };
    const QString circle = u"\"1\", \"ALL AROUND THE CIRCLE\", 1, 1, 2.54, 2.54"_qs;  // 300 pixels wide
    const QString word = u"\"1\", \"SQUEEZE ME IF YOU CAN\", 1, 1, 2, 1, LEFT, TOP"_qs;
    // In the first case FONT leaves a half circle and a char space of 0.3 that TEXTFONT must not
    // take over. In the second both scripts use TEXTFONT and differ only in the char space, empty
    // against the width of 2.54. In the third, FONT's X must not reach the TEXTFONT line.
    const Case cases[] = {
        {"the whole circle, justified, whatever FONT set",
         {u"FONT=DejaVu Sans, 14, H, #000000, #FFFFFF, 0, 0, 3, 3, 0.3"_qs,
          u"TEXTFONT="_qs + circle + u", , , , , DejaVu Sans, 14, CT, #000000"_qs},
         {u"FONT=DejaVu Sans, 14, CT, #000000"_qs, u"TEXT="_qs + circle}},
        {"an empty char space is the last width",
         {u"FONT=DejaVu Sans, 14, , #000000"_qs,
          u"TEXTFONT="_qs + circle + u", , , , , DejaVu Sans, 14, CT, #000000, , , , , , 100"_qs},
         {u"FONT=DejaVu Sans, 14, , #000000"_qs,
          u"TEXTFONT="_qs + circle + u", , , , , DejaVu Sans, 14, CT, #000000, , , , , 2.54, 100"_qs}},
        {"an earlier X does not squeeze",
         {u"FONT=DejaVu Sans, 14, TX, #000000"_qs, u"TEXTFONT="_qs + word + u", , , DejaVu Sans, 14, T"_qs},
         {u"FONT=DejaVu Sans, 14, T, #000000"_qs, u"TEXT="_qs + word}},
    };
    for (const Case& c : cases) {
        const QImage textFont = Build(c.TextFont);
        const QImage fontAndText = Build(c.FontAndText);
        // QImage compares size and content, so one differing pixel fails the case.
        EXPECT_TRUE(textFont == fontAndText) << c.Why;
    }
}

TEST_F(TextFontExecutorTest, AFontItNamesDrawsTheTextLinesAfterIt) {
    Build({u"FONT=DejaVu Sans, 12, , #000000"_qs,
           u"TEXTFONT=\"1\", \"x\", 1, 1, 2, 1, , , , , Liberation Sans, 20, BT, #FF0000, #FFFF00"_qs});
    EXPECT_EQ(CardFont().Name, u"Liberation Sans"_qs);
    // This TEXTFONT line has an empty text in a box of no size, so the ink to compare comes from
    // the TEXT line, drawn with the font, flags and colour passed on to it.
    const QImage withTextFont = Build({u"FONT=DejaVu Sans, 12, , #000000"_qs,
                                       u"TEXTFONT=\"1\", \"\", 1, 1, 0, 0, , , , , Liberation Sans, 20, BT, #FF0000"_qs,
                                       u"TEXT=\"1\", \"later\", 1, 3, 4, 1"_qs});
    const QImage withFont = Build({u"FONT=Liberation Sans, 20, BT, #FF0000"_qs, u"TEXT=\"1\", \"later\", 1, 3, 4, 1"_qs});
    EXPECT_TRUE(withTextFont == withFont);
}

}  // namespace
}  // namespace tavomir
