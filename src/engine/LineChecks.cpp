// The directive checks of lines, curves, grids, tracks, fills and pens.
#include "engine/LineChecks.h"

#include "deck/TDeck.h"
#include "engine/ParameterTests.h"
#include "engine/TDirectiveChecker.h"

namespace tavomir {

namespace {

using enum TValueKind;

const QStringList EdgeStyles = {QStringLiteral("SOLID"),      QStringLiteral("INSIDE"), QStringLiteral("DOT"),
                                QStringLiteral("DASH"),       QStringLiteral("DASHDOT"), QStringLiteral("DASHDOTDOT"),
                                QStringLiteral("NULL"),       QStringLiteral("CUSTOM")};
const QStringList EdgeTips = {QStringLiteral("ROUND"), QStringLiteral("SQUARE"), QStringLiteral("FLAT")};
const QStringList EdgeJoins = {QStringLiteral("ROUND"), QStringLiteral("BEVEL"), QStringLiteral("MITER")};
// The hatches need nothing more; CUSTOM needs its image.
const QStringList BrushStyles = {QStringLiteral("SOLID"),      QStringLiteral("DIAGLEFT"),
                                 QStringLiteral("DIAGRIGHT"),  QStringLiteral("CROSS"),
                                 QStringLiteral("SQUARE"),     QStringLiteral("HORIZONTAL"),
                                 QStringLiteral("VERTICAL"),   QStringLiteral("CUSTOM")};
const QString CustomStyle = QStringLiteral("CUSTOM");

// The lines drawn in an area "range, x, y, width, height, ...": the zero-size note, then the range.
bool StartArea(TParameterTests& tests) {
    if (!tests.CountAccepted()) return false;
    tests.NoteZeroSize(4, 5);
    tests.CardRange();
    return true;
}

bool StartRanged(TParameterTests& tests) {
    if (!tests.CountAccepted()) return false;
    tests.CardRange();
    return true;
}

// Arrows at the end and the start, with their angles, may be left out or empty.
void TestArrows(TParameterTests& tests, int endArrowPosition, int endAnglePosition) {
    tests.TestEach(endArrowPosition, endArrowPosition + 1, Coordinate, TEmpty::Ok);
    tests.TestEach(endAnglePosition, endAnglePosition + 1, Expression, TEmpty::Ok);
}

// Four coordinates, a colour, a thickness and a pattern: LINE and LINERECT begin alike.
void TestStroke(TParameterTests& tests) {
    tests.TestEach(2, 5, Coordinate);
    tests.Test(6, Color);
    tests.Test(7, Coordinate);
    tests.Pattern(8);
}

}  // namespace

// LINE=range, x1, y1, x2, y2 [, colour [, thickness [, pattern [, end arrow [, start arrow
//      [, end angle [, start angle [, distance]]]]]]]]
void CheckLine(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!StartRanged(tests)) return;
    TestStroke(tests);
    TestArrows(tests, 9, 11);
    tests.Test(13, Coordinate, TEmpty::Ok);
}

// LINERECT=range, x, y, width, height [, colour [, thickness [, pattern [, end arrow
//          [, start arrow [, flags [, end angle [, start angle [, distance]]]]]]]]]
void CheckLineRect(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!StartRanged(tests)) return;
    TestStroke(tests);
    tests.TestEach(9, 10, Coordinate, TEmpty::Ok);
    tests.Flags(11, u"TRBLHVDG");
    tests.TestEach(12, 13, Expression, TEmpty::Ok);
    tests.Test(14, Coordinate, TEmpty::Ok);
}

// BEZIER=range, x1, y1, handle x1, handle y1, handle x2, handle y2, x2, y2, colour [, thickness
//        [, end arrow [, start arrow [, end angle [, start angle]]]]]
void CheckBezier(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!StartRanged(tests)) return;
    tests.TestEach(2, 9, Coordinate);
    tests.Test(10, Color);
    tests.Test(11, Coordinate, TEmpty::Ok);
    TestArrows(tests, 12, 14);
}

// BEZIERS=range [, x, y, handle x, handle y, colour [, thickness [, end arrow [, start arrow
//         [, end angle [, start angle]]]]]]: the range alone ends a curve of several lines.
void CheckBeziers(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!StartRanged(tests) || tests.Count() < 6) return;
    tests.TestEach(2, 5, Coordinate);
    tests.Test(6, Color);
    tests.Test(7, Coordinate, TEmpty::Ok);
    TestArrows(tests, 8, 10);
}

