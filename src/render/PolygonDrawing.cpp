// The regular polygons and stars with plain, curved and styled sides.
#include "render/PolygonDrawing.h"

#include <QLineF>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/Geometry.h"
#include "render/ShapePen.h"
#include "vocabulary/ColorTexts.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TProgramRandom.h"

namespace tavomir {

namespace {

// More vertices than a card has pixels around any figure cannot be told apart; a side count or
// side range beyond this is cut to it so that a wild value cannot exhaust the memory.
constexpr int MaxFigureVertices = 1 << 16;

QPoint Rounded(QPointF point) { return QPoint(RoundHalfEvenInt(point.x()), RoundHalfEvenInt(point.y())); }

QPoint Midpoint(QPoint from, QPoint to) { return Rounded((QPointF(from) + QPointF(to)) / 2); }

// The left normal (-dy, dx) of the way from one point to the other, as long as the way.
QPointF LeftNormal(QPoint from, QPoint to) { return QPointF(from.y() - to.y(), to.x() - from.x()); }

// The point a share of the way from one point to the other, rounded.
QPoint Between(QPoint from, QPoint to, double share) { return Rounded(QPointF(from) + QPointF(to - from) * share); }

// A Bezier chain is never filled, whatever brush the figure's fill set.
void DrawBezierChain(QPainter& painter, const std::vector<QPoint>& points) {
    if (points.empty()) return;
    QPainterPath path(points.front());
    for (std::size_t index = 1; index + 2 < points.size(); index += 3)
        path.cubicTo(points[index], points[index + 1], points[index + 2]);
    const QBrush brush = painter.brush();
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setBrush(brush);
}

void DrawChain(QPainter& painter, const std::vector<QPoint>& points) {
    painter.drawPolyline(points.data(), int(points.size()));
}

// The lines between the points, the pen's colour growing by each point's step before the line
// that leaves it; the pen is given back as it was.
void DrawSteppedLines(QPainter& painter, const std::vector<TSteppedPoint>& points) {
    const QPen original = painter.pen();
    QPen pen = original;
    const QColor start = original.color();
    TColor color = RgbBytesToColor(std::uint8_t(start.red()), std::uint8_t(start.green()), std::uint8_t(start.blue()));
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        if (points[index].ColorStep != 0) {
            color += TColor(points[index].ColorStep);
            pen.setColor(ColorToQColor(color));
            painter.setPen(pen);
        }
        painter.drawLine(points[index].Point, points[index + 1].Point);
    }
    painter.setPen(original);
}

// The vertex style of a letter: "A" to "Z" the first 26, "a" to "z" the next.
const TVertexStyle* StyleOfLetter(QChar letter, const TVertexStyles& styles) {
    const char16_t code = letter.unicode();
    if (code >= u'A' && code <= u'Z') return &styles[std::size_t(code - u'A')];
    if (code >= u'a' && code <= u'z') return &styles[std::size_t(26 + code - u'a')];
    return nullptr;
}

// The recursions of the vertex-style lines, appending every piece's start point.
class TVertexStyleLine {
public:
    TVertexStyleLine(const TVertexStyle& style, TProgramRandom& random) : FStyle(style), FRandom(random) {}

    // The middle moves across the piece by a normal share of its length times the roughness,
    // and each half goes on with half the roughness.
    void Random(QPoint from, QPoint to, int depth, double amount) {
        if (depth >= FStyle.Depth) return Append(from);
        QPointF middle = (QPointF(from) + QPointF(to)) / 2;
        if (from != to) middle += LeftNormal(from, to) * (GaussianRandom(FRandom) * amount);
        const QPoint moved = Rounded(middle);
        Random(from, moved, depth + 1, amount / 2);
        Random(moved, to, depth + 1, amount / 2);
    }

    // The middles of the two halves bend out by the sine of the angle, to the sides the turn
    // picks, and the four pieces go on.
    void Fractal(QPoint from, QPoint to, int depth) {
        if (depth >= FStyle.Depth || QLineF(from, to).length() < 1) return Append(from);
        const double bend = std::sin(FStyle.Amount * DegreesToRadians) / 2;
        const double firstSide = FStyle.Turn == 2 || FStyle.Turn == 3 ? -bend : bend;
        const double secondSide = FStyle.Turn == 1 || FStyle.Turn == 3 ? -bend : bend;
        const QPoint middle = Midpoint(from, to);
        const QPoint first = Rounded((QPointF(from) + QPointF(middle)) / 2 + LeftNormal(from, middle) * firstSide);
        const QPoint second = Rounded((QPointF(middle) + QPointF(to)) / 2 + LeftNormal(middle, to) * secondSide);
        Fractal(from, first, depth + 1);
        Fractal(first, middle, depth + 1);
        Fractal(middle, second, depth + 1);
        Fractal(second, to, depth + 1);
    }

    std::vector<TSteppedPoint> Points;

private:
    void Append(QPoint point) { Points.push_back({point, FStyle.ColorStep}); }

