// Cubic Bezier curves as point lists: flattening a curve into a polyline and picking a fixed
// number of points of a polyline, shared by the curve drawing and the frames set along a curve.
#pragma once

#include <QPointF>

#include <array>
#include <vector>

namespace tavomir {

using TBezierControlPoints = std::array<QPointF, 4>;  // start, handle 1, handle 2, end

// The curve as a polyline: the start point, then the end of every parameter interval whose
// three points (start, middle, end) lie closer together than the threshold, and the end point
// once more, exactly. The squared-distance threshold is the pixel tolerance squared, or the
// fallback when the pixel tolerance is 0. A curve with a coordinate that is no finite number
// gives its start and end points only.
std::vector<QPointF> FlattenBezier(const TBezierControlPoints& points, int pixelTolerance, double squaredFallback);

// Count points of the polyline: its first, its last and points picked evenly between them; one
// point is the polyline's last. Empty for no point or an empty polyline.
std::vector<QPointF> ResamplePolyline(const std::vector<QPointF>& polyline, int count);

}  // namespace tavomir
