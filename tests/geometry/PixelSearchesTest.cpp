// Bounds of content and of one colour, and runs of one colour.
#include <gtest/gtest.h>

#include <random>

#include "geometry/PixelSearches.h"
#include "vocabulary/LabColor.h"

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

// The bounds pixel by pixel, as the search must find them however it passes the background.
TRectLTRB BoundsOneByOne(const QImage& picture, const QRect& area, QRgb reference, int threshold) {
    TRectLTRB bounds{area.right() + 1, area.bottom() + 1, area.left(), area.top()};
    const TLabColor lab = RgbToLab(qRed(reference), qGreen(reference), qBlue(reference));
    for (int y = std::max(0, area.top()); y <= std::min(area.bottom(), picture.height() - 1); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(area.right(), picture.width() - 1); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (LabDistance(RgbToLab(qRed(pixel), qGreen(pixel), qBlue(pixel)), lab) <= threshold) continue;
            bounds = {std::min(bounds.Left, x), std::min(bounds.Top, y), std::max(bounds.Right, x), std::max(bounds.Bottom, y)};
        }
    return bounds;
}

// Wide rows, where runs of the background are passed several pixels at a time, with specks of
// near and far colours at every column modulo eight, including the rows' ends; a negative
// threshold counts the background itself.
TEST(PixelSearches, ContentBoundsMatchAPixelByPixelSearch) {
    std::mt19937 random(7);
    const QRgb background = qRgb(240, 235, 220);
    for (int round = 0; round < 40; ++round) {
        QImage picture(37 + round % 9, 23, QImage::Format_RGB32);
        picture.fill(background);
        const int specks = round % 5;
        for (int speck = 0; speck < specks; ++speck) {
            const int x = int(random() % unsigned(picture.width())), y = int(random() % unsigned(picture.height()));
            const int shade = int(random() % 2) == 0 ? 3 : 90;
            picture.setPixel(x, y, qRgb(240 - shade, 235, 220));
        }
        const QRect area = round % 3 == 0 ? QRect(-4, -2, 60, 40) : QRect(round % 7, round % 4, 25, 15);
        const TColor reference = 0xDCEBF0;  // the background, blue first
        for (const int threshold : {-1, 0, 2, 10}) {
            const TRectLTRB found = FindContentBoundsByLab(picture, area.left(), area.top(), area.right() + 1,
                                                           area.bottom() + 1, reference, threshold);
            EXPECT_TRUE(found == BoundsOneByOne(picture, area, background, threshold))
                << "round " << round << " threshold " << threshold << ": " << found.Left << ',' << found.Top << ','
                << found.Right << ',' << found.Bottom;
        }
    }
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
