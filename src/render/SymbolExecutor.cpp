// The executor of the unit symbols and the shape lines it writes.
#include "render/SymbolExecutor.h"

#include <QRect>

#include "render/CurveExecutors.h"
#include "render/LineExecutors.h"
#include "render/PixelUnitTexts.h"
#include "render/PolygonExecutors.h"
#include "render/ShapeExecutors.h"
#include "render/TExecutorParameters.h"
#include "deck/CardCoordinates.h"
#include "deck/CardDrawnAreas.h"
#include "deck/TDeck.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TStringListD.h"

namespace tavomir {

namespace {

// Positions in the symbol's own parameter list; 0 is the range and 2 to 5 are the area's x, y,
// width and height.
constexpr int KeysIndex = 1;
constexpr int ColourIndex = 6;
constexpr int BackgroundIndex = 7;
constexpr int ThicknessIndex = 8;

// The order is range, items, thickness. An empty thickness leaves its field out altogether instead
// of writing an empty one.
QString JoinShapeLine(const TSymbolLook& look, const QStringList& items) {
    TStringListD line;
    line.Add(look.Range);
    for (const QString& item : items) line.Add(item);
    if (!look.Thickness.isEmpty()) line.Add(look.Thickness);
    return line.GetCommaText();
}

int MeasurePixels(const TSymbolMeasure& measure, const QRect& area) {
    return RoundHalfEvenInt(measure.OfWidth * area.width() + measure.OfHeight * area.height()) -
           RoundHalfEvenInt(measure.LessOfWidth * area.width());
}

// The index of a value decides its axis and, with the directive, whether it is a size. The order
// of shape.Values must therefore be the parameter order of the directive.
QStringList ShapeValues(const TSymbolShape& shape, const QRect& area, const TPixelUnitTexts& units) {
    QStringList values;
    for (int index = 0; index < int(shape.Values.size()); ++index) {
        const bool across = IsSymbolAcross(index), size = IsSymbolSize(shape.Directive, index);
        int pixels = MeasurePixels(shape.Values[std::size_t(index)], area);
        // Only positions move with the area: with its left at 100 and width 40, half the width
        // gives 120 as a position but stays 20 as a size.
        if (!size) pixels += across ? area.left() : area.top();
        values.append(units.Text(pixels, across, size));
    }
    return values;
}

QString FillText(const TSymbolLook& look, TSymbolFill fill) {
    return fill == TSymbolFill::Colour ? look.Colour : look.Background;
}

// The fill is worked out for every shape but goes unused for lines and curves, which have no fill
// field.
QString ShapeLine(const TSymbolLook& look, const TSymbolShape& shape, const QStringList& values) {
    const QString fill = FillText(look, shape.Fill);
    switch (shape.Directive) {
        case TSymbolDirective::Rectangle:
        case TSymbolDirective::Ellipse: return FormatSymbolRect(look, values, fill);
        case TSymbolDirective::Line: return FormatSymbolLine(look, values);
        case TSymbolDirective::Bezier: return FormatSymbolBezier(look, values);
        case TSymbolDirective::Beziers: return FormatSymbolBeziers(look, values);
        case TSymbolDirective::Pie: return FormatSymbolPie(look, values, shape.StartAngle, shape.EndAngle, fill);
        case TSymbolDirective::Triangle: return FormatSymbolTriangle(look, values, fill);
    }
    return QString();
}

// keys -> the text upper-cased and trimmed; the card's element, its braces expanded, and the
// card's element of what they give, upper-cased again.
QString ReadKeys(const TExecutorCall& call, const TExecutorParameters& parameters) {
    const auto element = [&](const QString& text) {
        return ExpandSequence(parameters.Range(), text, call.Card, parameters.ByCardNumber());
    };
    // The element is taken twice because expanding the braces can itself yield a sequence, and the
    // case is raised again because the expansion can bring in lower-case letters.
    return element(ExpandCardBraces(call.State, element(parameters.Raw(KeysIndex).toUpper().trimmed()))).toUpper();
}

QRect ReadArea(const TExecutorCall& call, const TExecutorParameters& parameters) {
    const TDeck& deck = call.Deck;
    const bool canvas = call.Card == 0;
    // Each parser is given the card state, so they run as separate steps in the order x, y, width,
    // height; side by side as constructor arguments, their order would be unspecified.
    const int x = ParsePosX(deck.Geometry(), call.State, parameters.ForCard(2), canvas),
              y = ParsePosY(deck.Geometry(), call.State, parameters.ForCard(3), canvas);
    const int width = ParseWidth(deck.Geometry(), call.State, parameters.ForCard(4), canvas);
    return QRect(x, y, width, ParseHeight(deck.Geometry(), call.State, parameters.ForCard(5), canvas));
}

// The range stays raw, as it is written back into each shape line, while colours and thickness are
// resolved for the card here. A missing colour becomes black, a missing background EMPTY, and a
// missing thickness stays empty so that JoinShapeLine omits it.
TSymbolLook ReadLook(const TExecutorParameters& parameters) {
    TSymbolLook look{parameters.Raw(0), parameters.ForCard(ColourIndex), QStringLiteral("EMPTY"), QString()};
    if (look.Colour.isEmpty()) look.Colour = QStringLiteral("#000000");
    if (parameters.Has(BackgroundIndex)) look.Background = parameters.ForCard(BackgroundIndex);
    if (parameters.Has(ThicknessIndex)) look.Thickness = parameters.ForCard(ThicknessIndex);
    return look;
}

// Runs the line through the directive's ordinary executor, with a copy of the call in which only
// the parameter text differs. Roles is not among the braced values and has to be carried over
// separately.
bool RunShape(const TExecutorCall& call, TSymbolDirective directive, const QString& line) {
    TExecutorCall shapeCall{call.Log,  call.Deck,  call.State,     call.Result, call.Target,
                            line,      call.Card,  call.Force,     call.LineIndex};
    shapeCall.Roles = call.Roles;
    switch (directive) {
        case TSymbolDirective::Rectangle: return ExecRectangle(shapeCall);
        case TSymbolDirective::Ellipse: return ExecEllipse(shapeCall);
        case TSymbolDirective::Line: return ExecLine(shapeCall);
        case TSymbolDirective::Bezier: return ExecBezier(shapeCall);
        case TSymbolDirective::Beziers: return ExecBeziers(shapeCall);
        case TSymbolDirective::Pie: return ExecPie(shapeCall);
        case TSymbolDirective::Triangle: return ExecTriangle(shapeCall);
    }
    return false;
}

}  // namespace

// The border colour comes before the fill, as RECTANGLE and ELLIPSE expect: values 10, 20, 30, 40
// with thickness 2 give range, 10, 20, 30, 40, colour, fill, 2.
QString FormatSymbolRect(const TSymbolLook& look, const QStringList& values, const QString& fill) {
    return JoinShapeLine(look, values + QStringList{look.Colour, fill});
}

QString FormatSymbolLine(const TSymbolLook& look, const QStringList& values) {
    return JoinShapeLine(look, values + QStringList{look.Colour});
}

QString FormatSymbolBezier(const TSymbolLook& look, const QStringList& values) { return FormatSymbolLine(look, values); }

QString FormatSymbolBeziers(const TSymbolLook& look, const QStringList& values) {
    // Without points the line holds the range alone; the blank look drops the thickness as well as
    // the colour.
    if (values.isEmpty()) return JoinShapeLine({look.Range, {}, {}, {}}, {});
    return FormatSymbolLine(look, values);
}

// The angles stand between the box and the colour and are written as they are, not scaled with the
// area.
QString FormatSymbolPie(const TSymbolLook& look, const QStringList& values, int startAngle, int endAngle,
                        const QString& fill) {
    return JoinShapeLine(look, values + QStringList{QString::number(startAngle), QString::number(endAngle), look.Colour, fill});
}

// Three corner pairs take the place of the box; colour, fill and thickness follow in the same
// order.
QString FormatSymbolTriangle(const TSymbolLook& look, const QStringList& values, const QString& fill) {
    return FormatSymbolRect(look, values, fill);
}

// Leaves before any position is parsed when the parameters do not apply to the card, so nothing is
// sent or recorded. Otherwise the sink gets the finished lines one at a time, in drawing order.
bool WriteSymbolShapes(const TExecutorCall& call, const TSymbolShapeSink& sink) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    const QString keys = ReadKeys(call, parameters);
    const QRect area = ReadArea(call, parameters);
    const TSymbolLook look = ReadLook(parameters);
    const TPixelUnitTexts units(call.Deck, call.State.Origin, call.Card == 0);
    // Zero offsets and the full width and height make the frame cover the area exactly: an area at
    // 10, 20 of 30 x 40 gives those same four numbers.
    const TSymbolShape frame{TSymbolDirective::Rectangle, {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, TSymbolFill::Background};
    for (const QString& key : SymbolCodes(keys)) {
        const TSymbolCode& code = FindSymbolCode(key);
        // The frame goes out before the sign, since its background fill would otherwise cover it.
        // Several keys share one area, so later symbols are drawn over earlier ones.
        if (code.Framed) sink(frame.Directive, ShapeLine(look, frame, ShapeValues(frame, area, units)));
        for (const TSymbolShape& shape : code.Sign) sink(shape.Directive, ShapeLine(look, shape, ShapeValues(shape, area, units)));
    }
    // Recorded after the shapes, so the last rectangle recorded is the whole area and not that of
    // a part. The far edges are left plus width and top plus height: left 10 and width 30 give 40,
    // where QRect::right() would give 39.
    RecordObjectRect(call.Deck.Geometry(), call.State, area.left(), area.top(), area.left() + area.width(),
                     area.top() + area.height());
    return true;
}

// The results of the single shapes are dropped; the return value tells only whether the directive
// applied to the card.
bool ExecSymbol(const TExecutorCall& call) {
    return WriteSymbolShapes(call, [&](TSymbolDirective directive, const QString& line) { RunShape(call, directive, line); });
}

}  // namespace tavomir