    const TVertexStyle& FStyle;
    TProgramRandom& FRandom;
};

// The places of n points along the side when the profile gives none: evenly from 0 to 100.
std::vector<double> EvenPlaces(std::size_t count) {
    std::vector<double> places(count, 0.0);
    for (std::size_t index = 1; index < count; ++index) places[index] = 100.0 * double(index) / double(count - 1);
    return places;
}

// profile -> distances ["%" places], a "*" anywhere for a Bezier chain.
TSideProfile ParseProfile(QString text) {
    TSideProfile profile;
    profile.Curved = text.contains(u'*');
    text.remove(u'*');
    const qsizetype split = text.indexOf(u'%');
    const TStringListD distances = SplitSequence(split < 0 ? text : text.left(split));
    for (int index = 0; index < distances.Count(); ++index) {
        bool isInteger = false;
        const int distance = distances[index].trimmed().toInt(&isInteger);
        profile.Distances.push_back(isInteger ? distance : 100);
    }
    if (split < 0) {
        profile.Places = EvenPlaces(profile.Distances.size());
        return profile;
    }
    const TStringListD places = SplitSequence(text.mid(split + 1));
    for (int index = 0; index < places.Count(); ++index) {
        bool isNumber = false;
        const double place = places[index].trimmed().toDouble(&isNumber);
        profile.Places.push_back(isNumber ? place : 0);
    }
    return profile;
}

}  // namespace

TPolygonOutline PolygonOutline(const TPolygonFigure& figure) {
    const auto [firstSide, lastSide] = std::minmax(figure.FirstSide, figure.LastSide);
    const double radius = figure.Size / 2.0;
    TPolygonOutline outline;
    int count = std::clamp(figure.Sides, 1, MaxFigureVertices);
    double innerRadius = radius;
    long long first = 1, last = count;
    if (figure.Star) {
        count *= 2;
        innerRadius = figure.InnerPercent * 0.01 * radius;
        last = count;
        outline.Closed = true;
    } else {
        outline.Closed = firstSide == 1 && lastSide == figure.Sides;
        first = outline.Closed ? 1 : firstSide;
        last = outline.Closed ? count : std::min(lastSide + 1LL, firstSide + 1LL * MaxFigureVertices);
    }
    const double step = 2 * M_PI / count;
    for (long long vertex = first; vertex <= last; ++vertex) {
        const bool inner = figure.Star && vertex % 2 != 0;
        const double distance = inner ? innerRadius : radius;
        const double angle = double(vertex) * step + (inner ? figure.InnerAngle : figure.OuterAngle);
        outline.Points.push_back(Rounded(QPointF(figure.Centre.x() + distance * std::cos(angle),
                                                 figure.Centre.y() + distance * std::sin(angle))));
    }
    if (outline.Closed && !outline.Points.empty()) outline.Points.push_back(outline.Points.front());
    return outline;
}

// Each side's curve leaves the middle of one side and ends in the middle of the next, its handles
// beyond the vertex between them.
std::vector<QPoint> CurvedSideChain(const TPolygonOutline& outline, QPoint centre, const TSideCurve& curve) {
    if (outline.Points.size() < 4) return {};
    const std::size_t count = outline.Points.size() - 1;
    const auto vertex = [&](std::size_t index) { return QPointF(outline.Points[index % count]); };
    const auto handle = [&](QPointF corner, QPointF away, double tangent, double radial) {
        const QPointF extension = QPointF(Rounded(corner + (corner - away) * tangent));
        return Rounded(extension + (extension - QPointF(centre)) * radial);
    };
    std::vector<QPoint> chain{Midpoint(outline.Points[0], outline.Points[1])};
    for (std::size_t side = 0; side < count; ++side) {
        const QPointF corner = vertex(side + 1), before = vertex(side), after = vertex(side + 2);
        chain.push_back(handle(corner, before, curve.Tangent1, curve.Radial1));
        chain.push_back(handle(corner, after, curve.Tangent2, curve.Radial2));
        chain.push_back(Rounded((corner + after) / 2));
    }
    return chain;
}

std::vector<TSidePiece> SchemaPieces(const TPolygonOutline& outline, const QString& schema) {
    const QStringList sideTexts = schema.split(u'-');
    std::vector<TSidePiece> pieces;
    for (std::size_t side = 0; side + 1 < outline.Points.size(); ++side) {
        const QString& text = sideTexts[qsizetype(side % std::size_t(sideTexts.size()))];
        const QPoint from = outline.Points[side], to = outline.Points[side + 1];
        const double count = double(text.size());
        for (qsizetype piece = 0; piece < text.size(); ++piece)
            if (text[piece] != u'0')
                pieces.push_back({Between(from, to, double(piece) / count), Between(from, to, double(piece + 1) / count),
                                  text[piece]});
    }
    return pieces;
}

