// The label functions that select by position or comparison: AUTORANGE handing out card ranges,
// INDEX, JOINIF and LABELRANGE with their shared comparison, the LABELRANGE trace and the messages.
#include "LabelFunctionFixture.h"

using namespace tavomir;

namespace {

// Checks the functions that choose by position or by a test on values: AUTORANGE, INDEX, JOINIF
// and LABELRANGE. AUTORANGE keeps the end of the last range it gave in the deck's card state, so
// its calls build on each other and their order in a table matters. The other functions depend on
// their arguments, and LABELRANGE also on the deck's card total; it adds to a trace in the deck as
// well.
class SelectionLabelFunctionsTest : public LabelFunctionFixture {
protected:
    void SetUp() override {
        LabelFunctionFixture::SetUp();
        // With the end at 0 the first range handed out begins at card 1. The end is kept both as a
        // number and as a text, and both are reset.
        Deck.CardState().AutoRangeEnd = 0;
        Deck.CardState().AutoRangeEndExpr = QStringLiteral("0");
    }
};

TEST_F(SelectionLabelFunctionsTest, AutoRangeHandsOutConsecutiveRanges) {
    ExpectResults({{"AUTORANGE(10)", "1-10"}, {"AUTORANGE(5)", "11-15"}, {"AUTORANGE(8)", "16-23"}});
    EXPECT_EQ(Deck.CardState().AutoRangeEnd, 23);
}

TEST_F(SelectionLabelFunctionsTest, AutoRangeStartsAgainAfterANegativeCount) {
    // A negative count starts again at 1 and takes its size without the sign, so -5 gives 1-5 and
    // the next range begins at 6.
    ExpectResults({{"AUTORANGE(10)", "1-10"}, {"AUTORANGE(-5)", "1-5"}, {"AUTORANGE(8)", "6-13"}});
}

TEST_F(SelectionLabelFunctionsTest, AutoRangeWithoutCountTakesTheLinkedRows) {
    // An empty or blank argument takes 12 cards, whereas a written 0 takes none and leaves the end
    // at 24. A single card is still written as a run, 25-25.
    Deck.Cards().LinkedCardCount = 12;
    ExpectResults({{"AUTORANGE()", "1-12"}, {"AUTORANGE( )", "13-24"}, {"AUTORANGE(0)", "0"}, {"AUTORANGE(1)", "25-25"}});
}

TEST_F(SelectionLabelFunctionsTest, AutoRangeExpandsItsCountAndKeepsOtherTextsAsWritten) {
    Deck.AddLabel(QStringLiteral("[N]"), QStringLiteral("4"));
    // Only the computed count moves the end. [N] comes back as text although the label holds 4,
    // and the end stays at 6.
    ExpectResults({{"AUTORANGE({2*3})", "1-6"}, {"AUTORANGE([N])", "[N]"}, {"AUTORANGE(a b)", "\"a b\""}});
    EXPECT_EQ(Deck.CardState().AutoRangeEnd, 6);
}

TEST_F(SelectionLabelFunctionsTest, IndexFindsTheNthOccurrenceFromEitherSide) {
    // Occurrences may overlap: aa lies in aaaa at 1, 2 and 3. A negative number counts from the
    // right, but the position given is still from the left. A number of 0 or no number means the
    // first, and letter case matters.
    ExpectResults({
        {"INDEX(a, banana)", "2"},
        {"INDEX(a, banana, 3)", "6"},
        {"INDEX(a, banana, 4)", "0"},
        {"INDEX(a, banana, -1)", "6"},
        {"INDEX(an, banana, -1)", "4"},
        {"INDEX(aa, aaaa, 2)", "2"},
        {"INDEX(a, banana, 0)", "2"},
        {"INDEX(a, banana, x)", "2"},
        {"INDEX(A, banana)", "0"},
        {"INDEX(a|n, banana)", "2|3"},
        {"INDEX(n, banana|nut|pie)", "3|1|0"},
    });
    ExpectError("INDEX(a)", "a", "Incorrect function  syntax <INDEX(substring, string{, number})> : a");
}

TEST_F(SelectionLabelFunctionsTest, JoinIfAppendsWhatEachElementsTestGives) {
    // For the values 1, 2 and 3 against <= 2, the first two append D and E and the third the false
    // text. Flag N drops an element whose test appends nothing, which without it stays as C. An
    // unknown operator such as ? compares for equality, and wildcards ignore letter case.
    ExpectResults({
        {"JOINIF(A|B|C, 1|2|3, <=, 2, D|E|F, X)", "AD|BE|CX"},
        {"JOINIF(A|B|C, 1|2|3, <=, 2, D|E|F, , N)", "AD|BE"},
        {"JOINIF(A|B|C, 1|2|3, <=, 2, D|E|F)", "AD|BE|C"},
        {"JOINIF(A|B|C, 1|2|3, =|>|<, 2, +, -)", "A-|B-|C-"},
        {"JOINIF(A|B, 1|3, ?, 3, +, -)", "A-|B+"},
        {"JOINIF(P, 1|2|3, >, 1, +, -)", "P-|P+|P+"},
        {"JOINIF(A|B|C, red|Green|blue, =, *E*, +, -)", "A+|B+|C+"},
        {"JOINIF(A|B|C, red|Green|blue, =, ?r*, +, -)", "A-|B+|C-"},
        {"JOINIF(A|B, 1.5|2.5, >, 2.0, +, -)", "A-|B+"},
        {"JOINIF(A|B, apple|pear, @, PP, +, -)", "A+|B-"},
    });
}

// A number compared with a text gives false for every operator but the two that look for texts.
TEST_F(SelectionLabelFunctionsTest, JoinIfComparesNumbersOnlyWithNumbers) {
    // Since x does not contain 5, the test for containing, @, fails and its opposite, #, passes.
    // Even <> fails here. The last case shows that 2.5 is not cut down to 2.
    ExpectResults({
        {"JOINIF(E, x, =, 5, +, -)", "E-"},
        {"JOINIF(E, x, <>, 5, +, -)", "E-"},
        {"JOINIF(E, x, >, 5, +, -)", "E-"},
        {"JOINIF(E, x, <, 5, +, -)", "E-"},
        {"JOINIF(E, x, >=, 5, +, -)", "E-"},
        {"JOINIF(E, x, <=, 5, +, -)", "E-"},
        {"JOINIF(E, x, @, 5, +, -)", "E-"},
        {"JOINIF(E, x, #, 5, +, -)", "E+"},
        {"JOINIF(E, 2.5, =, 2, +, -)", "E-"},
    });
}

TEST_F(SelectionLabelFunctionsTest, JoinIfMultipleModeCollectsEveryTest) {
    // Flag M runs each value through the pairs of operator and second value: 5 passes both > 2 and
    // < 8 and gets xy, 1 passes only < 8 and gets y. The false text is likewise added per failed
    // test, hence A--.
    ExpectResults({
        {"JOINIF(A|B|C, 1|5|9, >|<, 2|8, x|y, , M)", "Ay|Bxy|Cx"},
        {"JOINIF(A|B|C, 1|5|9, >|<, 2|8, x|y, , MN)", "Ay|Bxy|Cx"},
        {"JOINIF(A|B|C, 1|5|9, >, 2|4, x, , mn)", "Bxx|Cxx"},
        {"JOINIF(A|B, 1|5, >, 2|4, x, -, M)", "A--|Bxx"},
    });
    ExpectError("JOINIF(A, 1, =, 1)", "A1=1",
                "Incorrect function  syntax <JOINIF(sequence, value1, condition, value2, sequence true{, "
                "sequence false, flags MSN})> : A, 1, =, 1");
}

TEST_F(SelectionLabelFunctionsTest, LabelRangeListsTheCardsWhoseElementPasses) {
    // Without a value the test is for 1. The offset is added to the card numbers, so card 2 with
    // 10 becomes 12, and an offset that is no number adds nothing. Unlike in JOINIF, the text x
    // passes > 3. Order goes by character code, which puts B before a.
    ExpectResults({
        {"LABELRANGE(0|1|1|0|0|1)", "\"2,3,6\""},
        {"LABELRANGE(1|2|3|4|5|6|7|8|9|10, >=5)", "\"5,6,7,8,9,10\""},
        {"LABELRANGE(a|b|c, x)", "-1"},
        {"LABELRANGE(0|1, 1, 10)", "12"},
        {"LABELRANGE(x|5, >3)", "\"1,2\""},
        {"LABELRANGE(red|green|blue, <>G*)", "\"1,3\""},
        {"LABELRANGE(red|green|blue, #E)", "-1"},
        {"LABELRANGE(red|green|blue, @E)", "\"1,2,3\""},
        {"LABELRANGE(b|a|c, <b)", "2"},
        {"LABELRANGE(B|a, >a)", "-1"},
        {"LABELRANGE(1|2|3, ==2, x)", "2"},
        {"LABELRANGE(1.5|2.5, >2)", "2"},
    });
    ExpectError("LABELRANGE()", "", "Incorrect function  syntax <LABELRANGE(sequence{, value, offset})> : ");
}

TEST_F(SelectionLabelFunctionsTest, LabelRangeExaminesEveryCardOfTheValidatedDeck) {
    // The sequence is repeated or cut to 6 cards: 0|1 is read three times, and the 1 in place 8 is
    // not reached.
    Deck.Cards().ValidatedCardTotal = 6;
    ExpectResults({{"LABELRANGE(0|1)", "\"2,4,6\""}, {"LABELRANGE(1|0|0|0|0|0|0|1)", "1"}});
}

TEST_F(SelectionLabelFunctionsTest, LabelRangeTracesEveryAcceptedCall) {
    ExpectResults({{"LABELRANGE(0|1|1)", "\"2,3\""}, {"LABELRANGE(a, b)", "-1"}});
    ExpectError("LABELRANGE(a, b, c, d)", "abcd",
                "Incorrect function  syntax <LABELRANGE(sequence{, value, offset})> : a, b, c, d");
    // An accepted call adds its arguments and its result without quotes, even when no card passes;
    // the rejected call adds no line.
    EXPECT_EQ(Deck.Traces().GetLabelRangeTraceText().toStdString(), "0|1|1 ==> 2,3\na, b ==> -1\n");
}

}  // namespace
