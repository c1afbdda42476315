// The plane geometry of the BACKGROUND mosaic and the mosaic on small bitmaps.
#include <gtest/gtest.h>

#include <optional>

#include "render/BackgroundMosaic.h"

namespace tavomir {
namespace {

using TPointOrNone = std::optional<QPoint>;

TEST(BackgroundMosaicTest, IntersectLineWithSideFindsTheCrossingOrAPointBetweenTheEnds) {
    const struct {
        QPoint P, C, S1, S2;
        TPointOrNone Expected;
    } cases[] = {
        {{0, 0}, {10, 0}, {5, -5}, {5, 5}, QPoint(5, 0)},     // the side crosses the line
        {{0, 0}, {10, 10}, {4, 0}, {4, 20}, QPoint(4, 4)},
        {{0, 0}, {10, 0}, {0, 3}, {10, 3}, QPoint(5, 3)},     // parallel: equally far, the middle
        {{0, 0}, {10, 0}, {2, 1}, {2, 9}, QPoint(2, 2)},      // short of the line: 1/10 of the way
        {{0, 0}, {10, 0}, {0, 0}, {10, 0}, std::nullopt},     // the side lies on the line
        {{3, 3}, {3, 3}, {0, 0}, {10, 0}, std::nullopt},      // no line through one point
    };
    for (const auto& entry : cases)
        EXPECT_EQ(IntersectLineWithSide(entry.P, entry.C, entry.S1, entry.S2), entry.Expected)
            << entry.P.x() << "," << entry.P.y() << " to " << entry.C.x() << "," << entry.C.y();
}

TEST(BackgroundMosaicTest, IntersectSegmentsFindsOnlyCrossingsWithinBoth) {
    const struct {
        QPoint P, C, S1, S2;
        TPointOrNone Expected;
    } cases[] = {
        {{0, 0}, {10, 0}, {5, -5}, {5, 5}, QPoint(5, 0)},
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, QPoint(5, 5)},
        {{0, 0}, {10, 0}, {5, 1}, {5, 5}, std::nullopt},      // the side ends short of the way
        {{0, 0}, {4, 0}, {5, -5}, {5, 5}, std::nullopt},      // the way ends short of the side
        {{0, 0}, {10, 0}, {0, 3}, {10, 3}, std::nullopt},     // parallel
        {{0, 0}, {10, 0}, {10, -5}, {10, 5}, QPoint(10, 0)},  // at the way's end
        {{0, 0}, {10, 0}, {5, 0}, {5, 5}, QPoint(5, 0)},      // at the side's end
    };
    for (const auto& entry : cases)
        EXPECT_EQ(IntersectSegments(entry.P, entry.C, entry.S1, entry.S2), entry.Expected)
            << entry.S1.x() << "," << entry.S1.y() << " to " << entry.S2.x() << "," << entry.S2.y();
}

TEST(BackgroundMosaicTest, PointTowardsAndClampByte) {
    EXPECT_EQ(PointTowards({0, 0}, {30, 40}, 10), TPointOrNone(QPoint(6, 8)));
    EXPECT_EQ(PointTowards({10, 10}, {10, 0}, 4.95), TPointOrNone(QPoint(10, 5)));
    EXPECT_EQ(PointTowards({10, 10}, {10, 10}, 4), std::nullopt);
    const struct {
        double Value;
        int Byte;
    } bytes[] = {{-3, 0}, {0.5, 0}, {1.5, 2}, {254.5, 254}, {255.4, 255}, {300, 255}};
    for (const auto& entry : bytes) EXPECT_EQ(ClampByte(entry.Value), entry.Byte) << entry.Value;
}

TEST(BackgroundMosaicTest, OneCircularWindowKeepsItsCircleAndLendsItsRim) {
    // A 21 x 21 window at (10, 10) on a 41 x 41 bitmap: centre (20, 20), the rim 9.9 pixels out.
    QImage bitmap(41, 41, QImage::Format_RGB32);
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 41; ++x) bitmap.setPixel(x, y, qRgb(x, y, 7));
    DrawRectMosaic(bitmap, {0, 0, 41, 41}, {TObjRect({10, 10, 30, 30}, 0, 1, 0.02, 0)}, {});
    EXPECT_EQ(bitmap.pixel(20, 20), qRgb(20, 20, 7));
    EXPECT_EQ(bitmap.pixel(27, 20), qRgb(27, 20, 7));
    EXPECT_EQ(bitmap.pixel(40, 20), qRgb(30, 20, 7));  // 20 + 9.9, rounded
    EXPECT_EQ(bitmap.pixel(20, 0), qRgb(20, 10, 7));
    // The square's corner lies outside the circle: it is painted.
    EXPECT_EQ(bitmap.pixel(10, 10), qRgb(13, 13, 7));
}

TEST(BackgroundMosaicTest, NothingIsPaintedWithoutPiecesOrOutsideTheArea) {
    QImage bitmap(20, 20, QImage::Format_RGB32);
    bitmap.fill(qRgb(1, 2, 3));
    DrawRectMosaic(bitmap, {0, 0, 20, 20}, {}, {});
    DrawRectMosaic(bitmap, {0, 0, 5, 20}, {TObjRect({10, 0, 19, 19}, 1, 0, 0.02, 0x0000FF)}, {});
    EXPECT_EQ(bitmap.pixel(4, 10), qRgb(255, 0, 0));
    EXPECT_EQ(bitmap.pixel(5, 10), qRgb(1, 2, 3));
    EXPECT_EQ(bitmap.pixel(15, 10), qRgb(1, 2, 3));
}

}  // namespace
}  // namespace tavomir
