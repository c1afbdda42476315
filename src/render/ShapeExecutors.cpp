// The executors of the rectangle, rhombus, rounded rectangle, triangle, circle and ellipse.
#include "render/ShapeExecutors.h"

#include <QPolygon>
#include <QRect>

#include <algorithm>
#include <array>

#include "render/CurveExecutors.h"
#include "render/DrawingSupport.h"
#include "render/LineExecutors.h"
#include "render/PolygonExecutors.h"
#include "render/TShapeStyle.h"
#include "deck/CardCoordinates.h"
#include "deck/TDeck.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// The marker frame expansion writes for the size of a frame that does not exist.
const QString MissingFrameSize = QStringLiteral(" 000 ");

// Positions on one axis of the card, so that x and y share the same reading.
class TAxisReader {
public:
    TAxisReader(const TDeck& deck, TCardState& state, bool canvas, bool horizontal)
        : FDeck(deck), FState(state), FCanvas(canvas), FHorizontal(horizontal) {}

    double Coordinate(const QString& text) const {
        return FHorizontal ? ParseCoordX(FDeck.Geometry(), FState, text) : ParseCoordY(FDeck.Geometry(), FState, text);
    }
    int PositionPixel(double coordinate) const {
        return FHorizontal ? UnitToPixelX(FDeck.Geometry(), FState, FCanvas, coordinate)
                           : UnitToPixelY(FDeck.Geometry(), FState, FCanvas, coordinate);
    }
    int SizePixels(double length) const {
        return FHorizontal ? FDeck.SizeToPixelX(FCanvas, length) : FDeck.SizeToPixelY(FCanvas, length);
    }
    int LastPosition() const { return FHorizontal ? FState.Carried.Remembered.LastX : FState.Carried.Remembered.LastY; }
    int LastSize() const {
        return FHorizontal ? FState.Carried.Remembered.LastWidth : FState.Carried.Remembered.LastHeight;
    }
    void RememberPosition(int pixel) const {
        FHorizontal ? FState.Carried.Remembered.LastX = pixel : FState.Carried.Remembered.LastY = pixel;
    }
    void RememberSize(int pixels) const {
        FHorizontal ? FState.Carried.Remembered.LastWidth = pixels : FState.Carried.Remembered.LastHeight = pixels;
    }

private:
    const TDeck& FDeck;
    TCardState& FState;
    bool FCanvas;
    bool FHorizontal;
};

// One side of a box in pixels: where it starts, where it ends (exclusive) and its size.
struct TSpan {
    int Start = 0;
    int End = 0;
    int Size = 0;
};

// How a size in the deck's unit becomes the pixels remembered for it: as a length, or (for
// ELLIPSE) as a position, the ORIGIN offset taken in.
enum class TSizePixels { AsLength, AsPosition };

// A position and a size; either may be empty and then repeats the remembered value. The end
// is measured in the deck's unit from the position when one is given, so it rounds once.
TSpan ReadRememberedSpan(const TAxisReader& axis, const QString& position, const QString& size,
                         TSizePixels sizePixels = TSizePixels::AsLength) {
    TSpan span;
    double coordinate = 0;
    if (position.isEmpty()) {
        span.Start = axis.LastPosition();
    } else {
        coordinate = axis.Coordinate(position);
        span.Start = axis.PositionPixel(coordinate);
        axis.RememberPosition(span.Start);
    }
    if (size.isEmpty()) {
        span.Size = axis.LastSize();
        span.End = span.Start + span.Size;
        return span;
    }
    const double length = axis.Coordinate(size);
    span.Size = sizePixels == TSizePixels::AsLength ? axis.SizePixels(length) : axis.PositionPixel(length);
    axis.RememberSize(span.Size);
    span.End = position.isEmpty() ? span.Start + span.Size : axis.PositionPixel(coordinate + length);
    return span;
}

struct TBox {
    TSpan X;
    TSpan Y;
    // Where the shape's size starts: left, top and the size in pixels.
    TRectLTRB Bounds() const { return {X.Start, Y.Start, X.Start + X.Size, Y.Start + Y.Size}; }
};

TBox ReadRememberedBox(const TExecutorCall& call, const TExecutorParameters& parameters,
                       TSizePixels sizePixels = TSizePixels::AsLength) {
    const bool canvas = call.Card == 0;
    return {ReadRememberedSpan(TAxisReader(call.Deck, call.State, canvas, true), parameters.ForCard(1),
                               parameters.ForCard(3), sizePixels),
            ReadRememberedSpan(TAxisReader(call.Deck, call.State, canvas, false), parameters.ForCard(2),
                               parameters.ForCard(4), sizePixels)};
}

