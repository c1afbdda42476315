// IF and SELECT blocks of a deck: the digits of the open levels, and conditions made of
// comparisons, boolean words and parentheses.
#include <gtest/gtest.h>

#include "deck/TDeck.h"

namespace tavomir {
namespace {

// The card number selects the item when a condition holds a sequence, and it stands at the start
// of each IF trace line. The tests pass -1 for no card.
TarCounters OnCard(int card) {
    TarCounters counters;
    counters.CardNumber = card;
    return counters;
}

class DeckConditionsTest : public ::testing::Test {
protected:
    TDeck Deck;

    // One digit stands for each open IF, the innermost last. 1 means the present branch runs, 0
    // that it does not and no branch has been taken, and 2 that an earlier branch ran and a later
    // one is being passed over. ELSE turns 0 into 1, and 1 or 2 into 0. A line runs only if all
    // digits are 1, and so also when there are none.
    const QString& IfState() const { return Deck.CardState().Carried.Conditions.IfState; }
    // The digits differ from those of IF: 0 means no CASE has matched yet, 2 that the present CASE
    // matches and runs, and 1 that an earlier one matched but the present one does not. A level is
    // on only at 2.
    const QString& SelectState() const { return Deck.CardState().Carried.Conditions.SelectState; }
};

TEST_F(DeckConditionsTest, IfElseEndIfOnACounter) {
    TarCounters counters = OnCard(3);
    counters.Counters[0].Value = 1;  // A
    Deck.ExecIf(QStringLiteral("{A}=1"), counters);
    EXPECT_EQ(IfState(), "1");
    EXPECT_TRUE(Deck.IsIfActive());
    Deck.ExecElse();
    EXPECT_EQ(IfState(), "0");
    EXPECT_FALSE(Deck.IsIfActive());
    Deck.ExecEndIf();
    EXPECT_EQ(IfState(), "");
    EXPECT_TRUE(Deck.IsIfActive());
}

TEST_F(DeckConditionsTest, OnlyTheFirstTrueBranchRuns) {
    // The digit goes 0, 1, 2, 2, 0. The third condition is true, yet gives 2 because the second
    // branch already ran. The final ELSE leaves 0, so here 0 does not mean that no branch was
    // taken.
    TarCounters counters = OnCard(1);
    QStringList states;
    Deck.ExecIf(QStringLiteral("1=2"), counters);
    states << IfState();
    Deck.ExecElseIf(QStringLiteral("2=2"), counters);
    states << IfState();
    Deck.ExecElseIf(QStringLiteral("3=3"), counters);
    states << IfState();
    Deck.ExecElseIf(QStringLiteral("3=4"), counters);
    states << IfState();
    Deck.ExecElse();
    states << IfState();
    EXPECT_EQ(states, QStringList({"0", "1", "2", "2", "0"}));
}

TEST_F(DeckConditionsTest, NestedLevelsAreActiveOnlyWhenEveryLevelIsOn) {
    TarCounters counters = OnCard(1);
    Deck.ExecIf(QStringLiteral("1=1"), counters);
    Deck.ExecIf(QStringLiteral("1=2"), counters);
    EXPECT_EQ(IfState(), "10");
    EXPECT_FALSE(Deck.IsIfActive());
    Deck.ExecEndIf();
    EXPECT_TRUE(Deck.IsIfActive());
    Deck.ResetIfStack();
    EXPECT_EQ(IfState(), "");
}

// Whether a line runs is kept beside the levels: a level set from outside, an ELSE deep inside
// and the closing of an off level all leave it right.
TEST_F(DeckConditionsTest, ActivityFollowsEveryWayTheLevelsChange) {
    TarCounters counters = OnCard(1);
    // The 2 in second place keeps everything below it off. ELSE turns the last digit on, giving
    // 1211, and the lines still do not run. They run again only when that level is closed and a
    // lone 1 is left.
    Deck.SetIfState(QStringLiteral("1210"));
    EXPECT_FALSE(Deck.IsIfActive());
    Deck.ExecElse();  // 1211
    Deck.ExecEndIf();  // 121
    EXPECT_FALSE(Deck.IsIfActive());
    Deck.ExecEndIf();
    Deck.ExecElseIf(QStringLiteral("1=1"), counters);  // 12: a branch ran already
    EXPECT_FALSE(Deck.IsIfActive());
    Deck.ExecEndIf();
    EXPECT_TRUE(Deck.IsIfActive());
    // These levels come on top of the one still open, making 1001. ELSE switches off the innermost
    // and ENDIF removes it, which leaves the 1000 ones checked below. The depth shows that the
    // kept activity stays right over a long stack.
    for (int level = 0; level < 1000; ++level) Deck.ExecIf(QStringLiteral("1=1"), counters);
    Deck.ExecElse();
    EXPECT_FALSE(Deck.IsIfActive());
    Deck.ExecEndIf();
    EXPECT_TRUE(Deck.IsIfActive());
    EXPECT_EQ(IfState(), QString(1000, u'1'));
    Deck.SetSelectState(QStringLiteral("22"));
    EXPECT_TRUE(Deck.IsSelectActive());
    Deck.ExecCaseElse();  // 21
    EXPECT_FALSE(Deck.IsSelectActive());
    Deck.ExecEndSelect();
    EXPECT_TRUE(Deck.IsSelectActive());
}

TEST_F(DeckConditionsTest, WithoutACardASequenceConditionCountsAsTrue) {
    // With card number -1 there is no item to pick from a|b, and the condition is taken as true.
    // This holds for sequences only: 1=2 is still worked out and gives 0, which lets the ELSEIF
    // after it turn the level on.
    TarCounters noCard = OnCard(-1);
    Deck.ExecIf(QStringLiteral("a|b=c"), noCard);
    EXPECT_EQ(IfState(), "1");
    Deck.ExecEndIf();
    Deck.ExecIf(QStringLiteral("1=2"), noCard);
    Deck.ExecElseIf(QStringLiteral("x|y=z"), noCard);
    EXPECT_EQ(IfState(), "1");
    // A card that is not in the sequence's range gives an empty operand instead.
    Deck.ResetIfStack();
    // Card 0 is a card number but picks no item. The comparison becomes an empty text against c
    // and is false.
    TarCounters onCardZero = OnCard(0);
    Deck.ExecIf(QStringLiteral("a|b=c"), onCardZero);
    EXPECT_EQ(IfState(), "0");
}

TEST_F(DeckConditionsTest, ClosersWithoutAnOpenIfChangeNothing) {
    TarCounters counters = OnCard(1);
    Deck.ExecElseIf(QStringLiteral("1=1"), counters);
    Deck.ExecElseIf(QStringLiteral("1=2"), counters);
    Deck.ExecElse();
    Deck.ExecEndIf();
    EXPECT_EQ(IfState(), "");
}

TEST_F(DeckConditionsTest, CaseListsAndOperatorsBuildTheirComparisons) {
    TarCounters counters = OnCard(2);
    // SELECT only opens a level with digit 0 and keeps its value. Each CASE then puts that value
    // on the left side of its comparisons: the list 1|2|3 becomes 3=1, 3=2 and 3=3, and >2 becomes
    // 3>2. One true comparison is enough for a list to match.
    Deck.ExecSelect(QStringLiteral("3"));
    EXPECT_EQ(SelectState(), "0");
    Deck.ExecCase(QStringLiteral("1|2|3"), counters);
    EXPECT_EQ(SelectState(), "2");
    EXPECT_TRUE(Deck.IsSelectActive());
    Deck.ExecCase(QStringLiteral(">2"), counters);
    EXPECT_EQ(SelectState(), "2");
    Deck.ExecCase(QStringLiteral("<>3"), counters);
    EXPECT_EQ(SelectState(), "1");
    EXPECT_FALSE(Deck.IsSelectActive());
    // Each comparison of a list is one line of the IF trace.
    EXPECT_EQ(Deck.Traces().GetIfTraceText(), QStringLiteral("2) 3=1 ==> 3 = 1 ==> FALSE\n2) 3=2 ==> 3 = 2 ==> FALSE\n"
                                                   "2) 3=3 ==> 3 = 3 ==> TRUE\n2) 3>2 ==> 3 > 2 ==> TRUE\n"
                                                   "2) 3<>3 ==> 3 <> 3 ==> FALSE\n"));
}

TEST_F(DeckConditionsTest, EveryMatchingCaseRunsAndCaseElseOnlyWithoutAnEarlierMatch) {
    TarCounters counters = OnCard(1);
    Deck.ExecSelect(QStringLiteral("3"));
    Deck.ExecCase(QStringLiteral("3"), counters);
    Deck.ExecCase(QStringLiteral("9"), counters);
    EXPECT_EQ(SelectState(), "1");
    // Unlike ELSEIF, a CASE is tested even after an earlier match, so the digit returns from 1 to
    // 2. CASE ELSE then finds that a match has happened and leaves 1.
    Deck.ExecCase(QStringLiteral(">=1"), counters);
    EXPECT_EQ(SelectState(), "2");
    Deck.ExecCaseElse();
    EXPECT_EQ(SelectState(), "1");

    // This SELECT is nested in the one still open, so the digits become 10. No CASE matches 5, and
    // CASE ELSE turns the inner digit into 2 while the outer keeps its 1.
    Deck.ExecSelect(QStringLiteral("5"));
    Deck.ExecCase(QStringLiteral("1"), counters);
    Deck.ExecCaseElse();
    EXPECT_EQ(SelectState(), "12");
    // The stored values are a stack in step with the digits: closing the inner level drops its 5
    // and leaves the outer 3 for later CASE lines.
    Deck.ExecEndSelect();
    EXPECT_EQ(SelectState(), "1");
    EXPECT_EQ(Deck.Run().SelectValues, QStringList{"3"});
    Deck.ResetSelectStack();
    EXPECT_EQ(SelectState(), "");
    EXPECT_TRUE(Deck.Run().SelectValues.isEmpty());
    // Without an open SELECT nothing happens.
    Deck.ExecCase(QStringLiteral("1"), counters);
    Deck.ExecCaseElse();
    Deck.ExecEndSelect();
    EXPECT_EQ(SelectState(), "");
}

struct TConditionCase {
    const char* Condition;
    bool Expected;
};

// Each row runs as a test of its own with a new deck, so no label or open level passes from one
// row to the next.
class EvalConditionTest : public ::testing::TestWithParam<TConditionCase> {};

TEST_P(EvalConditionTest, GivesTheConditionsTruth) {
    TDeck deck;
    deck.SetLabel(QStringLiteral("COLOR"), QStringLiteral("red|green|blue"));
    const TConditionCase& c = GetParam();
    // The card number matters to the rows: a|b|c=b is true only because card 2 picks b. The label
    // row names its item itself, with ?2, and gets green.
    TarCounters onCardTwo = OnCard(2);
    EXPECT_EQ(deck.EvalCondition(QString::fromUtf8(c.Condition), onCardTwo), c.Expected) << c.Condition;
}

// The kind of comparison decides several rows. 10<9 is false as integers but would be true as
// texts, and 10>9.5 needs reals for the same reason. B>a is false because B has the lower
// character code. In _TRUE_ _OR_ _TRUE_ _AND_ _FALSE_ the AND goes first, giving true, where
// reading from left to right would give false.
INSTANTIATE_TEST_SUITE_P(
    Conditions, EvalConditionTest,
    ::testing::Values(
        // Integers, then reals, then texts (ordinal, letter case counts).
        TConditionCase{"10<9", false}, TConditionCase{"2.5>2.25", true}, TConditionCase{"10>9.5", true},
        TConditionCase{"b>a", true}, TConditionCase{"B>a", false}, TConditionCase{"a=A", false},
        TConditionCase{"5==5", true}, TConditionCase{"5<>6", true}, TConditionCase{"5>=5", true},
        TConditionCase{"4<=3", false}, TConditionCase{" 7 = 7 ", true},
        // Containment, in all three kinds of comparison; an empty text occurs nowhere.
        TConditionCase{"abc@xabcx", true}, TConditionCase{"abc#xabcx", false}, TConditionCase{"12@3123", true},
        TConditionCase{"@abc", false}, TConditionCase{"#abc", true},
        // Quoted operands keep their operators and lose one pair of quotes.
        TConditionCase{"\"a=b\"=\"a=b\"", true}, TConditionCase{"\"x\"=x", true},
        // Braces, labels and sequences are worked out first; arithmetic needs braces.
        TConditionCase{"{1+1}=2", true}, TConditionCase{"{2*3}>{5}", true}, TConditionCase{"(1+1)=2", false},
        TConditionCase{"{[COLOR]?2}=green", true}, TConditionCase{"a|b|c=b", true},
        // Boolean words, any case, NOT before AND before OR, parentheses as usual.
        TConditionCase{"_TRUE_", true}, TConditionCase{"_NOT_ _FALSE_", true},
        TConditionCase{"_true_ _and_ _true_", true},
        TConditionCase{"(_TRUE_ _AND_ _FALSE_) _OR_ _TRUE_", true}, TConditionCase{"_TRUE_ _AND_ _FALSE_", false},
        TConditionCase{"_TRUE_ _OR_ _TRUE_ _AND_ _FALSE_", true}, TConditionCase{"_NOT_ _NOT_ _TRUE_", true},
        TConditionCase{"(1=1) _AND_ (2>3)", false}, TConditionCase{"(1=1) _AND_ _NOT_ (2>3)", true},
        TConditionCase{"((1=1) _OR_ (2=3)) _AND_ (a@cat)", true},
        // Neither a comparison nor a reducible group: false.
        TConditionCase{"5", false}, TConditionCase{"", false}, TConditionCase{"_TRUE_ _AND_", false},
        TConditionCase{"_NOT_", false}, TConditionCase{"_TRUE_ _FALSE_", false}));

TEST(DeckConditionsTrace, EachComparisonIsTracedWithItsCardAndOperands) {
    TDeck deck;
    deck.SetLabel(QStringLiteral("N"), QStringLiteral("5"));
    TarCounters onCardSeven = OnCard(7);
    EXPECT_TRUE(deck.EvalComparison(QStringLiteral("{[N]?1} >= 4"), onCardSeven));
    // A trace line holds the card, the condition as written, the condition with its operands
    // worked out, and the result. {[N]?1} stands in the second part and its value 5 in the third.
    EXPECT_EQ(deck.Traces().GetIfTraceText(), QStringLiteral("7) {[N]?1} >= 4 ==> 5 >= 4 ==> TRUE\n"));
}

}  // namespace
}  // namespace tavomir
