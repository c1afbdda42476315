// FONT, FONTRANGE and FONTALIAS called on a validated and built two-card deck: the target bitmap's font and
// the deck's text settings they leave.
#include <gtest/gtest.h>

#include "render/BuildTestDeck.h"
#include "TextTestFonts.h"
#include "platform/SystemSettings.h"
#include "text/FontExecutors.h"
#include "text/TextExecutors.h"

namespace tavomir {
namespace {

// Calls the executors directly with a parameter text and then reads what they left in the deck.
// State carries over from one Run to the next within a test, which several tests rely on, while
// each test starts with a newly built deck.
class FontExecutorsTest : public TBuildTestDeck {
protected:
    static void SetUpTestSuite() { LoadTestFonts(); }
    // The executors run inside a build, which sets the deck's scales and work bitmaps up.
    FontExecutorsTest() { Build({}, 2); }
    // Smoothing is a setting of the whole program, so it is put back here even when a test has
    // failed.
    ~FontExecutorsTest() override { SetFontSmoothing(true); }

    // Both accessors return references to live state, so each call shows the effect of the latest
    // Run.
    const TDeckFont& Settings() const { return Deck.CardState().Font; }
    const TCanvasFont& CardFont() const { return Deck.CardState().Work.Fonts[TARGET_CARD]; }
};

// The letters are read one by one: B bold, U underlined, C circular, T transparent. The size is 12
// * 300 / 96 = 37.5, which rounds to 38.
TEST_F(FontExecutorsTest, FontSetsTheTargetFontAndTheFlagSettings) {
    EXPECT_TRUE(Run(ExecFont, u"DejaVu Sans, 12, BUCT, #FF0000"_qs));
    EXPECT_EQ(CardFont().Name, TestFontFamily);
    EXPECT_EQ(CardFont().Size, 38) << "12 points at 300 DPI against the screen's 96, rounded";
    EXPECT_TRUE(CardFont().Bold);
    EXPECT_TRUE(CardFont().Underline);
    EXPECT_FALSE(CardFont().Italic);
    EXPECT_TRUE(Settings().FontCircular);
    EXPECT_TRUE(Settings().FontTransparent);
    EXPECT_EQ(Settings().FontColor, u"#FF0000"_qs);
}

// A pair of part letters yields one part, not a mixture: HQ gives 3 instead of the 2 of H, and QE
// gives 1. With both O and T the text is hollow and not transparent.
TEST_F(FontExecutorsTest, CirclePartLettersAndHollowOverTransparent) {
    struct Case {
        QString Flags;
        std::uint8_t Part;
        bool Transparent;
        bool Hollow;
    };
    // The cases run on the same deck, so the order matters: part 0 after QE and no hollow text
    // after OT show that each FONT line resets these settings.
    const Case cases[] = {{u"H"_qs, 2, false, false}, {u"HQ"_qs, 3, false, false}, {u"QE"_qs, 1, false, false},
                          {u"OT"_qs, 0, false, true}, {u"T"_qs, 0, true, false}};
    for (const Case& c : cases) {
        Run(ExecFont, QStringLiteral("DejaVu Sans, 12, %1, #000000").arg(c.Flags));
        EXPECT_EQ(Settings().FontCirclePart, c.Part) << c.Flags.toStdString();
        EXPECT_EQ(Settings().FontTransparent, c.Transparent) << c.Flags.toStdString();
        EXPECT_EQ(Settings().FontTextTransparent, c.Hollow) << c.Flags.toStdString();
    }
}

// Leaving the background out differs from leaving it empty: left out, the earlier colour stays,
// while an empty value turns white.
TEST_F(FontExecutorsTest, FourParametersKeepTheBackgroundExceptOnTheFirstLine) {
    Run(ExecFont, u"DejaVu Sans, 12, , #000000, #00FF00"_qs);
    Run(ExecFont, u"DejaVu Sans, 12, , #000000"_qs);
    EXPECT_EQ(Settings().FontBackColor, u"#00FF00"_qs);
    // The final 0 marks this as the first line, where there is no earlier background to keep.
    Run(ExecFont, u"DejaVu Sans, 12, , #000000"_qs, 1, 0);
    EXPECT_EQ(Settings().FontBackColor, u"#FFFFFF"_qs);
    Run(ExecFont, u"DejaVu Sans, 12, , , "_qs);
    EXPECT_EQ(Settings().FontColor, u"#000000"_qs) << "an empty text colour is black";
    EXPECT_EQ(Settings().FontBackColor, u"#FFFFFF"_qs) << "an empty background is white";
}

TEST_F(FontExecutorsTest, StepsAreAtLeastTwoAndACharSpaceSwitchesJustificationOff) {
    Run(ExecFont, u"DejaVu Sans, 12, , #000000, #FFFFFF, 0.1, 0.2, 0, 1, 0.5"_qs);
    EXPECT_EQ(Settings().FontStepX, 2);
    EXPECT_EQ(Settings().FontStepY, 2);
    // Outlines are given in centimetres: 0.1 / 2.54 * 300 = 11.8 and 0.2 gives 23.6, rounded to 12
    // and 24 pixels.
    EXPECT_EQ(Settings().FontOutlineX, 12);
    EXPECT_EQ(Settings().FontOutlineY, 24);
    EXPECT_FALSE(Settings().FontCircleJustify);
    EXPECT_NEAR(Settings().FontCharSpace, 0.5 / 2.54 * 300, 0.1) << "pixels, kept as a real number";
    // Unlike the background, these settings fall back to their defaults when a line omits them.
    Run(ExecFont, u"DejaVu Sans, 12, , #000000"_qs);
    EXPECT_TRUE(Settings().FontCircleJustify);
    EXPECT_EQ(Settings().FontCharSpace, 0);
    EXPECT_EQ(Settings().FontStepX, 3);
    EXPECT_EQ(Settings().FontOutlineX, 0);
}

// Outside its range the line returns false and changes neither the font nor the settings.
TEST_F(FontExecutorsTest, FontRangeAppliesOnlyInsideItsRange) {
    EXPECT_FALSE(Run(ExecFontRange, u"\"2\", DejaVu Sans, 20, B, #FF0000"_qs, 1));
    EXPECT_FALSE(CardFont().Bold);
    EXPECT_EQ(Settings().FontColor, u"#000000"_qs);
    EXPECT_TRUE(Run(ExecFontRange, u"\"1\", DejaVu Sans, 20, E, #FF0000, , 0, 0, 3, 1"_qs, 1));
    EXPECT_EQ(Settings().FontCirclePart, 1);
    EXPECT_EQ(Settings().FontBackColor, u"#FFFFFF"_qs);
    EXPECT_EQ(Settings().FontStepY, 2);
    // Card 2 is the second of the range, so it takes the second entry of each list: size 30,
    // italic, blue.
    EXPECT_TRUE(Run(ExecFontRange, u"\"1-2\", DejaVu Sans, 20|30, B|I, #FF0000|#0000FF"_qs, 2));
    EXPECT_TRUE(CardFont().Italic) << "the name, size and style run as sequences over the range";
    EXPECT_EQ(Settings().FontColor, u"#0000FF"_qs);
}

TEST_F(FontExecutorsTest, TheCardFontOutlivesTheCardButTheSettingsDoNot) {
    // The build has to know FONTRANGE, which the fixture's own build without lines did not need.
    RegisterTextExecutors(Executors);
    Build({u"FONTRANGE=\"1\", DejaVu Sans, 20, BC, #000000"_qs}, 2);
    EXPECT_TRUE(CardFont().Bold) << "card 2 still draws bold";
    EXPECT_FALSE(Settings().FontCircular) << "but no longer circular";
}

TEST_F(FontExecutorsTest, FontAliasSwitchesSmoothingAndIgnoresOtherValues) {
    // A reference, so one name follows the setting through all the calls below.
    const bool& smoothing = Deck.CardState().FontSmoothing;
    EXPECT_TRUE(Run(ExecFontAlias, u"\"1\", off"_qs));
    EXPECT_FALSE(smoothing);
    // The line is in range and therefore returns true, although its value changes nothing.
    EXPECT_TRUE(Run(ExecFontAlias, u"\"1\", SOMETIMES"_qs));
    EXPECT_FALSE(smoothing);
    EXPECT_TRUE(Run(ExecFontAlias, u"\"1\", ON"_qs));
    EXPECT_TRUE(smoothing);
    EXPECT_FALSE(Run(ExecFontAlias, u"\"2\", OFF"_qs, 1));
    EXPECT_TRUE(smoothing);
    EXPECT_TRUE(GetFontSmoothing()) << "the program's smoothing stays as the window set it";
}

TEST_F(FontExecutorsTest, AMissingFontFallsBackAndJoinsTheFontsToReplace) {
    Run(ExecFont, u"No Such Font Family, 12, , #000000"_qs);
    // The requested name is kept even though no such font exists; a substitute is found only when
    // text is drawn.
    EXPECT_EQ(CardFont().Name, u"No Such Font Family"_qs);
    EXPECT_TRUE(Deck.UsedFonts().contains(u"No Such Font Family"_qs));
    // The rectangle read next is the one this line leaves, so the test stops here if it did not
    // run.
    ASSERT_TRUE(Run(ExecText, u"\"1\", \"fallback\", 1, 1, 4, 1"_qs));
    const TRectLTRB drawn = Deck.CardState().Carried.Remembered.LastTextRect;
    EXPECT_GT(drawn.Right - drawn.Left, 0) << "the text is drawn in a font the system has";
}

}  // namespace
}  // namespace tavomir
