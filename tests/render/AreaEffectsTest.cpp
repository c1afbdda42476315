// The area effects of COLORCHANGE on small RGB32 bitmaps: weight schemas, inversion, scatter,
// blocks and the row sort. Expected values come from the effects' formulas: a weighted mean
// divided as integers, 255 - c, a mask's alpha m fading a channel c toward its effect e as
// c + trunc((e - c) * m / 255).
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <vector>

#include "render/AreaEffects.h"

namespace tavomir {
namespace {

// Runs the area effects on small bitmaps and compares the pixels with values worked out
// separately. Filled gives flat pictures where a single changed pixel can be followed, Ramp gives
// pictures where a misplaced pixel shows, and Whole wraps a bitmap's full extent as the area. The
// effects work in place, so tests keep a copy of the source to compare with. Where no fixed value
// exists the test checks a property instead: scatter is held to its neighbourhood, and the row
// sort to the plain reference BubbleSorted.
QImage Filled(int width, int height, QRgb color) {
    QImage bitmap(width, height, QImage::Format_RGB32);
    bitmap.fill(color);
    return bitmap;
}

// A bitmap whose every pixel differs: red from x, green from y, blue from both.
QImage Ramp(int width, int height) {
    // Red wraps at x = 16 (272 becomes 16), but since 17 and 256 share no factor it does not
    // repeat within 256 columns; the same holds for green over the rows.
    QImage bitmap(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.setPixel(x, y, qRgb(x * 17 % 256, y * 23 % 256, (x * 7 + y * 11) % 256));
    return bitmap;
}

// The mask is smaller than the areas it is used on. As its alpha is the same everywhere, the
// expected value does not depend on which mask pixel is read.
QImage MaskOfAlpha(int alpha) {
    QImage mask(4, 4, QImage::Format_ARGB32);
    mask.fill(qRgba(0, 0, 0, alpha));
    return mask;
}

// The area's right and bottom are inclusive, hence the - 1. The 0 is the corner radius, and the
// null image means no mask, so the effect applies in full.
TEffectArea Whole(const QImage& bitmap) { return {{0, 0, bitmap.width() - 1, bitmap.height() - 1}, 0, QImage()}; }

TEST(AreaEffectsTest, SchemasGiveWeightsAndDivisorsByTheirDigits) {
    const struct {
        QString Schema;
        std::vector<int> FirstWeights;  // the leading cells
        int Divisor;
    } cases[] = {
        {QString(), {1, 1, 1, 1, 1}, 25},
        {QString(25, u'0'), {0, 0, 0, 0, 0}, 1},
        {QStringLiteral("0111001210023200121001110"), {0, 1, 1, 1, 0, 0, 1, 2, 1, 0, 0, 2, 3, 2}, 21},
        // Letters and missing characters weigh 1: 9 + 1 + 23 ones.
        {QStringLiteral("9x"), {9, 1, 1}, 33},
    };
    for (const auto& entry : cases) {
        const TKernelWeights kernel = KernelWeights(entry.Schema);
        for (std::size_t cell = 0; cell < entry.FirstWeights.size(); ++cell)
            EXPECT_EQ(kernel.Weights[cell], entry.FirstWeights[cell]) << entry.Schema.toStdString() << " cell " << cell;
        // The divisor is the sum of the 25 weights: the rows of the third schema add up to 3 + 4 +
        // 7 + 4 + 3 = 21. A sum of zero becomes 1, which keeps the division defined.
        EXPECT_EQ(kernel.Divisor, entry.Divisor) << entry.Schema.toStdString();
    }
}

TEST(AreaEffectsTest, ScatterCellsAreThoseNotZeroAndAllWhenNoneIs) {
    // Thirteen characters: twelve zeros, then a 1 at index 12, the centre of the 5 x 5 cells (row
    // 2, column 2). Cells 13 to 24 have no character.
    const std::array<bool, 25> centre = ScatterCells(QStringLiteral("0000000000001"));
    EXPECT_TRUE(centre[12]);
    EXPECT_FALSE(centre[0]);
    EXPECT_TRUE(centre[13]) << "a missing character allows its cell";
    // Scatter needs at least one cell to take from, so a schema of zeros allows all of them,
    // whereas as filter weights the same schema turns pixels black.
    const std::array<bool, 25> none = ScatterCells(QString(25, u'0'));
    EXPECT_TRUE(std::all_of(none.begin(), none.end(), [](bool allowed) { return allowed; }));
}

TEST(AreaEffectsTest, KernelFilterMeansTheWindowAndNeverTouchesTheOuterTwoRowsAndColumns) {
    // One white pixel on black under the even mean: every pixel within two of it gets 255 / 25.
    QImage bitmap = Filled(9, 9, qRgb(0, 0, 0));
    bitmap.setPixel(4, 4, qRgb(255, 255, 255));
    // 255 / 25 is 10.2, and the integer division gives 10. Pixel (2, 6) is the far corner of the
    // window, two away both ways; (1, 4) is three away and also in the untouched border.
    ApplyKernelFilter(bitmap, Whole(bitmap), QString(), 1);
    EXPECT_EQ(bitmap.pixel(4, 4), qRgb(10, 10, 10));
    EXPECT_EQ(bitmap.pixel(2, 6), qRgb(10, 10, 10));
    EXPECT_EQ(bitmap.pixel(1, 4), qRgb(0, 0, 0));

    // All weights zero give 0 / 1, black, for the inner pixels. A single 1 in the centre gives
    // each pixel back to itself.
    const struct {
        QString Schema;
        bool Unchanged;
    } schemas[] = {{QString(25, u'0'), false}, {QString(12, u'0') + u'1' + QString(12, u'0'), true}};
    for (const auto& entry : schemas) {
        const QImage ramp = Ramp(9, 9);
        QImage filtered = ramp;
        ApplyKernelFilter(filtered, Whole(filtered), entry.Schema, 3);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                // On 9 pixels the inner ones are 2 to 6, those whose 5 x 5 window lies wholly on
                // the bitmap.
                const bool inner = x >= 2 && x <= 6 && y >= 2 && y <= 6;
                const QRgb expected = entry.Unchanged || !inner ? ramp.pixel(x, y) : qRgb(0, 0, 0);
                EXPECT_EQ(filtered.pixel(x, y), expected) << entry.Schema.toStdString() << " at " << x << "," << y;
            }
    }
}

TEST(AreaEffectsTest, TheEvenMeanIsTheMeanOfTheWindowEveryWhereInsideTheArea) {
    // Rounded corners skip pixels within rows, and a schema with one weight of 2 takes the
    // weighted path: both are held to the mean worked out pixel by pixel.
    const struct {
        QString Schema;
        int CentreWeight;
        int Divisor;
    } cases[] = {{QString(), 1, 25}, {QString(12, u'1') + u'2', 2, 26}};
    for (const auto& entry : cases) {
        const QImage ramp = Ramp(23, 19);
        QImage filtered = ramp;
        // Columns 1 to 20 and rows 3 to 17, both ends included, with a corner radius of 6. The
        // arcs are therefore centred on columns 7 and 14 and rows 9 and 11, the numbers used
        // below.
        const TEffectArea area{{1, 3, 20, 17}, 6, QImage()};
        ApplyKernelFilter(filtered, area, entry.Schema, 1);
        // On 23 x 19 these are the pixels whose window fits, columns 2 to 20 and rows 2 to 16, so
        // the sums below never read off the bitmap. Row 2 is outside the area and must keep its
        // value.
        for (int y = 2; y <= 16; ++y)
            for (int x = 2; x <= 20; ++x) {
                const bool inArea = y >= 3 && y <= 17 && x >= 1 && x <= 20;
                // Only pixels beyond an arc's centre in both directions can be cut. (2, 3) is 5
                // and 6 away, hypot 7.8, and stays as it was; (5, 4) is 2 and 5 away, hypot 5.4,
                // and is filtered.
                const bool cut = (x < 7 || x > 14) && (y < 9 || y > 11) &&
                                 std::hypot(x < 7 ? 7 - x : x - 14, y < 9 ? 9 - y : y - 11) > 6;
                int red = 0, green = 0, blue = 0;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx) {
                        // 24 ones and the centre's 2 make the divisor 26 of the second case.
                        const int weight = dx == 0 && dy == 0 ? entry.CentreWeight : 1;
                        // Reads the untouched ramp, never the filtered picture: a mean over pixels
                        // already changed in this pass would differ.
                        red += weight * qRed(ramp.pixel(x + dx, y + dy));
                        green += weight * qGreen(ramp.pixel(x + dx, y + dy));
                        blue += weight * qBlue(ramp.pixel(x + dx, y + dy));
                    }
                const QRgb expected = inArea && !cut && x <= 20
                                          ? qRgb(red / entry.Divisor, green / entry.Divisor, blue / entry.Divisor)
                                          : ramp.pixel(x, y);
                EXPECT_EQ(filtered.pixel(x, y), expected) << entry.Schema.toStdString() << " at " << x << "," << y;
            }
    }
}

TEST(AreaEffectsTest, PassesReadThePreviousPassAndZeroPassesChangeNothing) {
    QImage once = Filled(12, 12, qRgb(0, 0, 0));
    once.setPixel(6, 6, qRgb(250, 250, 250));
    // Both copies must be taken before the first filter call changes the picture.
    QImage twice = once, none = once;
    ApplyKernelFilter(once, Whole(once), QString(), 1);
    ApplyKernelFilter(once, Whole(once), QString(), 1);
    // The first pass leaves 250 / 25 = 10 within two pixels of (6, 6). The second reads those
    // tens: at (8, 8) nine of them lie in the window, and 90 / 25 gives 3.
    ApplyKernelFilter(twice, Whole(twice), QString(), 2);
    ApplyKernelFilter(none, Whole(none), QString(), 0);
    EXPECT_EQ(once, twice);
    EXPECT_EQ(none.pixel(6, 6), qRgb(250, 250, 250));
}

TEST(AreaEffectsTest, InversionTwiceRestoresAndAMaskFadesItByItsAlpha) {
    const QImage ramp = Ramp(10, 8);
    QImage inverted = ramp;
    InvertArea(inverted, Whole(inverted));
    EXPECT_EQ(inverted.pixel(3, 5), qRgb(255 - qRed(ramp.pixel(3, 5)), 255 - qGreen(ramp.pixel(3, 5)),
                                         255 - qBlue(ramp.pixel(3, 5))));
    // 255 - (255 - c) is c again, so nothing is lost without a mask.
    InvertArea(inverted, Whole(inverted));
    EXPECT_EQ(inverted, ramp);

    const struct {
        int Alpha;
        int Channel;
        int Expected;
    } fades[] = {{0, 40, 40}, {255, 40, 215}, {128, 40, 40 + 128 * 175 / 255}, {128, 200, 200 - 128 * 145 / 255}};
    // At alpha 128 a 40 moves toward 215 by 22400 / 255, cut to 87, giving 127; a 200 moves toward
    // 55 by 18560 / 255, cut to 72, giving 128. The cut is toward zero in both directions, so the
    // fade stops short of its effect.
    for (const auto& entry : fades) {
        QImage bitmap = Filled(6, 6, qRgb(entry.Channel, entry.Channel, entry.Channel));
        InvertArea(bitmap, {{0, 0, 5, 5}, 0, MaskOfAlpha(entry.Alpha)});
        EXPECT_EQ(qRed(bitmap.pixel(2, 3)), entry.Expected) << "alpha " << entry.Alpha << " channel " << entry.Channel;
    }
}

TEST(AreaEffectsTest, RoundedCornersKeepThePixelsOutsideTheirArcs) {
    QImage bitmap = Filled(40, 40, qRgb(100, 100, 100));
    // The top left arc is centred on (10, 10). The corner (0, 0) is 14.1 away and stays, while
    // (10, 0) is exactly 10 away and is inverted to 155.
    InvertArea(bitmap, {{0, 0, 39, 39}, 10, QImage()});
    EXPECT_EQ(bitmap.pixel(0, 0), qRgb(100, 100, 100)) << "outside the top-left arc";
    EXPECT_EQ(bitmap.pixel(39, 39), qRgb(100, 100, 100)) << "outside the bottom-right arc";
    EXPECT_EQ(bitmap.pixel(10, 0), qRgb(155, 155, 155)) << "on the straight edge";
    EXPECT_EQ(bitmap.pixel(20, 20), qRgb(155, 155, 155));
}

TEST(AreaEffectsTest, PixelationTakesTheRoundedMeanOfEachBlockAndStopsTwoBeforeTheEnd) {
    QImage ramp = Ramp(8, 8);
    const QImage original = ramp;
    PixelateArea(ramp, Whole(ramp), 1);
    EXPECT_EQ(ramp, original) << "blocks of one pixel";

    // Area 0..7: the blocks cover columns and rows 0..5, so 6 and 7 keep their pixels.
    QImage blocks = Filled(8, 8, qRgb(0, 0, 0));
    blocks.setPixel(0, 0, qRgb(10, 0, 0));
    blocks.setPixel(1, 1, qRgb(1, 0, 0));
    // Were this pixel part of a block, the mean would be 200 / 4 = 50.
    blocks.setPixel(6, 6, qRgb(200, 0, 0));
    PixelateArea(blocks, Whole(blocks), 2);
    EXPECT_EQ(blocks.pixel(1, 0), qRgb(3, 0, 0)) << "11 / 4 = 2.75 rounds to 3";
    EXPECT_EQ(blocks.pixel(2, 2), qRgb(0, 0, 0));
    EXPECT_EQ(blocks.pixel(6, 6), qRgb(200, 0, 0));
}

TEST(AreaEffectsTest, ScatterFromTheCentreAloneKeepsTheAreaAndTheSameSeedRepeatsIt) {
    const QImage ramp = Ramp(12, 12);
    QImage centre = ramp;
    TProgramRandom random(7);
    // With the centre as the only cell each pixel is taken from itself, and with 0 no channel
    // moves, so the result is the source whatever the random numbers are.
    ScatterArea(centre, Whole(centre), QString(12, u'0') + u'1' + QString(12, u'0'), 0, 2, random);
    EXPECT_EQ(centre, ramp);

    QImage first = ramp, second = ramp;
    // Two generators with one seed: a shared one would go on drawing new numbers in the second
    // call, and the pictures would differ.
    TProgramRandom firstRandom(42), secondRandom(42);
    ScatterArea(first, Whole(first), QString(), 30, 1, firstRandom);
    ScatterArea(second, Whole(second), QString(), 30, 1, secondRandom);
    EXPECT_EQ(first, second);
    // Without this an effect that did nothing would pass the comparison above.
    EXPECT_NE(first, ramp);
    // Each inner pixel comes from its 5 x 5 neighbourhood, moved by at most 15 a channel.
    for (int y = 2; y <= 9; ++y)
        for (int x = 2; x <= 9; ++x) {
            bool near = false;
            for (int dy = -2; dy <= 2 && !near; ++dy)
                for (int dx = -2; dx <= 2 && !near; ++dx) {
                    const QRgb source = ramp.pixel(x + dx, y + dy), taken = first.pixel(x, y);
                    // All three channels must match the same source pixel; 15 either way is half
                    // of the 30 passed in.
                    near = std::abs(qRed(source) - qRed(taken)) <= 15 && std::abs(qGreen(source) - qGreen(taken)) <= 15 &&
                           std::abs(qBlue(source) - qBlue(taken)) <= 15;
                }
            EXPECT_TRUE(near) << x << "," << y;
        }
}

// The row sort as a bubble sort over the row: pairs i, i + 1 with left <= i <= right swap when both
// lie in low..high (percent of the largest channel) and are out of order.
std::vector<int> BubbleSorted(std::vector<int> row, int left, int right, bool descending, int low, int high) {
    // Both ends count as inside: 153 is exactly 60 percent and still takes part, while 200 is 78.4
    // and does not.
    const auto inRange = [&](int grey) { return grey * 100.0 / 255 >= low && grey * 100.0 / 255 <= high; };
    const int width = int(row.size());
    // Each pass settles one more place at the end, and i + 1 never goes past the last column. A
    // row of one pixel makes no pass.
    for (int pass = 0; pass <= width - 2; ++pass)
        for (int i = 0; i <= width - pass - 2; ++i) {
            // A pixel out of range is a wall, since neither pair containing it swaps. Up to 50
            // percent, 90, 200, 100, 30, 255, 10, 60 sorts only between the walls 200 and 255,
            // giving 90, 200, 30, 100, 255, 10, 60. For columns 2 to 4 of 90, 80, 70, 60, 50, 40,
            // 30, 20, the pair at 4 brings in column 5, so columns 2 to 5 become 40, 50, 60, 70.
            if (i < left || i > right || !inRange(row[i]) || !inRange(row[i + 1])) continue;
            if (descending ? row[i] < row[i + 1] : row[i] > row[i + 1]) std::swap(row[i], row[i + 1]);
        }
    return row;
}

TEST(AreaEffectsTest, RowSortGivesTheBubbleSortsResult) {
    const struct {
        std::vector<int> Row;  // grey levels
        int Left, Right;
        bool Descending;
        int Low, High;
    } cases[] = {
        {{200, 100, 150}, 0, 2, false, 0, 100},
        {{200, 100, 150}, 0, 2, false, 0, 60},      // 200 (78 %) stays and blocks nothing behind it
        {{90, 200, 100, 30, 255, 10, 60}, 0, 6, false, 0, 50},
        {{90, 200, 100, 30, 255, 10, 60}, 0, 6, true, 0, 50},
        {{90, 80, 70, 60, 50, 40, 30, 20}, 2, 4, false, 0, 100},  // column right + 1 takes part
        {{90, 80, 70, 60, 50, 40, 30, 20}, 5, 20, false, 0, 100},
        {{5, 5, 3, 5, 3, 9, 1}, 0, 6, true, 0, 100},
        {{128, 0, 255, 64, 192, 32}, 1, 3, false, 20, 80},
    };
    for (const auto& entry : cases) {
        // Two rows, of which only row 0 is in the area; the second shows any write outside it.
        QImage row(int(entry.Row.size()), 2, QImage::Format_RGB32);
        row.fill(qRgb(7, 7, 7));
        // Only red is set, so it is the largest channel and equals the grey level BubbleSorted
        // works on.
        for (int x = 0; x < row.width(); ++x) row.setPixel(x, 0, qRgb(entry.Row[std::size_t(x)], 0, 0));
        SortRowsByBrightness(row, {entry.Left, 0, entry.Right, 0}, entry.Descending, entry.Low, entry.High);
        const std::vector<int> expected =
            BubbleSorted(entry.Row, entry.Left, entry.Right, entry.Descending, entry.Low, entry.High);
        for (int x = 0; x < row.width(); ++x) {
            EXPECT_EQ(qRed(row.pixel(x, 0)), expected[std::size_t(x)]) << "case starting " << entry.Row[0] << " column " << x;
            EXPECT_EQ(row.pixel(x, 1), qRgb(7, 7, 7)) << "a row outside the area";
        }
    }
}

TEST(AreaEffectsTest, EffectsLeaveBitmapsWithAlphaAlone) {
    QImage bitmap(8, 8, QImage::Format_ARGB32);
    // All pixels are fully opaque, so it is the ARGB32 format, not any transparency in it, that
    // makes the effects leave the bitmap alone.
    bitmap.fill(qRgba(10, 20, 30, 255));
    const QImage original = bitmap;
    TProgramRandom random(1);
    InvertArea(bitmap, Whole(bitmap));
    ApplyKernelFilter(bitmap, Whole(bitmap), QString(25, u'0'), 1);
    ScatterArea(bitmap, Whole(bitmap), QString(), 50, 1, random);
    PixelateArea(bitmap, Whole(bitmap), 3);
    EXPECT_EQ(bitmap, original);
}

}  // namespace
}  // namespace tavomir
