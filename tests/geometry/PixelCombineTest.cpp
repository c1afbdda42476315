// The combine modes of image placement, channel by channel.
#include "geometry/PixelCombine.h"

#include <gtest/gtest.h>

namespace tavomir {
namespace {

TEST(PixelCombine, EachModeOnOneChannel) {
    // Source and destination differ in blue only; alpha is 255 in both.
    const struct {
        int Mode;
        int Source;
        int Destination;
        int Result;
    } cases[] = {
        {1, 200, 100, 255},  {2, 100, 150, 0},    {2, 150, 100, 50},   {3, 128, 200, 100}, {4, 0, 10, 255},
        {4, 100, 50, 128},   {4, 10, 200, 255},   {5, 30, 40, 30},     {6, 30, 40, 40},    {7, 100, 100, 161},
        {8, 0, 255, 0},      {8, 10, 255, 255},   {8, 100, 155, 255},  {8, 50, 55, 63},    {9, 255, 0, 255},
        {9, 100, 0, 0},      {9, 100, 200, 58},   {10, 30, 200, 170},  {11, 255, 255, 2},  {11, 100, 50, 111},
        {12, 101, 200, 150},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Mode);
        const QRgb source = qRgba(0, 0, testCase.Source, 255);
        const QRgb destination = qRgba(0, 0, testCase.Destination, 255);
        EXPECT_EQ(qBlue(PixelCombineHandler(testCase.Mode)(source, destination)), testCase.Result);
    }
}

TEST(PixelCombine, AlphaChannelIsCombinedToo) {
    EXPECT_EQ(PixelCombineHandler(12)(qRgba(10, 20, 30, 100), qRgba(30, 40, 50, 200)), qRgba(20, 30, 40, 150));
}

TEST(PixelCombine, ScaleUsesTheWholeDestinationPixel) {
    // The destination 0x00000001: each channel f gives f*1, below 65536, so f/256 = 0.
    EXPECT_EQ(PixelCombineHandler(13)(qRgba(255, 255, 255, 255), 0x00000001u), 0u);
    // 0x00000100 times 255 is 65280, below 65536: 65280/256 = 255; times 1 gives 1.
    EXPECT_EQ(PixelCombineHandler(13)(0x01FF0000u, 0x00000100u), 0x01FF0000u);
    // Anything times 0x01000000 wraps or exceeds 65536: 255 for every channel but zeros.
    EXPECT_EQ(PixelCombineHandler(13)(0x00010000u, 0x01000000u), 0x00FF0000u);
}

TEST(PixelCombine, BlendModesWeighByTheSourceAlpha) {
    // Opaque source: blend add is plain add.
    EXPECT_EQ(qRed(PixelCombineHandler(14)(qRgba(100, 0, 0, 255), qRgba(100, 0, 0, 255))), 200);
    // Transparent source: the destination stays.
    EXPECT_EQ(qRed(PixelCombineHandler(14)(qRgba(100, 0, 0, 0), qRgba(77, 0, 0, 255))), 77);
    // Half alpha 128: M(128, (200*100+128)/256 = 78) + M(127, 100) = 39 + 50.
    EXPECT_EQ(qRed(PixelCombineHandler(15)(qRgba(200, 0, 0, 128), qRgba(100, 0, 0, 255))), 89);
}

TEST(PixelCombine, ModesOutsideTheTableHaveNoHandler) {
    EXPECT_EQ(PixelCombineHandler(0), nullptr);
    EXPECT_EQ(PixelCombineHandler(16), nullptr);
    EXPECT_NE(PixelCombineHandler(15), nullptr);
}

}  // namespace
}  // namespace tavomir
