// Bounds of content and of one colour, and runs of one colour.
#include <gtest/gtest.h>

#include "geometry/PixelSearches.h"

namespace tavomir {
namespace {

QImage White(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(qRgb(255, 255, 255));
    return picture;
}

bool operator==(const TRectLTRB& first, const TRectLTRB& second) {
    return first.Left == second.Left && first.Top == second.Top && first.Right == second.Right &&
           first.Bottom == second.Bottom;
}

TEST(PixelSearches, ContentAndColourBounds) {
    QImage picture = White(10, 8);
    EXPECT_TRUE(FindContentBoundsByLab(picture, 0, 0, 10, 8, 0xFFFFFF, 0) == (TRectLTRB{10, 8, 0, 0}));
    picture.setPixel(2, 3, qRgb(250, 250, 250));  // within a threshold of 5
    picture.setPixel(6, 5, qRgb(0, 0, 255));
    picture.setPixel(4, 1, qRgb(0, 0, 255));
    EXPECT_TRUE(FindContentBoundsByLab(picture, 0, 0, 10, 8, 0xFFFFFF, 5) == (TRectLTRB{4, 1, 6, 5}));
    EXPECT_TRUE(FindContentBoundsByLab(picture, 0, 0, 10, 8, 0xFFFFFF, 0) == (TRectLTRB{2, 1, 6, 5}));
    EXPECT_TRUE(FindContentBoundsByLab(picture, 5, 0, 50, 50, 0xFFFFFF, 5) == (TRectLTRB{6, 5, 6, 5}));
    EXPECT_TRUE(FindColorBounds(picture, 0xFF0000) == (TRectLTRB{4, 1, 6, 5}));  // deck blue
    EXPECT_TRUE(FindColorBounds(picture, 0x00FF00) == (TRectLTRB{9, 7, 0, 0}));
}

TEST(PixelSearches, RunsOfOneColour) {
    // Row 0: black, white at 5..14, black from 15.
    QImage picture(20, 1, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 0));
    for (int x = 5; x < 15; ++x) picture.setPixel(x, 0, qRgb(255, 255, 255));
    const QImage white = White(20, 1);
    struct Case {
        const QImage& Picture;
        int X, Y, Direction, Expected;
    };
    const Case cases[] = {
        {picture, 8, 0, 2, 8},   // to the black pixel at 15, one more
        {picture, 8, 0, 4, 5},   // to the black pixel at 4, one more
        {white, 8, 0, 4, 8},     // to the left edge: x
        {white, 8, 0, 2, 12},    // past the right edge
        {white, 8, 0, 1, 0},     // up stops on the top row
        {white, 8, 0, 3, 1},
        {white, 30, 0, 4, 30},   // measured from the point given
        {white, 8, 0, 5, 0},
    };
    for (const Case& testCase : cases)
        EXPECT_EQ(MeasureSameColorRun(testCase.Picture, testCase.X, testCase.Y, testCase.Direction), testCase.Expected)
            << testCase.X << " direction " << testCase.Direction;
    EXPECT_EQ(SumInts({3, -1, 10}), 12);
}

}  // namespace
}  // namespace tavomir
