// The BACKGROUND mosaic and the plane geometry that finds each piece's border.
#include "render/BackgroundMosaic.h"

#include <QThread>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <limits>
#include <numeric>
#include <system_error>
#include <thread>

#include "render/FillPixels.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// Circular pieces lend the colour a little inside their circle, where a window's pixels are kept.
constexpr double CircleBorderShare = 0.99;

// RoundHalfEvenInt without its branches or a call: the pixel loop rounds several points for every
// pixel and piece, all of them well inside the bitmap's range. Adding 1.5 x 2^52 leaves a double
// no bits below the units, so the sum is rounded to a whole number, halves to even as the
// default rounding takes them, and taking it off again is exact. Far values take the general
// rounding.
int RoundedCoordinate(double value) {
    constexpr double reach = 1 << 30;
    constexpr double wholeShift = 6755399441055744.0;
    if (!(value > -reach && value < reach)) return RoundHalfEvenInt(value);
    return static_cast<int>((value + wholeShift) - wholeShift);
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
    bool ExactCrossings;  // the way to a side is worked out in exact products (SegmentCrossing)
};

// Whether a rectangle's coordinates stay below 2^24, so that any difference of two of them and
// any sum of two products of such differences is a whole number a double holds exactly.
bool HasSmallCoordinates(const TRectLTRB& rectangle) {
    constexpr int limit = 1 << 24;
    return std::max({std::abs(rectangle.Left), std::abs(rectangle.Top), std::abs(rectangle.Right),
                     std::abs(rectangle.Bottom)}) < limit;
}

std::vector<TPieceGeometry> PieceGeometries(const std::vector<TObjRect>& pieces, const TRectLTRB& area) {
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
                              piece.Shape != 0,
                              HasSmallCoordinates(area) &&
                                  HasSmallCoordinates({piece.Left, piece.Top, piece.Right, piece.Bottom})});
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

// The least key any point of each side can have: the side's point nearest in each coordinate,
// its column or row kept to the side's span. No point of the side comes nearer in either
// coordinate, and every metric grows with both.
std::array<double, 4> SideKeyBounds(const TRectLTRB& box, QPoint point, int metric) {
    const int nearestX = std::clamp(point.x(), std::min(box.Left, box.Right), std::max(box.Left, box.Right));
    const int nearestY = std::clamp(point.y(), std::min(box.Top, box.Bottom), std::max(box.Top, box.Bottom));
    return {NearnessKey(point, {nearestX, box.Top}, metric), NearnessKey(point, {box.Right, nearestY}, metric),
            NearnessKey(point, {nearestX, box.Bottom}, metric), NearnessKey(point, {box.Left, nearestY}, metric)};
}

