// The label functions that map sequences to sequences: LENGTH, LOOKUP, PRODUCT, REPEAT, SCHEMA and
// TRANSLATE, their argument forms, their messages and their size bound.
#include <QSet>

#include "LabelFunctionFixture.h"

using namespace tavomir;

namespace {

// Checks the label functions that turn sequences into other sequences, by tables of calls and the
// texts that replace them. The fixture evaluates a call with the ok flag set again; ExpectResults
// then wants the flag still set and no new log line, ExpectError a cleared flag and exactly one
// line. Only the dice and size tests call EvaluateAlone directly, because their results cannot be
// written down as one fixed text.
class MappingLabelFunctionsTest : public LabelFunctionFixture {};

TEST_F(MappingLabelFunctionsTest, LengthCountsTheCharactersOfEachElement) {
    // Quotes make one empty element of length 0, while empty parentheses are no argument at all
    // and an error. Blanks count inside an element but not around it, and ä€ counts as 2
    // characters, not as its 5 UTF-8 bytes.
    ExpectResults({
        {"LENGTH(ABC|DE|F|GH|IJK|LMNO)", "3|2|1|2|3|4"},
        {"LENGTH(\"\")", "0"},
        {"LENGTH( ab )", "2"},
        {"LENGTH(a b|c)", "3|1"},
        {"LENGTH(ä€|)", "2|0"},
    });
    ExpectError("LENGTH()", "", "Incorrect function  syntax <LENGTH(sequence)> : ");
    ExpectError("LENGTH(a, b)", "ab", "Incorrect function  syntax <LENGTH(sequence)> : a, b");
}

TEST_F(MappingLabelFunctionsTest, LookupGivesThePositionOfTheFirstEqualElement) {
    // Positions count from 1, and 0 means not found. Letter case is ignored, so Beta meets BETA at
    // 2 before beta at 3.
    ExpectResults({
        {"LOOKUP(alpha|gamma|delta, alpha|beta|gamma|delta)", "1|3|4"},
        {"LOOKUP(Beta|zeta, alpha|BETA|beta)", "2|0"},
        {"LOOKUP(x, x|x)", "1"},
        {"LOOKUP(\"\", a||b)", "2"},
    });
    ExpectError("LOOKUP(a)", "a", "Incorrect function  syntax <LOOKUP(value, list)> : a");
}

TEST_F(MappingLabelFunctionsTest, ProductCombinesEveryElementWithEveryOther) {
    // The last argument changes fastest. Calling it without arguments is no error here.
    ExpectResults({
        {"PRODUCT(A|B, 1|2|3|4)", "A1|A2|A3|A4|B1|B2|B3|B4"},
        {"PRODUCT(a|b, x|y, 1|2)", "ax1|ax2|ay1|ay2|bx1|bx2|by1|by2"},
        {"PRODUCT(A|B)", "A|B"},
        {"PRODUCT()", ""},
        {"PRODUCT(a b, c)", "\"a bc\""},
    });
}

TEST_F(MappingLabelFunctionsTest, RepeatRepeatsEachStringByItsCount) {
    // The shorter list is used again from its start, so one count serves three strings. A count of
    // 0, below 0 or no number leaves an empty element that keeps its place.
    ExpectResults({
        {"REPEAT(x, 3)", "xxx"},
        {"REPEAT(a|b, 2|0)", "aa|"},
        {"REPEAT(a, 1|2)", "a|aa"},
        {"REPEAT(a|b|c, 2)", "aa|bb|cc"},
        {"REPEAT(a|b, x|-1)", "|"},
        {"REPEAT(a, {1+2})", "aaa"},
        {"REPEAT({1+1}, 2)", "22"},
        {"REPEAT(\"a b\", 2)", "\"a ba b\""},
    });
    ExpectError("REPEAT(x)", "x", "Incorrect function  syntax <REPEAT(\"string\", number)> : x");
}

// Each copy is expanded on its own, so that every copy rolls its dice again.
TEST_F(MappingLabelFunctionsTest, RepeatRollsTheDiceOfEveryCopyAgain) {
    // A copy ends in a slash, so the split leaves an empty piece after the last one, which is
    // skipped.
    const QStringList rolls = EvaluateAlone(QStringLiteral("REPEAT({1D1000}/, 40)")).split(u'/', Qt::SkipEmptyParts);
    ASSERT_EQ(rolls.size(), 40);
    EXPECT_GT(QSet<QString>(rolls.begin(), rolls.end()).size(), 1);
}

TEST_F(MappingLabelFunctionsTest, SchemaWritesHeaderBodiesAndFooterPerElement) {
    // Header, bodies and footer draw on one run of sub-elements: in H_B1_B2_F the header takes H
    // and the footer F. With size 0 a body moves on by the number of its markers, so <2>. on the
    // rest b, c writes c but uses up only b, and c comes again.
    ExpectResults({
        {"SCHEMA(one_two|three_four_five_six, 2, <table>, </table>, <tr><td>((1))</td><td>((2))</td></tr>)",
         "<table><tr><td>one</td><td>two</td></tr></table>|"
         "<table><tr><td>three</td><td>four</td></tr><tr><td>five</td><td>six</td></tr></table>"},
        {"SCHEMA(H_B1_B2_F, 1, ((1)), ((1)), ((1)))", "HB1B2F"},
        {"SCHEMA(a_b_c, 2, , , ((1))((2)))", "abc"},
        {"SCHEMA(a_b_c|d, , [, ], ((1))+)", "[a+b+c+]|[d+]"},
        {"SCHEMA(a-b-c, 0|-|<|>, (, ), <1>/, <2>.)", "(a/c.c/)"},
        {"SCHEMA(a_b_c_d, 0, , , <((1))>, [((1))((2))])", "<a>[bc]<d>"},
        {"SCHEMA(a, 1, , , [((x))((9))])", "[]"},
    });
    ExpectError("SCHEMA(a, 1, h, f)", "",
                "Incorrect function  syntax <SCHEMA(sequence, number, header, footer, body)> : a, 1, h, f");
}

// A body without markers and no body size would never move on, and a sub-element that holds a
// marker would be replaced for ever: both end.
TEST_F(MappingLabelFunctionsTest, SchemaEndsOnBodiesWithoutMarkersAndOnValuesHoldingMarkers) {
    // A body without markers moves on by one sub-element, which gives two dashes for a_b.
    ExpectResults({
        {"SCHEMA(a_b, 0, , , -)", "--"},
        {"SCHEMA(((1))_x, 1, , , ((1)))", "((1))x"},
        {"SCHEMA(a_b, 1|_|<|>, ><1>, , <1>)", ">ab"},
    });
}

TEST_F(MappingLabelFunctionsTest, TranslateReplacesEachElementByTheValueOfItsKey) {
    // An element without a key, like w, becomes empty. Values are reused when keys outnumber them:
    // c, the third key, gets the first value again. Of equal keys the first counts.
    ExpectResults({
        {"TRANSLATE(x|y|x|w|x|y|y|z, x|y|z, a|b|c)", "a|b|a||a|b|b|c"},
        {"TRANSLATE(X|y, x|Y, 1|2)", "1|2"},
        {"TRANSLATE(a|b|c|d, a|b|c|d, 1|2)", "1|2|1|2"},
        {"TRANSLATE(a, a|a, 1|2)", "1"},
        {"TRANSLATE(\"\"\"a|b\"\"\", a|b, 1|2)", "1|2"},
        {"TRANSLATE(\"a b|c\", \"a b|c\", \"1 2|3\")", "\"1 2|3\""},
    });
    ExpectError("TRANSLATE(a, b)", "ab",
                "Incorrect function  syntax <TRANSLATE(sequence, sequence key, sequence value)> : a, b");
}

// Results in the millions of characters stop with a message instead of filling memory.
TEST_F(MappingLabelFunctionsTest, HugeResultsStopWithAMessage) {
    // The count 2000000000 still fits a signed 32-bit number, but three letters times it make
    // 6000000000 characters, which does not.
    const QString hundred = QStringLiteral("AUTOLABEL(1, 300)");
    for (const QString& call : {QStringLiteral("REPEAT(abc, 2000000000)"),
                                "PRODUCT(" + hundred + ", " + hundred + ", " + hundred + ")"}) {
        EvaluateAlone(call);
        EXPECT_FALSE(Engine.Valid()) << call.toStdString();
        ASSERT_EQ(NewLogLines().size(), 1) << call.toStdString();
        EXPECT_TRUE(NewLogLines()[0].contains(u"makes a text longer than")) << call.toStdString();
    }
}

}  // namespace
