// Change rules of the colour variables, the COLORS colour operations and the choice by level.
#include <gtest/gtest.h>

#include "vocabulary/ColorParser.h"
#include "vocabulary/ColorRules.h"
#include "vocabulary/TProgramRandom.h"

using namespace tavomir;

namespace {

// The variable Z with a rule, used again and again the way colour texts use it.
struct TRuledVariable {
    TColorState State;
    TProgramRandom Random{7};

    explicit TRuledVariable(const QString& rule, const QString& start = QStringLiteral("#000000")) {
        State.Variables[0] = start;
        State.Rules[0] = rule;
    }
    QString Use() { return ColorToHex(ParseColor(QStringLiteral("#ZZZZZZ"), State, Random, ColorRuleApplierFor(State))); }
    QString Value() const { return State.Variables[0]; }
};

}  // namespace

TEST(ColorRules, EachUseTakesTheOldValueAndMovesTheVariable) {
    TRuledVariable z(QStringLiteral("+R100"));
    EXPECT_EQ(z.Use(), "#000000");
    EXPECT_EQ(z.Use(), "#640000");
    EXPECT_EQ(z.Use(), "#C80000");
    EXPECT_EQ(z.Value(), "#FF0000");  // 300 stops at 255
    EXPECT_EQ(z.Use(), "#FF0000");
}

TEST(ColorRules, BouncingRuleTurnsBackAtEitherEnd) {
    TRuledVariable z(QStringLiteral("+R100$"));
    std::vector<int> reds;
    for (int use = 0; use < 6; ++use) {
        z.Use();
        reds.push_back(ColorToRgbBytes(HexToColor(z.Value())).Red);
    }
    EXPECT_EQ(reds, (std::vector<int>{100, 200, 210, 110, 10, 90}));
}

TEST(ColorRules, HueAlwaysWraps) {
    TRuledVariable z(QStringLiteral("+H200"), QStringLiteral("#FF0000"));
    std::vector<int> hues;
    for (int use = 0; use < 3; ++use) {
        hues.push_back(ColorHsvHue(HexToColor(z.Value())));
        z.Use();
    }
    EXPECT_EQ(hues, (std::vector<int>{0, 200, 40}));
}

TEST(ColorRules, RowsOfRulesWithLimitsAndMarks) {
    struct TCase {
        const char* Rules;
        const char* Start;
        const char* After;
    };
    const TCase cases[] = {
        {"+R10$>20<200", "#C30000", "#C30000"},  // 205 reflected at the maximum 200: 195
        {"-G5", "#000A00", "#000500"},
        {"+R10&", "#FA0000", "#050000"},         // 260 wraps by 255 to 5
        {"-B10&", "#000005", "#0000FA"},         // -5 wraps to 250
        {"+R10-G20+B30", "#101010", "#1A002E"},  // the rules run one after the other, green stops at 0
        {"+Q50+R1", "#000000", "#010000"},       // an unknown letter skips its rule only
        {"+Rx", "#808080", "#808080"},           // an unreadable step is 0
        {"+R1&>200<100", "#960000", "#C80000"},  // no span to wrap over: stops at the minimum
        {"+R2000000000&", "#000000", "#410000"}, // a huge step wraps in one go: 2e9 mod 255 = 65
        {"+L50<300", "#800000", "#FF0000"},      // a limit beyond a byte still gives a colour
    };
    for (const TCase& test : cases) {
        TColorState state;
        const TColor after = ApplyColorRules(HexToColor(QString::fromLatin1(test.Start)),
                                             QString::fromLatin1(test.Rules), 1, state);
        EXPECT_EQ(ColorToHex(after), test.After) << test.Rules;
    }
}

