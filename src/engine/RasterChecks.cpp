// The directive checks of raster effects and generated boards.
#include "engine/RasterChecks.h"

#include "engine/ParameterTests.h"
#include "engine/TDirectiveChecker.h"

namespace tavomir {

namespace {

using enum TValueKind;

TValueMessage InvalidInteger() { return Bracketed(QStringLiteral("Invalid integer expression")); }

// Every one of them works in an area "range, x, y, width, height, ...": the count, the zero-size
// note, the range, then the area itself.
bool StartArea(TParameterTests& tests) {
    if (!tests.CountAccepted()) return false;
    tests.NoteZeroSize(4, 5);
    tests.CardRange();
    tests.TestEach(2, 5, Coordinate);
    return true;
}

}  // namespace

// BACKGROUND=range, x, y, width, height, frames [, flags [, distance [, red, green, blue]]]
void CheckBackground(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!StartArea(tests)) return;
    tests.Flags(7, u"EMKSINO");
    tests.Test(8, Coordinate);
    tests.TestEach(9, 11, Expression);
}

// BLEED=range, x1, y1, width1, height1 [, x2, y2, width2, height2]: the inner rectangle and the
// outer one.
void CheckBleed(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (StartArea(tests)) tests.TestEach(6, 9, Coordinate);
}

// COLORCHANGE=range, x, y, width, height, source colours, destination colour [, level [, flags
//             [, mask file [, schema [, corner rounding [, second level]]]]]]
void CheckColorChange(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!StartArea(tests)) return;
    tests.Test(6, PlainColorList);
    tests.Test(7, Color);
    tests.Test(8, IntegerExpression, InvalidInteger());
    tests.Flags(9, u"SVHRLBINCAPOD");
    tests.Test(12, SingleCoordinate, TEmpty::Ok);
    tests.Test(13, IntegerExpression, InvalidInteger());
}

// CONTOUR=range, x, y, width, height, colour [, thickness [, pattern [, distance [, random
//         [, offset [, flags [, gap [, curves]]]]]]]]
void CheckContour(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!StartArea(tests)) return;
    tests.Test(6, SingleColor);
    tests.Test(7, Coordinate, TEmpty::Ok);
    tests.Pattern(8);
    tests.TestEach(9, 11, Coordinate, TEmpty::Ok);
    tests.Flags(12, u"CL");
    tests.TestEach(13, 14, Coordinate, TEmpty::Ok);
}

// COPY=ranges, x1, y1, width1, height1 [, x2, y2, width2, height2 [, angle [, flags]]]: the
// ranges may name the source cards and the destination cards, "|" between them.
void CheckCopy(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.NoteZeroSize(4, 5);
    if (tests.Has(9)) tests.NoteZeroSize(8, 9);
    checker.CheckLineRanges(tests.At(1), line);
    tests.TestEach(2, 9, Coordinate);
    tests.Test(10, Numeric);
    tests.Flags(11, u"HV");
}

// MANDALA=range, x, y, width, height [, glyphs [, angles [, segments [, min width, max width
//         [, min length, max length [, colour [, red [, green [, blue]]]]]]]]]
void CheckMandala(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!StartArea(tests)) return;
    tests.TestEach(6, 8, Expression, TEmpty::Ok);
    tests.TestEach(9, 12, Coordinate, TEmpty::Ok);
    tests.Test(13, PlainColor);
    for (int position = 14; position <= 16; ++position)
        tests.Test(position, IntegerExpression, InvalidInteger(), TEmpty::Ok);
}

// VORONOI=range, x, y, width, height, frames [, flags [, separation]]
void CheckVoronoi(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!StartArea(tests)) return;
    tests.Flags(7, u"EMKRHDG");
    tests.Test(8, Coordinate);
}

}  // namespace tavomir
