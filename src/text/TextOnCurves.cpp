// Text along curves.
#include "text/TextOnCurves.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include "geometry/Geometry.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// The path flattened into straight pieces, with the length of the path up to each point.
struct TFlatPath {
    // Runs parallel to Lengths: the same index names a point and the path length up to it,
    // starting at 0.
    std::vector<QPointF> Points;
    std::vector<double> Lengths;
    double Total() const { return Lengths.empty() ? 0 : Lengths.back(); }
};

// Expects at least one point. The first is the start and each further three add a segment; a path
// without a segment gives an empty result, which LayOut turns away.
TFlatPath Flatten(const std::vector<QPoint>& points) {
    QPainterPath path(points.front());
    for (std::size_t segment = 1; segment + 2 < points.size(); segment += 3)
        path.cubicTo(points[segment], points[segment + 1], points[segment + 2]);
    TFlatPath flat;
    const QList<QPolygonF> polygons = path.toSubpathPolygons();
    if (polygons.isEmpty()) return flat;
    for (const QPointF& point : polygons.front()) {
        // Measured from the previous point as stored, already rounded, to the new point before
        // rounding.
        const double length =
            flat.Points.empty() ? 0 : flat.Lengths.back() + std::hypot(point.x() - flat.Points.back().x(),
                                                                       point.y() - flat.Points.back().y());
        flat.Points.push_back(QPointF(std::round(point.x()), std::round(point.y())));
        flat.Lengths.push_back(length);
    }
    return flat;
}

// The advance width of a character; control characters take the width of a blank.
int CharWidth(const QFontMetrics& metrics, QChar character) {
    return metrics.horizontalAdvance(character.unicode() < 32 ? QChar(u' ') : character);
}

// Draws one character with its cell's top-left corner at the point moved along the direction by
// `along` and across it by `side` (negative: to the left), turned to the direction (radians,
// counter-clockwise with y up). A direction of exactly 0 turns the character by one degree.
void DrawTurnedCharacter(QPainter& painter, QChar character, QPointF point, double direction, double along,
                         double side, double outlineWidth) {
    // The sum of path direction and letter angle can pass 180 degrees. A piece heading left (180)
    // with a letter angle of 180 gives 360, which becomes 0 and is then drawn at 1.
    int degrees = RoundHalfEvenInt(direction * RadiansToDegrees);
    if (degrees > 180) degrees -= 360;
    if (degrees == 0) degrees = 1;
    const double cosine = std::cos(direction), sine = std::sin(direction);
    // Canvas y grows downwards while the direction counts y upwards, hence the signs. At direction
    // 0, along -5 and side -12 move the point 5 to the left and 12 up. The exact direction is used
    // here, the whole degrees only for turning.
    const QPointF moved(std::round(point.x() + along * cosine + side * sine),
                        std::round(point.y() - along * sine + side * cosine));
    painter.save();
    painter.translate(moved);
    // QPainter turns clockwise for positive angles, so the counter-clockwise direction is negated.
    painter.rotate(-degrees);
    const QFontMetrics metrics(painter.font());
    if (outlineWidth != 0) {
        QPainterPath glyph;
        // Qt places text by its baseline; going down by the ascent puts the cell's top-left corner
        // at the origin.
        glyph.addText(QPointF(0, metrics.ascent()), painter.font(), QString(character));
        // A width that rounds to 0 still draws, since Qt strokes a pen of width 0 one pixel wide.
        // The restore below brings the caller's pen back.
        painter.setPen(QPen(painter.pen().color(), RoundHalfEvenInt(outlineWidth)));
        painter.drawPath(glyph);
    } else {
        painter.drawText(QPointF(0, metrics.ascent()), QString(character));
    }
    painter.restore();
}

// The point at the given length along the flattened path, the direction of the piece it lies on
// and the index of that piece's end, searching on from the given index. Beyond the path's end the
// last piece is extended.
struct TPathPlace {
    QPointF Point;
    double Direction = 0;
};

