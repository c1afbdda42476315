// Transparency gradients (linear and shaped, with their marks and extent) and PNG alpha masks.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "render/AlphaGradients.h"

namespace tavomir {
namespace {

// Applies transparency gradients and PNG masks to small opaque pictures and reads the alpha values
// back. Gradient supplies the parameters, Opaque the starting picture, and MiddleRowAlphas turns
// one row into a list that can be compared whole. ApplyAlphaGradient changes the picture in place,
// so each check starts from a fresh one; the mask test instead applies its masks one after another
// to the same picture.
QImage Opaque(int width, int height) {
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(qRgb(10, 20, 30));
    return picture;
}

// Goes left to right, so the index in the list is the column. With 3 rows the middle one is row 1.
std::vector<int> MiddleRowAlphas(const QImage& picture) {
    std::vector<int> alphas;
    for (int x = 0; x < picture.width(); ++x) alphas.push_back(qAlpha(picture.pixel(x, picture.height() / 2)));
    return alphas;
}

// The code is an angle in some tests (0, 45, 180) and the number of a shape in others (360, 362,
// 363, 405). The defaults run from opaque to fully transparent.
TDrawParams Gradient(double code, int alpha = 255, int alpha2 = 0) {
    TDrawParams params;
    params.Gradient = code;
    params.Alpha = alpha;
    params.Alpha2 = alpha2;
    return params;
}

TEST(AlphaGradients, LinearRampsWithMarksExtentAndSecondAlpha) {
    // On 11 x 3 at angle 0 the ramp runs from x = 8 (transparent) to x = 2 (opaque); halves
    // round to even (212.5 at x = 3).
    struct Case {
        const char* Name;
        TDrawParams Params;
        std::vector<int> Expected;
    };
    // Takes the parameters by value and returns the changed copy. An extent of 100 leaves the ramp
    // at its full length, as the inverted row shows: it mirrors the plain one.
    auto marked = [](TDrawParams params, bool bang, bool dollar, int extent) {
        params.FlagBang = bang;
        params.FlagDollar = dollar;
        params.Extent = extent;
        return params;
    };
    const Case cases[] = {
        {"plain", Gradient(0), {255, 255, 255, 212, 170, 128, 85, 42, 0, 0, 0}},
        {"extent 50", marked(Gradient(0), false, false, 50), {255, 255, 255, 255, 255, 128, 0, 0, 0, 0, 0}},
        {"inverted", marked(Gradient(0), true, false, 100), {0, 0, 0, 42, 85, 128, 170, 212, 255, 255, 255}},
        {"out and back", marked(Gradient(0), false, true, 100), {0, 0, 0, 85, 170, 255, 170, 85, 0, 0, 0}},
        {"second alpha", Gradient(0, 255, 51), {255, 255, 255, 221, 187, 153, 119, 85, 51, 51, 51}},
        {"angle 180", Gradient(180), {0, 0, 0, 42, 85, 128, 170, 212, 255, 255, 255}},
    };
    for (const Case& testCase : cases) {
        QImage picture = Opaque(11, 3);
        TProgramRandom random(1);
        ApplyAlphaGradient(picture, testCase.Params, random);
        // A plain value is 255 * (8 - x) / 6, so x = 4 gives 170. With 51 as second alpha it is 51
        // + 204 * (8 - x) / 6, so x = 3 gives 221.
        EXPECT_EQ(MiddleRowAlphas(picture), testCase.Expected) << testCase.Name;
    }
}

TEST(AlphaGradients, ShapesFadeOutwardFromTheCentre) {
    TProgramRandom random(1);
    QImage circle = Opaque(10, 10);
    ApplyAlphaGradient(circle, Gradient(360), random);
    EXPECT_EQ(qAlpha(circle.pixel(5, 5)), 255);
    EXPECT_EQ(qAlpha(circle.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(circle.pixel(9, 9)), 51);  // sqrt(32) / sqrt(50) of the way
    // Even a fully transparent pixel keeps its colour, which the unpremultiplied ARGB32 format can
    // hold.
    EXPECT_EQ(qRgb(10, 20, 30) & 0xFFFFFF, circle.pixel(0, 0) & 0xFFFFFF);  // colours stay

    TDrawParams ringParams = Gradient(360);
    ringParams.FlagDollar = true;  // a ring: opaque centre and corner, transparent between
    QImage ring = Opaque(10, 10);
    ApplyAlphaGradient(ring, ringParams, random);
    EXPECT_EQ(qAlpha(ring.pixel(5, 5)), 255);
    EXPECT_EQ(qAlpha(ring.pixel(0, 0)), 255);
    // The offset (3, 1) is sqrt(10) / sqrt(50) of the way, 114 of 255; doubled that is 228, and
    // 255 - 228 = 27.
    EXPECT_EQ(qAlpha(ring.pixel(2, 4)), 27);  // 114 of the way: doubled to 228

    // The rectangle keeps rows and columns apart, the rhombus adds them.
    QImage rectangle = Opaque(10, 10), rhombus = Opaque(10, 10);
    ApplyAlphaGradient(rectangle, Gradient(362), random);
    ApplyAlphaGradient(rhombus, Gradient(363), random);
    // From the centre (5, 5) the offsets are (3, 0) and (3, 3). The rectangle sees 3 for both, the
    // rhombus 3 against 6, so its second pixel is fainter.
    EXPECT_EQ(qAlpha(rectangle.pixel(8, 5)), qAlpha(rectangle.pixel(8, 8)));
    EXPECT_GT(qAlpha(rhombus.pixel(8, 5)), qAlpha(rhombus.pixel(8, 8)));

    // A five-pointed star: along a point it reaches further than between two.
    TDrawParams starParams = Gradient(405);
    starParams.StarFactor = 1;
    QImage star = Opaque(41, 41);
    ApplyAlphaGradient(star, starParams, random);
    // Both pixels are ten away from the centre (20, 20), so a round shape would give them the same
    // alpha.
    EXPECT_NE(qAlpha(star.pixel(30, 20)), qAlpha(star.pixel(20, 30)));
}

TEST(AlphaGradients, TransparentPixelsStayTransparentAndZeroAlphaClearsAll) {
    TProgramRandom random(1);
    for (const double code : {0.0, 45.0, 360.0, 364.0, 405.0}) {
        QImage picture = Opaque(6, 6);
        picture.setPixel(3, 3, qRgba(1, 2, 3, 0));
        ApplyAlphaGradient(picture, Gradient(code), random);
        // Compares the whole pixel, so the colour under the zero alpha must survive too.
        EXPECT_EQ(picture.pixel(3, 3), qRgba(1, 2, 3, 0)) << code;
        QImage cleared = Opaque(6, 6);
        // A first alpha of 0 clears the picture although the second is 100; a ramp between the two
        // would leave some alpha here.
        ApplyAlphaGradient(cleared, Gradient(code, 0, 100), random);
        EXPECT_EQ(qAlpha(cleared.pixel(1, 4)), 0) << code;
    }
}

TEST(AlphaGradients, PngMaskAlphaStretchedByNearestPixel) {
    QTemporaryDir folder;
    QImage mask(2, 2, QImage::Format_ARGB32);
    mask.fill(qRgba(0, 0, 0, 255));
    // Only the top left quarter of the stretched mask is 40, the rest 255.
    mask.setPixel(0, 0, qRgba(0, 0, 0, 40));
    const QString withAlpha = folder.filePath(QStringLiteral("alpha.png"));
    ASSERT_TRUE(mask.save(withAlpha));
    const QString withoutAlpha = folder.filePath(QStringLiteral("opaque.png"));
    ASSERT_TRUE(mask.convertToFormat(QImage::Format_RGB32).save(withoutAlpha));

    QImage picture = Opaque(6, 6);
    // A mask without an alpha channel leaves the picture opaque.
    ApplyPngAlphaMask(picture, withoutAlpha, false);
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 255);
    ApplyPngAlphaMask(picture, withAlpha, false);
    EXPECT_EQ(qAlpha(picture.pixel(1, 1)), 40);   // round(1 * 2 / 6) = 0
    EXPECT_EQ(qAlpha(picture.pixel(2, 2)), 255);  // round(2 * 2 / 6) = 1
    // round(5 * 2 / 6) is 2, one past the last column 1.
    EXPECT_EQ(qAlpha(picture.pixel(5, 5)), 255);  // capped at the last column
    picture.setPixel(5, 5, qRgba(10, 20, 30, 7));
    // With true the picture's own 7 stays under an opaque mask pixel; a plain copy of the mask's
    // alpha would give 255.
    ApplyPngAlphaMask(picture, withAlpha, true);
    EXPECT_EQ(qAlpha(picture.pixel(5, 5)), 7);
}

}  // namespace
}  // namespace tavomir
