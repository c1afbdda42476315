// Colour parameters against a deck's colour state, and L*a*b* colour distances.
#include <gtest/gtest.h>

#include "vocabulary/ColorParser.h"
#include "vocabulary/LabColor.h"
#include "vocabulary/TProgramRandom.h"

using namespace tavomir;

// Resolves colour texts whose digits may be letters standing for other colours, and measures
// distances between L*a*b* colours. ParseColor shares a TColorState across calls: it reads the
// last colour and the variables, then stores the resolved text as the new last colour, so the
// order of calls inside a test matters. L and the variable letters take the digit at their own
// position from their source. H digits are drawn from the generator passed in, and a rule applier,
// when given, moves a variable after its use.
TEST(ColorParser, PlainAndSpecialDigits) {
    TColorState state;
    TProgramRandom random;
    EXPECT_EQ(ParseColor(QStringLiteral("#FF8000"), state, random), HexToColor(u"#FF8000"));
    EXPECT_EQ(state.LastColor, "#FF8000");

    EXPECT_EQ(ParseColor(QStringLiteral("#123456"), state, random), HexToColor(u"#123456"));
    EXPECT_EQ(ColorToHex(ParseColor(QStringLiteral("#LLLLLL"), state, random)), "#123456");
    EXPECT_EQ(ColorToHex(ParseColor(QStringLiteral("#IIIIII"), state, random)), "#EDCBA9");
    EXPECT_EQ(state.LastColor, "#EDCBA9");

    state.Variables[0] = QStringLiteral("#12AB34");  // Z
    EXPECT_EQ(ColorToHex(ParseColor(QStringLiteral("#ZZ0000"), state, random)), "#120000");
    EXPECT_EQ(ColorToHex(ParseColor(QStringLiteral("#ZZZZZZ"), state, random)), "#12AB34");
    state.Variables[4] = QStringLiteral("#ABCDEF");  // V
    // The two V stand in the green pair and so take CD from #ABCDEF.
    EXPECT_EQ(ColorToHex(ParseColor(QStringLiteral("#00VV00"), state, random)), "#00CD00");
}

TEST(ColorParser, ShortTextsAndOddCharacters) {
    TColorState state;
    TProgramRandom random;
    ParseColor(QStringLiteral("#010203"), state, random);
    EXPECT_EQ(ParseColor(QStringLiteral("#ABC"), state, random), 0u);
    EXPECT_EQ(ParseColor(QStringLiteral("EMPTY"), state, random), 0u);
    EXPECT_EQ(state.LastColor, "#010203");  // short texts leave the last colour alone
    EXPECT_EQ(ColorToHex(ParseColor(QStringLiteral("XFF0000"), state, random)), "#FF0000");
    EXPECT_EQ(ColorToHex(ParseColor(QStringLiteral("#FF0000@90"), state, random)), "#FF0000");
    EXPECT_EQ(state.LastColor, "#FF0000@90");  // the whole resolved text is kept
    EXPECT_EQ(ColorToHex(ParseColor(QStringLiteral("#ff00GG"), state, random)), "#FF0000");
    EXPECT_EQ(ColorToHex(ParseColor(QStringLiteral("#zz0000"), state, random)), "#000000");  // lower case: no variable
}

TEST(ColorParser, RandomDigitsFollowTheSeed) {
    TColorState state;
    TProgramRandom random;
    random.Seed(42);
    const QString first = ColorToHex(ParseColor(QStringLiteral("#HHHHHH"), state, random));
    // The drawn digits are stored, not the letters, so a later L would repeat this very colour.
    EXPECT_EQ(state.LastColor, first);
    random.Seed(42);
    EXPECT_EQ(ColorToHex(ParseColor(QStringLiteral("#HHHHHH"), state, random)), first);
    // An H brought in by a variable is resolved too.
    state.Variables[1] = QStringLiteral("#HHHHHH");
    EXPECT_FALSE(ColorToHex(ParseColor(QStringLiteral("#YYYYYY"), state, random)).contains(u'H'));
}

TEST(ColorParser, ChangeRulesAdvanceUsedVariables) {
    TColorState state;
    TProgramRandom random;
    state.Rules[0] = QStringLiteral("+R100");
    std::vector<QString> seen;
    // A stand-in rule: add 100 to red, capped at 255.
    const TColorRuleApplier addRed = [&](TColor color, const QString& rule, int variable) {
        seen.push_back(rule + QString::number(variable));
        const TRgbBytes rgb = ColorToRgbBytes(color);
        // The cap must come before the cast to a byte: 200 + 100 would otherwise wrap to 44.
        return RgbBytesToColor(static_cast<std::uint8_t>(std::min(255, rgb.Red + 100)), rgb.Green, rgb.Blue);
    };
    // A use returns the old value and then moves the variable: black comes back while Z goes to
    // #640000. The third use returns red 200 and leaves Z at 255.
    EXPECT_EQ(ColorToHex(ParseColor(QStringLiteral("#ZZZZZZ"), state, random, addRed)), "#000000");
    EXPECT_EQ(ColorToHex(ParseColor(QStringLiteral("#ZZZZZZ"), state, random, addRed)), "#640000");
    EXPECT_EQ(ColorToHex(ParseColor(QStringLiteral("#ZZZZZZ"), state, random, addRed)), "#C80000");
    EXPECT_EQ(state.Variables[0], "#FF0000");
    EXPECT_EQ(state.Rules[0], "+R100");  // the rule is put back
    EXPECT_EQ(state.LastColor, "#C80000");  // the call's own colour, not the nested parse's
    // Three uses, three rule calls. This one asserts because the next line reads seen[0].
    ASSERT_EQ(seen.size(), 3u);
    // The rule text +R100 followed by the variable's number, which counts from 1 although Z is
    // Variables[0].
    EXPECT_EQ(seen[0], "+R1001");
    // A variable the text does not use is not advanced.
    ParseColor(QStringLiteral("#YY0000"), state, random, addRed);
    EXPECT_EQ(state.Variables[0], "#FF0000");
}

TEST(ColorParser, ResetState) {
    TColorState state;
    state.LastColor = QStringLiteral("#123456");
    state.Variables[2] = QStringLiteral("#FFFFFF");
    state.Rules[3] = QStringLiteral("+H5");
    state.Reset();
    EXPECT_EQ(state.LastColor, "#000000");
    for (const QString& variable : state.Variables) EXPECT_EQ(variable, "#000000");
    for (const QString& rule : state.Rules) EXPECT_TRUE(rule.isEmpty());
}

TEST(LabColor, KnownValuesAndDistance) {
    // The four-digit matrix leaves white's a and b a hundredth off 0.
    const TLabColor white = RgbToLab(255, 255, 255);
    EXPECT_NEAR(white.L, 100, 0.01);
    EXPECT_NEAR(white.A, 0, 0.02);
    EXPECT_NEAR(white.B, 0, 0.02);
    const TLabColor red = RgbToLab(255, 0, 0);
    EXPECT_NEAR(red.L, 53.24, 0.05);
    EXPECT_NEAR(red.A, 80.09, 0.05);
    EXPECT_NEAR(red.B, 67.20, 0.05);
    // The distance is a whole number, so the small a and b left in white do not show.
    EXPECT_EQ(LabDistance(white, RgbToLab(0, 0, 0)), 100);
    EXPECT_EQ(LabDistance(red, red), 0);
    // The straight-line distance: the root of 9 + 16.
    EXPECT_EQ(LabDistance({0, 0, 0}, {3, 4, 0}), 5);
    EXPECT_EQ(LabDistance({0, 0, 0}, {2.5, 0, 0}), 2);  // halves round to even
}
