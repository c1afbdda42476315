// Plane geometry: rotations, bounds, fits, angles, distances, point tests, offsets and hexagons.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/Geometry.h"

namespace tavomir {
namespace {

// Checks the plane geometry functions against values worked out by hand, from rotations and
// rectangle fits to hexagon cells and mosaic pieces. Sides turns a rectangle into an array, so
// that one comparison covers left, top, right and bottom in that order. Results that pass through
// trigonometry are often compared with a tolerance, while integer results are exact and so also
// pin down rounding and truncation.
std::array<int, 4> Sides(const TRectLTRB& rectangle) {
    return {rectangle.Left, rectangle.Top, rectangle.Right, rectangle.Bottom};
}

TEST(Geometry, Rotations) {
    // The rotation functions take radians. With y growing downwards, a positive angle turns
    // counterclockwise on screen: (10, 0) moves up to (0, -10).
    EXPECT_EQ(RotatePoint({10, 0}, std::numbers::pi / 2), QPoint(0, -10));
    EXPECT_EQ(RotatePoint({10, 0}, std::numbers::pi), QPoint(-10, 0));
    const QPointF turned = RotateFloatPoint({1, 0}, std::numbers::pi / 6);
    EXPECT_NEAR(turned.x(), std::sqrt(3.0) / 2, 1e-12);
    EXPECT_NEAR(turned.y(), -0.5, 1e-12);
    // Relative to the centre the point is (10, 0); turned it is (0, -10), and adding the centre
    // back gives (5, -5).
    EXPECT_EQ(RotatePointAround({15, 5}, {5, 5}, std::numbers::pi / 2), QPoint(5, -5));
}

TEST(Geometry, CentresAndRectangles) {
    EXPECT_EQ(RectCentre({0, 0, 5, 3}), QPoint(2, 2));  // 2.5 and 1.5 to even
    // QRectF takes width and height where TRectLTRB takes right and bottom, so the centre is 1 + 3
    // / 2 and 2 + 4 / 2.
    EXPECT_EQ(FloatRectCentre(QRectF(1, 2, 3, 4)), QPointF(2.5, 4));
    // Only the sizes are compared, not the positions, and an equal size still fits.
    EXPECT_TRUE(RectSizeFits({0, 0, 10, 10}, {5, 5, 15, 15}));
    EXPECT_FALSE(RectSizeFits({0, 0, 10, 11}, {5, 5, 15, 15}));
    EXPECT_TRUE(RectsIntersect({0, 0, 10, 10}, {10, 10, 20, 20}));  // touching counts
    EXPECT_FALSE(RectsIntersect({0, 0, 10, 10}, {11, 0, 20, 10}));
    EXPECT_EQ(Sides(OffsetRectBy({1, 2, 3, 4}, 10, -2)), (std::array{11, 0, 13, 2}));
    // The percentages apply to each axis about the centre (50, 25): the width shrinks to 50,
    // giving 25 to 75, and the height grows to 100, giving -25 to 75.
    EXPECT_EQ(Sides(ScaleRectAroundCentre({0, 0, 100, 50}, 50, 200)), (std::array{25, -25, 75, 75}));
    EXPECT_EQ(ScaleFloatRect(QRectF(0, 0, 10, 20), 50, 150), QRectF(2.5, -5, 5, 30));
}

TEST(Geometry, Angles) {
    // These angles are in degrees and grow clockwise on screen, as y points down. Two equal points
    // have no direction and give 270, the same as straight up.
    EXPECT_EQ(AngleBetweenPoints({0, 0}, {0, 5}), 90);
    EXPECT_EQ(AngleBetweenPoints({0, 0}, {0, -5}), 270);
    EXPECT_EQ(AngleBetweenPoints({0, 0}, {0, 0}), 270);
    EXPECT_EQ(AngleBetweenPoints({0, 0}, {-5, 0}), 180);
    EXPECT_NEAR(AngleBetweenPoints({0, 0}, {5, -5}), 315, 1e-9);
    EXPECT_NEAR(AngleBetweenFloatPoints({1, 1}, {2, 2}), 45, 1e-9);
    // With false the result is 360 minus the angle and is not brought back into one turn: -90
    // becomes 450. Callers can therefore meet negative values and values above 360.
    EXPECT_NEAR(SlopeAngle(1, 1, true), 45, 1e-9);
    EXPECT_NEAR(SlopeAngle(1, 1, false), 315, 1e-9);
    EXPECT_EQ(SlopeAngle(0, 3, true), 90);
    EXPECT_EQ(SlopeAngle(0, -3, true), -90);
    EXPECT_EQ(SlopeAngle(0, 3, false), 270);
    EXPECT_EQ(SlopeAngle(0, -3, false), 450);
}

TEST(Geometry, PointTests) {
    EXPECT_EQ(OrientationSign({0, 0}, {1, 0}, {0, 1}), 1);
    EXPECT_EQ(OrientationSign({0, 0}, {1, 0}, {2, 0}), 0);
    EXPECT_TRUE(PointInTriangle({1, 1}, {0, 0}, {4, 0}, {0, 4}));
    EXPECT_FALSE(PointInTriangle({0, 0}, {0, 0}, {4, 0}, {0, 4}));  // a vertex
    EXPECT_FALSE(PointInTriangle({2, 0}, {0, 0}, {4, 0}, {0, 4}));  // an edge
    EXPECT_FALSE(PointInTriangle({5, 5}, {0, 0}, {4, 0}, {0, 4}));
    // The outcomes here fit a test for three equal orientation signs: a point on a vertex or edge
    // mixes zeros with another sign and fails, whereas on this flat triangle all three signs are 0
    // and so agree.
    EXPECT_TRUE(PointInTriangle({9, 9}, {0, 0}, {1, 1}, {2, 2}));  // on a degenerate triangle's line
    // The text holds x, y, width and height, so the rectangle spans 1 to 4 and 2 to 6 with its
    // edges included.
    EXPECT_TRUE(PointInFloatRect({1.5, 2}, "1,2,3,4"));
    EXPECT_TRUE(PointInFloatRect({4, 6}, "1,2,3,4"));
    EXPECT_FALSE(PointInFloatRect({4.01, 6}, "1,2,3,4"));
    // The top left arc is centred on (10, 10). The corner is about 14.1 away, beyond the radius of
    // 10, while (3, 3) is about 9.9 away and stays inside.
    EXPECT_TRUE(IsOutsideRoundedCorners({0, 0}, {0, 0, 100, 100}, 10));
    EXPECT_FALSE(IsOutsideRoundedCorners({3, 3}, {0, 0, 100, 100}, 10));  // 7 from the arc's centre
    EXPECT_TRUE(IsOutsideRoundedCorners({99, 99}, {0, 0, 100, 100}, 10));
    EXPECT_FALSE(IsOutsideRoundedCorners({50, 0}, {0, 0, 100, 100}, 10));
}

TEST(Geometry, ArrowHeadsAndDistances) {
    // The angle lies between the shaft and each barb, not between the two barbs: at 90 both stand
    // square to the shaft, at 0 both fall back along it. An arrow of no length returns its tip.
    const auto [first, second] = ArrowHeadPoints({0, 0}, {10, 0}, 5, 90);
    EXPECT_EQ(first, QPoint(10, -5));
    EXPECT_EQ(second, QPoint(10, 5));
    const auto [back, same] = ArrowHeadPoints({0, 0}, {10, 0}, 4, 0);
    EXPECT_EQ(back, QPoint(6, 0));
    EXPECT_EQ(same, QPoint(6, 0));
    EXPECT_EQ(ArrowHeadPoints({3, 3}, {3, 3}, 5, 30).first, QPoint(3, 3));

    // Mode 0 is the straight distance, mode 1 the sum of the absolute differences; an unknown mode
    // gives 0.
    EXPECT_EQ(PointDistance({0, 0}, {3, 4}, 0), 5);
    EXPECT_EQ(PointDistance({0, 0}, {3, 4}, 1), 7);
    EXPECT_NEAR(PointDistance({0, 0}, {3, 4}, 2), 5.58, 0.01);
    EXPECT_EQ(PointDistance({0, 0}, {3, 4}, 7), 0);
    EXPECT_EQ(FloatPointDistance({0, 0}, {-3, -4}, 1), 7);
}

TEST(Geometry, RotatedBoundsAndFits) {
    // About the centre (50, 25) the exact top would be -25; truncating a value just short of it
    // toward zero leaves -24.
    EXPECT_EQ(Sides(RotatedBounds({0, 0, 100, 50}, 90)), (std::array{25, -24, 75, 75}));
    EXPECT_EQ(Sides(RotatedBounds({10, 10, 20, 20}, 0)), (std::array{10, 10, 20, 20}));
    // Half the diagonal is about 7.07, so the edges -2.07 and 12.07 are truncated to -2 and 12.
    EXPECT_EQ(Sides(RotatedBounds({0, 0, 10, 10}, 45)), (std::array{-2, -2, 12, 12}));

    // The second rectangle is scaled to fit the first and centred in it: 200 x 100 halves to 100 x
    // 50, leaving 25 above and below.
    EXPECT_EQ(Sides(FitRotatedBounds({0, 0, 100, 100}, {0, 0, 200, 100}, 0)), (std::array{0, 25, 100, 75}));
    // Turned, the bounds are 100 x 199 (the top edge truncated toward zero).
    EXPECT_EQ(Sides(FitRotatedBounds({0, 0, 100, 100}, {0, 0, 200, 100}, 90)), (std::array{24, 0, 75, 100}));
    // No height on either side leaves no usable scale, and the result is an empty rectangle at the
    // origin.
    EXPECT_EQ(Sides(FitRotatedBounds({0, 0, 100, 0}, {0, 0, 200, 100}, 0)), (std::array{0, 0, 0, 0}));
    EXPECT_EQ(Sides(FitRotatedBounds({0, 0, 100, 100}, {0, 0, 200, 0}, 0)), (std::array{0, 0, 0, 0}));
}

TEST(Geometry, ScaledRotatedRects) {
    const TRectLTRB frame{100, 100, 200, 200};
    // A 200 x 100 picture at size 100 of base 100: its own size about the frame's centre.
    EXPECT_EQ(Sides(FitScaledRotatedRect(frame, {0, 0, 200, 100}, 100, 0, 100, {})), (std::array{50, 100, 250, 200}));
    // Size 50 of base 100 halves the picture to 100 x 50 about the frame's centre (150, 150).
    EXPECT_EQ(Sides(FitScaledRotatedRect(frame, {0, 0, 200, 100}, 100, 0, 50, {})), (std::array{100, 125, 200, 175}));
    TFrameAlignment topLeft;
    topLeft.Top = topLeft.Left = true;
    EXPECT_EQ(Sides(FitScaledRotatedRect(frame, {0, 0, 200, 100}, 100, 0, 50, topLeft)), (std::array{100, 100, 200, 150}));
    TFrameAlignment bottomRight;
    bottomRight.Bottom = bottomRight.Right = true;
    // The quarter turn makes the halved picture 50 x 100, which is then set against the frame's
    // right and bottom edges.
    EXPECT_EQ(Sides(FitScaledRotatedRect(frame, {0, 0, 200, 100}, 100, 90, 50, bottomRight)),
              (std::array{150, 100, 200, 200}));
    // A base of 0 cannot give a scale, so the frame itself comes back.
    EXPECT_EQ(Sides(FitScaledRotatedRect(frame, {0, 0, 200, 100}, 0, 0, 50, {})), Sides(frame));
}

TEST(Geometry, OffsetSegments) {
    // With false the segment moves to the left of its direction of travel as seen on screen, with
    // true to the right. Reversing the end points therefore reverses the shift.
    EXPECT_EQ(OffsetSegment(10, 0, 10, 20, 3, false), (std::array{13, 0, 13, 20}));
    EXPECT_EQ(OffsetSegment(10, 0, 10, 20, 3, true), (std::array{7, 0, 7, 20}));
    EXPECT_EQ(OffsetSegment(10, 20, 10, 0, 3, false), (std::array{7, 20, 7, 0}));
    EXPECT_EQ(OffsetSegment(0, 10, 20, 10, 3, false), (std::array{0, 7, 20, 7}));
    EXPECT_EQ(OffsetSegment(0, 10, 20, 10, 3, true), (std::array{0, 13, 20, 13}));
    EXPECT_EQ(OffsetSegment(0, 0, 10, 10, 2 * std::sqrt(2.0), false), (std::array{2, -2, 12, 8}));
}

TEST(Geometry, HexagonCubes) {
    EXPECT_EQ(PixelToHexCube({0, 0}, true, 10), (std::array{0, 0, 0}));
    EXPECT_EQ(PixelToHexCube({0, 0}, false, 10), (std::array{0, 0, 0}));
    // Ties: z is repaired unless x's error is strictly largest or y's exceeds z's.
    EXPECT_EQ(PixelToHexCube({15, 0}, false, 10), (std::array{1, 0, -1}));
    // Unrounded, the cube is (-0.5, -0.5, 1). Halves go to even, giving (0, 0, 1), which does not
    // sum to 0; y's error ties with x's and exceeds z's, so y becomes -1.
    EXPECT_EQ(PixelToHexCube({0, 15}, true, 10), (std::array{0, -1, 1}));
    // Rounding three coordinates separately can break their zero sum, so a grid of uneven steps
    // checks that the repair holds in both orientations.
    for (double x = -40; x <= 40; x += 7.3)
        for (double y = -40; y <= 40; y += 5.1)
            for (bool pointy : {true, false}) {
                const std::array<int, 3> cube = PixelToHexCube({x, y}, pointy, 9);
                EXPECT_EQ(cube[0] + cube[1] + cube[2], 0);
            }
}

TEST(Geometry, MosaicPieces) {
    const TObjRect piece({0, 0, 10, 20}, 0, 1, 0.5, 0xFF);
    EXPECT_EQ(piece.Centre(), QPoint(5, 10));
    // Sides run clockwise from the top, each starting where the last one ended; number 5 yields
    // two zero points.
    EXPECT_EQ(piece.SideSegment(1), std::make_pair(QPoint(0, 0), QPoint(10, 0)));
    EXPECT_EQ(piece.SideSegment(2), std::make_pair(QPoint(10, 0), QPoint(10, 20)));
    EXPECT_EQ(piece.SideSegment(3), std::make_pair(QPoint(10, 20), QPoint(0, 20)));
    EXPECT_EQ(piece.SideSegment(4), std::make_pair(QPoint(0, 20), QPoint(0, 0)));
    EXPECT_EQ(piece.SideSegment(5), std::make_pair(QPoint(0, 0), QPoint(0, 0)));
    EXPECT_TRUE(piece.ContainsPoint({10, 20}));
    EXPECT_FALSE(piece.ContainsPoint({11, 20}));
    EXPECT_EQ(piece.HalfMinSide(), 5);
    // The circle about (5, 10) has half the shorter side, 5, as its radius. Its rim does not
    // count: 4 away is inside, exactly 5 is not.
    EXPECT_TRUE(piece.InInnerCircle({5, 14}));
    EXPECT_FALSE(piece.InInnerCircle({5, 15}));
    // Each edge moves by the factor times the full width or height: 0.1 gives 1 and 2, and a
    // negative factor shrinks the piece.
    EXPECT_EQ(Sides(piece.Inflated(0.1)), (std::array{-1, -2, 11, 22}));
    EXPECT_EQ(Sides(piece.Inflated(-0.25)), (std::array{2, 5, 8, 15}));  // 2.5 to even
    const TObjBand band({3, 4}, 1.5, 45, 10);
    EXPECT_EQ(band.X, 3);
    EXPECT_EQ(band.Factor, 1.5);
    EXPECT_EQ(band.Angle, 45);
    EXPECT_EQ(band.Rotation, 10);
}

}  // namespace
}  // namespace tavomir
