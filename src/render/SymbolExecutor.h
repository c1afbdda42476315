// The executor of SYMBOL: unit symbols of three-letter codes, each drawn as lines of the shape
// directives (RECTANGLE, ELLIPSE, LINE, BEZIER, BEZIERS, PIE, TRIANGLE) handed to their executors,
// and the writing of those lines.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include "render/DirectiveExecutors.h"
#include "render/SymbolTable.h"

namespace tavomir {

// What every shape line of one symbol carries: the SYMBOL's range as written, the colour, the
// background and the thickness as the line gave it (none when empty).
struct TSymbolLook {
    QString Range;
    QString Colour;
    QString Background;
    QString Thickness;
};

// The shape lines, items joined by "," without blanks (an item holding a comma or a quote is
// quoted), the thickness last when there is one. The values are number texts in the deck's unit.
// RECTANGLE and ELLIPSE: range, x, y, width, height, colour, fill[, thickness].
QString FormatSymbolRect(const TSymbolLook& look, const QStringList& values, const QString& fill);
// range, x1, y1, x2, y2, colour[, thickness].
QString FormatSymbolLine(const TSymbolLook& look, const QStringList& values);
// range, x1, y1, handle x1, handle y1, handle x2, handle y2, x2, y2, colour[, thickness].
QString FormatSymbolBezier(const TSymbolLook& look, const QStringList& values);
// range, x, y, handle x, handle y, colour[, thickness]; the range alone for no values, which
// restarts the curve.
QString FormatSymbolBeziers(const TSymbolLook& look, const QStringList& values);
// range, x, y, width, height, start angle, end angle, colour, fill[, thickness].
QString FormatSymbolPie(const TSymbolLook& look, const QStringList& values, int startAngle, int endAngle,
                        const QString& fill);
// range, x1, y1, x2, y2, x3, y3, colour, fill[, thickness].
QString FormatSymbolTriangle(const TSymbolLook& look, const QStringList& values, const QString& fill);

// Where a symbol's shape lines go, in drawing order.
using TSymbolShapeSink = std::function<void(TSymbolDirective directive, const QString& line)>;

// SYMBOL = range, keys, x, y, width, height, colour [, background [, thickness]]
// The keys' codes in order, each a frame and a sign or a sign alone, as lines for the sink. Every
// value is written in the deck's unit so that the shape's executor reads back the very pixel the
// symbol's area gives it, whatever ORIGIN and ZOOM say. The colour is black when empty, the
// background EMPTY when absent. The area is recorded; false outside the range, with no line.
bool WriteSymbolShapes(const TExecutorCall& call, const TSymbolShapeSink& sink);
// The same, each line handed to its directive's executor with the call's target, card, force
// switch and line index.
bool ExecSymbol(const TExecutorCall& call);

}  // namespace tavomir