// A box in the deck's unit, read once (its expressions may count), with the pixels of its edges.
class TUnitBox {
public:
    TUnitBox(const TExecutorCall& call, const TExecutorParameters& parameters)
        : FAcross(call.Deck, call.State, call.Card == 0, true), FDown(call.Deck, call.State, call.Card == 0, false),
          FX(FAcross.Coordinate(parameters.ForCard(1))), FY(FDown.Coordinate(parameters.ForCard(2))),
          FWidth(FAcross.Coordinate(parameters.ForCard(3))), FHeight(FDown.Coordinate(parameters.ForCard(4))) {}

    TRectLTRB Pixels() const {
        return {FAcross.PositionPixel(FX), FDown.PositionPixel(FY), FAcross.PositionPixel(FX + FWidth),
                FDown.PositionPixel(FY + FHeight)};
    }
    // The square of the shorter side centred in the box: its pixel edges are where the square's
    // sides fall.
    TBox CentredSquare() const {
        const double side = std::min(FWidth, FHeight);
        return {Span(FAcross, FX + (FWidth - side) / 2, side), Span(FDown, FY + (FHeight - side) / 2, side)};
    }

private:
    static TSpan Span(const TAxisReader& axis, double start, double length) {
        const int first = axis.PositionPixel(start), end = axis.PositionPixel(start + length);
        return {first, end, end - first};
    }

    TAxisReader FAcross;
    TAxisReader FDown;
    double FX, FY, FWidth, FHeight;
};

// The last pixel column and row the shape covers: CORRECTION takes the end itself in.
QPoint LastPixel(const TCardState& state, const TBox& box) {
    const int correction = state.Drawing.Correction ? 1 : 0;
    return {box.X.End - 1 + correction, box.Y.End - 1 + correction};
}

// The rectangle the outline runs on: the covered pixels, drawn by a pen of one pixel exactly on
// them. An inside-frame pen is moved in by half its width so the whole stroke stays inside; a
// shape without an outline is filled out to the covered pixels.
QRect OutlineRect(const TShapeStyle& style, int left, int top, QPoint last) {
    if (!style.HasOutline()) return QRect(QPoint(left, top), last);
    const int inset = style.IsInsideFrame() ? style.Thickness() / 2 : 0;
    return QRect(left + inset, top + inset, last.x() - left - 2 * inset, last.y() - top - 2 * inset);
}

// The corner ellipse of a rounded rectangle w x h pixels: by factors of the size (the corner
// height, when absent, makes the corners circular), or with R by radii in the deck's unit.
QSize CornerEllipse(const TExecutorCall& call, const TExecutorParameters& parameters, int width, int height) {
    const QString flags =
        call.State.Carried.OutputTables.MergeFlags(parameters.ForCard(10).toUpper(), QStringLiteral("ROUNDRECT"));
    const QString cornerWidth = parameters.ForCard(8), cornerHeight = parameters.ForCard(9);
    if (flags.contains(u'R')) {
        const bool canvas = call.Card == 0;
        const TAxisReader across(call.Deck, call.State, canvas, true), down(call.Deck, call.State, canvas, false);
        return {cornerWidth.isEmpty() ? RoundHalfEvenInt(width / 2.5) : 2 * across.SizePixels(across.Coordinate(cornerWidth)),
                cornerHeight.isEmpty() ? RoundHalfEvenInt(height / 2.5) : 2 * down.SizePixels(down.Coordinate(cornerHeight))};
    }
    double factorWidth = parameters.Number(8);
    if (factorWidth == 0) factorWidth = 5;
    double factorHeight = parameters.Number(9);
    if (cornerHeight.isEmpty()) factorHeight = width == 0 ? factorWidth : factorWidth * height / width;
    else if (factorHeight == 0) factorHeight = 5;
    return {RoundHalfEvenInt(width / factorWidth), RoundHalfEvenInt(height / factorHeight)};
}

}  // namespace

bool ExecRectangle(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    if (parameters.Raw(3) == MissingFrameSize || parameters.Raw(4) == MissingFrameSize) return false;
    StartShape(call, parameters);
    TShapeStyle style(call, parameters, 5, 6, 7);
    const TBox box = ReadRememberedBox(call, parameters);
    const QRect outline = OutlineRect(style, box.X.Start, box.Y.Start, LastPixel(call.State, box));
    style.Draw(box.Bounds(), [&](QPainter& painter) { painter.drawRect(outline); });
    return true;
}

bool ExecRoundRect(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!StartShape(call, parameters)) return false;
    TShapeStyle style(call, parameters, 5, 6, 7);
    const TBox box = ReadRememberedBox(call, parameters);
    const QSize corner = CornerEllipse(call, parameters, box.X.Size, box.Y.Size);
    const QRect outline = OutlineRect(style, box.X.Start, box.Y.Start, LastPixel(call.State, box));
    style.Draw(box.Bounds(), [&](QPainter& painter) {
        painter.drawRoundedRect(outline, corner.width() / 2.0, corner.height() / 2.0, Qt::AbsoluteSize);
    });
    return true;
}

