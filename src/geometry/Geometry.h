// Plane geometry shared by the drawing executors, the frame builders and the visual editor:
// rotations, centres and bounding boxes, fitting rotated pictures, angles, distances, point
// tests, sideways offsets, arrow heads and hexagon coordinates. Pixels grow right and down;
// rounding is to the nearest integer with halves to even unless a routine truncates.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>
#include <cstdint>
#include <utility>

#include "vocabulary/DeckRecords.h"

namespace tavomir {

inline constexpr double DegreesToRadians = 0.017453292519943295769;
inline constexpr double RadiansToDegrees = 57.295779513082320877;

inline int RectWidth(const TRectLTRB& rectangle) { return rectangle.Right - rectangle.Left; }
inline int RectHeight(const TRectLTRB& rectangle) { return rectangle.Bottom - rectangle.Top; }

// x' = x cos a + y sin a, y' = -x sin a + y cos a: counter-clockwise on the screen.
QPoint RotatePoint(QPoint point, double radians);
QPointF RotateFloatPoint(QPointF point, double radians);
QPoint RotatePointAround(QPoint point, QPoint centre, double radians);

QPoint RectCentre(const TRectLTRB& rectangle);
QPointF FloatRectCentre(const QRectF& rectangle);
// B is at least as wide and as high as A.
bool RectSizeFits(const TRectLTRB& rectangleA, const TRectLTRB& rectangleB);
// Touching rectangles intersect.
bool RectsIntersect(const TRectLTRB& rectangleA, const TRectLTRB& rectangleB);
TRectLTRB OffsetRectBy(const TRectLTRB& rectangle, int dx, int dy);
TRectLTRB ScaleRectAroundCentre(const TRectLTRB& rectangle, double horizontalPercent, double verticalPercent);
QRectF ScaleFloatRect(const QRectF& rectangle, double horizontalPercent, double verticalPercent);

// Direction from P1 to P2 in degrees, 0 <= a < 360; 90 or 270 when x1 = x2 (270 for equal points).
double AngleBetweenPoints(QPoint from, QPoint to);
double AngleBetweenFloatPoints(QPointF from, QPointF to);
// On: atan(dy/dx) in -90..90; off: atan(-dy/dx) + 360 in 270..450. dx = 0 is an infinite slope.
double SlopeAngle(int dx, int dy, bool signedAngle);
// The sign of (B - A) x (C - A).
int OrientationSign(QPointF pointA, QPointF pointB, QPointF pointC);
// Strictly inside; every point on the line of a degenerate triangle counts as inside.
bool PointInTriangle(QPointF point, QPointF pointA, QPointF pointB, QPointF pointC);
// Inside the rectangle "x,y,w,h" (edges included).
bool PointInFloatRect(QPointF point, const QString& rectText);
// Beyond one of the four arc centres toward its corner and farther than the radius from it.
bool IsOutsideRoundedCorners(QPoint point, const TRectLTRB& rectangle, int radius);
// The two barb points at the end of the line from `from` to `to`.
std::pair<QPoint, QPoint> ArrowHeadPoints(QPoint from, QPoint to, double barbLength, double barbDegrees);

// Metric 0 Euclidean, 1 Manhattan, 2 Minkowski with exponent 1.5; any other 0.
double PointDistance(QPoint pointA, QPoint pointB, int metric);
double FloatPointDistance(QPointF pointA, QPointF pointB, int metric);

// The bounding box of the rectangle turned about its centre, edges truncated toward zero.
TRectLTRB RotatedBounds(const TRectLTRB& rectangle, double degrees);
// The largest rectangle with the aspect of the source's rotated bounds, centred in the target.
TRectLTRB FitRotatedBounds(const TRectLTRB& target, const TRectLTRB& source, double degrees);

struct TFrameAlignment {
    bool Top = false;
    bool Right = false;
    bool Bottom = false;
    bool Left = false;
};
// The picture's rotated bounds scaled by size/base about the frame's centre, then aligned.
TRectLTRB FitScaledRotatedRect(const TRectLTRB& frame, const TRectLTRB& picture, int base, double degrees,
                               int size, const TFrameAlignment& alignment);

// The segment moved sideways by the distance; the side switch picks the side.
std::array<int, 4> OffsetSegment(int x1, int y1, int x2, int y2, double distance, bool otherSide);

// Cube coordinates (x + y + z = 0) of the hexagon holding the pixel.
std::array<int, 3> PixelToHexCube(QPointF point, bool pointyTop, double hexagonSize);

// One GRADIENTS entry beyond the first: origin point, factor, angle and rotation.
struct TObjBand {
    double Angle = 0;
    double Factor = 0;
    double Rotation = 0;
    int X = 0;
    int Y = 0;

    TObjBand(QPoint point, double factor, double angle, double rotation)
        : Angle(angle), Factor(factor), Rotation(rotation), X(point.x()), Y(point.y()) {}
};

// One piece of a rectangle mosaic, or a smaller copy drawn inside one (inner 1).
class TObjRect {
public:
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    std::uint8_t Inner = 0;
    std::uint8_t Shape = 0;  // 0 the rectangle, else the circle of HalfMinSide around the centre
    double Weight = 0;
    std::uint32_t Color = 0;

    TObjRect(const TRectLTRB& rectangle, std::uint8_t inner, std::uint8_t shape, double weight, std::uint32_t color)
        : Left(rectangle.Left), Top(rectangle.Top), Right(rectangle.Right), Bottom(rectangle.Bottom), Inner(inner),
          Shape(shape), Weight(weight), Color(color) {}

    QPoint Centre() const;
    // Side 1 top, 2 right, 3 bottom, 4 left, clockwise; any other side two zero points.
    std::pair<QPoint, QPoint> SideSegment(int side) const;
    bool ContainsPoint(QPoint point) const;
    double HalfMinSide() const;
    bool InInnerCircle(QPoint point) const;
    // Grown on each side by the fraction of the width and height; a negative fraction shrinks.
    TRectLTRB Inflated(double fraction) const;
};

}  // namespace tavomir