// GRID=range, x, y, width, height, colour, thickness, columns, rows [, pattern]
void CheckGrid(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!StartArea(tests)) return;
    tests.TestEach(2, 5, Coordinate);
    tests.Test(6, Color);
    tests.Test(7, Coordinate);
    tests.TestEach(8, 9, Expression);
    tests.Pattern(10);
}

// HEXGRID=range, x, y, width, height, side, flags, border colour [, inner colour [, thickness]]
void CheckHexGrid(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!StartArea(tests)) return;
    tests.TestEach(2, 5, Coordinate, TEmpty::Ok);
    tests.Test(6, SingleCoordinate);
    tests.Flags(7, u"DLNPC2EX.-_");
    tests.Test(8, Color);
    tests.Test(9, ColorOrEmpty, Bracketed(QStringLiteral("Invalid color")));
    tests.Test(10, Coordinate);
}

// TRACK=range, x1, y1, x2, y2, track width, colour [, lanes [, spaces [, flags [, thickness
//       [, left factor [, right factor [, pattern [, link spaces]]]]]]]]; TRACKRECT the same with
//       x, y, width and height for the two points.
void CheckTrack(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!StartRanged(tests)) return;
    tests.TestEach(2, 6, Coordinate);
    tests.Test(7, Color);
    tests.TestEach(8, 9, Expression);
    tests.Flags(10, u"SEHLCRF");
    tests.Test(11, Coordinate);
    tests.TestEach(12, 13, Numeric);
    tests.Pattern(14);
}

// FILL=range, x, y, fill colour, border colours [, flags]
void CheckFill(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!StartRanged(tests)) return;
    tests.TestEach(2, 3, Coordinate);
    tests.Test(4, Color);
    tests.Test(5, PlainColorList);
    tests.Flags(6, u"BA");
}

// GRADIENTS=range, compression [, rotation [, flags [, x, y [, colour [, factor [, twist
//           [, scatter [, gradient map]]]]]]]]
void CheckGradients(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!StartRanged(tests)) return;
    tests.Test(2, Expression);
    tests.Test(3, SingleCoordinate);
    tests.Flags(4, u"NFMAPD");
    tests.TestEach(5, 6, Coordinate);
    tests.Test(7, Color);
    tests.TestEach(8, 10, Expression);
}

// BUTTON=range, x, y, width, height, depth, flags [, top [, left, right, bottom adjustment]]
void CheckButton(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!StartArea(tests)) return;
    tests.TestEach(2, 6, Coordinate, TEmpty::Ok);
    tests.Flags(7, u"IOG");
    tests.TestEach(8, 11, Coordinate, TEmpty::Ok);
}

// EDGE=range, style [, pattern [, tip [, join]]]: a CUSTOM style draws the pattern it is given.
void CheckEdge(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!StartRanged(tests)) return;
    tests.Keyword(2, QStringLiteral("style"), EdgeStyles);
    if (tests.At(2) == CustomStyle) {
        if (tests.Has(3)) tests.Pattern(3);
        else tests.Warn(QStringLiteral("You must specify a custom edge pattern"));
    }
    if (!tests.At(4).isEmpty()) tests.Keyword(4, QStringLiteral("tip"), EdgeTips);
    if (!tests.At(5).isEmpty()) tests.Keyword(5, QStringLiteral("join"), EdgeJoins);
}

// BRUSH=range, style [, image file, width [, height [, flags]]]: only a CUSTOM brush takes an
// image, and only it has anything more to test.
void CheckBrush(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!StartRanged(tests)) return;
    if (!tests.Keyword(2, QStringLiteral("style"), BrushStyles) || tests.At(2) != CustomStyle) return;
    if (tests.Count() < 4) {
        tests.Warn(QStringLiteral("You must specify a custom brush image, width and height"));
        return;
    }
    tests.ImageFiles(3);
    tests.TestEach(4, 5, Coordinate);
    tests.Flags(6, u"ARTP");
}

// CORRECTION=range, ON|OFF
void CheckCorrection(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (StartRanged(tests)) tests.OnOff(2, QStringLiteral("correction value"));
}

}  // namespace tavomir
