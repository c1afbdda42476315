// Plane geometry shared by the drawing executors, the frame builders and the visual editor.
#include "geometry/Geometry.h"

#include <algorithm>
#include <cmath>

#include "vocabulary/RectTexts.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

namespace {

// Added before truncation so that floating point error does not cost a pixel: an edge computed as
// 174.9999999999 still becomes 175.
constexpr double Epsilon = 1e-9;
constexpr double SquareRootOfThree = 1.7320508075688772935;

int Sign(double value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }

// The cross product of A - origin and B - origin. With y growing downward it is positive when the
// turn from A to B is clockwise on the screen, and 0 when the three points are on one line.
double Cross(QPointF origin, QPointF pointA, QPointF pointB) {
    return (pointA.x() - origin.x()) * (pointB.y() - origin.y()) - (pointB.x() - origin.x()) * (pointA.y() - origin.y());
}

double AngleOfDelta(double dx, double dy) {
    // Equal points also land here, and since dy > 0 is false they give 270. With y growing
    // downward, 90 points down the screen.
    if (dx == 0) return dy > 0 ? 90 : 270;
    const double degrees = std::atan2(dy, dx) * RadiansToDegrees;
    // atan2 returns negative angles for the upper half of the screen; adding a full turn folds
    // them in, so dx = 1, dy = -1 gives 315 instead of -45.
    return degrees < 0 ? degrees + 360 : degrees;
}

double DistanceOfDelta(double dx, double dy, int metric) {
    // The signs must go before metric 2, because pow() of a negative base with exponent 1.5 is not
    // a number. Metric 1 needs it too, or opposite signs would cancel.
    dx = std::fabs(dx);
    dy = std::fabs(dy);
    switch (metric) {
        case 0: return std::sqrt(dx * dx + dy * dy);
        case 1: return dx + dy;
        case 2: return std::pow(std::pow(dx, 1.5) + std::pow(dy, 1.5), 2.0 / 3.0);
        default: return 0;
    }
}

// Takes the slack off both ends: the first end gets the truncated half, the other the rest.
void RemoveSlack(int& first, int& second, double slack) {
    // A slack of 5 gives a half just over 2.5: the first end moves by 2 and the second by 5 - 2 =
    // 3, so the whole slack is used. Truncating both halves separately would lose a pixel.
    const double half = slack / 2 + Epsilon;
    const int firstPart = static_cast<int>(std::trunc(half));
    first += firstPart;
    second -= static_cast<int>(std::trunc(2 * half - firstPart));
}

// The rectangle's aspect brought to the bounds' aspect by trimming both sides equally.
void MatchAspect(TRectLTRB& result, const TRectLTRB& bounds) {
    const double boundsWidth = RectWidth(bounds);
    const double boundsHeight = RectHeight(bounds);
    const double width = RectWidth(result);
    const double height = RectHeight(result);
    // Compares the two aspects by cross multiplication, without dividing. The caller has already
    // turned away bounds with a zero side, which the divisions below depend on.
    if (width * boundsHeight > boundsWidth * height) {
        // The width beyond what the height allows: a 200 x 100 rectangle with square bounds has
        // 100 too much and loses 50 on both sides. Rounding the halves separately means the aspect
        // is met only to within about a pixel.
        const double difference = width - height * boundsWidth / boundsHeight;
        result.Left += RoundHalfEvenInt(difference * 0.5);
        result.Right -= RoundHalfEvenInt(difference / 2);
    } else {
        const double difference = height - width * boundsHeight / boundsWidth;
        result.Top += RoundHalfEvenInt(difference * 0.5);
        result.Bottom -= RoundHalfEvenInt(difference / 2);
    }
}

void AlignToFrame(TRectLTRB& result, const TRectLTRB& frame, const TFrameAlignment& alignment) {
    // The rectangle is moved, not resized. Left wins over right and top over bottom when both are
    // set; an axis with neither keeps its position.
    int dx = 0;
    int dy = 0;
    if (alignment.Left) dx = frame.Left - result.Left;
    else if (alignment.Right) dx = frame.Right - result.Right;
    if (alignment.Top) dy = frame.Top - result.Top;
    else if (alignment.Bottom) dy = frame.Bottom - result.Bottom;
    result = OffsetRectBy(result, dx, dy);
}

}  // namespace

