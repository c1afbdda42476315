// FILTER: the switches, rules, masks and tail markers of its first argument, the inclusion,
// exclusion and generated filters, the output with its padding, and its bounds.
#include "LabelFunctionFixture.h"

using namespace tavomir;

namespace {

class FilterLabelFunctionTest : public LabelFunctionFixture {};

// Eight elements in counting order. The expected lists keep this order and name an element once
// even when two filters match it, as 000 does for 0* and *0.
const QString Bits = QStringLiteral("000|001|010|011|100|101|110|111");

TEST_F(FilterLabelFunctionTest, WildcardFiltersIncludeAndExclude) {
    // Inclusion filters add up and exclusions then take away: 1* accepts 100, 101, 110 and 111,
    // and ¬*1 drops the two that end in 1. A parenthesised set stands for one character, so (01)1?
    // asks for 1 in the middle. An exclusion on its own starts from all elements.
    ExpectResults({
        {"FILTER(" + Bits + ", 0*)", "000|001|010|011"},
        {"FILTER(" + Bits + ", 0*, *0)", "000|001|010|011|100|110"},
        {"FILTER(" + Bits + ", ¬0*)", "100|101|110|111"},
        {"FILTER(" + Bits + ", 1*, ¬*1)", "100|110"},
        {"FILTER(" + Bits + ", (01)1?)", "010|011|110|111"},
        {"FILTER(" + Bits + ", ?(!0)?)", "010|011|110|111"},
        {"FILTER(aB|Ab|cc, ab)", "aB|Ab"},
        {"FILTER(" + Bits + ")", Bits},
        {"FILTER(" + Bits + ", [0)", ""},
        {"FILTER(\"a,b|c\", c)", "c"},
    });
}

TEST_F(FilterLabelFunctionTest, SwitchesInvertKeepPlacesAndOutputEvaluatedForms) {
    // With + the elements 5, 55 and 555 become the sums 5, 10 and 15, padded to the widest as 05,
    // 10 and 15; ç leaves the padding out. With _ a rejected element keeps its place, and under §
    // that place is filled with zeros of the same width.
    ExpectResults({
        {"FILTER(_0|1|2, 1)", "|1|"},
        {"FILTER(¬0|1|2, 1)", "0|2"},
        {"FILTER(¬_0|1|2, 1)", "0||2"},
        {"FILTER(A_B|C_D, *)", "AB|CD"},
        {"FILTER(§>ba|dc, *)", "ab|cd"},
        {"FILTER(§+5|55|555, *)", "05|10|15"},
        {"FILTER(§ç+5|55|555, *)", "5|10|15"},
        {"FILTER(§_+5|55|555, 15)", "00|00|15"},
        {"FILTER()", ""},
        {"FILTER(, x)", ""},
        {"FILTER(>, x)", ""},
    });
}

// What each rule makes of one element, seen through "§".
TEST_F(FilterLabelFunctionTest, RulesTurnAnElementIntoItsEvaluatedForm) {
    // The results of several rules are joined in the order written: >+ on 21 gives the sorted 12
    // and then the sum 3, hence 123. For £, 3512 holds the run 1, 2, 3 and scores 3. The text
    // after ° sets another order, so in xeca the letters e, c and a are neighbours.
    ExpectResults({
        {"FILTER(§+0123)", "6"},
        {"FILTER(§++0123)", "24"},
        {"FILTER(§>0123)", "0123"},
        {"FILTER(§>>0123)", "0123"},
        {"FILTER(§<0123)", "3210"},
        {"FILTER(§<<0123)", "2301"},
        {"FILTER(§>bAc)", "Abc"},
        {"FILTER(§+1a2)", "3"},
        {"FILTER(§$aabab)", "3"},
        {"FILTER(§$$aabab)", "1"},
        {"FILTER(§?aabcb)", "3"},
        {"FILTER(§£3512|3524|1357)", "3|4|1"},
        {"FILTER(§£x)", "1"},
        {"FILTER(§£ace)", "1"},
        {"FILTER(§£ace°xeca)", "3"},
        {"FILTER(§£aax)", "1"},
        {"FILTER(§&a|b|c)", "1|2|3"},
        {"FILTER(§>+21)", "123"},
        {"FILTER(§$ $$aaaa)", "42"},
        {"FILTER(§.abc)", "abc|acb|bac|bca|cab|cba"},
        {"FILTER(§:abc)", "abc"},
        {"FILTER(§¹:abc)", "a|b|c"},
        {"FILTER(§¹¹.abc)", "ab|ac|ba|bc|ca|cb"},
        {"FILTER(§ª¹¹:abc)", "abacbc"},
        {"FILTER(§ab|aab!a)", "0|1"},
    });
}

// The rules that compare an element with the elements accepted before it.
TEST_F(FilterLabelFunctionTest, ComparingRulesLookAtTheAcceptedElements) {
    // The rules = and ^ take the best match: xbd shares one place with abc but two with abd, hence
    // 2. The rule ~ adds up equal pairs instead: ca scores 2 against aa and 1 against ab, hence 3.
    ExpectResults({
        {"FILTER(§=abc|abd|xbd)", "0|2|2"},
        {"FILTER(§^ab|ba|cc)", "0|2|0"},
        {"FILTER(§~aa|ab|ca)", "0|2|3"},
        {"FILTER(§~aa|aab)", "0|4"},
        {"FILTER(=abc|abd|xyz|xbd, 0)", "abc|xyz"},
    });
}

TEST_F(FilterLabelFunctionTest, TailMarkersReplaceMeasureKeepAndDrop) {
    // After @ the whole rest is the set of kept characters, a later # included: 12#a keeps a, 1
    // and 2 and drops b.
    ExpectResults({
        {"FILTER(§abc|def|ghi%a1d2g3)", "1bc|2ef|3hi"},
        {"FILTER(§çabc|def|ghi%%abx¢de¢¢)", "xc|f|ghi"},
        {"FILTER(§abc|def|ghi%%abx¢de¢¢)", "0xc|00f|ghi"},
        {"FILTER(a1b2|c3@0123456789)", "12|3"},
        {"FILTER(a1b2|c3#0123456789)", "ab|c"},
        {"FILTER(a1b2@12#a)", "a12"},
        {"FILTER(§xyzxy|xyyy!xy)", "3|0"},
    });
}

TEST_F(FilterLabelFunctionTest, PositionMasksChooseTheCharactersRulesSee) {
    // The number before MASK picks the rule it applies to: 2MASK=0011 leaves > all of 4321 but
    // shows + just 2 and 1, so 1234 is followed by 3.
    ExpectResults({
        {"FILTER(§>4321, MASK=0101)", "13"},
        {"FILTER(§4321, MASK=0101)", "31"},
        {"FILTER(§>+4321|1111, 2MASK=0011)", "12343|11112"},
        {"FILTER(§>+4321, 1MASK=1100, MASK=0110)", "35"},
        {"FILTER(>4321|1234|5678, MASK=0101, 13)", "4321"},
    });
}

TEST_F(FilterLabelFunctionTest, GeneratedFiltersMakeOneMaskPerNumber) {
    ExpectResults({
        {"FILTER(x1|x2|x3|x4, 1-3FOR=x-)", "x1|x2|x3"},
        {"FILTER(x1|x2|x3|x4, 2-3for=x-)", "x2|x3"},
        {"FILTER(x1|x2|x3|x4, ¬1-3FOR=x-)", "x4"},
        {"FILTER(x1|x|x3, 3-1FOR=x-)", "x"},
        {"FILTER(x1|x-|x3, aFOR=x-)", "x-"},
    });
}

// Every arrangement of 12 chunks would be 479001600 texts: the evaluated form stops at the size
// of one script line. A million generated masks stop before they are made.
TEST_F(FilterLabelFunctionTest, ExplodingRulesAndMasksStopWithAMessage) {
    // The second argument is what the call leaves behind: its arguments joined without separators,
    // while the message quotes them as written.
    ExpectError("FILTER(.abcdefghijkl)", ".abcdefghijkl",
                "Label function FILTER makes a text longer than 1048576 characters: .abcdefghijkl");
    ExpectError("FILTER(x, 1-1000000FOR=-)", "x1-1000000FOR=-",
                "Label function FILTER makes more than 100000 filter masks: x, 1-1000000FOR=-");
}

// The comparing rules look at every element accepted before: on a long sequence they stop at the
// evaluator's bound on the work of one evaluation.
TEST_F(FilterLabelFunctionTest, ComparingLongSequencesStopsAtTheWorkBound) {
    // Lowers the bound so that a short sequence reaches it.
    class TSmallBudgetEvaluator : public TFunctionEvaluator {
    public:
        explicit TSmallBudgetEvaluator(TLog& log) : TFunctionEvaluator(log) { FMaxRewritingWork = 1000; }
    } evaluator(Log);
    evaluator.SetLineReference(QStringLiteral("7"));
    // Three copies make 24 elements, or 276 pairs to compare, against 28 pairs for the single copy
    // below.
    const QString argumentText = QStringLiteral("=") + Bits + u'|' + Bits + u'|' + Bits;
    EXPECT_EQ(evaluator.EvaluateLabelFunctions(Card, "FILTER(" + argumentText + ")"), argumentText);
    EXPECT_FALSE(evaluator.Valid());
    EXPECT_EQ(Log.KeptLines(),
              QStringList{"7: Label function FILTER stopped after comparing more than 1000 characters: " + argumentText});
    // The same evaluator still works after a stop. The missing = in the result shows that the rule
    // ran, since a stopped call would give its argument back unchanged.
    EXPECT_EQ(evaluator.EvaluateLabelFunctions(Card, "FILTER(=" + Bits + ")"), Bits);
}

}  // namespace