TEST(ColorRules, LimitsWrapByTheSpanAndBounceByReflection) {
    struct TCase {
        double Value;
        double Min;
        double Max;
        bool Wrap;
        bool Bounce;
        double Limited;
        bool Toggled;
    };
    const TCase cases[] = {
        {256, 0, 255, true, false, 1, false},   {-1, 0, 255, true, false, 254, false},
        {365, 0, 360, true, false, 5, false},   {256, 0, 255, false, true, 254, true},
        {-1, 0, 255, false, true, 1, true},     {300, 0, 255, false, false, 255, false},
        {-7, 0, 255, false, false, 0, false},   {100, 0, 255, true, true, 100, false},
    };
    for (const TCase& test : cases) {
        TColorState state;
        EXPECT_EQ(LimitColorComponent(test.Value, test.Min, test.Max, 2, 3, test.Wrap, test.Bounce, state), test.Limited)
            << test.Value;
        EXPECT_EQ(state.Bounces[1][2], test.Toggled) << test.Value;
        EXPECT_EQ(LimitColorChannel(static_cast<long long>(test.Value), int(test.Min), int(test.Max), 2, 3, test.Wrap,
                                    test.Bounce, state),
                  int(test.Limited));
    }
}

TEST(ColorRules, ExpandingResolvesTheDigitsWithoutMovingTheLastColour) {
    TColorState state;
    TProgramRandom random;
    state.LastColor = QStringLiteral("#123456");
    state.Variables[0] = QStringLiteral("#12AB34");
    state.Rules[0] = QStringLiteral("+R1");
    const TColorRuleApplier rules = ColorRuleApplierFor(state);
    EXPECT_EQ(ExpandColorText(QStringLiteral("#ZZIILL@90"), state, random, rules), "#12CB56@90");
    EXPECT_EQ(state.LastColor, "#123456");
    EXPECT_EQ(state.Variables[0], "#13AB34");  // the use moved Z all the same
    EXPECT_EQ(ExpandColorText(QStringLiteral("#ZZ"), state, random, rules), "#ZZ");
    EXPECT_EQ(ExpandColorsInText(QStringLiteral("from #ZZ0000 to #LLLLLL and #II"), state, random, rules),
              "from #130000 to #123456 and #II");
}

TEST(ColorRules, ColorsOperationsOnHueSaturationAndBrightness) {
    const TColor red = HexToColor(u"#FF0000");
    EXPECT_EQ(ColorToHex(ShiftColorHsb(red, 0, -50, 120)), "#008000");  // value 50 %: 127.5 rounds to even 128
    EXPECT_EQ(ColorToHex(ShiftColorHsb(red, -200, 0, 0)), "#FFFFFF");   // saturation stops at 0
    EXPECT_EQ(ColorToHex(ScaleColorHsb(red, 0, -50, 0)), "#800000");
    EXPECT_EQ(ColorToHex(ScaleColorHsb(HexToColor(u"#00FF00"), 0, 0, 100)), "#0000FF");  // hue 120 doubled
    EXPECT_EQ(ColorToHex(SetColorHsb(red, -1, -1, 240)), "#0000FF");
    EXPECT_EQ(ColorToHex(SetColorHsb(red, 0, -1, -1)), "#FFFFFF");
    EXPECT_EQ(ColorToHex(SetColorHsb(red, -1, 150, -1)), "#FF0000");  // brightness stops at 100
}

TEST(ColorRules, ChoiceByLevel) {
    struct TCase {
        const char* Text;
        const char* Expected;  // "+" when the level is reached, "-" when not
    };
    const TCase cases[] = {
        {"#FFFFFF>B<C", "+"},   {"#202020>B<C$L20", "-"},  // brightness 13
        {"#808080>B<C$R50", "+"},  // round(128 / 255 * 100) = 50
        {"#808080>B<C$r51", "-"},  // the letter in any case
        {"#00FF00>B<C$H47", "+"},  // hue 120 on the byte scale: 47
        {"#00FF00>B<C$H48", "-"},  {"#FF8080>B<C$S50", "+"},  // saturation 49.8 rounds to 50
        {"#FFFFFF>B<C$Lxx", "+"},  // no number: 50
    };
    for (const TCase& test : cases) {
        const TLevelChoice choice = SplitLevelChoice(QString::fromLatin1(test.Text));
        EXPECT_EQ(choice.IfReached, "B");
        EXPECT_EQ(ColorReachesLevel(HexToColor(choice.Tested), choice.Level), *test.Expected == '+') << test.Text;
    }
    const TLevelChoice reopened = SplitLevelChoice(QStringLiteral("#1>#2<#3>4$G"));
    EXPECT_EQ(reopened.IfReached, "#24");
    EXPECT_EQ(reopened.Otherwise, "#3");
    EXPECT_EQ(reopened.Level, "G");
}
