// Flattening a cubic Bezier curve and resampling a polyline.
#include <gtest/gtest.h>

#include <limits>

#include "geometry/BezierCurves.h"

namespace tavomir {
namespace {

TEST(BezierCurvesTest, FlatteningFollowsTheCurveAndEndsOnItsEndPointTwice) {
    // A straight, evenly spaced control polygon within the tolerance: start, computed end, end.
    const TBezierControlPoints line{QPointF(0, 0), QPointF(1, 0), QPointF(2, 0), QPointF(3, 0)};
    EXPECT_EQ(FlattenBezier(line, 4, 0), (std::vector<QPointF>{{0, 0}, {3, 0}, {3, 0}}));
    // The fallback threshold applies when the pixel tolerance is 0; a finer one splits the curve.
    const std::vector<QPointF> fine = FlattenBezier(line, 0, 1);
    ASSERT_EQ(fine.size(), 2u + 4u);
    EXPECT_EQ(fine.front(), QPointF(0, 0));
    EXPECT_EQ(fine[1], QPointF(0.75, 0));
    EXPECT_EQ(fine[fine.size() - 2], QPointF(3, 0));
    EXPECT_EQ(fine.back(), QPointF(3, 0));
    // A bent curve passes through B(0.5) = (P0 + 3 P1 + 3 P2 + P3) / 8.
    const TBezierControlPoints arch{QPointF(0, 0), QPointF(0, 8), QPointF(8, 8), QPointF(8, 0)};
    const std::vector<QPointF> points = FlattenBezier(arch, 0, 0.01);
    EXPECT_NE(std::find(points.begin(), points.end(), QPointF(4, 6)), points.end());
}

TEST(BezierCurvesTest, AnIntervalSplitsInHalvesUntilItsPointsLieCloserThanTheThreshold) {
    // A straight control polygon 3 pixels long, evenly spaced: after k halvings every interval is
    // 3 / 2^k long, and it is kept when its squared length lies below the threshold (not at it).
    // The polyline holds the start, the 2^k interval ends and the end once more.
    const TBezierControlPoints line{QPointF(0, 0), QPointF(1, 0), QPointF(2, 0), QPointF(3, 0)};
    const struct {
        int Tolerance;
        double Fallback;
        std::size_t Points;
    } cases[] = {
        {4, 0, 3},     // 9 < 16: the whole curve at once
        {3, 0, 4},     // 9 is not below 9: one halving
        {2, 100, 4},   // the pixel tolerance wins over the fallback
        {0, 10, 3},    // a tolerance of 0 takes the fallback as the squared threshold
        {0, 9, 4},
        {0, 1, 6},     // 9 / 16 < 1: two halvings
        {0, 0.5, 10},  // 9 / 64 < 0.5: three
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Tolerance);
        SCOPED_TRACE(testCase.Fallback);
        const std::vector<QPointF> points = FlattenBezier(line, testCase.Tolerance, testCase.Fallback);
        ASSERT_EQ(points.size(), testCase.Points);
        const double step = 3.0 / double(testCase.Points - 2);
        for (std::size_t index = 0; index + 1 < points.size(); ++index)
            EXPECT_EQ(points[index], QPointF(step * double(index), 0)) << index;
        EXPECT_EQ(points.back(), QPointF(3, 0));
    }
}

TEST(BezierCurvesTest, CurvesThatCouldNeverBeFlatEnd) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const TBezierControlPoints broken{QPointF(0, 0), QPointF(nan, 0), QPointF(2, 0), QPointF(3, 0)};
    EXPECT_EQ(FlattenBezier(broken, 0, 1).size(), 2u);
    // A threshold of 0 is never met: the splitting stops at its depth limit.
    const TBezierControlPoints line{QPointF(0, 0), QPointF(1, 0), QPointF(2, 0), QPointF(3, 0)};
    EXPECT_EQ(FlattenBezier(line, 0, 0).back(), QPointF(3, 0));
}

TEST(BezierCurvesTest, ResamplingPicksTheEndsAndEvenlySpacedPoints) {
    std::vector<QPointF> polyline;
    for (int index = 0; index < 5; ++index) polyline.emplace_back(index, 0);
    const struct {
        int Count;
        std::vector<QPointF> Points;
    } cases[] = {
        {1, {{4, 0}}},
        {2, {{0, 0}, {4, 0}}},
        // Round(1 * 5 / 2) = 2, halves to even.
        {3, {{0, 0}, {2, 0}, {4, 0}}},
        // Round(3 * 5 / 4) = 4.
        {5, {{0, 0}, {1, 0}, {2, 0}, {4, 0}, {4, 0}}},
        {0, {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Count);
        EXPECT_EQ(ResamplePolyline(polyline, testCase.Count), testCase.Points);
    }
}

}  // namespace
}  // namespace tavomir
