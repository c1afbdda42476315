// The directive checks of the shapes.
#include "engine/ShapeChecks.h"

#include "engine/ParameterTests.h"
#include "engine/TDirectiveChecker.h"

namespace tavomir {

namespace {

using enum TValueKind;

// Most shapes end with a border colour, an inner colour (or EMPTY for none) and a thickness.
void TestBorderInnerAndThickness(TParameterTests& tests, int borderPosition, TEmpty thickness = TEmpty::Tested) {
    tests.Test(borderPosition, Color);
    tests.Test(borderPosition + 1, ColorOrEmpty);
    tests.Test(borderPosition + 2, Coordinate, thickness);
}

// The shapes drawn in an area "range, x, y, width, height, ...": the zero-size note, then the range.
bool StartAreaShape(TParameterTests& tests) {
    if (!tests.CountAccepted()) return false;
    tests.NoteZeroSize(4, 5);
    tests.CardRange();
    return true;
}

// RECTANGLE and ROUNDRECT test their range before the size.
bool StartAreaShapeRangeFirst(TParameterTests& tests) {
    if (!tests.CountAccepted()) return false;
    tests.CardRange();
    tests.NoteZeroSize(4, 5);
    return true;
}

// range, x, y, width, height, border colour [, inner colour [, thickness]]; the area may be left
// empty where the last one drawn is repeated.
void TestPlainAreaShape(TParameterTests& tests, TEmpty area) {
    tests.TestEach(2, 5, Coordinate, area);
    TestBorderInnerAndThickness(tests, 6);
}

}  // namespace

void CheckCircle(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (StartAreaShape(tests)) TestPlainAreaShape(tests, TEmpty::Tested);
}

void CheckEllipse(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (StartAreaShape(tests)) TestPlainAreaShape(tests, TEmpty::Ok);
}

void CheckRectangle(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (StartAreaShapeRangeFirst(tests)) TestPlainAreaShape(tests, TEmpty::Ok);
}

void CheckRhombus(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (StartAreaShape(tests)) TestPlainAreaShape(tests, TEmpty::Tested);
}

// ROUNDRECT=range, x, y, width, height, border [, inner [, thickness [, round width [, round
// height [, flags F R]]]]]
void CheckRoundRect(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!StartAreaShapeRangeFirst(tests)) return;
    TestPlainAreaShape(tests, TEmpty::Ok);
    tests.TestEach(9, 10, Coordinate);
    tests.Flags(11, u"FR");
}

// PIE=range, x, y, width, height, start angle, end angle, border [, inner [, thickness]]
void CheckPie(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!StartAreaShape(tests)) return;
    tests.TestEach(2, 5, Coordinate, TEmpty::Ok);
    tests.TestEach(6, 7, Expression);
    TestBorderInnerAndThickness(tests, 8);
}

// POLY=range, x, y [, border [, inner [, thickness]]]: the points are sequences in x and y.
void CheckPoly(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.CardRange();
    tests.TestEach(2, 3, Coordinate);
    TestBorderInnerAndThickness(tests, 4);
}

// POLYGON=range, x, y, width, height, sides, angle, border [, inner [, thickness [, start side,
// end side [, zoom [, factor start, factor end [, radius start, radius end [, schema [, rules]]]]]]]]
void CheckPolygon(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!StartAreaShape(tests)) return;
    tests.TestEach(2, 5, Coordinate);
    tests.TestEach(6, 7, Expression);
    TestBorderInnerAndThickness(tests, 8, TEmpty::Ok);
    tests.TestEach(11, 12, Expression, TEmpty::Ok);
    tests.Test(13, Expression, Trailing(QStringLiteral("Zoom not valid: ")), TEmpty::Ok);
    tests.TestEach(14, 17, Expression, TEmpty::Ok);
}

// STAR=range, x, y, width, height, points, angle, factor, border [, inner [, thickness [, angle
// [, schema [, rules]]]]]
void CheckStar(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!StartAreaShape(tests)) return;
    tests.TestEach(2, 5, Coordinate);
    tests.TestEach(6, 8, Expression);
    TestBorderInnerAndThickness(tests, 9);
    tests.Test(12, Expression);
}

// TRIANGLE=range, x1, y1, x2, y2, x3, y3, border [, inner [, thickness]]
void CheckTriangle(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.CardRange();
    tests.TestEach(2, 7, Coordinate);
    TestBorderInnerAndThickness(tests, 8);
}

// SYMBOL=range, symbols, x, y, width, height, border [, inner [, thickness]]: the symbol list
// is read by the build.
void CheckSymbol(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.NoteZeroSize(5, 6);
    tests.CardRange();
    tests.TestEach(3, 6, Coordinate);
    TestBorderInnerAndThickness(tests, 7);
}

}  // namespace tavomir
