// The label functions that build sequences: AUTOLABEL, CONCAT, CONCAT1, EVAL, EXPAND, GROUP, JOIN,
// LABELSTRING and LABELSUB, their argument forms, their messages and their size bound.
#include "LabelFunctionFixture.h"

using namespace tavomir;

namespace {

// Each test feeds tables of calls and expected texts to ExpectResults, and the calls that must be
// refused to ExpectError with the text they leave and their message. A refused call leaves its
// arguments glued together without the commas, so EVAL(a, b) becomes "ab". The two tests of the
// size bound build their expectations from the call itself.
class SequenceLabelFunctionsTest : public LabelFunctionFixture {};

// The arguments are start, end, step, separator and width. From 1 to 10 by 4 the count stops at 9,
// since 13 would pass the end. A step of 0 or x falls back to 1, and with the default step 5 to 1
// yields nothing. A comma as separator puts the result in quotes.
TEST_F(SequenceLabelFunctionsTest, AutoLabelCountsWithStepSeparatorAndPadding) {
    ExpectResults({
        {"AUTOLABEL(1, 5)", "1|2|3|4|5"},
        {"AUTOLABEL(10, 1, -3)", "10|7|4|1"},
        {"AUTOLABEL(1, 10, 4, -, 3)", "001-005-009"},
        {"AUTOLABEL(5, 1)", ""},
        {"AUTOLABEL(1, 3, 0)", "1|2|3"},
        {"AUTOLABEL(1, 3, x)", "1|2|3"},
        {"AUTOLABEL(x, 2)", "1|2"},
        {"AUTOLABEL(-2, 1)", "-2|-1|0|1"},
        {"AUTOLABEL(1, 3, 1, \",\")", "\"1,2,3\""},
        {"AUTOLABEL(1, 3, 1, \"\")", "1|2|3"},
        {"AUTOLABEL(8, 10, 1, |, 2)", "08|09|10"},
        {"[A]=AUTOLABEL(1, 2) and AUTOLABEL(3, 4)", "[A]=1|2 and 3|4"},
    });
}

// A last param without a repeat is taken once, while a repeat of 0, -1 or x drops its param.
// Repeats go round the items: 1|2 over x|y|z gives 1, 2, 1. CONCAT1 glues its arguments as plain
// text, so a|b and c make a|bc.
TEST_F(SequenceLabelFunctionsTest, ConcatRepeatsParamsAndGluesSequencesItemByItem) {
    ExpectResults({
        {"CONCAT(a, 2, b, 3)", "aabbb"},
        {"CONCAT(a, 2, b)", "aab"},
        {"CONCAT(a, 0, b, -1, c, x)", ""},
        {"CONCAT(x|y, 1, -, 2)", "x--|y--"},
        {"CONCAT(x|y|z, 1|2, -, 1)", "x-|yy-|z-"},
        {"CONCAT(a b, 1)", "\"a b\""},
        {"CONCAT1(a, b, c)", "abc"},
        {"CONCAT1(a|b, c)", "a|bc"},
    });
    // The message ends with the arguments as written, so nothing follows the colon here.
    ExpectError("CONCAT1()", "", "Incorrect function  syntax <CONCAT1(param1, param2, …paramN)> : ");
    ExpectError("CONCAT()", "", "Incorrect function  syntax <CONCAT(param1, repeat1, param2, repeat2, …paramN, repeatN)> : ");
}

// The item count comes from the arguments as written: a "|" that only their braces make does not
// split the result.
TEST_F(SequenceLabelFunctionsTest, ConcatCountsItemsBeforeBracesAreExpanded) {
    Deck.AddLabel(QStringLiteral("[PAIR]"), QStringLiteral("p|q"));
    // {PAIR?1} is p and is written without a "|", so it counts as one item and is repeated to pp.
    // In the second call a|b sets two items, and q is added to both.
    ExpectResults({{"CONCAT({PAIR?1}, 2)", "pp"}, {"CONCAT(a|b, 1, {PAIR?2}, 1)", "aq|bq"}});
}

TEST_F(SequenceLabelFunctionsTest, EvalExpandsTheBracesOfEveryElementUntilNoneIsLeft) {
    Deck.AddLabel(QStringLiteral("[N]"), QStringLiteral("{{1+1}*3}"));
    ExpectResults({
        {"EVAL({1+1}|{2*3})", "2|6"},
        {"EVAL(a|b)", "a|b"},
        {"EVAL(\\65\\|{1+1})", "A|2"},
    });
    ExpectError("EVAL(a, b)", "ab", "Incorrect function  syntax <EVAL(sequence)> : a, b");
}

// Elements are repeated first, then the whole: 3 elements, 3 times each, in 2 passes make 18.
// Element counts go round, so x|2 over a|b|c gives x, 2, x, and an x drops its element. As the
// number of passes, x or -4 still means one.
TEST_F(SequenceLabelFunctionsTest, ExpandRepeatsTheSequenceAndEachElement) {
    ExpectResults({
        {"EXPAND(a|b|c, 2, 3)", "a|a|a|b|b|b|c|c|c|a|a|a|b|b|b|c|c|c"},
        {"EXPAND(a|b|c, 1, 1|2|3)", "a|b|b|c|c|c"},
        {"EXPAND(a|b|c, 1, 0|1|1)", "b|c"},
        {"EXPAND(a|b|c, 1, x|2)", "b|b"},
        {"EXPAND(a|b, 3)", "a|b|a|b|a|b"},
        {"EXPAND(a|b, x)", "a|b"},
        {"EXPAND(a|b, -4)", "a|b"},
    });
    ExpectError("EXPAND(a)", "a", "Incorrect function  syntax <EXPAND(sequence, numseq{, numele})> : a");
}

// Numbers compare by value, so 9 comes before 10 and 007 equals 7; letters compare without case.
// The first spelling met stands for its group. COUNT lists the counts in the sorted order of the
// elements, not in the order of the input.
TEST_F(SequenceLabelFunctionsTest, GroupSortsDistinctElementsAndCountsThem) {
    ExpectResults({
        {"GROUP(a|b|a|e|c|c|c|a|b|f|d|e)", "a|b|c|d|e|f"},
        {"GROUP(a|b|a|e|c|c|c|a|b|f|d|e, COUNT)", "3|2|3|1|2|1"},
        {"GROUP(a|b|a|e|c|c|c|a|b|f|d|e, count)", "3|2|3|1|2|1"},
        {"GROUP(10|9|A|a)", "9|10|A"},
        {"GROUP(10|9|A|a, COUNT)", "1|1|2"},
        {"GROUP(7|007|100)", "7|100"},
        {"GROUP(7|007|100, COUNT)", "2|1"},
        {"GROUP(B|a|b)", "a|B"},
    });
    ExpectError("GROUP(x, SUM)", "xSUM", "Invalid parameter <SUM>, only COUNT (or none) are accepted");
    // The message shows the parameter in capitals, while the text left behind keeps it as typed.
    ExpectError("GROUP(x, sum)", "xsum", "Invalid parameter <SUM>, only COUNT (or none) are accepted");
    ExpectError("GROUP()", "", "Incorrect function  syntax <GROUP(sequence{, function})> : ");
}

// The longest sequence sets the number of items and shorter ones go round: A|B against four
// numbers gives A, B, A, B. An empty argument adds nothing, and a call without arguments is no
// error here, unlike CONCAT1().
TEST_F(SequenceLabelFunctionsTest, JoinGluesTheItemsOfSeveralSequences) {
    ExpectResults({
        {"JOIN(A|B, 1|2|3|4)", "A1|B2|A3|B4"},
        {"JOIN(A|B, 1|2, x)", "A1x|B2x"},
        {"JOIN(alone)", "alone"},
        {"JOIN()", ""},
        {"JOIN(A|B, )", "A|B"},
        {"JOIN(, 1|2)", "1|2"},
        {"JOIN(a, b)", "ab"},
    });
}

// The number is the group size, and the last group takes what remains: six elements by 4 give ABCD
// and EF. 0 puts all of them into one group.
TEST_F(SequenceLabelFunctionsTest, LabelStringJoinsElementsInGroups) {
    ExpectResults({
        {"LABELSTRING(A|B|C|D|E|F)", "ABCDEF"},
        {"LABELSTRING(A|B|C|D|E|F, 2)", "AB|CD|EF"},
        {"LABELSTRING(A|B|C|D|E|F, 4)", "ABCD|EF"},
        {"LABELSTRING(A|B|C|D|E|F, 0)", "ABCDEF"},
        {"LABELSTRING(A|B|C, 1)", "A|B|C"},
    });
    // A number that cannot be read is refused here, where AUTOLABEL and EXPAND fall back to a
    // default.
    ExpectError("LABELSTRING(A|B, x)", "A|Bx", "Incorrect function  syntax <LABELSTRING(sequence{, number})> : A|B, x");
}

// A range with commas needs quotes, or it would split into more arguments. Position 5 of four
// elements goes round to the first, 4-2 runs backwards, 0 and x are skipped, and a position named
// twice is taken twice.
TEST_F(SequenceLabelFunctionsTest, LabelSubPicksElementsByACardRange) {
    ExpectResults({
        {"LABELSUB(alpha|beta|gamma|delta, \"1,3-4\")", "alpha|gamma|delta"},
        {"LABELSUB(alpha|beta|gamma|delta, 5)", "alpha"},
        {"LABELSUB(alpha|beta|gamma|delta, 4-2)", "delta|gamma|beta"},
        {"LABELSUB(alpha|beta|gamma|delta, \"0,x,2\")", "beta"},
        {"LABELSUB(one, \"1,1\")", "one|one"},
    });
    ExpectError("LABELSUB(a|b)", "a|b", "Incorrect function  syntax <LABELSUB(sequence , \"range\")> : a|b");
}

// Counts of a billion stop at the size bound of one script line with a message, quickly and
// without taking the memory the full result would need.
TEST_F(SequenceLabelFunctionsTest, HugeResultsStopAtTheLineBound) {
    // ErrorResult is again the glued arguments: 1 and 2000000000 make 12000000000. The LABELSUB
    // case asks for 200,000 copies of 26 letters, 5,200,000 characters.
    const struct {
        QString Call;
        QString Function;
        QString ErrorResult;
    } cases[] = {
        {"AUTOLABEL(1, 2000000000)", "AUTOLABEL", "12000000000"},
        {"CONCAT(abc, 2000000000)", "CONCAT", "abc2000000000"},
        {"CONCAT(a|b, 2000000000)", "CONCAT", "a|b2000000000"},
        {"EXPAND(abc, 2000000000)", "EXPAND", "abc2000000000"},
        {"EXPAND(abc, 1, 2000000000)", "EXPAND", "abc12000000000"},
        {"LABELSUB(abcdefghijklmnopqrstuvwxyz, \"1-100000,1-100000\")", "LABELSUB",
         "\"abcdefghijklmnopqrstuvwxyz1-100000,1-100000\""},
    };
    for (const auto& example : cases) {
        // The message quotes the arguments, cut from the call by dropping the name with its
        // opening bracket and then the closing one.
        const QString message = QStringLiteral("Label function ") + example.Function +
                                QStringLiteral(" makes a text longer than 1048576 characters: ") +
                                example.Call.mid(example.Function.size() + 1).chopped(1);
        ExpectError(example.Call, example.ErrorResult, message);
    }
}

// The single long item is glued to each of the 2001 short ones, so about 5,000 characters of input
// would grow to over 2,000,000.
TEST_F(SequenceLabelFunctionsTest, JoinOfALongTextWithManyItemsStopsAtTheLineBound) {
    const QString items = QStringLiteral("a|").repeated(2000) + u'a';
    const QString longText = QString(1000, u'x');
    EvaluateAlone(QStringLiteral("JOIN(") + items + QStringLiteral(", ") + longText + u')');
    EXPECT_FALSE(Engine.Valid());
    // Stops the test when the count is wrong, because the next line reads the first entry.
    ASSERT_EQ(NewLogLines().size(), 1);
    EXPECT_TRUE(NewLogLines()[0].startsWith("7: Label function JOIN makes a text longer than 1048576 characters"));
}

}  // namespace