// Rotates in floating point and rounds once at the end, so (10, 0) turned by 90 degrees gives (0,
// -10), straight up on the screen.
QPoint RotatePoint(QPoint point, double radians) {
    const QPointF rotated = RotateFloatPoint(QPointF(point), radians);
    return QPoint(RoundHalfEvenInt(rotated.x()), RoundHalfEvenInt(rotated.y()));
}

QPointF RotateFloatPoint(QPointF point, double radians) {
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return QPointF(point.x() * cosine + point.y() * sine, -point.x() * sine + point.y() * cosine);
}

// Moves the centre to the origin, turns and moves back. Rounding applies to the offset, so the
// centre itself stays exactly where it is.
QPoint RotatePointAround(QPoint point, QPoint centre, double radians) {
    return centre + RotatePoint(point - centre, radians);
}

// Dividing by 2.0 keeps the half pixel for the rounding to settle: edges 0 and 5 give 2.5 and so
// 2, edges 1 and 6 give 3.5 and so 4.
QPoint RectCentre(const TRectLTRB& rectangle) {
    return QPoint(RoundHalfEvenInt(rectangle.Left + RectWidth(rectangle) / 2.0),
                  RoundHalfEvenInt(rectangle.Top + RectHeight(rectangle) / 2.0));
}

QPointF FloatRectCentre(const QRectF& rectangle) {
    return QPointF(rectangle.x() + rectangle.width() / 2, rectangle.y() + rectangle.height() / 2);
}

// Compares sizes alone; where the rectangles lie plays no part.
bool RectSizeFits(const TRectLTRB& rectangleA, const TRectLTRB& rectangleB) {
    return RectWidth(rectangleB) >= RectWidth(rectangleA) && RectHeight(rectangleB) >= RectHeight(rectangleA);
}

// Two rectangles are apart when one ends before the other begins on either axis. The strict
// comparisons are what make a shared edge count as an intersection.
bool RectsIntersect(const TRectLTRB& rectangleA, const TRectLTRB& rectangleB) {
    return !(rectangleA.Right < rectangleB.Left || rectangleB.Right < rectangleA.Left ||
             rectangleA.Bottom < rectangleB.Top || rectangleB.Bottom < rectangleA.Top);
}

TRectLTRB OffsetRectBy(const TRectLTRB& rectangle, int dx, int dy) {
    return {rectangle.Left + dx, rectangle.Top + dy, rectangle.Right + dx, rectangle.Bottom + dy};
}

// The percentages apply to the half extents, measured from the rounded centre: edges 0 and 20 at
// 50 percent give centre 10, half width 5 and edges 5 and 15.
TRectLTRB ScaleRectAroundCentre(const TRectLTRB& rectangle, double horizontalPercent, double verticalPercent) {
    const QPoint centre = RectCentre(rectangle);
    const double halfWidth = RectWidth(rectangle) / 2.0 * horizontalPercent / 100;
    const double halfHeight = RectHeight(rectangle) / 2.0 * verticalPercent / 100;
    return {RoundHalfEvenInt(centre.x() - halfWidth), RoundHalfEvenInt(centre.y() - halfHeight),
            RoundHalfEvenInt(centre.x() + halfWidth), RoundHalfEvenInt(centre.y() + halfHeight)};
}

QRectF ScaleFloatRect(const QRectF& rectangle, double horizontalPercent, double verticalPercent) {
    const double width = rectangle.width() * horizontalPercent / 100;
    const double height = rectangle.height() * verticalPercent / 100;
    // Half of the size difference goes to the origin, which keeps the centre in place. Above 100
    // percent the difference is negative and the origin moves outward.
    return QRectF(rectangle.x() + (rectangle.width() - width) / 2, rectangle.y() + (rectangle.height() - height) / 2,
                  width, height);
}

double AngleBetweenPoints(QPoint from, QPoint to) { return AngleBetweenFloatPoints(QPointF(from), QPointF(to)); }

double AngleBetweenFloatPoints(QPointF from, QPointF to) {
    return AngleOfDelta(to.x() - from.x(), to.y() - from.y());
}

