// The BACKGROUND mosaic and the plane geometry that finds each piece's border.
#include "render/BackgroundMosaic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "render/FillPixels.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// Circular pieces lend the colour a little inside their circle, where a window's pixels are kept.
constexpr double CircleBorderShare = 0.99;

// RoundHalfEvenInt without its branches: the pixel loop rounds several points for every pixel and
// piece, all of them well inside the bitmap's range, where the default rounding of nearbyint
// takes halves to even as well. Far values take the general rounding.
int RoundedCoordinate(double value) {
    constexpr double reach = 1 << 30;
    if (!(value > -reach && value < reach)) return RoundHalfEvenInt(value);
    return static_cast<int>(std::nearbyint(value));
}

QPoint RoundedPoint(double x, double y) { return {RoundedCoordinate(x), RoundedCoordinate(y)}; }

// PointDistance of two pixels, with the two common metrics worked out here instead of by a call.
double PixelDistance(QPoint from, QPoint to, int metric) {
    const double dx = std::abs(to.x() - from.x()), dy = std::abs(to.y() - from.y());
    if (metric == 0) return std::sqrt(dx * dx + dy * dy);
    if (metric == 1) return dx + dy;
    return PointDistance(from, to, metric);
}

// A piece with what the pixel loop asks of it worked out once.
struct TPieceGeometry {
    TRectLTRB Box;
    QPoint Centre;
    std::array<std::pair<QPoint, QPoint>, 4> Sides;
    double HalfMinSideSquared;
    double BorderRadius;
    double Weight;
    QRgb OwnColor;
    bool Window;
    bool Circle;
};

std::vector<TPieceGeometry> PieceGeometries(const std::vector<TObjRect>& pieces) {
    std::vector<TPieceGeometry> geometries;
    geometries.reserve(pieces.size());
    for (const TObjRect& piece : pieces)
        geometries.push_back({{piece.Left, piece.Top, piece.Right, piece.Bottom},
                              piece.Centre(),
                              {piece.SideSegment(1), piece.SideSegment(2), piece.SideSegment(3), piece.SideSegment(4)},
                              std::pow(std::max(0.0, piece.HalfMinSide()), 2),
                              CircleBorderShare * piece.HalfMinSide(),
                              piece.Weight,
                              ColorToPixel(piece.Color),
                              piece.Inner == 0,
                              piece.Shape != 0});
    return geometries;
}

// A round window keeps the points nearer its centre than half its shorter side; the squares of
// whole-pixel distances compare as the distances do. Those points all lie inside its box.
bool Protects(const TPieceGeometry& piece, QPoint point) {
    if (!piece.Window) return false;
    if (!piece.Circle)
        return piece.Box.Left <= point.x() && point.x() <= piece.Box.Right && piece.Box.Top <= point.y() &&
               point.y() <= piece.Box.Bottom;
    const double dx = point.x() - piece.Centre.x(), dy = point.y() - piece.Centre.y();
    return dx * dx + dy * dy < piece.HalfMinSideSquared;
}

// What the nearest of several points is chosen by: the distance, or for the Euclidean metric its
// square, which orders the points alike without a root.
double NearnessKey(QPoint from, QPoint to, int metric) {
    if (metric != 0) return PixelDistance(from, to, metric);
    const double dx = to.x() - from.x(), dy = to.y() - from.y();
    return dx * dx + dy * dy;
}

// The least key any point of the side can have: the side's point nearest in each coordinate. No
// point of the side comes nearer in either coordinate, and every metric grows with both.
double SideKeyBound(QPoint point, const std::pair<QPoint, QPoint>& side, int metric) {
    const auto& [start, end] = side;
    const QPoint nearest(std::clamp(point.x(), std::min(start.x(), end.x()), std::max(start.x(), end.x())),
                         std::clamp(point.y(), std::min(start.y(), end.y()), std::max(start.y(), end.y())));
    return NearnessKey(point, nearest, metric);
}

// Of the four sides' points on the line to the centre (IntersectLineWithSide), the nearest; the
// first on ties. Each corner's distance from the line serves its two sides, and the coordinate a
// side keeps stays whole. The side that can come nearest goes first, so that the others are
// mostly passed over by their bounds instead of worked out.
bool NearestSidePoint(const TPieceGeometry& piece, QPoint point, int metric, QPoint& nearest) {
    const QPoint centre = piece.Centre;
    const double a = centre.y() - point.y(), b = point.x() - centre.x();
    const double constant = double(centre.x()) * point.y() - double(point.x()) * centre.y();
    std::array<double, 4> cornerDistance{}, bound{};
    std::size_t firstSide = 0;
    for (std::size_t side = 0; side < 4; ++side) {
        const QPoint corner = piece.Sides[side].first;
        cornerDistance[side] = std::fabs(a * corner.x() + b * corner.y() + constant);
        bound[side] = SideKeyBound(point, piece.Sides[side], metric);
        if (bound[side] < bound[firstSide]) firstSide = side;
    }
    double nearestKey = std::numeric_limits<double>::infinity();
    std::size_t nearestSide = 4;
    const auto consider = [&](std::size_t side) {
        if (bound[side] > nearestKey) return;
        const double first = cornerDistance[side], second = cornerDistance[(side + 1) % 4];
        if (first + second == 0) return;
        const double share = first / (first + second);
        const auto& [start, end] = piece.Sides[side];
        const QPoint onSide = start.y() == end.y()
                                  ? QPoint(RoundedCoordinate(start.x() + (end.x() - start.x()) * share), start.y())
                                  : QPoint(start.x(), RoundedCoordinate(start.y() + (end.y() - start.y()) * share));
        const double key = NearnessKey(point, onSide, metric);
        if (key < nearestKey || (key == nearestKey && side < nearestSide)) {
            nearest = onSide;
            nearestKey = key;
            nearestSide = side;
        }
    };
    consider(firstSide);
    for (std::size_t side = 0; side < 4; ++side)
        if (side != firstSide) consider(side);
    return nearestSide < 4;
}

