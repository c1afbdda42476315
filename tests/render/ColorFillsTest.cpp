// The procedural fills called directly: the noise texture's compression and octaves, the random
// pattern's smear, the sector rules between gradient axes and the masked smoothing.
#include <gtest/gtest.h>

#include <cmath>

#include "render/ColorFills.h"
#include "render/FillPixels.h"

namespace tavomir {
namespace {

constexpr TColor Red = 0x0000FF;
constexpr TColor Blue = 0xFF0000;
constexpr TColor White = 0xFFFFFF;
constexpr TColor Black = 0x000000;

QImage Blank(int width, int height) {
    QImage bitmap(width, height, QImage::Format_RGB32);
    bitmap.fill(qRgb(10, 20, 30));
    return bitmap;
}

// How far the grey levels stray from their mean.
double GreySpread(const QImage& bitmap) {
    double sum = 0, squares = 0;
    const double count = double(bitmap.width()) * bitmap.height();
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            const int grey = qRed(bitmap.pixel(x, y));
            sum += grey;
            squares += double(grey) * grey;
        }
    const double mean = sum / count;
    return std::sqrt(squares / count - mean * mean);
}

// The mean step between horizontal neighbours.
double NeighbourStep(const QImage& bitmap) {
    double steps = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 1; x < bitmap.width(); ++x) steps += std::abs(qRed(bitmap.pixel(x, y)) - qRed(bitmap.pixel(x - 1, y)));
    return steps / (double(bitmap.width() - 1) * bitmap.height());
}

QImage Texture(double compression, int octaves, int smoothPasses = 0) {
    QImage bitmap = Blank(64, 64);
    TProgramRandom random(5);
    TextureFill(bitmap, {{0, 0, 64, 64}, {}}, {White, Black}, compression, smoothPasses, octaves, random);
    return bitmap;
}

TEST(ColorFillsTest, CompressionPushesTheNoiseOutwardAboveOneAndInwardBelowZero) {
    // Uniform noise in 0..1 strays by 1/sqrt(12) of 256 levels.
    EXPECT_NEAR(GreySpread(Texture(1, 1)), 256 / std::sqrt(12.0), 4);
    EXPECT_NEAR(GreySpread(Texture(0, 1)), GreySpread(Texture(1, 1)), 0.001);
    EXPECT_GT(GreySpread(Texture(3, 1)), GreySpread(Texture(1, 1)) + 10);
    EXPECT_LT(GreySpread(Texture(-3, 1)), GreySpread(Texture(1, 1)) - 10);
}

TEST(ColorFillsTest, MoreOctavesSmoothTheTexture) {
    // One octave is the raw grid: neighbours a third of the range apart on average.
    EXPECT_NEAR(NeighbourStep(Texture(1, 1)), 256 / 3.0, 6);
    EXPECT_LT(NeighbourStep(Texture(1, 4)), NeighbourStep(Texture(1, 1)) / 3);
    // Smoothing passes take the mean of the four neighbours.
    EXPECT_LT(NeighbourStep(Texture(1, 1, 2)), NeighbourStep(Texture(1, 1)) / 2);
}

TEST(ColorFillsTest, SmearRepeatsTheLeftNeighbourOftenerTheMoreMarks) {
    // Two colours, each pixel's own draw equal to its left neighbour's half the time; smear n
    // copies the neighbour with probability 1 - 1/(5n).
    const struct {
        int Smear;
        double Repeats;
    } cases[] = {{0, 0.5}, {1, 0.8 + 0.2 * 0.5}, {2, 0.9 + 0.1 * 0.5}};
    for (const auto& entry : cases) {
        QImage bitmap = Blank(101, 100);
        TProgramRandom random(9);
        RandomPatternFill(bitmap, {{0, 0, 101, 100}, {}}, {Red, Blue}, {entry.Smear, 0, 0, false}, random);
        int repeats = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 1; x < 101; ++x) repeats += bitmap.pixel(x, y) == bitmap.pixel(x - 1, y);
        EXPECT_NEAR(repeats / 10000.0, entry.Repeats, 0.03) << "smear " << entry.Smear;
        EXPECT_TRUE(bitmap.pixel(0, 50) == qRgb(255, 0, 0) || bitmap.pixel(0, 50) == qRgb(0, 0, 255));
    }
}

