// The label functions on card ranges, RANGEADD to RANGETRANS: what each computes from written
// ranges, empty places and repeats, the deck's range cursor of RANGESUB, and the syntax messages.
#include "LabelFunctionFixture.h"

using namespace tavomir;

namespace {

// Checks the functions that compute with card ranges, by calls written out in tables with their
// results. In a range, -1 is an empty place, which some functions drop, some keep and RANGEREP
// fills. Some results are sorted and compacted into runs, others list their items one by one in
// order, and a result with a comma comes back in quotes. The calls do not depend on each other
// except for RANGESUB with a start of 0, whose cursor lives in the deck, so the order of that
// table matters.
class RangeLabelFunctionsTest : public LabelFunctionFixture {};

TEST_F(RangeLabelFunctionsTest, RangeAddJoinsRangesIntoSortedRuns) {
    // Overlapping ranges melt together and a descending 5-3 is turned round. Empty places and
    // texts that are no range drop out, and -1 comes back only when no card is left. The part from
    // $ on is not carried into the result.
    ExpectResults({
        {"RANGEADD(1-3, 2-4, 8-10)", "\"1-4,8-10\""},
        {"RANGEADD(\"10,1-2\")", "\"1-2,10\""},
        {"RANGEADD(5-3)", "3-5"},
        {"RANGEADD(\"-1,4\", x)", "4"},
        {"RANGEADD(\"\")", "-1"},
        {"RANGEADD(x)", "-1"},
        {"RANGEADD(1-4$AB>BA)", "1-4"},
    });
    ExpectError("RANGEADD()", "", "Incorrect function  syntax <RANGEADD(\"range1\", \"range2\", …\"rangeN\")> : ");
}

TEST_F(RangeLabelFunctionsTest, RangeCountCountsCardsWithRepeatsButNoEmptyPlaces) {
    Deck.AddLabel(QStringLiteral("[R]"), QStringLiteral("1-5"));
    // The first case adds 1 + 3 + 6 = 10 cards. A descending range counts like an ascending one,
    // and an empty argument is 0 without an error.
    ExpectResults({
        {"RANGECOUNT(\"1,4-6,10-15\")", "10"},
        {"RANGECOUNT(\"1,1\")", "2"},
        {"RANGECOUNT(\"-1,3\")", "1"},
        {"RANGECOUNT(10-1)", "10"},
        {"RANGECOUNT()", "0"},
        {"RANGECOUNT({R?1})", "5"},
    });
    ExpectError("RANGECOUNT(1, 2)", "12", "Incorrect function  syntax <RANGECOUNT(\"range\")> : 1, 2");
}

// The card being built is not known in a validation; RANGECOUNT expands its range all the same.
TEST_F(RangeLabelFunctionsTest, RangeCountExpandsCardDependentBracesEvenBeforeTheBuild) {
    // With the counter at 0, {§+3} gives 3, and 1-3 has three cards.
    Deck.Run().Counters.CardNumber = 0;
    ExpectResults({{"RANGECOUNT(1-{§+3})", "3"}});
}

TEST_F(RangeLabelFunctionsTest, RangeInsPutsTheRangeAfterEveryNthItemThenRotates) {
    // A times value that is no number sets no limit. The offset then turns the list to the right
    // and wraps: 1,2,9,3,4,9 has 6 items, so 11 works as 5 and the leading 1 ends up last. A
    // position of 0 inserts nothing, while one that is no number empties the result.
    ExpectResults({
        {"RANGEINS(1-10, 3, 11-12)", "\"1,2,3,11,12,4,5,6,11,12,7,8,9,11,12,10\""},
        {"RANGEINS(1-10, 3, 11-12, 1)", "\"1,2,3,11,12,4,5,6,7,8,9,10\""},
        {"RANGEINS(1-6, 3, 9, x, 1)", "\"9,1,2,3,9,4,5,6\""},
        {"RANGEINS(1-4, 2, 9, 5, 11)", "\"2,9,3,4,9,1\""},
        {"RANGEINS(1-3, 1, -1)", "\"1,-1,2,-1,3,-1\""},
        {"RANGEINS(1-3, x, 9)", ""},
        {"RANGEINS(1-3, 0, 9)", "\"1,2,3\""},
    });
    ExpectError("RANGEINS(1-3, 2)", "1-32",
                "Incorrect function  syntax <RANGEINS(\"range\", position, \"range\"{, times, offset})> : 1-3, 2");
}

TEST_F(RangeLabelFunctionsTest, RangeIntKeepsTheFirstRangesOrderAndRepeats) {
    // An item of the first range stays if all the other ranges hold it; with none left the result
    // is -1, not an empty text.
    ExpectResults({
        {"RANGEINT(1-10, 8-12)", "\"8,9,10\""},
        {"RANGEINT(1-3, 5-6)", "-1"},
        {"RANGEINT(\"3,1,3\", 1-3)", "\"3,1,3\""},
        {"RANGEINT(1-10, 2-9, \"4,5,20\")", "\"4,5\""},
    });
    ExpectError("RANGEINT(1-3)", "1-3", "Incorrect function  syntax <RANGEINT(\"range1\", \"range2\", …rangeN)> : 1-3");
}

TEST_F(RangeLabelFunctionsTest, RangeLabelTurnsSequencesIntoRangesAndBack) {
    // The form of the argument picks the direction: bars give a comma list, a written range gives
    // bars. Neither way sorts or builds runs, so 3-1 stays descending.
    ExpectResults({
        {"RANGELABEL(1|2|3|10)", "\"1,2,3,10\""},
        {"RANGELABEL(\"1-3,10\")", "1|2|3|10"},
        {"RANGELABEL(3-1)", "3|2|1"},
        {"RANGELABEL()", ""},
    });
    ExpectError("RANGELABEL(1, 2)", "12", "Incorrect function  syntax <RANGELABEL(sequence)> : 1, 2");
}

TEST_F(RangeLabelFunctionsTest, RangeMergeInterleavesRangesReusingShorterOnes) {
    // The longest range sets the number of rounds. An empty range is left out and takes no turn.
    ExpectResults({
        {"RANGEMERGE(1-5, 6-10)", "\"1,6,2,7,3,8,4,9,5,10\""},
        {"RANGEMERGE(1-4, 9)", "\"1,9,2,9,3,9,4,9\""},
        {"RANGEMERGE(1-2, \"\", 7)", "\"1,7,2,7\""},
    });
    ExpectError("RANGEMERGE(1-5)", "1-5",
                "Incorrect function  syntax <RANGEMERGE(\"range1\", \"range2\", …\"rangeN\")> : 1-5");
}

TEST_F(RangeLabelFunctionsTest, RangeMulRepeatsEachRangeAsWritten) {
    // Arguments are read in pairs of range and count, so an odd number is an error. A count of 0,
    // below 0 or no number drops its range, which leaves only the 4.
    ExpectResults({
        {"RANGEMUL(1, 2, 3, 4)", "\"1,1,3,3,3,3\""},
        {"RANGEMUL(1-2, 2)", "\"1-2,1-2\""},
        {"RANGEMUL(1, 0, 2, -1, 3, x, 4, 1)", "4"},
        {"RANGEMUL()", ""},
    });
    ExpectError("RANGEMUL(1, 2, 3)", "123",
                "Incorrect function  syntax <RANGEMUL(\"range1\", num1, \"range2\", num2, …\"rangeN\", numN)> : 1, 2, 3");
}

TEST_F(RangeLabelFunctionsTest, RangeRemTakesAwayOneCardPerItemAndCompacts) {
    // One 5 to remove takes one of the two away, so 5,1,5 keeps 1,5. Removing everything gives an
    // empty text, where RANGEINT would give -1.
    ExpectResults({
        {"RANGEREM(1-10, \"3,4\", 7-9)", "\"1-2,5-6,10\""},
        {"RANGEREM(\"5,1,5\", 5)", "\"1,5\""},
        {"RANGEREM(\"5,1,5\", \"5,5\")", "1"},
        {"RANGEREM(1-3, 1-3)", ""},
        {"RANGEREM(\"4,-1,2\")", "\"2,4\""},
    });
    ExpectError("RANGEREM()", "", "Incorrect function  syntax <RANGEREM(\"range1\", \"range2\", …rangeN)> : ");
}

TEST_F(RangeLabelFunctionsTest, RangeRepFillsEmptyPlacesFromTheItemAtTheirPosition) {
    // Place 2 of the second case finds -1 at position 2 of the first source, so the next source
    // fills it with 9; at place 3 the first source starts again with 7.
    ExpectResults({
        {"RANGEREP(\"-1,10,-1\", 1-10)", "\"1,10,3\""},
        {"RANGEREP(\"-1,-1,-1\", \"7,-1\", 9)", "\"7,9,7\""},
        {"RANGEREP(\"-1,-1,-1,-1,-1\", 1-2)", "\"1,2,1,2,1\""},
        {"RANGEREP(\"-1,2\")", "\"-1,2\""},
    });
}

TEST_F(RangeLabelFunctionsTest, RangeRevListsTheItemsBackwards) {
    ExpectResults({
        {"RANGEREV(\"1-5,7-9,12\")", "\"12,9,8,7,5,4,3,2,1\""},
        {"RANGEREV(\"3-1,-1\")", "\"-1,1,2,3\""},
    });
    ExpectError("RANGEREV(1, 2)", "12", "Incorrect function  syntax <RANGEREV(\"range\")> : 1, 2");
}

TEST_F(RangeLabelFunctionsTest, RangeSubCutsAPieceOfTheSortedCards) {
    // Repeats and empty places go before the cut: 8,2,2,-1 becomes 2,8. Without a number the rest
    // is taken, and a start past the end gives an empty text.
    ExpectResults({
        {"RANGESUB(1-10, 3, 4)", "3-6"},
        {"RANGESUB(\"10,1-5\", 4)", "\"4-5,10\""},
        {"RANGESUB(1-10, 9, 5)", "9-10"},
        {"RANGESUB(1-10, 20, 2)", ""},
        {"RANGESUB(\"8,2,2,-1\", 1, 2)", "\"2,8\""},
    });
    ExpectError("RANGESUB(1-10)", "1-10", "Incorrect function  syntax <RANGESUB(\"range\", start{, number})> : 1-10");
}

// A start of 0 continues per range text (letter case ignored), each range on its own.
TEST_F(RangeLabelFunctionsTest, RangeSubFromZeroGoesOnWhereTheLastCallStopped) {
    // The third call on 1-10 finds only two cards left. A start that is no number works like 0,
    // and a number of 0 takes the whole rest, here 22-30 after 20-21.
    ExpectResults({
        {"RANGESUB(1-10, 0, 4)", "1-4"},
        {"RANGESUB(1-10, 0, 4)", "5-8"},
        {"RANGESUB(20-30, 0, 2)", "20-21"},
        {"RANGESUB(1-10, 0, 4)", "9-10"},
        {"RANGESUB(3-5, x, 1)", "3"},
        {"RANGESUB(20-30, 0, 0)", "22-30"},
    });
}

TEST_F(RangeLabelFunctionsTest, RangeTransMovesEveryCard) {
    // Cards moved below 1 drop out: 1-4 moved by -2 keeps only 1 and 2.
    ExpectResults({
        {"RANGETRANS(\"1-10,15\", 3)", "\"4-13,18\""},
        {"RANGETRANS(\"5,3\", -2)", "\"1,3\""},
        {"RANGETRANS(1-3, x)", "1-3"},
        {"RANGETRANS(1-4, -2)", "1-2"},
    });
    ExpectError("RANGETRANS(1-3)", "1-3", "Incorrect function  syntax <RANGETRANS(\"range\", offset)> : 1-3");
}

// Nested calls: the range functions read each other's results.
TEST_F(RangeLabelFunctionsTest, RangeFunctionsReadEachOthersResults) {
    // An inner result with a comma still counts as one argument: 2-3,8 is intersected with 1-10
    // and then reversed.
    ExpectResults({
        {"RANGEREV(RANGEINT(1-10, RANGEADD(2-3, 8)))", "\"8,3,2\""},
        {"RANGECOUNT(RANGEMUL(1-3, 2))", "6"},
    });
}

// A repeat count in the billions asks for a text far past one line: the call stops with a message
// instead of filling memory.
TEST_F(RangeLabelFunctionsTest, HugeResultsStopWithAMessage) {
    // The second call would put 100000 items after each of 100000 items, ten billion in all.
    for (const char* call : {"RANGEMUL(1-100, 2000000000)", "RANGEINS(1-100000, 1, 1-100000)"}) {
        EvaluateAlone(call);
        EXPECT_FALSE(Engine.Valid()) << call;
        ASSERT_EQ(NewLogLines().size(), 1) << call;
        EXPECT_TRUE(NewLogLines()[0].contains(u"makes a text longer than")) << call;
    }
}

}  // namespace