// IntersectSegments, kept in this file so the window loop can take it inline.
std::optional<QPoint> SegmentCrossing(QPoint p, QPoint c, QPoint s1, QPoint s2) {
    const double dx = c.x() - p.x(), dy = c.y() - p.y();
    const double ex = s2.x() - s1.x(), ey = s2.y() - s1.y();
    const double denominator = dx * ey - dy * ex;
    if (denominator == 0) return std::nullopt;
    const double fx = s1.x() - p.x(), fy = s1.y() - p.y();
    const double alongWay = (fx * ey - fy * ex) / denominator;
    const double alongSide = (fx * dy - fy * dx) / denominator;
    if (alongWay < 0 || alongWay > 1 || alongSide < 0 || alongSide > 1) return std::nullopt;
    return RoundedPoint(p.x() + dx * alongWay, p.y() + dy * alongWay);
}

// Whether the way from the point to the centre reaches the line of the side at all: a side the
// way's box does not touch cannot be crossed, and most pixels face one side or two.
bool WayReachesSide(QPoint point, QPoint centre, const std::pair<QPoint, QPoint>& side) {
    const auto& [start, end] = side;
    if (start.x() == end.x())
        return std::min(point.x(), centre.x()) <= start.x() && start.x() <= std::max(point.x(), centre.x());
    if (start.y() == end.y())
        return std::min(point.y(), centre.y()) <= start.y() && start.y() <= std::max(point.y(), centre.y());
    return true;
}

// Where the way to the centre leaves the window; at a corner the later side, which is why the
// sides are tried from the last.
bool WindowSidePoint(const TPieceGeometry& piece, QPoint point, QPoint& crossing) {
    for (auto side = piece.Sides.rbegin(); side != piece.Sides.rend(); ++side)
        if (WayReachesSide(point, piece.Centre, *side))
            if (const std::optional<QPoint> found = SegmentCrossing(point, piece.Centre, side->first, side->second)) {
                crossing = *found;
                return true;
            }
    return false;
}

// PointTowards from the centre, the distance a share of half the shorter side.
bool CircleBorderPoint(const TPieceGeometry& piece, QPoint point, QPoint& border) {
    const QPoint centre = piece.Centre;
    if (point == centre) return false;
    const double dx = point.x() - centre.x(), dy = point.y() - centre.y();
    const double share = piece.BorderRadius / std::sqrt(dx * dx + dy * dy);
    border = RoundedPoint(centre.x() + dx * share, centre.y() + dy * share);
    return true;
}

bool BorderPoint(const TPieceGeometry& piece, QPoint point, int metric, QPoint& border) {
    if (piece.Circle) return CircleBorderPoint(piece, point, border);
    return piece.Window ? WindowSidePoint(piece, point, border) : NearestSidePoint(piece, point, metric, border);
}

// What one piece lends a pixel.
struct TContribution {
    double Exponent;  // -weight x distance
    double Distance;
    QRgb Color;
};

// Pairs of pieces whose distances differ by less than the limit.
int NearPairs(const TContribution* contributions, std::size_t count, double limit) {
    int pairs = 0;
    for (std::size_t first = 0; first < count; ++first)
        for (std::size_t second = first + 1; second < count; ++second)
            pairs += std::fabs(contributions[first].Distance - contributions[second].Distance) < limit;
    return pairs;
}

bool RuleHolds(int rule, int pairs, int pieces) {
    if (pairs <= 0) return false;
    switch (rule) {
        case 1: return pairs > pieces / 2;
        case 2: return pairs < pieces / 2;
        case 3: return pairs % 2 == 0;
        case 4: return pairs % 2 == 1;
        default: return false;
    }
}

class TMosaicPainter {
public:
    TMosaicPainter(QImage& bitmap, const std::vector<TObjRect>& pieces, const TMosaicStyle& style)
        : FBitmap(bitmap), FPieces(PieceGeometries(pieces)), FStyle(style), FContributions(FPieces.size()) {}

