// The deck's colour language: variables named by letter, their rules, the COLORS operations on
// colour texts and the mask colours of gradient fills.
#include <gtest/gtest.h>

#include "deck/TDeck.h"

namespace tavomir {
namespace {

TEST(TDeckColors, EveryVariableAdvancesByItsOwnRule) {
    for (const QChar letter : {u'Z', u'Y', u'X', u'W', u'V'}) {
        TDeck deck;
        deck.SetColorVariable(letter, QStringLiteral("#100000"));
        deck.SetColorRule(letter, QStringLiteral("+R16"));
        const QString text = u'#' + QString(6, letter);
        EXPECT_EQ(ColorToHex(deck.ParseColor(text)), "#100000") << letter.toLatin1();
        EXPECT_EQ(ColorToHex(deck.ParseColor(text)), "#200000") << letter.toLatin1();
        EXPECT_EQ(deck.Colors().LastColor, "#200000");
    }
}

TEST(TDeckColors, OtherLettersNameNoVariable) {
    TDeck deck;
    deck.SetColorVariable(u'Q', QStringLiteral("#FFFFFF"));
    deck.SetColorRule(u'z', QStringLiteral("+R16"));
    for (const QString& variable : deck.Colors().Variables) EXPECT_EQ(variable, "#000000");
    for (const QString& rule : deck.Colors().Rules) EXPECT_TRUE(rule.isEmpty());
}

TEST(TDeckColors, BouncesCarryOverUntilCleared) {
    TDeck deck;
    deck.SetColorVarX(QStringLiteral("#00F000"));
    deck.SetColorRuleX(QStringLiteral("+G32$"));
    deck.ParseColor(QStringLiteral("#XXXXXX"));  // 272 bounces back to 238
    EXPECT_EQ(deck.Colors().Variables[2], "#00EE00");
    deck.ParseColor(QStringLiteral("#XXXXXX"));  // and runs down
    EXPECT_EQ(deck.Colors().Variables[2], "#00CE00");
    deck.ClearColorBounces();
    deck.ParseColor(QStringLiteral("#XXXXXX"));
    EXPECT_EQ(deck.Colors().Variables[2], "#00EE00");
    EXPECT_EQ(deck.LimitColorChannel(-1, 0, 255, 3, 2, false, true), 1);  // the same switch turns again
    EXPECT_TRUE(deck.Colors().Bounces[2][1]);
}

TEST(TDeckColors, ColorsOperationsReadTheirColourText) {
    TDeck deck;
    deck.SetColorVarW(QStringLiteral("#FF0000"));
    EXPECT_EQ(deck.ShiftColorHsb(QStringLiteral("#WWWWWW"), 0, 0, 120), "#00FF00");
    EXPECT_EQ(deck.ScaleColorHsb(QStringLiteral("#WWWWWW"), 0, -50, 0), "#800000");
    EXPECT_EQ(deck.SetColorHsb(QStringLiteral("#WWWWWW"), -1, -1, 240), "#0000FF");
    EXPECT_EQ(deck.ChooseColorByLevel(QStringLiteral("#FFFFFF>#000000<#FFFFFF")), "#000000");
    EXPECT_EQ(deck.ChooseColorByLevel(QStringLiteral("#202020>#000000<#FFFFFF$L20")), "#FFFFFF");
    EXPECT_EQ(deck.ChooseColorByLevel(QStringLiteral("#202020>#000000")), "#000000");  // no third part
    EXPECT_EQ(ColorToHex(deck.ApplyColorRules(0xFF, QStringLiteral("-R55"), 1)), "#C80000");
}

TEST(TDeckColors, GradientMaskColours) {
    struct TCase {
        const char* Gradient;
        const char* Other;
        const char* Mask;
    };
    const TCase cases[] = {
        {"#FF0000#FFFF00@0", "#FF0000", "#000100"},  // red is the lowest byte: red plus one
        {"#FF0000#FFFF00@0", "#00FF00", "#FE0000"},
        {"#FFFFFF#000000@0", "#FFFFFF", "#FFFFFE"},
        {"#000000#FFFFFF@0", "#FF0000", "#000001"},
        {"#000100#FFFFFF@0", "", "#FF0000"},
    };
    for (const TCase& test : cases) {
        TDeck deck;
        EXPECT_EQ(deck.GradientMaskColor(QString::fromLatin1(test.Gradient), QString::fromLatin1(test.Other)), test.Mask)
            << test.Gradient << " / " << test.Other;
    }
}

TEST(TDeckColors, GradientWithoutFirstColourGetsARandomMask) {
    TDeck deck;
    deck.SetLastColor(QStringLiteral("#123456"));
    deck.Run().Random.Seed(5);
    TProgramRandom sameSeed(5);
    EXPECT_EQ(deck.GradientMaskColor(QStringLiteral("#FFF"), QString()), RandomMaskColor(sameSeed));
    EXPECT_EQ(deck.Colors().LastColor, "#123456");  // nothing was parsed
}

}  // namespace
}  // namespace tavomir
