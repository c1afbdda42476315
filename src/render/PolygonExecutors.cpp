// The executors of the star, the regular polygon, the free polygon and the pie slice.
#include "render/PolygonExecutors.h"

#include <QPolygon>
#include <QRect>

#include <algorithm>
#include <optional>

#include "geometry/BitmapAreas.h"
#include "render/PolygonDrawing.h"
#include "render/TShapeStyle.h"
#include "deck/CardCoordinates.h"
#include "deck/TDeck.h"
#include "vocabulary/NumberTexts.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

constexpr int InsideFrameEdge = 6;

TRectLTRB Bounds(const QRect& box) { return {box.left(), box.top(), box.left() + box.width(), box.top() + box.height()}; }

// A box of remembered positions and sizes: an empty one repeats the remembered value.
QRect ReadRememberedBox(const TExecutorCall& call, const TExecutorParameters& parameters) {
    const TDeck& deck = call.Deck;
    const bool canvas = call.Card == 0;
    const int left = ParsePosX(deck.Geometry(), call.State, parameters.ForCard(1), canvas);
    const int top = ParsePosY(deck.Geometry(), call.State, parameters.ForCard(2), canvas);
    const int width = ParseWidth(deck.Geometry(), call.State, parameters.ForCard(3), canvas);
    return QRect(left, top, width, ParseHeight(deck.Geometry(), call.State, parameters.ForCard(4), canvas));
}

// The box of a star or polygon. With an inside-frame edge it is moved in by half the thickness
// on every side, measured in the deck's unit, and nothing is remembered; otherwise its positions
// and sizes are remembered and an empty one repeats the remembered value.
QRect ReadFigureBox(const TExecutorCall& call, const TExecutorParameters& parameters, int thicknessIndex) {
    const TDeck& deck = call.Deck;
    if (call.State.Carried.Pen.EdgeType != InsideFrameEdge) return ReadRememberedBox(call, parameters);
    const bool canvas = call.Card == 0;
    const auto unit = [&](int index, bool horizontal) { return ReadDeckUnit(call, parameters, index, horizontal); };
    const double x = unit(1, true), y = unit(2, false), width = unit(3, true), height = unit(4, false);
    const double thickness = parameters.Has(thicknessIndex) ? unit(thicknessIndex, true) : 0;
    return QRect(UnitToPixelX(deck.Geometry(), call.State, canvas, x + thickness / 2),
                 UnitToPixelY(deck.Geometry(), call.State, canvas, y + thickness / 2),
                 deck.SizeToPixelX(canvas, width - thickness), deck.SizeToPixelY(canvas, height - thickness));
}

// The zoom in percent scales the box about its centre; a zoom that is not a plain number leaves it.
QRect ZoomedBox(const QRect& box, const QString& zoomText) {
    const std::optional<double> zoom = ParsePointFloat(zoomText);
    if (!zoom) return box;
    const double width = box.width() * *zoom / 100, height = box.height() * *zoom / 100;
    const double centreX = box.left() + box.width() / 2.0, centreY = box.top() + box.height() / 2.0;
    return QRect(RoundHalfEvenInt(centreX - width / 2), RoundHalfEvenInt(centreY - height / 2),
                 RoundHalfEvenInt(width), RoundHalfEvenInt(height));
}

// A count of points or sides: the expression rounded, at least 1.
int ReadCount(const TExecutorParameters& parameters, int index) {
    return std::max(1, RoundHalfEvenInt(parameters.Number(index)));
}

// A side number: the expression rounded, the fallback when the parameter is empty.
int ReadSide(const TExecutorParameters& parameters, int index, int fallback) {
    const std::optional<double> side = parameters.NumberIfGiven(index);
    return side ? RoundHalfEvenInt(*side) : fallback;
}

// The curve values of a polygon's sides: the factors with more than 14 parameters, the radii too
// with more than 16, each a plain number. The sides curve only when every value read is one.
std::optional<TSideCurve> ReadSideCurve(const TExecutorParameters& parameters) {
    if (parameters.Count() <= 14) return std::nullopt;
    const auto value = [&](int index) { return ParsePointFloat(parameters.ForCard(index)); };
    const std::optional<double> tangent1 = value(13), tangent2 = value(14);
    if (!tangent1 || !tangent2) return std::nullopt;
    TSideCurve curve{*tangent1, *tangent2, 0, 0};
    if (parameters.Count() <= 16) return curve;
    const std::optional<double> radial1 = value(15), radial2 = value(16);
    if (!radial1 || !radial2) return std::nullopt;
    curve.Radial1 = *radial1;
    curve.Radial2 = *radial2;
    return curve;
}