// Of the four sides' points on the line to the centre (IntersectLineWithSide), the nearest; the
// first on ties. Each corner's distance from the line serves its two sides, and the coordinate a
// side keeps stays whole. The side that may come nearest is worked out first, and the others only
// when their bound does not rule them out.
bool NearestSidePoint(const TPieceGeometry& piece, QPoint point, int metric, QPoint& nearest) {
    const QPoint centre = piece.Centre;
    const double a = centre.y() - point.y(), b = point.x() - centre.x();
    const double constant = double(centre.x()) * point.y() - double(point.x()) * centre.y();
    const std::array<double, 4> bound = SideKeyBounds(piece.Box, point, metric);
    std::array<double, 4> cornerDistance{};
    std::size_t firstSide = 0;
    for (std::size_t side = 0; side < 4; ++side) {
        const QPoint corner = piece.Sides[side].first;
        cornerDistance[side] = std::fabs(a * corner.x() + b * corner.y() + constant);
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

// Whether numerator / denominator, both whole, lies in 0..1.
bool WithinUnit(double numerator, double denominator) {
    return denominator > 0 ? 0 <= numerator && numerator <= denominator : denominator <= numerator && numerator <= 0;
}

// IntersectSegments, kept in this file so the window loop can take it inline. With exact products
// (below 2^51) the crossing is decided on whole numbers and only the crossing found is divided
// out: a quotient lies below 0 or above 1 exactly when its rounded value does, since one above 1
// exceeds it by at least 1 / denominator, far more than the rounding.
std::optional<QPoint> SegmentCrossing(QPoint p, QPoint c, QPoint s1, QPoint s2, bool exactProducts) {
    const double dx = c.x() - p.x(), dy = c.y() - p.y();
    const double ex = s2.x() - s1.x(), ey = s2.y() - s1.y();
    const double denominator = dx * ey - dy * ex;
    if (denominator == 0) return std::nullopt;
    const double fx = s1.x() - p.x(), fy = s1.y() - p.y();
    const double way = fx * ey - fy * ex, side = fx * dy - fy * dx;
    if (exactProducts) {
        if (!WithinUnit(way, denominator) || !WithinUnit(side, denominator)) return std::nullopt;
    } else if (const double alongWay = way / denominator, alongSide = side / denominator;
               alongWay < 0 || alongWay > 1 || alongSide < 0 || alongSide > 1) {
        return std::nullopt;
    }
    const double alongWay = way / denominator;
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
            if (const std::optional<QPoint> found =
                    SegmentCrossing(point, piece.Centre, side->first, side->second, piece.ExactCrossings)) {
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

// Whether the loop row by row, left to right, comes to a before b.
bool PaintedBefore(QPoint a, QPoint b) { return a.y() < b.y() || (a.y() == b.y() && a.x() < b.x()); }

// A pixel of the area that a round window's rim may fall on and that no window keeps: the loop
// paints it, and a pixel that reads it sees its colour from before or after, as the pixel comes
// after it or not.
struct TRimPixel {
    QPoint Point;
    QRgb Before;
    QRgb After;
};

// The pieces, the style and the colours the painting reads: whatever every row needs, fixed
// before the first row is painted. Window borders are read from the bitmap: the sides of a
// rectangular window and most of a round window's rim lie on kept pixels, which are never
// painted; the rim pixels that are painted are looked up in their list. So any row can be
// painted at any time, on any thread, and gives the pixels the loop row after row gave.
class TMosaicPainting {
public:
    TMosaicPainting(const QImage& bitmap, const TRectLTRB& area, const std::vector<TObjRect>& pieces,
                    const TMosaicStyle& style)
        : FBits(bitmap.constBits()), FBytesPerLine(bitmap.bytesPerLine()),
          FBitmapSize(bitmap.size()), FArea(area),
          FPieces(PieceGeometries(pieces, area)), FStyle(style) {
        FindRimPixels();
        PaintRimPixels();
    }

    const TRectLTRB& Area() const { return FArea; }
    std::size_t PieceCount() const { return FPieces.size(); }

    // The row's pixels that some window keeps, looked for only inside the windows' boxes.
    void MarkKept(int y, std::vector<char>& kept) const {
        kept.assign(std::size_t(FArea.Right - FArea.Left), 0);
        for (const TPieceGeometry& piece : FPieces) {
            if (!piece.Window || y < piece.Box.Top || y > piece.Box.Bottom) continue;
            const int last = std::min(FArea.Right - 1, piece.Box.Right);
            for (int x = std::max(FArea.Left, piece.Box.Left); x <= last; ++x)
                if (Protects(piece, {x, y})) kept[std::size_t(x - FArea.Left)] = 1;
        }
    }

    // The colour of a pixel no window keeps; none when no piece reaches it.
    std::optional<QRgb> Paint(QPoint point, std::vector<TContribution>& contributions) const {
        const std::size_t count = Collect(point, contributions);
        if (count == 0) return std::nullopt;
        return Mixed(contributions.data(), count);
    }

private:
    // The bitmap's own calls, without the calls: the loop asks them for every pixel and window.
    bool OnBitmap(QPoint point) const {
        return point.x() >= 0 && point.x() < FBitmapSize.width() && point.y() >= 0 && point.y() < FBitmapSize.height();
    }
    QRgb PixelAt(QPoint point) const {
        return reinterpret_cast<const QRgb*>(FBits + point.y() * FBytesPerLine)[point.x()];
    }

    bool Kept(QPoint point) const {
        return std::any_of(FPieces.begin(), FPieces.end(), [&](const TPieceGeometry& piece) { return Protects(piece, point); });
    }

    // A rounded point lies within half a pixel's diagonal of the rim; one pixel either way holds
    // every pixel the rim can fall on. The pixels found are listed in the loop's order, so each
    // row's are together.
    void FindRimPixels() {
        std::vector<QPoint> points;
        for (const TPieceGeometry& piece : FPieces)
            if (piece.Window && piece.Circle) AddRimPixels(piece, points);
        std::sort(points.begin(), points.end(), PaintedBefore);
        points.erase(std::unique(points.begin(), points.end()), points.end());
        FRimPixels.reserve(points.size());
        for (const QPoint point : points) {
            const QRgb color = PixelAt(point);
            FRimPixels.push_back({point, color, color});
        }
        FRimRowStarts.assign(std::size_t(FArea.Bottom - FArea.Top) + 1, 0);
        for (const TRimPixel& rimPixel : FRimPixels) ++FRimRowStarts[std::size_t(rimPixel.Point.y() - FArea.Top) + 1];
        std::partial_sum(FRimRowStarts.begin(), FRimRowStarts.end(), FRimRowStarts.begin());
    }

    void AddRimPixels(const TPieceGeometry& piece, std::vector<QPoint>& points) const {
        const double radius = std::fabs(piece.BorderRadius);
        const double inner = std::max(0.0, radius - 1), outer = radius + 1;
        const QPoint centre = piece.Centre;
        const auto within = [](double offset, int middle, int low, int high) {
            return static_cast<int>(std::clamp(middle + offset, double(low), double(high)));
        };
        const int left = within(-std::ceil(outer), centre.x(), FArea.Left, FArea.Right);
        const int right = within(std::ceil(outer) + 1, centre.x(), FArea.Left, FArea.Right);
        const int top = within(-std::ceil(outer), centre.y(), FArea.Top, FArea.Bottom);
        const int bottom = within(std::ceil(outer) + 1, centre.y(), FArea.Top, FArea.Bottom);
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const double dx = x - centre.x(), dy = y - centre.y();
                const double squared = dx * dx + dy * dy;
                if (squared >= inner * inner && squared <= outer * outer && !Kept({x, y})) points.emplace_back(x, y);
            }
    }

    // In the loop's order, so that each reads the ones before it painted.
    void PaintRimPixels() {
        std::vector<TContribution> contributions(FPieces.size());
        for (TRimPixel& rimPixel : FRimPixels)
            if (const std::optional<QRgb> color = Paint(rimPixel.Point, contributions)) rimPixel.After = *color;
    }

    const TRimPixel* RimPixelAt(QPoint point) const {
        if (point.y() < FArea.Top || point.y() >= FArea.Bottom) return nullptr;
        const auto row = FRimPixels.begin() + std::ptrdiff_t(FRimRowStarts[std::size_t(point.y() - FArea.Top)]);
        const auto rowEnd = FRimPixels.begin() + std::ptrdiff_t(FRimRowStarts[std::size_t(point.y() - FArea.Top) + 1]);
        const auto found = std::lower_bound(row, rowEnd, point.x(),
                                            [](const TRimPixel& rimPixel, int x) { return rimPixel.Point.x() < x; });
        return found != rowEnd && found->Point.x() == point.x() ? &*found : nullptr;
    }

    // The bitmap's colour at a window's border, as the pixel being painted sees it.
    QRgb BorderColor(const TPieceGeometry& piece, QPoint border, QPoint point) const {
        if (piece.Circle)
            if (const TRimPixel* rimPixel = RimPixelAt(border))
                return PaintedBefore(rimPixel->Point, point) ? rimPixel->After : rimPixel->Before;
        return PixelAt(border);
    }

    // A border off the bitmap has no colour to lend. The number of pieces that take part.
    std::size_t Collect(QPoint point, std::vector<TContribution>& contributions) const {
        std::size_t count = 0;
        for (const TPieceGeometry& piece : FPieces) {
            QPoint border;
            if (!BorderPoint(piece, point, FStyle.Metric, border)) continue;
            QRgb color = piece.OwnColor;
            if (piece.Window) {
                if (!OnBitmap(border)) continue;
                color = BorderColor(piece, border, point);
            }
            const double distance = PixelDistance(point, border, FStyle.Metric);
            contributions[count++] = {-piece.Weight * distance, distance, color};
        }
        return count;
    }

    // The weights are taken relative to the largest, which leaves their shares as they are but
    // keeps far pixels from rounding every weight to nothing.
    QRgb Mixed(const TContribution* contributions, std::size_t count) const {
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

    const uchar* FBits;
    qsizetype FBytesPerLine;
    QSize FBitmapSize;
    TRectLTRB FArea;  // inside the bitmap
    std::vector<TPieceGeometry> FPieces;
    const TMosaicStyle& FStyle;
    std::vector<TRimPixel> FRimPixels;       // in the loop's order
    std::vector<std::size_t> FRimRowStarts;  // where each row's rim pixels start, and where the last row's end
};

// What a thread paints its rows with, made before any thread starts, so that no thread fails for
// memory halfway.
struct TRowScratch {
    std::vector<char> Kept;
    std::vector<TContribution> Contributions;
};

// Rows for every processor, taken as they come: how long a row takes depends on the windows it
// crosses. Each row is written by the one thread that took it, and reads nothing another row
// writes.
class TMosaicRows {
public:
    TMosaicRows(const TMosaicPainting& painting, uchar* bits, qsizetype bytesPerLine)
        : FPainting(painting), FBits(bits), FBytesPerLine(bytesPerLine), FNextRow(painting.Area().Top) {}

    void PaintSideBySide() {
        const TRectLTRB& area = FPainting.Area();
        const int helpers = std::max(0, std::min(QThread::idealThreadCount(), (area.Bottom - area.Top) / MinRowsEach) - 1);
        const TRowScratch blank{std::vector<char>(std::size_t(area.Right - area.Left)),
                                std::vector<TContribution>(FPainting.PieceCount())};
        std::vector<TRowScratch> scratch(std::size_t(helpers) + 1, blank);
        std::vector<std::thread> threads;
        threads.reserve(std::size_t(helpers));
        try {
            for (std::size_t helper = 1; helper < scratch.size(); ++helper)
                threads.emplace_back([this, &own = scratch[helper]] { PaintRows(own); });
        } catch (const std::system_error&) {
            // The threads that did start and this one share the rows all the same.
        }
        PaintRows(scratch.front());
        for (std::thread& thread : threads) thread.join();
    }

private:
    static constexpr int MinRowsEach = 8;

    void PaintRows(TRowScratch& scratch) {
        const TRectLTRB& area = FPainting.Area();
        for (int y = FNextRow++; y < area.Bottom; y = FNextRow++) {
            FPainting.MarkKept(y, scratch.Kept);
            auto* line = reinterpret_cast<QRgb*>(FBits + y * FBytesPerLine);
            for (int x = area.Left; x < area.Right; ++x)
                if (!scratch.Kept[std::size_t(x - area.Left)])
                    if (const std::optional<QRgb> color = FPainting.Paint({x, y}, scratch.Contributions))
                        line[x] = *color;
        }
    }

    const TMosaicPainting& FPainting;
    uchar* FBits;
    qsizetype FBytesPerLine;
    std::atomic<int> FNextRow;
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
    return SegmentCrossing(p, c, s1, s2, false);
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
    const TRectLTRB inside{std::max(0, area.Left), std::max(0, area.Top), std::min(bitmap.width(), area.Right),
                           std::min(bitmap.height(), area.Bottom)};
    if (inside.Left >= inside.Right || inside.Top >= inside.Bottom) return;
    uchar* bits = bitmap.bits();  // detached here, before any thread writes
    if (!bits) return;
    const TMosaicPainting painting(bitmap, inside, pieces, style);
    TMosaicRows(painting, bits, bitmap.bytesPerLine()).PaintSideBySide();
}

}  // namespace tavomir