double SlopeAngle(int dx, int dy, bool signedAngle) {
    if (dx == 0) {
        // dy = 0 counts as positive, so two equal points give 90 signed and 270 unsigned; a
        // negative dy gives -90 and 450.
        const int sign = dy < 0 ? -1 : 1;
        return signedAngle ? 90.0 * sign : 360 - 90.0 * sign;
    }
    // The cast prevents integer division from cutting the slope. Because only the ratio enters, a
    // direction and its opposite give the same angle: dx = dy = 1 and dx = dy = -1 both yield 45
    // here, or 315 in the unsigned form below.
    if (signedAngle) return std::atan(static_cast<double>(dy) / dx) * RadiansToDegrees;
    return std::atan(-static_cast<double>(dy) / dx) * RadiansToDegrees + 360;
}

int OrientationSign(QPointF pointA, QPointF pointB, QPointF pointC) { return Sign(Cross(pointA, pointB, pointC)); }

// The point must lie on the same side of all three edges, whichever way round the corners are
// given. On an edge of a proper triangle one sign is 0 while another is not, so the test fails; on
// the line of a degenerate triangle all three are 0 and it passes.
bool PointInTriangle(QPointF point, QPointF pointA, QPointF pointB, QPointF pointC) {
    const int first = Sign(Cross(pointA, pointB, point));
    const int second = Sign(Cross(pointB, pointC, point));
    const int third = Sign(Cross(pointC, pointA, point));
    return first == second && second == third;
}

bool PointInFloatRect(QPointF point, const QString& rectText) {
    const TFloatRectValues rectangle = ParseFloatRect(rectText);
    return rectangle[0] <= point.x() && point.x() <= rectangle[0] + rectangle[2] && rectangle[1] <= point.y() &&
           point.y() <= rectangle[1] + rectangle[3];
}

// Tests the corners only. A point beyond a side but level with its straight part gives false, so
// this does not tell whether a point lies inside the rectangle.
bool IsOutsideRoundedCorners(QPoint point, const TRectLTRB& rectangle, int radius) {
    const int left = rectangle.Left + radius;
    const int right = rectangle.Right - radius;
    const int top = rectangle.Top + radius;
    const int bottom = rectangle.Bottom - radius;
    // Pairs of an arc centre, set in from the corner by the radius, and the signs that make
    // offsets toward that corner positive.
    const std::array<std::pair<QPoint, QPoint>, 4> corners = {{
        {{left, top}, {-1, -1}}, {{right, top}, {1, -1}}, {{right, bottom}, {1, 1}}, {{left, bottom}, {-1, 1}}}};
    for (const auto& [centre, direction] : corners) {
        const double dx = (point.x() - centre.x()) * direction.x();
        const double dy = (point.y() - centre.y()) * direction.y();
        // With radius 10 and a corner at (0, 0), the point (1, 1) is 9 away from the arc centre on
        // both axes, and 162 > 100 puts it outside; (3, 3) gives 98 and stays in. A point exactly
        // on the arc is not outside. The radius is squared as a double so that it cannot overflow
        // an int.
        if (dx > 0 && dy > 0 && static_cast<double>(radius) * radius < dx * dx + dy * dy) return true;
    }
    return false;
}

std::pair<QPoint, QPoint> ArrowHeadPoints(QPoint from, QPoint to, double barbLength, double barbDegrees) {
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0) return {to, to};  // no direction to point the barbs along
    // Turns the line's direction by the angle, scales it to the barb length and steps back from
    // the tip. For a line from (0, 0) to (100, 0) with barbs of 10 at 30 degrees, the pair is (91,
    // -5) and (91, 5).
    auto barb = [&](double degrees) {
        const double cosine = std::cos(degrees * DegreesToRadians);
        const double sine = std::sin(degrees * DegreesToRadians);
        return QPoint(RoundHalfEvenInt(to.x() - barbLength * (dx * cosine - dy * sine) / length),
                      RoundHalfEvenInt(to.y() - barbLength * (dy * cosine + dx * sine) / length));
    };
    return {barb(barbDegrees), barb(-barbDegrees)};
}

double PointDistance(QPoint pointA, QPoint pointB, int metric) {
    return DistanceOfDelta(pointB.x() - pointA.x(), pointB.y() - pointA.y(), metric);
}

double FloatPointDistance(QPointF pointA, QPointF pointB, int metric) {
    return DistanceOfDelta(pointB.x() - pointA.x(), pointB.y() - pointA.y(), metric);
}