// The index must start at 1 or more and the path needs two points, because the piece runs from
// index - 1 to index. The index moves forward only and is kept by the caller, so a whole text
// walks the path once; a position before the current piece extends that piece backwards.
TPathPlace PlaceOnPath(const TFlatPath& flat, double position, std::size_t& index, bool strictlyBelow,
                       bool alwaysInterpolate) {
    const std::size_t last = flat.Points.size() - 1;
    while (index < last && (strictlyBelow ? flat.Lengths[index] < position : position > flat.Lengths[index])) ++index;
    const QPointF from = flat.Points[index - 1], to = flat.Points[index];
    TPathPlace place;
    if (alwaysInterpolate || position != flat.Lengths[index]) {
        const double span = flat.Lengths[index] - flat.Lengths[index - 1];
        // Between lengths 30 and 40 a position of 35 gives t = 0.5; past the end t exceeds 1 and
        // the last piece is extended. A piece of length 0 is not divided by, and as its ends
        // coincide t has no effect there.
        const double t = span != 0 ? (position - flat.Lengths[index - 1]) / span : position - flat.Lengths[index - 1];
        place.Point = QPointF(from.x() == to.x() ? from.x() : std::round(from.x() + t * (to.x() - from.x())),
                              from.y() == to.y() ? from.y() : std::round(from.y() + t * (to.y() - from.y())));
    } else {
        place.Point = to;
    }
    // The y difference is negated so that a piece going up the screen gets +90 degrees.
    place.Direction = std::atan2(-(to.y() - from.y()), to.x() - from.x());
    return place;
}

// On a path of 300 with characters 200 wide in all, five characters get gaps of 100 / 4 = 25, or
// 100 / 5 = 20 when closed, as the last gap leads back to the first character. A single character
// has no gap, which also avoids dividing by 0.
double Spacing(const TCurveText& curve, double length, int widthSum, int count, bool closed) {
    if (!curve.Justify) return curve.CharSpace;
    if (count == 1) return 0;
    return (length - widthSum) / (closed ? count : count - 1);
}

double LayOut(QPainter& painter, const std::vector<QPoint>& points, const TCurveText& curve, bool closed,
              const QString& text, bool centred) {
    // The check for no points has to come before size() - 1, which would wrap round in an unsigned
    // type.
    if (text.isEmpty() || points.empty() || (points.size() - 1) % 3 != 0) return 0;
    const TFlatPath flat = Flatten(points);
    if (flat.Points.size() < 2) return 0;
    const QFontMetrics metrics(painter.font());
    int widthSum = 0;
    for (const QChar character : text) widthSum += CharWidth(metrics, character);
    const int count = static_cast<int>(text.size());
    const double spacing = Spacing(curve, flat.Total(), widthSum, count, closed);
    // How far the cell's top lies to the left of the path: a height of 20 gives 13, so the path
    // runs through the lower third of the cell.
    const double lift = std::trunc(2.0 / 3.0 * metrics.height());
    const double letterAngle = curve.LetterAngle * DegreesToRadians;
    // Half of what the text leaves free goes before it. On a path of 300, five characters 200 wide
    // in all with gaps of 10 start at (300 - 240) / 2 = 30.
    double position = centred ? (flat.Total() - ((count - 1) * spacing + widthSum)) / 2 : 0;
    std::size_t index = 1;
    for (int number = 1; number <= count; ++number) {
        const QChar character = text[number - 1];
        const double width = CharWidth(metrics, character);
        const double half = centred ? width / 2 : RoundHalfEven(width / 2);
        // Goes to the middle of the character, where the path's direction is read; the drawing
        // then steps back by half the width to reach the left edge.
        position += half;
        const TPathPlace place = PlaceOnPath(flat, position, index, centred, centred);
        DrawTurnedCharacter(painter, character, place.Point, place.Direction + letterAngle, -RoundHalfEven(half), -lift,
                            curve.OutlineWidth);
        double whole = 0;
        // Keeps the gaps to whole pixels while the fraction carries over: a spacing of 2.5 gives
        // gaps of 3, 2, 3, 2. The other half of the character's width is added with it.
        position += std::trunc(std::modf(number * spacing, &whole) + spacing) + half;
    }
    return spacing;
}

}  // namespace

