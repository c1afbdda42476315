// Quarter and free turns, turns of 32-bit pictures, smoothing and grey.
#include <gtest/gtest.h>

#include <QTransform>

#include "render/BitmapSmoothing.h"
#include "render/BitmapRotation.h"
#include "render/DrawingSupport.h"
#include "render/GreyConversion.h"

namespace tavomir {
namespace {

// Makes each pixel tell its own position: red is ten times x and green ten times y, so (2, 1)
// holds (20, 10, 99). A turned picture that puts a pixel in the wrong place then compares unequal.
// The products must stay within 255, which holds for the few columns and rows used here.
QImage Numbered(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(x * 10, y * 10, 99));
    return picture;
}

TEST(BitmapRotation, MultiplesOf90) {
    struct Case {
        double Angle;
        bool Expected;
    };
    // Negative angles and those past a full turn count too, and 90.5 must not pass by being cut to
    // 90.
    for (const Case& testCase : {Case{0, true}, Case{-90, true}, Case{450, true}, Case{45, false}, Case{90.5, false}})
        EXPECT_EQ(IsMultipleOf90(testCase.Angle), testCase.Expected) << testCase.Angle;
}

TEST(BitmapRotation, QuarterTurnsTurnClockwiseForPositiveAngles) {
    const QImage picture = Numbered(3, 2);
    QImage half = picture;
    // Works in place, hence the copy. The 180 case below therefore checks that RotateBitmap agrees
    // with RotateBitmap180, while the other turns are checked against Qt.
    RotateBitmap180(half);
    struct Case {
        int Angle;
        QImage Expected;
    };
    // 450 is a full turn plus 90, and -90 ends where 270 does. Qt's rotate turns clockwise for
    // positive angles because y grows downwards.
    const Case cases[] = {
        {90, picture.transformed(QTransform().rotate(90))},
        {450, picture.transformed(QTransform().rotate(90))},
        {-90, picture.transformed(QTransform().rotate(270))},
        {270, picture.transformed(QTransform().rotate(270))},
        {180, half},
        {0, picture},
    };
    for (const bool fast : {true, false}) {
        for (const Case& testCase : cases) {
            // The pixel copies expect the destination in its turned size.
            QImage destination(testCase.Expected.size(), QImage::Format_RGB32);
            RotateBitmap(picture, destination, false, testCase.Angle, fast);
            EXPECT_EQ(destination, testCase.Expected) << testCase.Angle << (fast ? " fast" : " by pixels");
        }
    }
}

TEST(BitmapRotation, PixelQuarterTurnIntoTheSourceShapeStretchesFirst) {
    const QImage picture = Numbered(4, 2);
    QImage destination(4, 2, QImage::Format_RGB32);
    RotateQuarterTurns(picture, destination, 90, false);
    EXPECT_EQ(destination.size(), QSize(4, 2));
    // The source squeezed to 2 x 4 (by nearest pixel: columns 1 and 3), then turned: the
    // squeezed top-left pixel lands top right.
    EXPECT_EQ(destination.pixel(3, 0), picture.pixel(1, 0));
    // A clockwise turn makes the squeezed top row the right column, read downwards: its second
    // pixel, from source column 3, lands at (3, 1).
    EXPECT_EQ(destination.pixel(3, 1), picture.pixel(3, 0));
    QImage fast(4, 2, QImage::Format_RGB32);
    RotateQuarterTurns(picture, fast, 90, true);
    // The fast way replaces the destination's 4 x 2 shape with the turned one; only the pixel copy
    // keeps it.
    EXPECT_EQ(fast.size(), QSize(2, 4));
}

TEST(BitmapRotation, FreeTurnsFillTheCornersWithTheBackground) {
    QImage source(100, 50, QImage::Format_RGB32);
    source.fill(qRgb(200, 0, 0));
    // The odd top-left pixel marks the source's own background colour, so the corners show whether
    // it or the destination's blue was used.
    source.setPixel(0, 0, qRgb(1, 2, 3));
    QImage destination(100, 50, QImage::Format_RGB32);
    destination.fill(qRgb(0, 0, 200));
    // Copied before the first turn, so it starts all blue and any (1, 2, 3) in it must come from
    // the source.
    QImage onSource = destination.copy();
    RotateBitmap(source, destination, false, 30, true);
    EXPECT_EQ(destination.size(), QSize(100, 50));
    EXPECT_EQ(destination.pixel(0, 0), qRgb(0, 0, 200));
    EXPECT_EQ(destination.pixel(50, 25), qRgb(200, 0, 0));
    RotateBitmapOnSourceBack(source, onSource, false, 30, true);
    EXPECT_EQ(onSource.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(onSource.pixel(99, 49), qRgb(1, 2, 3));

    // Another size: the source centred in a square of the larger side and cut to it.
    QImage wide(120, 20, QImage::Format_RGB32);
    wide.fill(qRgb(9, 9, 9));
    RotateFree(source, wide, true, false, 90.5);
    EXPECT_EQ(wide.size(), QSize(120, 20));
    // Turned by about 90 degrees, the 100 x 50 source is some 50 wide around x = 60, roughly 35 to
    // 85. So (60, 10) is source and (10, 10) keeps the background.
    EXPECT_EQ(wide.pixel(60, 10), qRgb(200, 0, 0));
    EXPECT_EQ(wide.pixel(10, 10), qRgb(9, 9, 9));
}

TEST(BitmapRotation, ThirtyTwoBitTurnsGrowAndLeaveCornersTransparent) {
    QImage picture(40, 20, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 200, 0, 255));
    RotateBitmap32(picture, true, false, 90);
    EXPECT_EQ(picture.size(), QSize(20, 40));
    EXPECT_EQ(picture.pixel(10, 20), qRgba(0, 200, 0, 255));
    QImage square(20, 20, QImage::Format_ARGB32);
    square.fill(qRgba(0, 200, 0, 255));
    QImage turned;
    RotateBitmap32Copy(square, turned, 45);
    // The diagonal of a 20 x 20 square is 20 * 1.414 = 28.28, cut to 28.
    EXPECT_EQ(turned.size(), QSize(28, 28));
    EXPECT_EQ(qAlpha(turned.pixel(0, 0)), 0);
    EXPECT_EQ(turned.pixel(14, 14), qRgba(0, 200, 0, 255));
    // This turn keeps the 20 x 20 size, and the colour passed last fills the corners the turned
    // square no longer covers. It needs the square unchanged by the copying turn above.
    RotateBitmap32(square, false, true, 45, qRgba(1, 1, 1, 255));
    EXPECT_EQ(square.size(), QSize(20, 20));
    EXPECT_EQ(square.pixel(0, 0), qRgba(1, 1, 1, 255));
}

TEST(BitmapSmoothing, SmoothingMeansTheFourNeighbours) {
    QImage dot(5, 5, QImage::Format_RGB32);
    dot.fill(qRgb(0, 0, 0));
    dot.setPixel(2, 2, qRgb(255, 100, 8));
    QImage smoothed = dot.copy();
    SmoothBitmap(smoothed);
    // The pixel itself is not part of its mean. Black here also needs the neighbours' values from
    // before smoothing: (2, 1), already smoothed to 63, would leave red 63 / 4 = 15.
    EXPECT_EQ(smoothed.pixel(2, 2), qRgb(0, 0, 0));
    // One of the four neighbours is the dot: 255 / 4 = 63.75 is cut to 63, 100 / 4 is 25 and 8 / 4
    // is 2. The diagonal neighbour below gets nothing.
    EXPECT_EQ(smoothed.pixel(2, 1), qRgb(63, 25, 2));
    EXPECT_EQ(smoothed.pixel(1, 1), qRgb(0, 0, 0));

    // In a picture one pixel wide no pixel has a left or right neighbour, so it must come back
    // unchanged.
    QImage line(1, 5, QImage::Format_RGB32);
    line.fill(qRgb(10, 10, 10));
    line.setPixel(0, 2, qRgb(250, 250, 250));
    const QImage lineBefore = line.copy();
    SmoothBitmap(line);
    EXPECT_EQ(line, lineBefore);

    // Only where the mask has its colour: the mask's left column.
    QImage mask(5, 5, QImage::Format_RGB32);
    mask.fill(qRgb(0, 0, 0));
    for (int y = 0; y < 5; ++y) mask.setPixel(1, y, qRgb(255, 0, 0));
    QImage masked = dot.copy();
    // The mask colour holds red in its low byte, so 0x0000FF matches the qRgb(255, 0, 0) column at
    // x = 1. Both pixels checked touch the dot, but only (1, 2) lies under that column.
    SmoothAreaMasked(masked, mask, 0x0000FF, 0, 0, 5, 5);
    EXPECT_EQ(masked.pixel(1, 2), qRgb(63, 25, 2));
    EXPECT_EQ(masked.pixel(2, 1), qRgb(0, 0, 0));
}

TEST(GreyConversion, GreyConversions) {
    QImage picture(1, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(100, 150, 200));
    GrayscaleBitmap24(picture);
    // The channels are weighted: their plain mean would be 150.
    EXPECT_EQ(picture.pixel(0, 0), qRgb(140, 140, 140));  // 140.5 to even
    QImage withAlpha(1, 1, QImage::Format_ARGB32);
    // White must stay white, and the alpha of 77 must come through untouched.
    withAlpha.setPixel(0, 0, qRgba(255, 255, 255, 77));
    GrayscaleBitmap32(withAlpha);
    EXPECT_EQ(withAlpha.pixel(0, 0), qRgba(255, 255, 255, 77));
}

}  // namespace
}  // namespace tavomir