TRectLTRB RotatedBounds(const TRectLTRB& rectangle, double degrees) {
    const double width = RectWidth(rectangle);
    const double height = RectHeight(rectangle);
    const double radians = degrees * DegreesToRadians;
    // Starting from 0 is correct because the corners are taken relative to the centre and lie
    // symmetrically around it, so the minimum is at most 0 and the maximum at least 0.
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const QPointF corner : {QPointF(width / 2, height / 2), QPointF(width / 2, -height / 2),
                                 QPointF(-width / 2, -height / 2), QPointF(-width / 2, height / 2)}) {
        const QPointF turned = RotateFloatPoint(corner, radians);
        minX = std::min(minX, turned.x());
        maxX = std::max(maxX, turned.x());
        minY = std::min(minY, turned.y());
        maxY = std::max(maxY, turned.y());
    }
    auto edge = [](double value) { return static_cast<int>(std::trunc(value + Epsilon)); };
    // Adding half the size turns centre offsets back into positions. A rectangle 100 wide and 50
    // high at (100, 100), turned by 90 degrees, gets the edges 125, 75, 175, 175 around the same
    // centre.
    return {edge(rectangle.Left + minX + width / 2), edge(rectangle.Top + minY + height / 2),
            edge(rectangle.Left + maxX + width / 2), edge(rectangle.Top + maxY + height / 2)};
}

TRectLTRB FitRotatedBounds(const TRectLTRB& target, const TRectLTRB& source, double degrees) {
    const TRectLTRB bounds = RotatedBounds(source, degrees);
    const double boundsWidth = RectWidth(bounds);
    const double boundsHeight = RectHeight(bounds);
    const double targetWidth = RectWidth(target);
    const double targetHeight = RectHeight(target);
    if (boundsHeight == 0 || targetHeight == 0) return {};
    TRectLTRB result = target;
    // A target relatively wider than the bounds keeps its full height and is trimmed left and
    // right, otherwise the reverse. Bounds of 50 x 100 in a 200 x 100 target leave a slack of 150,
    // so the result runs from 75 to 125.
    if (targetWidth / targetHeight > boundsWidth / boundsHeight) {
        RemoveSlack(result.Left, result.Right, targetWidth - boundsWidth * targetHeight / boundsHeight);
    } else {
        // This branch divides by the bounds' width, which the check on the heights above did not
        // cover.
        if (boundsWidth == 0) return {};
        RemoveSlack(result.Top, result.Bottom, targetHeight - boundsHeight * targetWidth / boundsWidth);
    }
    return result;
}

TRectLTRB FitScaledRotatedRect(const TRectLTRB& frame, const TRectLTRB& picture, int base, double degrees,
                               int size, const TFrameAlignment& alignment) {
    const TRectLTRB bounds = RotatedBounds(picture, degrees);
    if (base == 0 || RectWidth(bounds) == 0 || RectHeight(bounds) == 0) return frame;  // nothing to scale by
    // How much the scaled bounds exceed the frame; negative when they are smaller. Bounds 50 wide
    // with size 300 and base 100 become 150, so a frame 100 wide grows by 25 on both sides. The
    // cast comes first to avoid integer overflow and division.
    const double dw = static_cast<double>(size) * RectWidth(bounds) / base - RectWidth(frame);
    const double dh = static_cast<double>(size) * RectHeight(bounds) / base - RectHeight(frame);
    TRectLTRB result{RoundHalfEvenInt(frame.Left - dw / 2), RoundHalfEvenInt(frame.Top - dh / 2),
                     RoundHalfEvenInt(frame.Right + dw / 2), RoundHalfEvenInt(frame.Bottom + dh / 2)};
    // Rounding the four edges can disturb the aspect, so it is restored here. Alignment has to
    // follow, since trimming moves the edges that it places against the frame.
    MatchAspect(result, bounds);
    AlignToFrame(result, frame, alignment);
    return result;
}