std::optional<TSideProfile> ProfileOfDigit(const QString& rules, QChar digit) {
    std::optional<TSideProfile> profile;
    for (const QString& entry : rules.split(u'&'))
        if (entry.startsWith(digit)) profile = ParseProfile(entry.mid(2));
    return profile;
}

// Positive distances point away from the centre: the left normal turns round when the centre
// lies on its side.
std::vector<QPoint> ProfilePoints(const TSideProfile& profile, QPoint from, QPoint to, QPoint centre) {
    QPointF normal = LeftNormal(from, to);
    if (QPointF::dotProduct(QPointF(centre - from), normal) > 0) normal = -normal;
    std::vector<QPoint> points;
    const std::size_t places = profile.Places.size();
    for (std::size_t index = 0; index < profile.Distances.size(); ++index) {
        const double place = places == 0 ? 0 : profile.Places[index % places];
        const QPoint onSide = Between(from, to, place / 100);
        points.push_back(Rounded(QPointF(onSide) + normal * (profile.Distances[index] / 100.0)));
    }
    return points;
}

std::vector<TSteppedPoint> VertexStylePoints(const TVertexStyle& style, QPoint from, QPoint to, TProgramRandom& random) {
    TVertexStyleLine line(style, random);
    if (style.Kind == 0) line.Random(from, to, 0, style.Amount);
    else if (style.Kind == 1) line.Fractal(from, to, 0);
    else return {};
    line.Points.push_back({to, 0});
    return std::move(line.Points);
}

// The polar method: a point drawn uniformly in the unit disc gives a normal number.
double GaussianRandom(TProgramRandom& random) {
    const auto uniform = [&random] { return 2 * (double(random.Engine()()) / 4294967296.0) - 1; };
    double first = 0, square = 0;
    do {
        first = uniform();
        const double second = uniform();
        square = first * first + second * second;
    } while (square >= 1 || square == 0);
    return first * std::sqrt(-2 * std::log(square) / square);
}

void DrawStyledPiece(QPainter& painter, const TSidePiece& piece, QPoint centre, const TSideStyles& sides) {
    if (piece.Style == u'1') return painter.drawLine(piece.From, piece.To);
    if (piece.Style >= u'2' && piece.Style <= u'9') {
        const std::optional<TSideProfile> profile = ProfileOfDigit(sides.Rules, piece.Style);
        if (!profile) return;
        const std::vector<QPoint> points = ProfilePoints(*profile, piece.From, piece.To, centre);
        return profile->Curved ? DrawBezierChain(painter, points) : DrawChain(painter, points);
    }
    if (const TVertexStyle* style = StyleOfLetter(piece.Style, sides.Styles))
        DrawSteppedLines(painter, VertexStylePoints(*style, piece.From, piece.To, sides.Random));
}

void DrawPolygonCore(QPainter& painter, const TPolygonFigure& figure, const TSideStyles& sides) {
    const TPolygonOutline outline = PolygonOutline(figure);
    if (!outline.Closed) return DrawChain(painter, outline.Points);
    if (figure.Curved) return DrawBezierChain(painter, CurvedSideChain(outline, figure.Centre, figure.Curve));
    if (sides.Schema.isEmpty())
        return painter.drawPolygon(outline.Points.data(), int(outline.Points.size()));
    for (const TSidePiece& piece : SchemaPieces(outline, sides.Schema)) DrawStyledPiece(painter, piece, figure.Centre, sides);
}

namespace {

// The figure centred in the box and as large as its shorter side.
TPolygonFigure FigureInBox(const QRect& box) {
    TPolygonFigure figure;
    figure.Size = std::min(box.width(), box.height());
    figure.Centre = QPoint(box.left() + box.width() / 2, box.top() + box.height() / 2);
    return figure;
}

// Degrees counted from the top: a vertex at 0 stands straight above the centre.
double FromTop(double degrees) { return (degrees + 270) * DegreesToRadians; }

}  // namespace

void DrawRegularPolygon(QPainter& painter, const QRect& box, const TRegularPolygon& polygon, const TSideStyles& sides) {
    TPolygonFigure figure = FigureInBox(box);
    figure.Sides = polygon.Sides;
    figure.FirstSide = polygon.FirstSide;
    figure.LastSide = polygon.LastSide;
    figure.OuterAngle = figure.InnerAngle = FromTop(polygon.Degrees);
    figure.Curved = polygon.Curved;
    figure.Curve = polygon.Curve;
    DrawPolygonCore(painter, figure, sides);
}

void DrawStar(QPainter& painter, const QRect& box, const TStarShape& star, const TSideStyles& sides) {
    TPolygonFigure figure = FigureInBox(box);
    figure.Sides = star.Points;
    figure.FirstSide = 1;
    figure.LastSide = star.Points;
    figure.Star = true;
    figure.InnerPercent = star.InnerPercent;
    figure.OuterAngle = FromTop(star.OuterDegrees);
    figure.InnerAngle = FromTop(star.InnerDegrees);
    DrawPolygonCore(painter, figure, sides);
}

}  // namespace tavomir
