// Colour keys within L*a*b* tolerances, the two-colour ramp, key colours from corners, and the
// colour adjustment's tone tables and saturation.
#include <gtest/gtest.h>

#include "render/ColorBalance.h"
#include "render/ColorKeys.h"

namespace tavomir {
namespace {

// Top-left white, a near-white shade, a far shade and a red; the rest blue.
QImage Swatches() {
    QImage picture(4, 2, QImage::Format_ARGB32);
    picture.fill(qRgb(0, 0, 255));
    picture.setPixel(0, 0, qRgb(255, 255, 255));
    picture.setPixel(1, 0, qRgb(252, 252, 252));
    picture.setPixel(2, 0, qRgb(200, 200, 200));
    picture.setPixel(3, 0, qRgb(255, 0, 0));
    return picture;
}

std::vector<bool> Keyed(const QImage& picture) {
    std::vector<bool> keyed;
    for (int x = 0; x < 4; ++x) keyed.push_back(picture.pixel(x, 0) == TransparentWhite);
    keyed.push_back(picture.pixel(0, 1) == TransparentWhite);
    return keyed;
}

TEST(ColorKeys, ModesListsAndTolerances) {
    struct Case {
        int Mode;
        std::vector<TColor> Colors;
        std::vector<int> Tolerances;
        std::vector<bool> Expected;  // white, near white, grey, red, blue
    };
    const Case cases[] = {
        {1, {}, {0}, {true, false, false, false, false}},        // top-left exactly
        {1, {}, {3}, {true, true, false, false, false}},         // and its near shades
        {4, {}, {0}, {false, false, false, false, true}},        // bottom-right: blue
        {0, {0xFFFFFF, 0x0000FF}, {0, 0}, {true, false, false, true, false}},  // list, exact (red is 0x0000FF)
        {0, {0xFFFFFF, 0x0000FF, 0xC8C8C8}, {3}, {true, true, true, true, false}},  // one tolerance for all
        {7, {0xFF0000}, {}, {false, false, false, false, true}},  // deck blue, no tolerances
    };
    for (const Case& testCase : cases) {
        QImage picture = Swatches();
        ColorKeyTransparency(picture, testCase.Mode, testCase.Colors, testCase.Tolerances);
        EXPECT_EQ(Keyed(picture), testCase.Expected) << "mode " << testCase.Mode;
    }
}

TEST(ColorKeys, RampGivesAlphaByPositionBetweenTheColours) {
    QImage picture(4, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgb(0, 0, 0));
    picture.setPixel(1, 0, qRgb(128, 128, 128));
    picture.setPixel(2, 0, qRgb(255, 255, 255));
    picture.setPixel(3, 0, qRgb(64, 0, 0));  // a third of the way in red alone
    AlphaFromColorRamp(picture, qRgb(0, 0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(0, 0), qRgba(0, 0, 0, 0));
    EXPECT_EQ(picture.pixel(1, 0), qRgba(128, 128, 128, 128));
    EXPECT_EQ(picture.pixel(2, 0), qRgba(255, 255, 255, 255));
    EXPECT_EQ(qAlpha(picture.pixel(3, 0)), 21);
    // Beyond colour1 opaque, below colour0 transparent; equal colours give transparent.
    QImage outside(2, 1, QImage::Format_ARGB32);
    outside.setPixel(0, 0, qRgb(250, 0, 0));
    outside.setPixel(1, 0, qRgb(5, 0, 0));
    AlphaFromColorRamp(outside, qRgb(10, 0, 0), qRgb(200, 0, 0));
    EXPECT_EQ(qAlpha(outside.pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(outside.pixel(1, 0)), 0);
    AlphaFromColorRamp(outside, qRgb(10, 0, 0), qRgb(10, 0, 0));
    EXPECT_EQ(qAlpha(outside.pixel(0, 0)), 0);
}

TEST(ColorKeys, PickedKeyColours) {
    const QImage picture = Swatches();
    EXPECT_EQ(PickKeyColor(picture, 1, {}), 0xFFFFFFu);
    EXPECT_EQ(PickKeyColor(picture, 2, {}), 0x0000FFu);  // red as a deck colour
    EXPECT_EQ(PickKeyColor(picture, 5, {}), 0xFF0000u);  // (2, 1): blue
    EXPECT_EQ(PickKeyColor(picture, 0, {0x123456}), 0x123456u);
    EXPECT_EQ(PickKeyColor(picture, 9, {}), 0xFFFFFFu);
}

TEST(ColorBalance, ToneTablesAndSaturation) {
    struct Case {
        int Gain, Brightness, Contrast;
        int Input, Output;
    };
    const Case cases[] = {
        {128, 128, 128, 77, 77},    // neutral
        {128, 0, 128, 200, 72},     // brightness 0: i - 128
        {128, 0, 128, 100, 0},      // limited at 0
        {128, 128, 0, 28, 78},      // contrast 0 halves the distance from 128
        {128, 128, 0, 228, 178},
        {256, 128, 128, 100, 200},  // gain 2
    };
    for (const Case& testCase : cases) {
        const TToneTable table = BuildToneTable(testCase.Gain, testCase.Brightness, testCase.Contrast);
        EXPECT_EQ(table[std::size_t(testCase.Input)], testCase.Output)
            << testCase.Gain << " " << testCase.Brightness << " " << testCase.Contrast << " at " << testCase.Input;
    }
    int red = 200, green = 100, blue = 50;
    AdjustSaturation(red, green, blue, -128);  // grey at the lightness (200 + 50) / 2
    EXPECT_EQ((std::vector<int>{red, green, blue}), (std::vector<int>{125, 125, 125}));
    red = 200, green = 100, blue = 50;
    AdjustSaturation(red, green, blue, 64);  // one more time as far from 125
    EXPECT_EQ((std::vector<int>{red, green, blue}), (std::vector<int>{255, 75, 0}));

    QImage picture(1, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(200, 100, 50, 99));
    AdjustColorBalance(picture, 128, 128, 128, 128, 128, 128);
    EXPECT_EQ(picture.pixel(0, 0), qRgba(200, 100, 50, 99));
    AdjustColorBalance(picture, 128, 128, 128, 128, 128, 0);
    EXPECT_EQ(picture.pixel(0, 0), qRgba(125, 125, 125, 99));
}

}  // namespace
}  // namespace tavomir