std::array<int, 4> OffsetSegment(int x1, int y1, int x2, int y2, double distance, bool otherSide) {
    if (x1 == x2) {
        // A vertical segment has no finite slope, so its shift is purely horizontal. With the
        // switch off, a segment running down moves right and one running up moves left, which
        // matches the side chosen for sloped segments below.
        const int shift = RoundHalfEvenInt(distance) * ((otherSide != (y2 < y1)) ? -1 : 1);
        return {x1 + shift, y1, x2 + shift, y2};
    }
    const double slope = static_cast<double>(y1 - y2) / (x1 - x2);
    const int sign = slope > 0 ? -1 : 1;
    // The angle between the segment's normal and the horizontal axis: 90 degrees for a level
    // segment, which then moves purely vertically, and less the steeper it gets.
    const double normal = 90 * DegreesToRadians - std::fabs(std::atan(slope));
    int offsetX = sign * RoundHalfEvenInt(distance * std::cos(normal));
    int offsetY = RoundHalfEvenInt(distance * std::sin(normal));
    // With the switch off the segment moves to its left as seen when travelling from the first
    // point to the second, so swapping the end points changes the side. From (0, 0) to (10, 10)
    // with distance 10 the offset is (7, -7).
    if (otherSide == (x1 > x2)) {
        offsetX = -offsetX;
        offsetY = -offsetY;
    }
    // Both ends take the same whole-pixel offset, so length and slope stay exactly the same.
    return {x1 + offsetX, y1 + offsetY, x2 + offsetX, y2 + offsetY};
}

std::array<int, 3> PixelToHexCube(QPointF point, bool pointyTop, double hexagonSize) {
    // Fractional hexagon coordinates with the hexagon (0, 0, 0) centred on the pixel origin. The
    // size is the distance from a hexagon's centre to a corner.
    const double q = pointyTop ? (SquareRootOfThree * point.x() - point.y()) / (3 * hexagonSize)
                               : 2 * point.x() / (3 * hexagonSize);
    const double r = pointyTop ? 2 * point.y() / (3 * hexagonSize)
                               : (SquareRootOfThree * point.y() - point.x()) / (3 * hexagonSize);
    const double cube[3] = {q, -q - r, r};
    // Rounding the three separately can break the zero sum, so the coordinate with the largest
    // error is recomputed from the other two. For example 0.45, -0.85, 0.4 round to 0, -1, 0; the
    // first has the largest error and becomes 1, giving 1, -1, 0.
    std::array<int, 3> rounded = {RoundHalfEvenInt(cube[0]), RoundHalfEvenInt(cube[1]), RoundHalfEvenInt(cube[2])};
    const double errorX = std::fabs(rounded[0] - cube[0]);
    const double errorY = std::fabs(rounded[1] - cube[1]);
    const double errorZ = std::fabs(rounded[2] - cube[2]);
    if (errorX > errorY && errorX > errorZ) rounded[0] = -rounded[1] - rounded[2];
    else if (errorY > errorZ) rounded[1] = -rounded[0] - rounded[2];
    else rounded[2] = -rounded[0] - rounded[1];
    return rounded;
}

QPoint TObjRect::Centre() const {
    return QPoint(RoundHalfEvenInt((Left + Right) / 2.0), RoundHalfEvenInt((Top + Bottom) / 2.0));
}

// Each of the four sides starts where the one before it ends, so taking 1 to 4 in order walks the
// closed outline.
std::pair<QPoint, QPoint> TObjRect::SideSegment(int side) const {
    switch (side) {
        case 1: return {{Left, Top}, {Right, Top}};
        case 2: return {{Right, Top}, {Right, Bottom}};
        case 3: return {{Right, Bottom}, {Left, Bottom}};
        case 4: return {{Left, Bottom}, {Left, Top}};
        default: return {{0, 0}, {0, 0}};
    }
}

bool TObjRect::ContainsPoint(QPoint point) const {
    // All four edges are included, so a point on an edge shared by two neighbouring pieces belongs
    // to both.
    return Left <= point.x() && point.x() <= Right && Top <= point.y() && point.y() <= Bottom;
}

double TObjRect::HalfMinSide() const { return std::min(Right - Left, Bottom - Top) / 2.0; }

// The comparison is strict, so a point on the circle is not inside and a piece without width or
// height contains nothing. Shape is not consulted here.
bool TObjRect::InInnerCircle(QPoint point) const {
    return PointDistance(Centre(), point, 0) < HalfMinSide();
}

// The fraction applies per side, so the total growth is twice that: 0.1 turns edges 0 and 100 into
// -10 and 110, and -0.1 turns them into 10 and 90.
TRectLTRB TObjRect::Inflated(double fraction) const {
    const double growX = fraction * (Right - Left);
    const double growY = fraction * (Bottom - Top);
    return {RoundHalfEvenInt(Left - growX), RoundHalfEvenInt(Top - growY), RoundHalfEvenInt(Right + growX),
            RoundHalfEvenInt(Bottom + growY)};
}

}  // namespace tavomir
