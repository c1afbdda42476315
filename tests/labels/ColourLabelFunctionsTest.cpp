// The label functions that make colours and name fonts: COLRGB, GRADIENTSEQ and FONTNAME.
#include <QFontDatabase>

#include "LabelFunctionFixture.h"
#include "vocabulary/TokenTools.h"

using namespace tavomir;

namespace {

// Checks the texts that COLRGB, GRADIENTSEQ and FONTNAME give for colours, gradients and font
// numbers. Colours are written as hexadecimal channels, so the expected texts also fix how values
// are limited and rounded. Each test ends with calls whose arguments don't fit, which must report
// the function's syntax and give their arguments run together.
class ColourLabelFunctionsTest : public LabelFunctionFixture {};

// Channels are held to 0 to 255, and halves round to the even number: 127.5 becomes 128 (80) but
// 126.5 becomes 126 (7E). The longest sequence sets the number of colours and shorter ones start
// again, so the third colour of 0|255|16 with 1|2 takes green 1. An element that is no number
// leaves an empty place.
TEST_F(ColourLabelFunctionsTest, ColRgbLimitsRoundsAndPairsSequences) {
    ExpectResults({
        {"COLRGB(255, 128, 0)", "#FF8000"},
        {"COLRGB(0, 0, 255)", "#0000FF"},
        {"COLRGB(300, -5, 127.5)", "#FF0080"},
        {"COLRGB(0, 0, 126.5)", "#00007E"},
        {"COLRGB(0|255, 0, 0)", "#000000|#FF0000"},
        {"COLRGB(0|255|16, 1|2, 0)", "#000100|#FF0200|#100100"},
        {"COLRGB(x|255, 0, 0)", "|#FF0000"},
        // A single value is one expression.
        {"COLRGB(100+50, 0, 0)", "#960000"},
        {"COLRGB(2*8, 0, 0)", "#100000"},
    });
    ExpectError("COLRGB(1, 2)", "12", "Incorrect function  syntax <COLRGB(red, green, blue)> : 1, 2");
}

TEST_F(ColourLabelFunctionsTest, GradientSeqCutsFromTheEndAndKeepsTheSuffix) {
    // Three equal parts of a red channel from 0 to 255 meet at 85 (55) and 170 (AA); the part
    // nearest the end comes first.
    const QString all = "#AA0000#FF0000@0|#550000#AA0000@0|#000000#550000@0";
    // The third argument picks one part, counted from the end of the gradient; 0 or a text gives
    // them all, and a number outside 1 to 3 gives nothing. Fewer than two colours or fewer than
    // two parts also give nothing.
    ExpectResults({
        {"GRADIENTSEQ(#000000#FF0000@0, 3)", all},
        {"GRADIENTSEQ(#000000#FF0000@0, 3, 0)", all},
        {"GRADIENTSEQ(#000000#FF0000@0, 3, x)", all},
        {"GRADIENTSEQ(#000000#FF0000@0, 3, 1)", "#AA0000#FF0000@0"},
        {"GRADIENTSEQ(#000000#FF0000@0, 3, 3)", "#000000#550000@0"},
        {"GRADIENTSEQ(#000000#FF0000@0, 3, 4)", ""},
        {"GRADIENTSEQ(#000000#FF0000@0, 3, -1)", ""},
        {"GRADIENTSEQ(#000000, 3)", ""},
        {"GRADIENTSEQ(#000000#FF0000, 1)", ""},
        // Three colours: the middle one stands halfway.
        {"GRADIENTSEQ(#000000#FF0000#FFFFFF, 2)", "#FF0000#FFFFFF|#000000#FF0000"},
        {"GRADIENTSEQ(#000000#FF0000#FFFFFF, 4)",
         "#FF8080#FFFFFF|#FF0000#FF8080|#800000#FF0000|#000000#800000"},
        // Channels that are not hexadecimal count as 0.
        {"GRADIENTSEQ(#ZZ0000#FF0000, 2)", "#800000#FF0000|#000000#800000"},
    });
    ExpectError("GRADIENTSEQ(#000000#FF0000, x)", "#000000#FF0000x",
                "Incorrect function  syntax <GRADIENTSEQ(gradient, number{, element})> : #000000#FF0000, x");
    ExpectError("GRADIENTSEQ(#000000)", "#000000",
                "Incorrect function  syntax <GRADIENTSEQ(gradient, number{, element})> : #000000");
}

TEST_F(ColourLabelFunctionsTest, FontNameCountsTheSortedFamiliesFromOne) {
    const QStringList families = QFontDatabase::families();
    // The calls to first() and last() below need a list that isn't empty.
    ASSERT_FALSE(families.isEmpty());
    // Both ends of the range are tried together with the number just outside each. Family names
    // may hold spaces, so the expected text is quoted the way a script value is.
    ExpectResults({
        {"FONTNAME(1)", QuoteIfNeeded(families.first())},
        {"FONTNAME(" + QString::number(families.size()) + ")", QuoteIfNeeded(families.last())},
        {"FONTNAME(0)", ""},
        {"FONTNAME(" + QString::number(families.size() + 1) + ")", ""},
    });
    ExpectError("FONTNAME(x)", "x", "Incorrect function  syntax <FONTNAME(number)> : x");
}

}  // namespace