    // The columns from left to right (exclusive) of one row, all inside the bitmap.
    void PaintRow(int y, int left, int right) {
        MarkKept(y, left, right);
        auto* line = reinterpret_cast<QRgb*>(FBitmap.scanLine(y));
        for (int x = left; x < right; ++x)
            if (!FKept[std::size_t(x - left)])
                if (const std::size_t count = Collect({x, y})) line[x] = Mixed(count);
    }

private:
    // The row's pixels that some window keeps, looked for only inside the windows' boxes.
    void MarkKept(int y, int left, int right) {
        FKept.assign(std::size_t(right - left), 0);
        for (const TPieceGeometry& piece : FPieces) {
            if (!piece.Window || y < piece.Box.Top || y > piece.Box.Bottom) continue;
            const int last = std::min(right - 1, piece.Box.Right);
            for (int x = std::max(left, piece.Box.Left); x <= last; ++x)
                if (Protects(piece, {x, y})) FKept[std::size_t(x - left)] = 1;
        }
    }

    // Window borders are read from the bitmap as it is painted: they lie on kept pixels, which
    // the loop never changes. A border off the bitmap has no colour to lend. The number of pieces
    // that take part.
    std::size_t Collect(QPoint point) {
        std::size_t count = 0;
        for (const TPieceGeometry& piece : FPieces) {
            QPoint border;
            if (!BorderPoint(piece, point, FStyle.Metric, border)) continue;
            QRgb color = piece.OwnColor;
            if (piece.Window) {
                if (!FBitmap.valid(border)) continue;
                color = reinterpret_cast<const QRgb*>(FBitmap.constScanLine(border.y()))[border.x()];
            }
            const double distance = PixelDistance(point, border, FStyle.Metric);
            FContributions[count++] = {-piece.Weight * distance, distance, color};
        }
        return count;
    }

    // The weights are taken relative to the largest, which leaves their shares as they are but
    // keeps far pixels from rounding every weight to nothing.
    QRgb Mixed(std::size_t count) const {
        const TContribution* contributions = FContributions.data();
        if (count == 1) {
            const QRgb only = contributions[0].Color;
            return Shifted(qRed(only), qGreen(only), qBlue(only), false);
        }
        double largest = -std::numeric_limits<double>::infinity();
        for (std::size_t index = 0; index < count; ++index) largest = std::max(largest, contributions[index].Exponent);
        double red = 0, green = 0, blue = 0, total = 0;
        for (std::size_t index = 0; index < count; ++index) {
            const TContribution& contribution = contributions[index];
            const double weight = std::exp(contribution.Exponent - largest);
            red += weight * qRed(contribution.Color);
            green += weight * qGreen(contribution.Color);
            blue += weight * qBlue(contribution.Color);
            total += weight;
        }
        const bool shift = FStyle.BorderRule != 0 &&
                           RuleHolds(FStyle.BorderRule, NearPairs(contributions, count, FStyle.Distance), int(count));
        return Shifted(red / total, green / total, blue / total, shift);
    }

    QRgb Shifted(double red, double green, double blue, bool shift) const {
        if (shift) {
            red += FStyle.AddRed;
            green += FStyle.AddGreen;
            blue += FStyle.AddBlue;
        }
        return qRgb(ClampByte(red), ClampByte(green), ClampByte(blue));
    }

    QImage& FBitmap;
    std::vector<TPieceGeometry> FPieces;
    const TMosaicStyle& FStyle;
    std::vector<TContribution> FContributions;
    std::vector<char> FKept;
};

}  // namespace

std::optional<QPoint> IntersectLineWithSide(QPoint p, QPoint c, QPoint s1, QPoint s2) {
    const double a = c.y() - p.y(), b = p.x() - c.x();
    const double constant = double(c.x()) * p.y() - double(p.x()) * c.y();
    const double first = std::fabs(a * s1.x() + b * s1.y() + constant);
    const double second = std::fabs(a * s2.x() + b * s2.y() + constant);
    if (first + second == 0) return std::nullopt;
    const double share = first / (first + second);
    return RoundedPoint(s1.x() + (s2.x() - s1.x()) * share, s1.y() + (s2.y() - s1.y()) * share);
}

std::optional<QPoint> IntersectSegments(QPoint p, QPoint c, QPoint s1, QPoint s2) {
    return SegmentCrossing(p, c, s1, s2);
}

std::optional<QPoint> PointTowards(QPoint from, QPoint to, double distance) {
    if (from == to) return std::nullopt;
    const double dx = to.x() - from.x(), dy = to.y() - from.y();
    const double share = distance / std::sqrt(dx * dx + dy * dy);
    return RoundedPoint(from.x() + dx * share, from.y() + dy * share);
}

int ClampByte(double value) { return std::clamp(RoundedCoordinate(value), 0, 255); }

void DrawRectMosaic(QImage& bitmap, const TRectLTRB& area, const std::vector<TObjRect>& pieces,
                    const TMosaicStyle& style) {
    if (pieces.empty() || !IsFillable(bitmap)) return;
    const int left = std::max(0, area.Left), right = std::min(bitmap.width(), area.Right);
    const int top = std::max(0, area.Top), bottom = std::min(bitmap.height(), area.Bottom);
    if (left >= right) return;
    TMosaicPainter painter(bitmap, pieces, style);
    for (int y = top; y < bottom; ++y) painter.PaintRow(y, left, right);
}

}  // namespace tavomir