// The box in the deck's unit, empty values 0; an inside-frame edge of a given thickness keeps the
// corners half the thickness inside every side.
bool ExecRhombus(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!StartShape(call, parameters)) return false;
    TShapeStyle style(call, parameters, 5, 6, 7);
    const TDeck& deck = call.Deck;
    const bool canvas = call.Card == 0;
    const auto unit = [&](int index, bool horizontal) { return ReadDeckUnit(call, parameters, index, horizontal); };
    const double x = unit(1, true), y = unit(2, false), width = unit(3, true), height = unit(4, false);
    const double inset = call.State.Carried.Pen.EdgeType == 6 && parameters.Has(7) ? unit(7, true) / 2 : 0;
    const int correction = call.State.Drawing.Correction ? 1 : 0;
    const int left = UnitToPixelX(deck.Geometry(), call.State, canvas, x + inset),
              top = UnitToPixelY(deck.Geometry(), call.State, canvas, y + inset);
    const int right = UnitToPixelX(deck.Geometry(), call.State, canvas, x + width - inset) + correction;
    const int bottom = UnitToPixelY(deck.Geometry(), call.State, canvas, y + height - inset) + correction;
    const int widthPixels = deck.SizeToPixelX(canvas, width), heightPixels = deck.SizeToPixelY(canvas, height);
    call.State.Carried.Remembered.LastWidth = widthPixels;
    call.State.Carried.Remembered.LastHeight = heightPixels;
    style.Draw({left, top, left + widthPixels, top + heightPixels},
               [&](QPainter& painter) { DrawRhombusShape(painter, left, top, bottom, right); });
    return true;
}

bool ExecCircle(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!StartShape(call, parameters)) return false;
    TShapeStyle style(call, parameters, 5, 6, 7);
    const TUnitBox area(call, parameters);
    const TBox square = area.CentredSquare();
    const QRect outline = OutlineRect(style, square.X.Start, square.Y.Start, LastPixel(call.State, square));
    style.Draw(square.Bounds(), area.Pixels(), [&](QPainter& painter) { painter.drawEllipse(outline); });
    return true;
}

// The sizes are remembered in pixels converted as positions are, so that an ELLIPSE with empty
// values repeats the one before it.
bool ExecEllipse(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!StartShape(call, parameters)) return false;
    TShapeStyle style(call, parameters, 5, 6, 7);
    const TBox box = ReadRememberedBox(call, parameters, TSizePixels::AsPosition);
    const QRect outline = OutlineRect(style, box.X.Start, box.Y.Start, LastPixel(call.State, box));
    style.Draw(box.Bounds(), {box.X.Start, box.Y.Start, box.X.End, box.Y.End},
               [&](QPainter& painter) { painter.drawEllipse(outline); });
    return true;
}

bool ExecTriangle(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!StartShape(call, parameters)) return false;
    TShapeStyle style(call, parameters, 7, 8, 9);
    const bool canvas = call.Card == 0;
    std::array<QPoint, 3> corners;
    for (int corner = 0; corner < 3; ++corner)
        corners[corner] =
            QPoint(ParsePosX(call.Deck.Geometry(), call.State, parameters.ForCard(1 + 2 * corner), canvas),
                   ParsePosY(call.Deck.Geometry(), call.State, parameters.ForCard(2 + 2 * corner), canvas));
    const auto [minX, maxX] = std::minmax({corners[0].x(), corners[1].x(), corners[2].x()});
    const auto [minY, maxY] = std::minmax({corners[0].y(), corners[1].y(), corners[2].y()});
    style.Draw({minX, minY, maxX, maxY}, [&](QPainter& painter) {
        painter.drawPolygon(QPolygon({corners[0], corners[1], corners[2]}));
    });
    return true;
}

void RegisterShapeExecutors(TDirectiveExecutors& executors) {
    executors.Register(u"RECTANGLE", ExecRectangle);
    executors.Register(u"RHOMBUS", ExecRhombus);
    executors.Register(u"ROUNDRECT", ExecRoundRect);
    executors.Register(u"TRIANGLE", ExecTriangle);
    executors.Register(u"CIRCLE", ExecCircle);
    executors.Register(u"ELLIPSE", ExecEllipse);
    executors.Register(u"LINE", ExecLine);
    executors.Register(u"LINERECT", ExecLineRect);
    RegisterCurveExecutors(executors);
    executors.Register(u"STAR", ExecStar);
    executors.Register(u"POLYGON", ExecPolygon);
    executors.Register(u"POLY", ExecPoly);
    executors.Register(u"PIE", ExecPie);
}

}  // namespace tavomir