// The schema is the card's element of its parameter; the rules are taken whole, as written.
TSideStyles ReadSideStyles(const TExecutorCall& call, const TExecutorParameters& parameters, int schemaIndex) {
    return {parameters.Has(schemaIndex) ? parameters.ForCard(schemaIndex) : QString(),
            parameters.Raw(schemaIndex + 1).trimmed(), call.State.Carried.Resources.VertexStyles(),
            call.State.Carried.Run.Random};
}

}  // namespace

bool ExecStar(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!StartShape(call, parameters)) return false;
    TShapeStyle style(call, parameters, 8, 9, 10);
    const QRect box = ReadFigureBox(call, parameters, 10);
    TStarShape star;
    star.Points = ReadCount(parameters, 5);
    star.OuterDegrees = parameters.Number(6);
    star.InnerDegrees = parameters.NumberIfGiven(11).value_or(star.OuterDegrees);
    star.InnerPercent = RoundHalfEvenInt(parameters.Number(7));
    const TSideStyles sides = ReadSideStyles(call, parameters, 12);
    style.Draw(Bounds(box), [&](QPainter& painter) { DrawStar(painter, box, star, sides); });
    return true;
}

bool ExecPolygon(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!StartShape(call, parameters)) return false;
    TShapeStyle style(call, parameters, 7, 8, 9);
    QRect box = ReadFigureBox(call, parameters, 9);
    TRegularPolygon polygon;
    polygon.Sides = ReadCount(parameters, 5);
    polygon.Degrees = parameters.Number(6);
    polygon.LastSide = polygon.Sides;
    if (parameters.Count() >= 12) {
        polygon.FirstSide = ReadSide(parameters, 10, 1);
        polygon.LastSide = ReadSide(parameters, 11, polygon.Sides);
    }
    if (parameters.Has(12)) box = ZoomedBox(box, parameters.ForCard(12));
    const std::optional<TSideCurve> curve = ReadSideCurve(parameters);
    polygon.Curved = curve.has_value();
    polygon.Curve = curve.value_or(TSideCurve{});
    const TSideStyles sides = ReadSideStyles(call, parameters, 17);
    style.Draw(Bounds(box), [&](QPainter& painter) { DrawRegularPolygon(painter, box, polygon, sides); });
    return true;
}

// The point's y is read before its x, both remembered.
bool ExecPoly(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    const TDeck& deck = call.Deck;
    const bool canvas = call.Card == 0;
    const int y = ParsePosY(deck.Geometry(), call.State, parameters.ForCard(2), canvas);
    call.State.PolyPoints.emplace_back(ParsePosX(deck.Geometry(), call.State, parameters.ForCard(1), canvas), y);
    if (!parameters.Has(3)) return true;
    call.State.Carried.Layer.LayerDrawn = true;
    TShapeStyle style(call, parameters, 3, 4, 5);
    const std::vector<QPoint>& points = call.State.PolyPoints;
    const auto [minX, maxX] = std::minmax_element(points.begin(), points.end(),
                                                  [](QPoint a, QPoint b) { return a.x() < b.x(); });
    const auto [minY, maxY] = std::minmax_element(points.begin(), points.end(),
                                                  [](QPoint a, QPoint b) { return a.y() < b.y(); });
    style.SetBrushOrigin(points.front());
    style.Draw({minX->x(), minY->y(), maxX->x(), maxY->y()},
               [&](QPainter& painter) { painter.drawPolygon(points.data(), int(points.size())); });
    call.State.PolyPoints.clear();
    return true;
}

bool ExecPie(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!StartShape(call, parameters)) return false;
    TShapeStyle style(call, parameters, 7, 8, 9);
    const QRect box = ReadRememberedBox(call, parameters);
    const double start = parameters.Number(5), end = parameters.Number(6);
    style.Draw(Bounds(box), [&](QPainter& painter) {
        DrawPieSector(painter, box.left(), box.top(), box.width(), box.height(), start, end);
    });
    return true;
}

}  // namespace tavomir
