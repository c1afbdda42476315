// The deck's colour language: variables named by letter, their rules, the COLORS operations on
// colour texts, the mixing of two colours, the colour trace, the mask colours of gradient fills and
// the generator the deck's colours draw from.
#include <gtest/gtest.h>

#include "deck/TDeck.h"
#include "deck/TDeckColors.h"

namespace tavomir {
namespace {

// Colours drawing from a generator of their own, as the deck's draw from its run's.
struct TDeckColorsTest : ::testing::Test {
    // Declared before Colors because members are initialised in this order and Colors is built on
    // this generator. The fixture makes a new pair for each test, so reseeding Random in one test
    // steers Colors there and nowhere else.
    TProgramRandom Random{7};
    TDeckColors Colors{Random};
};

TEST_F(TDeckColorsTest, EveryVariableAdvancesByItsOwnRule) {
    for (const QChar letter : {u'Z', u'Y', u'X', u'W', u'V'}) {
        Colors.ResetColorVariables();
        Colors.SetColorVariable(letter, QStringLiteral("#100000"));
        Colors.SetColorRule(letter, QStringLiteral("+R16"));
        const QString text = u'#' + QString(6, letter);
        // Parsing returns the variable's present value and only then applies its rule. The first
        // parse gives 0x10 in red, the second 0x10 + 16 = 0x20. LastColor records the colour
        // returned, not the value already advanced for the next parse.
        EXPECT_EQ(ColorToHex(Colors.ParseColor(text)), "#100000") << letter.toLatin1();
        EXPECT_EQ(ColorToHex(Colors.ParseColor(text)), "#200000") << letter.toLatin1();
        EXPECT_EQ(Colors.State().LastColor, "#200000");
    }
}

TEST_F(TDeckColorsTest, OtherLettersNameNoVariable) {
    Colors.SetColorVariable(u'Q', QStringLiteral("#FFFFFF"));
    // Variable letters are matched by case: the lower-case z does not reach the rule of Z, so all
    // rules stay empty.
    Colors.SetColorRule(u'z', QStringLiteral("+R16"));
    for (const QString& variable : Colors.State().Variables) EXPECT_EQ(variable, "#000000");
    for (const QString& rule : Colors.State().Rules) EXPECT_TRUE(rule.isEmpty());
}

TEST_F(TDeckColorsTest, ResetMakesEverythingBlackAndEmptiesTheRules) {
    Colors.SetColorVariable(u'Z', QStringLiteral("#FF0000"));
    Colors.SetColorRule(u'Z', QStringLiteral("R+10"));
    // The numeric form keeps red in the lowest byte, so #FF0000 is 0x0000FF.
    EXPECT_EQ(Colors.ParseColor(QStringLiteral("#ZZZZZZ")), 0x0000FFu);
    EXPECT_EQ(Colors.State().LastColor, QStringLiteral("#FF0000"));
    Colors.ResetColorVariables();
    EXPECT_EQ(Colors.State().LastColor, QStringLiteral("#000000"));
    for (int variable = 0; variable < ColorVariableCount; ++variable) {
        EXPECT_EQ(Colors.State().Variables[std::size_t(variable)], QStringLiteral("#000000"));
        EXPECT_TRUE(Colors.State().Rules[std::size_t(variable)].isEmpty());
    }
}

TEST_F(TDeckColorsTest, BouncesCarryOverUntilCleared) {
    Colors.SetColorVariable(u'X', QStringLiteral("#00F000"));
    Colors.SetColorRule(u'X', QStringLiteral("+G32$"));
    // 0xF0 is 240, and 240 + 32 = 272 passes 255 by 17, so the value is reflected to 255 - 17 =
    // 238, which is 0xEE. The bounce also turns the direction, so the next parse gives 238 - 32 =
    // 206, or 0xCE.
    Colors.ParseColor(QStringLiteral("#XXXXXX"));  // 272 bounces back to 238
    EXPECT_EQ(Colors.State().Variables[2], "#00EE00");
    Colors.ParseColor(QStringLiteral("#XXXXXX"));  // and runs down
    EXPECT_EQ(Colors.State().Variables[2], "#00CE00");
    // With the direction cleared the rule adds again: 206 + 32 = 238. That stays below 255, so the
    // switch is still off when LimitColorChannel is called. There, -1 is reflected at 0 to 1 and
    // the switch turns on. The call counts variable 3 and channel 2 from one, the Bounces array
    // from zero.
    Colors.ClearColorBounces();
    Colors.ParseColor(QStringLiteral("#XXXXXX"));
    EXPECT_EQ(Colors.State().Variables[2], "#00EE00");
    EXPECT_EQ(Colors.LimitColorChannel(-1, 0, 255, 3, 2, false, true), 1);  // the same switch turns again
    EXPECT_TRUE(Colors.State().Bounces[2][1]);
}

TEST_F(TDeckColorsTest, ColorsOperationsReadTheirColourText) {
    Colors.SetColorVariable(u'W', QStringLiteral("#FF0000"));
    // Hue is the last argument: red moved by 120 degrees is green. In the scaling call the middle
    // argument is brightness, and half of 255 rounds to 0x80. In SetColorHsb a -1 leaves that
    // component as it was, so only the hue becomes 240.
    EXPECT_EQ(Colors.ShiftColorHsb(QStringLiteral("#WWWWWW"), 0, 0, 120), "#00FF00");
    EXPECT_EQ(Colors.ScaleColorHsb(QStringLiteral("#WWWWWW"), 0, -50, 0), "#800000");
    EXPECT_EQ(Colors.SetColorHsb(QStringLiteral("#WWWWWW"), -1, -1, 240), "#0000FF");
    EXPECT_EQ(Colors.ChooseColorByLevel(QStringLiteral("#FFFFFF>#000000<#FFFFFF")), "#000000");
    EXPECT_EQ(Colors.ChooseColorByLevel(QStringLiteral("#202020>#000000<#FFFFFF$L20")), "#FFFFFF");
    EXPECT_EQ(Colors.ChooseColorByLevel(QStringLiteral("#202020>#000000")), "#000000");  // no third part
    // The colour is a number here, so 0xFF is pure red, and 255 - 55 = 200 is 0xC8.
    EXPECT_EQ(ColorToHex(Colors.ApplyColorRules(0xFF, QStringLiteral("-R55"), 1)), "#C80000");
}

TEST_F(TDeckColorsTest, MixColorsAveragesEachChannelHalvesToEven) {
    struct TCase {
        const char* First;
        const char* Second;
        const char* Mixed;
    };
    // The first two rows fix the rounding. 255 / 2 = 127.5 goes up to 128 (0x80), but 253 / 2 =
    // 126.5 goes down to 126 (0x7E), so always rounding halves up would fail the second row.
    const TCase cases[] = {{"#FF0000", "#0000FF", "#800080"},
                           {"#FD0000", "#000000", "#7E0000"},
                           {"#FFFFFF", "#000000", "#808080"},
                           {"#102030", "#102030", "#102030"}};
    for (const TCase& mix : cases)
        EXPECT_EQ(Colors.MixColors(QString::fromUtf8(mix.First), QString::fromUtf8(mix.Second)),
                  QString::fromUtf8(mix.Mixed))
            << mix.First << " " << mix.Second;
    // Variables are resolved before mixing. The second text is parsed last, so LastColor ends as
    // its black and not as the mixed colour.
    Colors.SetColorVariable(u'Z', QStringLiteral("#00FF00"));
    EXPECT_EQ(Colors.MixColors(QStringLiteral("#ZZZZZZ"), QStringLiteral("#000000")), QStringLiteral("#008000"));
    EXPECT_EQ(Colors.State().LastColor, QStringLiteral("#000000"));
}

TEST_F(TDeckColorsTest, VariablesAreTracedAsOneEntryWithoutMovingTheLastColour) {
    Colors.SetColorVariable(u'Z', QStringLiteral("#FF0000"));
    Colors.SetColorVariable(u'V', QStringLiteral("#00FF00"));
    Colors.State().LastColor = QStringLiteral("#123456");
    const QString entry = Colors.TraceColorVariables(4);
    // Five variables give four line breaks, because the breaks stand between the lines and none
    // follows the last.
    EXPECT_EQ(entry.count(u'\n'), 4) << "one line per variable";
    EXPECT_TRUE(entry.startsWith(QStringLiteral("4) #ZZZZZZ = #FF0000\n4) #YYYYYY = ")));
    EXPECT_TRUE(entry.endsWith(QStringLiteral("4) #VVVVVV = #00FF00")));
    EXPECT_EQ(Colors.State().LastColor, QStringLiteral("#123456"));
}

TEST_F(TDeckColorsTest, GradientMaskColours) {
    struct TCase {
        const char* Gradient;
        const char* Other;
        const char* Mask;
    };
    // Each expected mask differs from both the gradient's first colour and the other colour. The
    // last row shows a step across channels: 0x000100 less one is 0x0000FF, which reads as
    // #FF0000.
    const TCase cases[] = {
        {"#FF0000#FFFF00@0", "#FF0000", "#000100"},  // red is the lowest byte: red plus one
        {"#FF0000#FFFF00@0", "#00FF00", "#FE0000"},
        {"#FFFFFF#000000@0", "#FFFFFF", "#FFFFFE"},
        {"#000000#FFFFFF@0", "#FF0000", "#000001"},
        {"#000100#FFFFFF@0", "", "#FF0000"},
    };
    for (const TCase& test : cases) {
        Colors.ResetColorVariables();
        EXPECT_EQ(Colors.GradientMaskColor(QString::fromLatin1(test.Gradient), QString::fromLatin1(test.Other)),
                  test.Mask)
            << test.Gradient << " / " << test.Other;
    }
}

TEST_F(TDeckColorsTest, GradientWithoutFirstColourGetsARandomMask) {
    Colors.State().LastColor = QStringLiteral("#123456");
    Random.Seed(5);
    // A second generator with the same seed predicts the draw, so the test needs no fixed colour.
    // It holds only while the mask takes its numbers in the same way as RandomMaskColor.
    TProgramRandom sameSeed(5);
    EXPECT_EQ(Colors.GradientMaskColor(QStringLiteral("#FFF"), QString()), RandomMaskColor(sameSeed));
    EXPECT_EQ(Colors.State().LastColor, "#123456");  // nothing was parsed
}

// A validation gives the deck a fresh run; the colours must draw from that run's generator, not
// from the one the deck was made with.
TEST(TDeckColorsOfADeck, DrawFromTheCurrentRunsGenerator) {
    TDeck deck;
    deck.StartRun(TRunSettings{});
    deck.Run().Random.Seed(5);
    TProgramRandom sameSeed(5);
    EXPECT_EQ(deck.Colors().GradientMaskColor(QStringLiteral("#FFF"), QString()), RandomMaskColor(sameSeed));
    deck.Run().Random.Seed(9);
    TProgramRandom otherSeed(9);
    // This is a copy, so the reference parse changes neither the deck's state nor its generator.
    // It must be taken before the deck parses, so that both parses start alike.
    TColorState state = deck.Colors().State();
    const QString expected = ColorToHex(ParseColor(QStringLiteral("#HHHHHH"), state, otherSeed));
    EXPECT_EQ(ColorToHex(deck.Colors().ParseColor(QStringLiteral("#HHHHHH"))), expected);
}

}  // namespace
}  // namespace tavomir
