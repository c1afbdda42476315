// The shading of one pixel by a percentage and the four mitred bands of a bevel.
#include <gtest/gtest.h>

#include "render/BevelShading.h"

namespace tavomir {
namespace {

QRgb Grey(int level) { return qRgb(level, level, level); }

TEST(BevelShadingTest, ShadePixelMovesEachChannelTowardItsEndByThePercentageRoundedAwayFromZero) {
    const struct {
        int Percentage;
        int In;
        int Out;
    } cases[] = {
        {30, 128, 166},  {50, 128, 192},  {-50, 128, 64}, {-30, 128, 90},
        {0, 77, 77},     {100, 0, 255},   {-100, 255, 0}, {50, 255, 255},
        {-50, 1, 0},     // half a step rounds away from zero
        {50, 254, 255},  {1, 200, 201},   {-1, 49, 49},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(ShadePixel(entry.Percentage, Grey(entry.In)), Grey(entry.Out))
            << entry.Percentage << "% of " << entry.In;
    // Each channel on its own, and the alpha kept.
    EXPECT_EQ(ShadePixel(50, qRgba(0, 100, 255, 40)), qRgba(128, 178, 255, 40));
}

// A 9 x 7 box at (1, 1) on a 12 x 10 mid-grey bitmap with bands 2 deep: top +10, left +20,
// right -20, bottom -10 percent.
TEST(BevelShadingTest, DrawBevelCutsItsBandsOnTheCornerDiagonals) {
    const QRgb top = ShadePixel(10, Grey(128)), left = ShadePixel(20, Grey(128));
    const QRgb right = ShadePixel(-20, Grey(128)), bottom = ShadePixel(-10, Grey(128));
    const struct {
        QPoint Point;  // in the box
        QRgb Expected;
    } cases[] = {
        {{4, 0}, top},        {{4, 2}, top},      {{4, 3}, Grey(128)},
        {{0, 3}, left},       {{2, 3}, left},     {{8, 3}, right},
        {{4, 6}, bottom},     {{4, 4}, bottom},
        // On the top-left diagonal both bands, left first then top.
        {{0, 0}, ShadePixel(10, left)},
        {{1, 1}, ShadePixel(10, left)},
        // The top band stops at the diagonal from the top-right corner, where the right one starts.
        {{8, 0}, ShadePixel(10, right)},
        {{7, 0}, top},
        {{8, 1}, right},
        // Below the middle row the left band runs to the bottom-left diagonal.
        {{0, 6}, ShadePixel(-10, left)},
        {{1, 6}, bottom},
    };
    QImage bitmap(12, 10, QImage::Format_RGB32);
    bitmap.fill(Grey(128));
    DrawBevel(bitmap, {1, 1, 9, 7, 2, false, {10, 20, -20, -10}});
    for (const auto& entry : cases)
        EXPECT_EQ(bitmap.pixel(entry.Point + QPoint(1, 1)), entry.Expected)
            << entry.Point.x() << "," << entry.Point.y() << ": " << qRed(bitmap.pixel(entry.Point + QPoint(1, 1)));
    for (int x = 0; x < 12; ++x) {
        EXPECT_EQ(bitmap.pixel(x, 0), Grey(128)) << x;
        EXPECT_EQ(bitmap.pixel(x, 8), Grey(128)) << x;
    }
}

TEST(BevelShadingTest, DrawBevelShadesOnlyTheBoxsPixelsOnTheBitmap) {
    const struct {
        TBevel Bevel;
        int ShadedPixels;
    } cases[] = {
        {{-3, -3, 6, 6, 10, false, {50, 50, 50, 50}}, 9},  // only the bottom-right quarter lies on it
        {{8, 8, 6, 6, 10, false, {50, 50, 50, 50}}, 4},
        {{2, 2, 4, 4, 0, false, {50, 50, 50, 50}}, 0},     // no depth, no bands
        {{2, 2, 4, 4, 1, true, {50, 50, 50, 50}}, 12},     // the band's inner row fades to nothing
        {{2, 2, 0, 4, 3, false, {50, 50, 50, 50}}, 0},
    };
    for (const auto& entry : cases) {
        QImage bitmap(10, 10, QImage::Format_RGB32);
        bitmap.fill(Grey(100));
        DrawBevel(bitmap, entry.Bevel);
        int shaded = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) shaded += bitmap.pixel(x, y) != Grey(100);
        EXPECT_EQ(shaded, entry.ShadedPixels) << entry.Bevel.X << "," << entry.Bevel.Y << " depth " << entry.Bevel.Depth;
    }
}

}  // namespace
}  // namespace tavomir
