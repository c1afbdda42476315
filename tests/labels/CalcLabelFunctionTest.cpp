// CALC: each flag letter on one value or a pair, several letters run together in their fixed
// order, the number texts, and the invalid-flags and syntax messages.
#include "LabelFunctionFixture.h"

using namespace tavomir;

namespace {

// Evaluates CALC calls as a script would write them and compares the text each one gives. The
// tests go through the flag letters by kind: angles, extremes, characters and file names, rotation
// and counting, and last the condition evaluated for each card. Most are tables of a call and its
// expected text; failing calls also name the message they must report.
class CalcLabelFunctionTest : public LabelFunctionFixture {};

// Elements that are no number, or lie outside the function's range, drop out: the arcsine of 2|1
// gives only 90. Y takes the signs of both values into account, so 1 and -1 give 135 and not -45.
TEST_F(CalcLabelFunctionTest, AnglesAreInDegreesAndRoundedToTenPlaces) {
    ExpectResults({
        {"CALC(S, 30)", "0.5"},
        {"CALC(C, 90)", "0"},
        {"CALC(T, 45)", "1"},
        {"CALC(T, 90)", "0"},
        {"CALC(S, 0|30|x|90)", "0|0.5|1"},
        {"CALC(s, -30)", "-0.5"},
        {"CALC(R, 0.5)", "30"},
        {"CALC(O, 0.5)", "60"},
        {"CALC(G, 1)", "45"},
        {"CALC(R, 2|1)", "90"},
        {"CALC(V, 180)", "3.1415926536"},
        {"CALC(W, 1)", "57.2957795131"},
        {"CALC(S, 0.001)", "0.0000174533"},
        {"CALC(S, {10+20})", "0.5"},
        {"CALC(Y, 1, 1)", "45"},
        {"CALC(Y, 1, -1)", "135"},
        {"CALC(Y, -1|1|x, -1)", "-135|135"},
    });
}

// A letter that can't use the values given adds nothing: in SY with one value only the sine of 30
// appears, and in MS with two values only the maxima. MN on 3|x|7 writes 7 and then 0, hence 70.
TEST_F(CalcLabelFunctionTest, SeveralLettersRunTogetherInTheirFixedOrder) {
    ExpectResults({
        {"CALC(SC, 0)", "01"},
        {"CALC(CS, 0)", "01"},
        {"CALC(S C, 90)", "10"},
        {"CALC(MN, 3|x|7)", "70"},
        {"CALC(P, 1)", ""},
        {"CALC(SY, 30)", "0.5"},
        {"CALC(MS, 1|3, 2)", "2|3"},
        {"CALC(JM, a|b|c, 1)", "b|c|a"},
    });
}

// In a single sequence a text counts as 0, which makes 0 the minimum of 3|x|7, but in pairs it
// drops its pair. The shorter sequence repeats: 1|5|3 against 4 compares 4 three times and gives
// 4|5|4.
TEST_F(CalcLabelFunctionTest, ExtremesOfOneSequenceAndOfPairs) {
    ExpectResults({
        {"CALC(M, 3|x|7)", "7"},
        {"CALC(N, 3|x|7)", "0"},
        {"CALC(M, -3|-7)", "-3"},
        {"CALC(M, 1|5|3, 4)", "4|5|4"},
        {"CALC(N, 1|5|3, 4)", "1|4|3"},
        {"CALC(N, 1|x|3, 2)", "1|2"},
        {"CALC(M, 1.5, 2|0.25)", "2|1.5"},
        {"CALC(A, -2.5|x|3)", "2.5|3"},
    });
}

// H keeps the lowest byte of a code: 321 - 256 = 65, the letter A. D replaces an extension only in
// the file name, so the dot in dir.v2 stays. X averages each channel: 0 and 255 give 127.5,
// rounded to 128, hexadecimal 80.
TEST_F(CalcLabelFunctionTest, CharacterCodesFileNamesAndColourChannels) {
    ExpectResults({
        {"CALC(I, AB|C)", "65|66|67"},
        {"CALC(H, 65|x|66)", "A|B"},
        {"CALC(H, 321)", "A"},
        {"CALC(E, C:\\pics\\a.png|b.png)", "C:\\pics\\|"},
        {"CALC(F, C:\\pics\\a.png|d:b.png|/tmp/c.png)", "a.png|b.png|c.png"},
        {"CALC(D, a.txt|b.txt, .png)", "a.png|b.png"},
        {"CALC(D, a|dir.v2\\b, .png)", "a.png|dir.v2\\b.png"},
        {"CALC(1, #FF8000|#12)", "255|"},
        {"CALC(2, #FF8000)", "128"},
        {"CALC(3, #FF80zz)", "0"},
        {"CALC(X, #000000, #FFFFFF)", "#808080"},
        {"CALC(X, #000000|#FF0000, #FFFFFF)", "#808080|#FF8080"},
    });
}

// J rotates to the left and K to the right, and a negative count turns the direction round. The
// count 3000000001 exceeds a signed 32-bit integer; it leaves 1 when divided by 3, which agrees
// with the single step expected. U counts matches that don't overlap, so aaaa holds aa twice.
TEST_F(CalcLabelFunctionTest, RotationAndCounting) {
    ExpectResults({
        {"CALC(J, a|b|c)", "b|c|a"},
        {"CALC(K, a|b|c)", "c|a|b"},
        {"CALC(J, a|b|c, -1)", "c|a|b"},
        {"CALC(J, a|b|c, 2)", "c|a|b"},
        {"CALC(K, a|b|c, 2)", "b|c|a"},
        {"CALC(K, a|b|c, -1)", "b|c|a"},
        {"CALC(J, a|b|c, x)", "b|c|a"},
        {"CALC(J, a|b|c, 3000000001)", "b|c|a"},
        {"CALC(U, banana, an)", "2"},
        {"CALC(U, aaaa, aa)", "2"},
        {"CALC(U, banana|ann, an|n)", "2|2"},
        {"CALC(U, banana, \"\")", "0"},
    });
}

// Without values only P writes something, with 14 decimals instead of the ten used for angles.
TEST_F(CalcLabelFunctionTest, PiAndFlagsWithoutValues) {
    ExpectResults({
        {"CALC(P)", "3.14159265358979"},
        {"CALC(SP)", "3.14159265358979"},
        {"CALC(S)", ""},
        {"CALC(Q)", ""},
    });
}

// L evaluates the condition for each card up to the longest label sequence it holds.
TEST_F(CalcLabelFunctionTest, ConditionForEachCard) {
    // The label's three elements set how many cards the condition is tried for.
    Deck.AddLabel(QStringLiteral("[N]"), QStringLiteral("1|5|3"));
    Deck.Run().Counters.CardNumber = 9;
    ExpectResults({{"CALC(L, 1|5|3>2)", "_FALSE_|_TRUE_|_TRUE_"}, {"CALC(L, 4>2)", ""}});
    // Nine lies beyond the three cards tried, so a number left behind by the evaluation would show
    // here.
    EXPECT_EQ(Deck.Run().Counters.CardNumber, 9);
}

// A failing call still gives a text, its arguments run together, while the message shows the flags
// in capitals.
TEST_F(CalcLabelFunctionTest, InvalidFlagsAndWrongCountsAreReported) {
    ExpectError("CALC(Q, 1)", "Q1",
                "Invalid CALC flags <Q>, only S/C/T/R/O/G/Y/V/W/P/M/N/A/I/H/E/F/D/X/1/2/3/J/K/L/U are accepted");
    ExpectError("CALC(sq, 1, 2)", "sq12",
                "Invalid CALC flags <SQ>, only S/C/T/R/O/G/Y/V/W/P/M/N/A/I/H/E/F/D/X/1/2/3/J/K/L/U are accepted");
    ExpectError("CALC(S, 1, 2, 3)", "S123",
                "Incorrect function  syntax <CALC(flags SCTROGYVWPMNAIHEFDX123JKLU{, value1, value2})> : S, 1, 2, 3");
    ExpectError("CALC()", "",
                "Incorrect function  syntax <CALC(flags SCTROGYVWPMNAIHEFDX123JKLU{, value1, value2})> : ");
}

}  // namespace
