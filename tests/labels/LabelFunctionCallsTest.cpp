// Finding the next label-function call in a text: names in any case, nesting, quotes and calls
// that never close.
#include <gtest/gtest.h>

#include "labels/LabelFunctionCalls.h"

using namespace tavomir;

namespace {

struct TCallCase {
    const char* Text;
    int Open;
    int Close;
    int Number;
};

class FindNextFunctionCallTest : public ::testing::TestWithParam<TCallCase> {};

TEST_P(FindNextFunctionCallTest, FindsTheInnermostCallClosedFirst) {
    const TCallCase& c = GetParam();
    const TLabelFunctionCall call = FindNextFunctionCall(QString::fromUtf8(c.Text));
    EXPECT_EQ(call.OpenPosition, c.Open) << c.Text;
    EXPECT_EQ(call.ClosePosition, c.Close) << c.Text;
    EXPECT_EQ(call.Number, c.Number) << c.Text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FindNextFunctionCallTest,
    ::testing::Values(
        // The text around the call does not matter; positions are 1-based.
        TCallCase{"x CALC(S, 30) y", 7, 13, LABELFN_CALC},
        // Any case, and nothing is asked of the character in front of the name.
        TCallCase{"calc(S,30)", 5, 10, LABELFN_CALC},
        TCallCase{"XCALC(S,30)", 6, 11, LABELFN_CALC},
        TCallCase{"myeval(x)", 7, 9, LABELFN_EVAL},
        TCallCase{"RangeSub(\"1-5\", 2)", 9, 18, LABELFN_RANGESUB},
        // A name that is another name plus a digit is told apart by its last character.
        TCallCase{"CONCAT1(a, b)", 8, 13, LABELFN_CONCAT1},
        TCallCase{"CONCAT(a, 2)", 7, 12, LABELFN_CONCAT},
        // A call inside the arguments goes first; then the leftmost of two siblings.
        TCallCase{"CALC(S, EVAL({1+1}))", 13, 19, LABELFN_EVAL},
        TCallCase{"JOIN(EVAL(a), EVAL(b))", 10, 12, LABELFN_EVAL},
        TCallCase{"EVAL(CONCAT1(a, b))", 13, 18, LABELFN_CONCAT1},
        // Parentheses that belong to no function are counted, so their ")" does not close.
        TCallCase{"CALC(S, (1+2))", 5, 14, LABELFN_CALC},
        TCallCase{"CALC(S,(30))", 5, 12, LABELFN_CALC},
        TCallCase{"(a CALC(S,30)) b", 8, 13, LABELFN_CALC},
        // Quotes count only after a candidate: before it they are plain characters.
        TCallCase{"\"CALC(S, 30)\"", 6, 12, LABELFN_CALC},
        TCallCase{"CONCAT1(\"(\", x, \")\")", 8, 20, LABELFN_CONCAT1},
        TCallCase{"CONCAT1((\")\"), y)", 8, 17, LABELFN_CONCAT1},
        // Incomplete calls and texts without a call.
        TCallCase{"CALC(S, 30", 5, 0, LABELFN_CALC},
        TCallCase{"CALC(S, \")\"", 5, 0, LABELFN_CALC},
        TCallCase{"(1+2)*3", 0, 0, LABELFN_NONE},
        TCallCase{"RECTANGLE=1-10, 2, 3, 4, 4, #00FF00", 0, 0, LABELFN_NONE},
        TCallCase{"CALC) (", 0, 0, LABELFN_NONE},
        TCallCase{"", 0, 0, LABELFN_NONE}));

TEST(MatchFunctionNameTest, MatchesTheNameEndingAtTheParenthesis) {
    const struct {
        const char16_t* Text;
        int Position;
        int Expected;
    } cases[] = {
        {u"XCALC(", 6, LABELFN_CALC},
        {u"a trimString(", 13, LABELFN_TRIMSTRING},
        {u"AUTOLABEL(", 10, LABELFN_AUTOLABEL},
        {u"EVAL(", 5, LABELFN_EVAL},
        // Every letter of the name counts, the first one too.
        {u"INTERVAL(", 9, LABELFN_NONE},
        {u"XALC(", 5, LABELFN_NONE},
        {u"RANGEADD(", 9, LABELFN_RANGEADD},
        {u"XANGEADD(", 9, LABELFN_NONE},
        // Too short a text before the "(", or a "(" at the very start.
        {u"ALC(", 4, LABELFN_NONE},
        {u"(CALC(", 1, LABELFN_NONE},
        {u"CALC (", 6, LABELFN_NONE},
        {u"CALCULATE(", 10, LABELFN_NONE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchFunctionName(c.Text, c.Position), c.Expected) << QString::fromUtf16(c.Text).toStdString();
}

TEST(LabelFunctionNamesTest, NumbersFollowTheFunctionNameTable) {
    EXPECT_EQ(LabelFunctionName(LABELFN_AUTOLABEL), "AUTOLABEL(");
    EXPECT_EQ(LabelFunctionName(LABELFN_INFO), "INFO(");
    EXPECT_EQ(LabelFunctionName(LABELFN_PDFMERGE), "PDFMERGE(");
    EXPECT_EQ(LabelFunctionName(LABELFN_RANGETRANS), "RANGETRANS(");
    EXPECT_EQ(LabelFunctionName(LABELFN_TRIMSTRING), "TRIMSTRING(");
    EXPECT_EQ(LabelFunctionSyntax(LABELFN_AUTOLABEL), "AUTOLABEL(start, end{, step, separator, padding})");
    EXPECT_EQ(LabelFunctionSyntax(LABELFN_TRIMSTRING), "TRIMSTRING(string{, flags RL})");
}

TEST(LabelFunctionNamesTest, NumbersOutsideTheTableGiveNothing) {
    for (const int number : {int(LABELFN_NONE), -1, LABELFN_TRIMSTRING + 1, 1000}) {
        EXPECT_EQ(LabelFunctionName(number), "") << number;
        EXPECT_EQ(LabelFunctionSyntax(number), "") << number;
    }
}

}  // namespace
