// The codes of SYMBOL's unit symbols: for each three-letter code whether it draws a frame and the
// shapes of its sign, measured as shares of the symbol's area.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace tavomir {

// The shape directives a symbol is made of.
enum class TSymbolDirective { Rectangle, Ellipse, Line, Bezier, Beziers, Pie, Triangle };

// A pixel value from the area's width w and height h: round(OfWidth x w + OfHeight x h) -
// round(LessOfWidth x w), each round to the nearest, halves to even. A position adds the area's
// left or top.
struct TSymbolMeasure {
    double OfWidth = 0;
    double OfHeight = 0;
    double LessOfWidth = 0;
};

// What fills a closed shape: none for lines and curves.
enum class TSymbolFill { None, Background, Colour };

// One shape: its values in the directive's parameter order (positions across and down
// alternating, then for RECTANGLE, ELLIPSE and PIE the width and height). A BEZIERS shape
// without values restarts the curve.
struct TSymbolShape {
    TSymbolDirective Directive = TSymbolDirective::Line;
    std::vector<TSymbolMeasure> Values;
    TSymbolFill Fill = TSymbolFill::None;
    int StartAngle = 0;  // PIE, in degrees
    int EndAngle = 0;
};

// Whether the value at the index is a size rather than a position, and whether it runs across.
bool IsSymbolSize(TSymbolDirective directive, int index);
inline bool IsSymbolAcross(int index) { return index % 2 == 0; }

// A code's frame (a RECTANGLE over the whole area in the colour and the background) and sign.
struct TSymbolCode {
    bool Framed = true;
    std::vector<TSymbolShape> Sign;
};

// The code as the table has it (compared exactly); a code not in the table has a frame alone.
const TSymbolCode& FindSymbolCode(QStringView code);

// The keys cut into codes of three characters from the left; a last piece of one or two
// characters is a code too.
QStringList SymbolCodes(const QString& keys);

}  // namespace tavomir
