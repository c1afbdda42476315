// The label functions on strings and texts: CASESTRING, HTMLTOANSI, REPLACE, ROUND, STRINGLABEL,
// STRINGSUB, TOKENIZE, TOKENIZESEQ and TRIMSTRING, their argument forms and their messages.
#include "LabelFunctionFixture.h"

using namespace tavomir;

namespace {

// The cases pair a call with the exact text it must become, quotes included, since a result with a
// blank is put in quotes unless a flag says otherwise. Many functions work element by element on a
// sequence split at "|", and a shorter sequence of parameters goes round. Calls with a wrong
// number of arguments must leave their arguments glued together and report the syntax.
class StringLabelFunctionsTest : public LabelFunctionFixture {};

// U beats L, and L beats F: LU gives capitals and FL small letters. Without a known flag the
// result is in capitals. F also lowers the rest of a word and starts anew after a "|", so aNNA|bob
// becomes Anna|Bob.
TEST_F(StringLabelFunctionsTest, CaseStringChangesOnlyLatinLettersAndUWins) {
    ExpectResults({
        {"CASESTRING(hello world)", "\"HELLO WORLD\""},
        {"CASESTRING(Hello World, L)", "\"hello world\""},
        {"CASESTRING(hello world, f)", "\"Hello World\""},
        {"CASESTRING(hello world, FL)", "\"hello world\""},
        {"CASESTRING(Hello, LU)", "HELLO"},
        {"CASESTRING(hello, x)", "HELLO"},
        {"CASESTRING(aNNA|bob, F)", "Anna|Bob"},
        {"CASESTRING(äöü§, U)", "äöü§"},
    });
    ExpectError("CASESTRING(a, b, c)", "abc", "Incorrect function  syntax <CASESTRING(string{, flags ULF})> : a, b, c");
}

// Both named and numbered references are decoded, &#65; to A. The first result is quoted for its
// blank; <b> has none and stays bare.
TEST_F(StringLabelFunctionsTest, HtmlToAnsiDecodesReferencesAndQuotesBlanks) {
    ExpectResults({
        {"HTMLTOANSI(a&amp;b &#65;)", "\"a&b A\""},
        {"HTMLTOANSI(&lt;b&gt;)", "<b>"},
    });
    ExpectError("HTMLTOANSI(a, b)", "ab", "Incorrect function  syntax <HTMLTOANSI(string)> : a, b");
}

// Case counts unless the flag is I, an empty search text changes nothing, and Q in either case
// leaves off the quotes a result with blanks would get.
TEST_F(StringLabelFunctionsTest, ReplaceAppliesThePairsInTurnOrElementByElement) {
    ExpectResults({
        {"REPLACE(Hello World, o, 0)", "\"Hell0 W0rld\""},
        {"REPLACE(ABCabc, b, x, I)", "AxCaxc"},
        {"REPLACE(ABCabc, b, x, C)", "ABCaxc"},
        {"REPLACE(ABCabc, b, x)", "ABCaxc"},
        {"REPLACE(a|b|c, a|b|c, 1|2|3, S)", "1|2|3"},
        {"REPLACE(a|b|c, a|b|c, 1|2|3)", "1|2|3"},
        // Each pair sees what the pair before it made.
        {"REPLACE(a|a, a|b, b|c)", "c|c"},
        // With S the first pair reaches the first element only.
        {"REPLACE(a|a, a|b, b|c, S)", "b|a"},
        // Per-pair flags: the first pair ignores case, the second does not.
        {"REPLACE(Ab|Ab, a|B, x|y, I|C)", "xb|xb"},
        // Replaced text is not searched again.
        {"REPLACE(aaa, a, aa)", "aaaaaa"},
        {"REPLACE(abc, \"\", x)", "abc"},
        {"REPLACE(a b, a, x y, Q)", "x y b"},
        {"REPLACE(a b, a, x y, q)", "x y b"},
    });
    ExpectError("REPLACE(a, b)", "ab", "Incorrect function  syntax <REPLACE(\"string\", \"from\", \"to\"{, flags CIMSQ})> : a, b");
}

// 4000 hits of 300 characters each would make 1,200,000, past the bound of 1,048,576, although the
// input is only about 4,300 long.
TEST_F(StringLabelFunctionsTest, ReplaceThatWouldPassTheLineBoundIsReported) {
    const QString text(4000, u'a');
    // With 4000 hits the replacement needs at least 263 characters to pass the bound; 262 would
    // give 1,048,000 and fit.
    const QString to(300, u'b');
    EvaluateAlone("REPLACE(" + text + ", a, " + to + ")");
    EXPECT_FALSE(Engine.Valid());
    ASSERT_EQ(NewLogLines().size(), 1);
    EXPECT_TRUE(NewLogLines()[0].startsWith("7: Label function REPLACE makes a text longer than"));
}

// Without a keyword a half goes to the even neighbour: 2.5 to 2, 3.5 to 4, and 1250 at precision
// -2 to 1200. DOWN goes to the smaller value, not towards zero, so -2.345 becomes -2.4. A
// precision of x counts as 0, and expressions such as 2*1.25 are worked out before rounding.
TEST_F(StringLabelFunctionsTest, RoundGoesToEvenOrUpOrDownAtThePrecision) {
    ExpectResults({
        {"ROUND(2.5)", "2"},
        {"ROUND(3.5)", "4"},
        {"ROUND(-2.5)", "-2"},
        {"ROUND(2.345, 2, UP)", "2.35"},
        {"ROUND(2.345, 2, down)", "2.34"},
        {"ROUND(-2.345, 1, DOWN)", "-2.4"},
        {"ROUND(1234, -2)", "1200"},
        {"ROUND(1250, -2)", "1200"},
        {"ROUND(1234, -2, UP)", "1300"},
        {"ROUND(1.5|2.5)", "2|2"},
        {"ROUND(1.25, x)", "1"},
        {"ROUND(2*1.25, 1)", "2.5"},
        {"ROUND(1/3, 4)", "0.3333"},
    });
    ExpectError("ROUND()", "", "Incorrect function  syntax <ROUND(value{, precision, keyword})> : ");
}

// Blanks count as characters, so the 14 of "This is a test" cut by 4 give pieces of 4, 4, 4 and 2.
// A length that is no number means 1, and one beyond the text gives a single piece.
TEST_F(StringLabelFunctionsTest, StringLabelCutsPiecesFromTheLeft) {
    ExpectResults({
        {"STRINGLABEL(This is a test)", "\"T|h|i|s| |i|s| |a| |t|e|s|t\""},
        {"STRINGLABEL(This is a test, 4)", "\"This| is |a te|st\""},
        {"STRINGLABEL(abcde, x)", "a|b|c|d|e"},
        {"STRINGLABEL(abc, 5)", "abc"},
    });
    ExpectError("STRINGLABEL(a, 1, 2)", "a12", "Incorrect function  syntax <STRINGLABEL(\"string\"{, length})> : a, 1, 2");
}

// Positions count from 1, and a start below 1 is moved to 1 without shortening the length: 0 with
// length 2 still gives ab. A missing or empty length runs to the end, while 0 or less takes
// nothing. Starts and lengths go round the elements, so 1|2 over three elements is used as 1, 2,
// 1.
TEST_F(StringLabelFunctionsTest, StringSubTakesSubstringsElementByElement) {
    ExpectResults({
        {"STRINGSUB(abcdef, 2, 3)", "bcd"},
        {"STRINGSUB(abcdef, 2)", "bcdef"},
        {"STRINGSUB(abcdef, 1+1, 2*2)", "bcde"},
        {"STRINGSUB(ab|cd|ef, 1|2)", "ab|d|ef"},
        {"STRINGSUB(ab|cd|ef, 1, 1|2)", "a|cd|e"},
        {"STRINGSUB(abc, 0, 2)", "ab"},
        {"STRINGSUB(abc, -5)", "abc"},
        {"STRINGSUB(abc, 4)", ""},
        {"STRINGSUB(abc, 1, 0)", ""},
        {"STRINGSUB(abc, 1, -1)", ""},
        {"STRINGSUB(abc, 2, )", "bc"},
        {"STRINGSUB(abc, 1.5, 1)", "b"},
    });
    ExpectError("STRINGSUB(abc)", "abc", "Incorrect function  syntax <STRINGSUB(\"string\", start{, length})> : abc");
}

// A single number outside the tokens gives the default, or nothing without one, but in a sequence
// it goes round: of three tokens, 4 is the first and 0 the last. An empty number returns all
// tokens, and x alone counts as 1. An empty string stays empty even when a default is given.
TEST_F(StringLabelFunctionsTest, TokenizeTakesOneAllOrASequenceOfTokens) {
    ExpectResults({
        {"TOKENIZE(Alpha-Beta-Gamma, 2, -)", "Beta"},
        {"TOKENIZE(Alpha-Beta-Gamma, , -)", "Alpha|Beta|Gamma"},
        {"TOKENIZE(Alpha-Beta-Gamma, 3|2|1, -)", "Gamma|Beta|Alpha"},
        {"TOKENIZE(Alpha-Beta-Gamma, 5, -, none)", "none"},
        {"TOKENIZE(Alpha-Beta-Gamma, 0, -, none)", "none"},
        {"TOKENIZE(Alpha-Beta-Gamma, 5)", ""},
        // Numbers of a sequence go round the tokens; one that is no integer gives nothing.
        {"TOKENIZE(a-b-c, 4|x|0, -)", "a||c"},
        {"TOKENIZE(a-b-c, 1+1, -)", "b"},
        {"TOKENIZE(a-b-c, x, -)", "a"},
        {"TOKENIZE(a|b|c, 2)", "b"},
        {"TOKENIZE(\"x,y,z\", 2, \",\")", "y"},
        // Blanks before a token are skipped, those before the next separator kept.
        {"TOKENIZE(x - y - z, 2, -)", "\"y \""},
        {"TOKENIZE(a\\45\\b, 2, -)", "b"},
        {"TOKENIZE(, 1, -, none)", ""},
    });
    ExpectError("TOKENIZE(a)", "a", "Incorrect function  syntax <TOKENIZE(\"string\", number{, separator, default})> : a");
}

// The number is matched to the element, not to the token list: 2|1 over three elements takes
// tokens 2, 1, 2. An empty number means the first token here, where TOKENIZE would return them
// all. An element with too few tokens gets the default.
TEST_F(StringLabelFunctionsTest, TokenizeSeqTakesATokenOfEachElement) {
    ExpectResults({
        {"TOKENIZESEQ(Alpha-Beta-Gamma|Delta-Epsilon-Zeta|Eta-Theta-Iota, 2, -)", "Beta|Epsilon|Theta"},
        {"TOKENIZESEQ(Alpha-Beta-Gamma|Delta-Epsilon-Zeta|Eta-Theta-Iota, 3|2|1, -)", "Gamma|Epsilon|Eta"},
        {"TOKENIZESEQ(a-b|c, 2, -, none)", "b|none"},
        {"TOKENIZESEQ(a-b|c-d|e-f, 2|1, -)", "b|c|f"},
        {"TOKENIZESEQ(a-b|c-d, , -)", "a|c"},
        {"TOKENIZESEQ(, 1, -)", ""},
    });
    // The separator is required here, while TOKENIZE can do without it.
    ExpectError("TOKENIZESEQ(a, 1)", "a1",
                "Incorrect function  syntax <TOKENIZESEQ(\"string\", number, separator{, default})> : a, 1");
}

TEST_F(StringLabelFunctionsTest, TrimStringRemovesBlanksAtTheEndsAndBesideSeparators) {
    ExpectResults({
        {"TRIMSTRING(\" a  \", LR)", "a"},
        {"TRIMSTRING(\" a  \", l)", "\"a  \""},
        {"TRIMSTRING(\" a  \", R)", "\" a\""},
        {"TRIMSTRING(\" a  \", x)", "\" a  \""},
        // One blank beside each separator goes.
        {"TRIMSTRING(\"a|  b\", L)", "\"a| b\""},
        {"TRIMSTRING(\"a  |b\", R)", "\"a |b\""},
        {"TRIMSTRING(\\32\\\\32\\a|\\32\\b, L)", "a|b"},
        {"TRIMSTRING(a\\32\\|b\\32\\\\32\\, R)", "a|b"},
    });
    // The flags have no default, so a call with the string alone is refused.
    ExpectError("TRIMSTRING(abc)", "abc", "Incorrect function  syntax <TRIMSTRING(string{, flags RL})> : abc");
}

}  // namespace