double DrawTextOnBezier(QPainter& painter, const std::vector<QPoint>& points, const TCurveText& curve, bool closed,
                        const QString& text) {
    if (curve.Alignment == 1) return LayOut(painter, points, curve, closed, text, true);
    if (curve.Alignment != 2) return LayOut(painter, points, curve, closed, text, false);
    // Text at the end is laid out from the path's end backwards: "abc" is set as c, b, a along the
    // reversed points. The half turn added to each letter cancels the reversed direction, so the
    // text reads forwards and stands on its usual side. Reversed points still form valid segments,
    // as each has its two handles between its ends.
    std::vector<QPoint> reversed(points.rbegin(), points.rend());
    QString backwards(text);
    std::reverse(backwards.begin(), backwards.end());
    TCurveText turned = curve;
    turned.LetterAngle += 180;
    return LayOut(painter, reversed, turned, closed, backwards, false);
}

std::vector<QPoint> EllipsePath(const TRectLTRB& rectangle, int offset, int part, bool clockwise) {
    // At most 99 %, so that the insets do not use up the whole rectangle.
    offset = std::clamp(offset, 0, 99);
    // The percentage is shared by both sides, hence 200: a width of 200 with offset 10 loses 10 on
    // each side and keeps 180.
    const int insetX = RoundHalfEvenInt(offset * (rectangle.Right - rectangle.Left) / 200.0);
    const int insetY = RoundHalfEvenInt(offset * (rectangle.Bottom - rectangle.Top) / 200.0);
    const int left = rectangle.Left + insetX, right = rectangle.Right - insetX;
    const int top = rectangle.Top + insetY, bottom = rectangle.Bottom - insetY;
    const int width = right - left, height = bottom - top;
    const int cx = left + RoundHalfEvenInt(width / 2.0), cy = top + RoundHalfEvenInt(height / 2.0);
    // The usual handle length for a quarter ellipse, about 0.552 of the radius, halved because it
    // is multiplied by the full width and height: a width of 100 gives 28.
    const double handle = 2 * (std::sqrt(2.0) - 1) / 3;
    const int q = RoundHalfEvenInt(height * handle), k = RoundHalfEvenInt(width * handle);
    if (clockwise) {
        const std::vector<QPoint> full{{cx, top},    {cx + k, top},    {right, cy - q}, {right, cy}, {right, cy + q},
                                       {cx + k, bottom}, {cx, bottom}, {cx - k, bottom}, {left, cy + q}, {left, cy},
                                       {left, cy - q},   {cx - k, top},    {cx, top}};
        // One start point and three more per quarter: 4, 7, 10 or 13 points. Any other part gives
        // the whole ellipse.
        const std::size_t used = part == 1 ? 10 : part == 2 ? 7 : part == 3 ? 4 : 13;
        return {full.begin(), full.begin() + static_cast<std::ptrdiff_t>(used)};
    }
    // Half and quarter are the last stretches of the counter-clockwise path, so they cover the
    // same right side as their clockwise forms, walked the other way.
    if (part == 2)
        return {{cx, bottom}, {cx + k, bottom}, {right, cy + q}, {right, cy}, {right, cy - q}, {cx + k, top}, {cx, top}};
    if (part == 3) return {{right, cy}, {right, cy - q}, {cx + k, top}, {cx, top}};
    const std::vector<QPoint> full{{cx, top},    {cx - k, top},    {left, cy - q}, {left, cy},  {left, cy + q},
                                   {cx - k, bottom}, {cx, bottom}, {cx + k, bottom}, {right, cy + q}, {right, cy},
                                   {right, cy - q},  {cx + k, top},  {cx, top}};
    return {full.begin(), full.begin() + (part == 1 ? 10 : 13)};
}

// Parts 0 and 1 count as closed, so justified text set from the start leaves one gap free at the
// path's end; on a half or a quarter it fills the path from end to end.
double DrawTextOnCurve(QPainter& painter, const QString& text, const TRectLTRB& rectangle, const TCurveText& curve,
                       int offset, int part, bool clockwise) {
    return DrawTextOnBezier(painter, EllipsePath(rectangle, offset, part, clockwise), curve, part == 0 || part == 1,
                            text);
}

}  // namespace tavomir
