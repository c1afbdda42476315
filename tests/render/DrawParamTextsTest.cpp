// The alpha parameter's texts read into draw-parameter records.
#include <gtest/gtest.h>

#include "render/DrawParamTexts.h"
#include "deck/TDeck.h"

namespace tavomir {
namespace {

// The tests read alpha parameter texts into a draw-parameter record and check the fields one by
// one. Percentages become alphas on a 0 to 255 scale, marks set flags, and the gradient's shape
// comes from the deck's card state instead of the text. Records are filled in beforehand where a
// test must show that a field is left alone.
TEST(DrawParamTexts, OpacitiesGradientsExtentsAndMarks) {
    struct Case {
        const char* Text;
        int Alpha, Alpha2;
        double Gradient;
        int Extent;
        bool Bang, Dollar, Percent;
    };
    // Percentages are cut, not rounded: 50 * 255 / 100 = 127.5 gives 127. Six digits hold two
    // opacities, start first: 020080 is 20 percent, 51, in Alpha2 and 80 percent, 204, in Alpha.
    // An extent that is no number falls back to 100, and 9999 stands for no gradient.
    const Case cases[] = {
        {"50", 127, 0, 9999, 100, false, false, false},
        {"250", 637, 0, 9999, 100, false, false, false},  // drawn fully opaque
        {"-20", 51, 0, 9999, 100, false, false, false},  // the "-" only signs a start alpha
        {"10+40", 127, 0, 9999, 100, false, false, false},
        {"100@90", 255, 0, 90, 100, false, false, false},
        {"020080@0", 204, 51, 0, 100, false, false, false},
        {"-020080@0", 204, -51, 0, 100, false, false, false},
        {"100@360&50", 255, 0, 360, 50, false, false, false},
        {"100@360&x", 255, 0, 360, 100, false, false, false},
        {"100@90!", 255, 0, 90, 100, true, false, false},
        {"$100@405%", 255, 0, 405, 100, false, true, true},
        {"@45", 255, 7, 45, 100, false, false, false},  // the start alpha stays as it was
        {"100@", 255, 0, 0, 100, false, false, false},
    };
    TDeck deck;
    for (const Case& testCase : cases) {
        TDrawParams params{};
        // A value no text produces here shows which texts write the start alpha: "50" resets it to
        // 0, while "@45" leaves the 7.
        params.Alpha2 = 7;
        ParseDrawParams(deck.CardState(), QString::fromLatin1(testCase.Text), params);
        EXPECT_EQ(params.Alpha, testCase.Alpha) << testCase.Text;
        EXPECT_EQ(params.Alpha2, testCase.Alpha2) << testCase.Text;
        EXPECT_EQ(params.Gradient, testCase.Gradient) << testCase.Text;
        EXPECT_EQ(params.Extent, testCase.Extent) << testCase.Text;
        EXPECT_EQ(params.FlagBang, testCase.Bang) << testCase.Text;
        EXPECT_EQ(params.FlagDollar, testCase.Dollar) << testCase.Text;
        EXPECT_EQ(params.FlagPercent, testCase.Percent) << testCase.Text;
    }
}

TEST(DrawParamTexts, TheDecksGradientSettingsComeAlong) {
    TDeck deck;
    // The six settings have different values, so two fields swapped in the copying would show.
    deck.CardState().Gradient.GradientPointX = 0.25;
    deck.CardState().Gradient.GradientPointY = 0.75;
    deck.CardState().Gradient.GradientRotation = 30;
    deck.CardState().Gradient.GradientFactor = 2;
    deck.CardState().Gradient.GradientTwist = 3;
    deck.CardState().Gradient.GradientScatter = 4;
    TDrawParams params{};
    ParseDrawParams(deck.CardState(), QStringLiteral("100@360"), params);
    EXPECT_EQ(params.CenterX, 0.25);
    EXPECT_EQ(params.CenterY, 0.75);
    EXPECT_EQ(params.Rotation, 30);
    EXPECT_EQ(params.StarFactor, 2);
    EXPECT_EQ(params.Twist, 3);
    EXPECT_EQ(params.Scatter, 4);
}

TEST(DrawParamTexts, DefaultsAndTheAlphaScale) {
    TDrawParams params;
    params.Alpha2 = 33;
    params.Rotation = 12;
    InitDrawParamsZeroAlpha(params);
    EXPECT_EQ(params.Alpha, 0);
    EXPECT_EQ(params.Alpha2, 33);
    EXPECT_EQ(params.Gradient, 9999);
    EXPECT_EQ(params.Rotation, 12);  // the gradient shape values are not defaults
    // This runs on the same record, so the start alpha of 33 that the first call left is now seen
    // to be reset.
    InitDrawParams(params);
    EXPECT_EQ(params.Alpha, 255);
    EXPECT_EQ(params.Alpha2, 0);
    EXPECT_EQ(PercentToAlpha(50, false, false), 127);
    // -25.5 is cut towards zero. The first flag raises negative results to 0, as the next line
    // shows.
    EXPECT_EQ(PercentToAlpha(-10, false, false), -25);
    EXPECT_EQ(PercentToAlpha(-10, true, false), 0);
    // The second flag caps the result: 200 percent would be 510 and becomes 255.
    EXPECT_EQ(PercentToAlpha(200, false, true), 255);
}

}  // namespace
}  // namespace tavomir