// A flat red axis at 0 degrees and a flat blue one at 90 (pointing down), centred at (50, 50);
// the weight points of rule P sit on the pixel and 30 pixels from it.
TEST(ColorFillsTest, SectorRulesMixTheAxesAroundAPixel) {
    const std::vector<TGradientAxis> axes{{{0, 50}, 0, QStringLiteral("#FF0000#FF0000"), {90, 40}},
                                          {{50, 0}, 90, QStringLiteral("#0000FF#0000FF"), {60, 40}}};
    const int mean = static_cast<int>(std::nearbyint(std::sqrt(255.0 * 255 / 2)));
    const struct {
        int Rule;
        QRgb Expected;
    } cases[] = {
        {0, qRgb(255, 0, 0)},       // the pixel at (90, 40) is nearest the axis at 0 degrees
        {1, qRgb(0, 0, 255)},
        {2, qRgb(mean, 0, mean)},
        {3, qRgb(mean, 0, mean)},
        {4, qRgb(0, 0, 255)},       // red's point lies on the pixel: it weighs nothing
        {5, qRgb(10, 20, 30)},      // no rule: the pixel stays
    };
    for (const auto& entry : cases) {
        QImage bitmap = Blank(100, 100);
        TProgramRandom random(1);
        MultiAxisGradientFill(bitmap, {{0, 0, 100, 100}, {}}, {50, 50}, axes, QString(), entry.Rule, random);
        EXPECT_EQ(bitmap.pixel(90, 40), entry.Expected) << "rule " << entry.Rule << ": " << std::hex << bitmap.pixel(90, 40);
    }
}

// Every axis draws one number of the run's generator for every pixel it colours, whether or not
// a stepped profile reads it: a 10 x 10 area of two plain axes takes 200 draws.
TEST(ColorFillsTest, EachAxisDrawsANumberForEveryPixel) {
    const std::vector<TGradientAxis> axes{{{0, 5}, 0, QStringLiteral("#FF0000#00FF00"), {}},
                                          {{5, 0}, 90, QStringLiteral("#0000FF#FFFFFF"), {}}};
    QImage bitmap = Blank(10, 10);
    TProgramRandom filled(7), counted(7);
    MultiAxisGradientFill(bitmap, {{0, 0, 10, 10}, {}}, {5, 5}, axes, QString(), 0, filled);
    for (int draw = 0; draw < 200; ++draw) UniformUnit(counted);
    EXPECT_EQ(UniformUnit(filled), UniformUnit(counted));
}

TEST(ColorFillsTest, MaskedTexturesAndPatternsLeaveEveryOtherColourWithTheirSmoothing) {
    const QRgb maskPixel = qRgb(0, 255, 0), other = qRgb(200, 100, 50);
    for (const bool texture : {true, false}) {
        QImage bitmap = Blank(40, 40);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) bitmap.setPixel(x, y, (x / 5 + y / 5) % 2 ? maskPixel : other);
        const QImage before = bitmap.copy();
        const TFillArea area{{0, 0, 40, 40}, {true, 0x00FF00}};
        TProgramRandom random(3);
        if (texture) TextureFill(bitmap, area, {Red, Blue}, 1, 3, 2, random);
        else RandomPatternFill(bitmap, area, {Red, Blue}, {1, 3, 50, false}, random);
        int changed = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                if (before.pixel(x, y) == other) EXPECT_EQ(bitmap.pixel(x, y), other) << x << "," << y;
                else changed += bitmap.pixel(x, y) != maskPixel;
            }
        EXPECT_EQ(changed, 800) << (texture ? "texture" : "pattern");
    }
}

}  // namespace
}  // namespace tavomir
