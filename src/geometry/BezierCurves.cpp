// Flattening cubic Bezier curves and resampling polylines.
#include "geometry/BezierCurves.h"

#include <cmath>

#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// An interval is split at most this deep: with a positive threshold a finite curve never needs
// it, and it keeps a threshold far below the curve's size from exhausting the stack.
constexpr int MaxSplitDepth = 16;

// B(t) = a t^3 + b t^2 + c t + d for each coordinate.
class TCubicCurve {
public:
    explicit TCubicCurve(const TBezierControlPoints& p)
        : FA(-p[0] + 3 * p[1] - 3 * p[2] + p[3]), FB(3 * p[0] - 6 * p[1] + 3 * p[2]), FC(-3 * p[0] + 3 * p[1]),
          FD(p[0]) {}
    QPointF At(double t) const { return ((FA * t + FB) * t + FC) * t + FD; }

private:
    QPointF FA, FB, FC, FD;
};

double SquaredDistance(QPointF a, QPointF b) {
    const QPointF d = b - a;
    return d.x() * d.x() + d.y() * d.y();
}

void FlattenInterval(const TCubicCurve& curve, double t0, double t1, double threshold, int depth,
                     std::vector<QPointF>& points) {
    const double middle = (t0 + t1) / 2;
    const QPointF start = curve.At(t0), centre = curve.At(middle), end = curve.At(t1);
    const bool flat = SquaredDistance(start, centre) < threshold && SquaredDistance(centre, end) < threshold &&
                      SquaredDistance(start, end) < threshold;
    if (flat || depth >= MaxSplitDepth) {
        points.push_back(end);
        return;
    }
    FlattenInterval(curve, t0, middle, threshold, depth + 1, points);
    FlattenInterval(curve, middle, t1, threshold, depth + 1, points);
}

bool IsFinitePoint(QPointF point) { return std::isfinite(point.x()) && std::isfinite(point.y()); }

}  // namespace

std::vector<QPointF> FlattenBezier(const TBezierControlPoints& points, int pixelTolerance, double squaredFallback) {
    const double threshold =
        pixelTolerance != 0 ? double(pixelTolerance) * pixelTolerance : squaredFallback;
    std::vector<QPointF> polyline{points[0]};
    const bool finite = IsFinitePoint(points[0]) && IsFinitePoint(points[1]) && IsFinitePoint(points[2]) &&
                        IsFinitePoint(points[3]) && std::isfinite(threshold);
    if (finite) FlattenInterval(TCubicCurve(points), 0, 1, threshold, 0, polyline);
    polyline.push_back(points[3]);
    return polyline;
}

std::vector<QPointF> ResamplePolyline(const std::vector<QPointF>& polyline, int count) {
    if (count <= 0 || polyline.empty()) return {};
    if (count == 1) return {polyline.back()};
    const int length = int(polyline.size());
    std::vector<QPointF> points(static_cast<std::size_t>(count));
    points.front() = polyline.front();
    points.back() = polyline.back();
    for (int index = 1; index <= count - 2; ++index) {
        const int source = RoundHalfEvenInt(double(index) * length / (count - 1));
        points[std::size_t(index)] = polyline[std::size_t(qBound(0, source, length - 1))];
    }
    return points;
}

}  // namespace tavomir
