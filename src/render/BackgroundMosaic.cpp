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
    const TObjRect* Piece;
    TRectLTRB Box;
    QPoint Centre;
    std::array<std::pair<QPoint, QPoint>, 4> Sides;
    double HalfMinSideSquared;
    double BorderRadius;
    QRgb OwnColor;
    bool Window;
    bool Circle;
};

std::vector<TPieceGeometry> PieceGeometries(const std::vector<TObjRect>& pieces) {
    std::vector<TPieceGeometry> geometries;
    geometries.reserve(pieces.size());
    for (const TObjRect& piece : pieces)
        geometries.push_back({&piece,
                              {piece.Left, piece.Top, piece.Right, piece.Bottom},
                              piece.Centre(),
                              {piece.SideSegment(1), piece.SideSegment(2), piece.SideSegment(3), piece.SideSegment(4)},
                              std::pow(std::max(0.0, piece.HalfMinSide()), 2),
                              CircleBorderShare * piece.HalfMinSide(),
                              ColorToPixel(piece.Color),
                              piece.Inner == 0,
                              piece.Shape != 0});
    return geometries;
}

// A round window keeps the points nearer its centre than half its shorter side; the squares of
// whole-pixel distances compare as the distances do.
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

// Of the four sides' points on the line to the centre (IntersectLineWithSide), the nearest; the
// first on ties. Each corner's distance from the line serves its two sides, and the coordinate a
// side keeps stays whole, which a card's every pixel and every piece would otherwise recompute.
std::optional<QPoint> NearestSidePoint(const TPieceGeometry& piece, QPoint point, int metric) {
    const QPoint centre = piece.Centre;
    const double a = centre.y() - point.y(), b = point.x() - centre.x();
    const double constant = double(centre.x()) * point.y() - double(point.x()) * centre.y();
    std::array<double, 4> cornerDistance{};
    for (std::size_t side = 0; side < 4; ++side) {
        const QPoint corner = piece.Sides[side].first;
        cornerDistance[side] = std::fabs(a * corner.x() + b * corner.y() + constant);
    }
    std::optional<QPoint> nearest;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t side = 0; side < 4; ++side) {
        const double first = cornerDistance[side], second = cornerDistance[(side + 1) % 4];
        if (first + second == 0) continue;
        const double share = first / (first + second);
        const auto& [start, end] = piece.Sides[side];
        const QPoint onSide = start.y() == end.y()
                                  ? QPoint(RoundedCoordinate(start.x() + (end.x() - start.x()) * share), start.y())
                                  : QPoint(start.x(), RoundedCoordinate(start.y() + (end.y() - start.y()) * share));
        const double distance = NearnessKey(point, onSide, metric);
        if (distance < nearestDistance) {
            nearest = onSide;
            nearestDistance = distance;
        }
    }
    return nearest;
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

// Where the way to the centre leaves the window; at a corner the later side.
std::optional<QPoint> WindowSidePoint(const TPieceGeometry& piece, QPoint point) {
    std::optional<QPoint> crossing;
    for (const auto& side : piece.Sides)
        if (WayReachesSide(point, piece.Centre, side))
            if (const std::optional<QPoint> found = SegmentCrossing(point, piece.Centre, side.first, side.second))
                crossing = found;
    return crossing;
}

std::optional<QPoint> BorderPoint(const TPieceGeometry& piece, QPoint point, int metric) {
    if (piece.Circle) return PointTowards(piece.Centre, point, piece.BorderRadius);
    return piece.Window ? WindowSidePoint(piece, point) : NearestSidePoint(piece, point, metric);
}

// What one piece lends a pixel.
struct TContribution {
    double Exponent;  // -weight x distance
    double Distance;
    QRgb Color;
};

// Pairs of pieces whose distances differ by less than the limit.
int NearPairs(const std::vector<TContribution>& contributions, double limit) {
    int pairs = 0;
    for (std::size_t first = 0; first < contributions.size(); ++first)
        for (std::size_t second = first + 1; second < contributions.size(); ++second)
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
        : FBitmap(bitmap), FPieces(PieceGeometries(pieces)), FStyle(style) {
        FContributions.reserve(FPieces.size());
    }

    void Paint(QPoint point, QRgb& pixel) {
        for (const TPieceGeometry& piece : FPieces)
            if (Protects(piece, point)) return;
        Collect(point);
        if (FContributions.empty()) return;
        pixel = Mixed();
    }

private:
    // Window borders are read from the bitmap as it is painted: they lie on kept pixels, which
    // the loop never changes. A border off the bitmap has no colour to lend.
    void Collect(QPoint point) {
        FContributions.clear();
        for (const TPieceGeometry& piece : FPieces) {
            const std::optional<QPoint> border = BorderPoint(piece, point, FStyle.Metric);
            if (!border) continue;
            QRgb color = piece.OwnColor;
            if (piece.Window) {
                if (!FBitmap.valid(*border)) continue;
                color = reinterpret_cast<const QRgb*>(FBitmap.constScanLine(border->y()))[border->x()];
            }
            const double distance = PixelDistance(point, *border, FStyle.Metric);
            FContributions.push_back({-piece.Piece->Weight * distance, distance, color});
        }
    }

    // The weights are taken relative to the largest, which leaves their shares as they are but
    // keeps far pixels from rounding every weight to nothing.
    QRgb Mixed() const {
        if (FContributions.size() == 1) {
            const QRgb only = FContributions.front().Color;
            return Shifted(qRed(only), qGreen(only), qBlue(only), false);
        }
        double largest = -std::numeric_limits<double>::infinity();
        for (const TContribution& contribution : FContributions) largest = std::max(largest, contribution.Exponent);
        double red = 0, green = 0, blue = 0, total = 0;
        for (const TContribution& contribution : FContributions) {
            const double weight = std::exp(contribution.Exponent - largest);
            red += weight * qRed(contribution.Color);
            green += weight * qGreen(contribution.Color);
            blue += weight * qBlue(contribution.Color);
            total += weight;
        }
        const int pieces = static_cast<int>(FContributions.size());
        const bool shift = FStyle.BorderRule != 0 &&
                           RuleHolds(FStyle.BorderRule, NearPairs(FContributions, FStyle.Distance), pieces);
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

int ClampByte(double value) { return std::clamp(RoundHalfEvenInt(value), 0, 255); }

void DrawRectMosaic(QImage& bitmap, const TRectLTRB& area, const std::vector<TObjRect>& pieces,
                    const TMosaicStyle& style) {
    if (pieces.empty()) return;
    TMosaicPainter painter(bitmap, pieces, style);
    PaintArea(bitmap, {area, {}}, [&](int x, int y, QRgb& pixel) { painter.Paint({x, y}, pixel); });
}

}  // namespace tavomir
