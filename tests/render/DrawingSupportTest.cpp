// Snapping and fitting numbers, the half turn, the rhombus, PNG loading, permutations and the
// desktop folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <numeric>

#include "render/DrawingSupport.h"
#include "vocabulary/TProgramRandom.h"

namespace tavomir {
namespace {

// These tests cover small helpers that don't depend on each other: number snapping, size limits,
// the in-place half turn, the rhombus, PNG loading, seeded permutations and the desktop folder.
// Most feed fixed values and compare exact results, including the edges, such as a step of 0, a
// file that is missing or a vector shorter than the count. The picture tests build their bitmaps
// in memory, and files are written only to a temporary folder.
TEST(DrawingSupport, RoundingToSteps) {
    EXPECT_EQ(RoundDownToMultiple(17, 5), 15);
    EXPECT_EQ(RoundDownToMultiple(-17, 5), -15);  // toward zero
    EXPECT_EQ(RoundDownToMultiple(15, 5), 15);
    EXPECT_EQ(RoundDownToMultiple(7, 0), 7);
    EXPECT_EQ(SnapToStep(false, 1, 0.4), 0);
    // The flag lifts a result of 0 to one whole step; results above that are snapped as usual.
    EXPECT_EQ(SnapToStep(true, 1, 0.4), 1);
    // 1.3 / 0.5 = 2.6 rounds to 3 steps, which is 1.5.
    EXPECT_EQ(SnapToStep(false, 0.5, 1.3), 1.5);
    EXPECT_EQ(SnapToStep(false, 1, 2.5), 2);  // halves to even
    // 5 / 2 = 2.5 steps goes to the even 2, so the result is 4, not 6.
    EXPECT_EQ(SnapToStep(true, 2, 5), 4);
    EXPECT_EQ(ByteToPercent(0), 0);
    EXPECT_EQ(ByteToPercent(255), 100);
    EXPECT_EQ(ByteToPercent(128), 50);
    // 191 * 100 / 255 = 74.9, so the percentage is rounded, not cut.
    EXPECT_EQ(ByteToPercent(191), 75);
}

TEST(DrawingSupport, SizeLimitsAndModeCodes) {
    // The arguments are the new size, the limit and the size before. With the flag set the height
    // is ignored: 50 against 10 passes. A width above the limit is accepted as long as it has not
    // changed.
    const QSizeF limit(10, 10);
    EXPECT_FALSE(SizeExceedsLimit({12, 5}, limit, {12, 3}, true));  // same width as before
    EXPECT_TRUE(SizeExceedsLimit({12, 5}, limit, {8, 3}, true));
    EXPECT_FALSE(SizeExceedsLimit({8, 50}, limit, {7, 3}, true));
    EXPECT_TRUE(SizeExceedsLimit({12, 11}, limit, {12, 3}, false));  // same width: height alone
    EXPECT_FALSE(SizeExceedsLimit({12, 9}, limit, {12, 3}, false));
    EXPECT_TRUE(SizeExceedsLimit({8, 11}, limit, {7, 3}, false));
    EXPECT_FALSE(SizeExceedsLimit({8, 9}, limit, {7, 3}, false));
    for (const int code : {0, 1, 3}) EXPECT_EQ(NormalizeModeCode(static_cast<std::uint8_t>(code)), code);
    for (const int code : {2, 4, 9, 255}) EXPECT_EQ(NormalizeModeCode(static_cast<std::uint8_t>(code)), 2);
}

TEST(DrawingSupport, HalfTurnMovesEveryPixelAndTwiceRestores) {
    QImage bitmap(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) bitmap.setPixel(x, y, qRgb(x * 50, y * 100, 7));
    // The copy keeps the old pixels, because the turn writes into bitmap itself.
    const QImage original = bitmap;
    RotateBitmap180(bitmap);
    ASSERT_EQ(bitmap.size(), original.size());
    EXPECT_EQ(bitmap.format(), QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(bitmap.pixel(x, y), original.pixel(2 - x, 1 - y));
    RotateBitmap180(bitmap);
    EXPECT_EQ(bitmap, original);
}

TEST(DrawingSupport, RhombusTouchesTheMiddlesOfTheSides) {
    QImage bitmap(11, 7, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the bitmap before the
        // pixels are read.
        QPainter painter(&bitmap);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::black);
        // The extent down, 7, comes before the extent across, 11. The far corners lie on the last
        // pixels, 6 and 10.
        DrawRhombusShape(painter, 0, 0, 7, 11);
    }
    const QRgb black = qRgb(0, 0, 0);
    EXPECT_EQ(bitmap.pixel(5, 0), black);   // top corner at x = round(10 / 2)
    EXPECT_EQ(bitmap.pixel(10, 3), black);  // right corner at y = round(6 / 2)
    EXPECT_EQ(bitmap.pixel(5, 6), black);
    EXPECT_EQ(bitmap.pixel(0, 3), black);
    EXPECT_EQ(bitmap.pixel(5, 3), black);   // filled inside
    EXPECT_EQ(bitmap.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(bitmap.pixel(10, 6), qRgb(255, 255, 255));
}

TEST(DrawingSupport, PngLoadsOpaqueWithItsColours) {
    QTemporaryDir folder;
    QImage png(4, 3, QImage::Format_ARGB32);
    png.fill(qRgba(10, 20, 30, 255));
    png.setPixel(1, 1, qRgba(200, 100, 50, 0));  // transparent, colour kept
    const QString fileName = folder.filePath(QStringLiteral("pic.png"));
    ASSERT_TRUE(png.save(fileName));
    QImage bitmap;
    ASSERT_TRUE(LoadPngIntoBitmap(bitmap, fileName));
    EXPECT_EQ(bitmap.size(), QSize(4, 3));
    EXPECT_FALSE(bitmap.hasAlphaChannel());
    EXPECT_EQ(bitmap.pixel(0, 0), qRgb(10, 20, 30));
    // The colour survives an alpha of 0. Going through premultiplied pixels would have turned it
    // black.
    EXPECT_EQ(bitmap.pixel(1, 1), qRgb(200, 100, 50));

    QImage untouched(2, 2, QImage::Format_RGB32);
    untouched.fill(Qt::red);
    const TFileResult missing = LoadPngIntoBitmap(untouched, folder.filePath(QStringLiteral("missing.png")));
    EXPECT_FALSE(missing);
    // Only the start of the message is compared, since the cause after the colon may differ.
    EXPECT_TRUE(missing.Reason().startsWith("Unable to read <" + folder.filePath(QStringLiteral("missing.png")) + ">: "))
        << missing.Reason().toStdString();
    EXPECT_EQ(untouched.size(), QSize(2, 2));
}

TEST(DrawingSupport, PermutationHoldsEachNumberOnceAndFollowsTheSeed) {
    // Two cells more than the count show that the rest of the vector is not written.
    std::vector<int> cells(12, -1);
    TProgramRandom random(42);
    RandomPermutation(cells, 10, random);
    std::vector<int> sorted(cells.begin(), cells.begin() + 10);
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(10);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected);
    EXPECT_EQ(cells[10], -1);  // cells past the count stay
    std::vector<int> again(3);
    // Seeding again restarts the sequence, so the second permutation must repeat the first.
    random.Seed(42);
    RandomPermutation(again, 10, random);  // grown to the count
    // After growing, again holds ten numbers and cells twelve, so the comparison stays inside
    // cells.
    EXPECT_TRUE(std::equal(again.begin(), again.end(), cells.begin()));
}

TEST(DrawingSupport, DesktopFolderEndsWithASlash) {
    const QString folder = DesktopFolder();
    // With the slash in place a file name can be appended directly.
    EXPECT_TRUE(folder.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(QDir::isAbsolutePath(folder));
}

}  // namespace
}  // namespace tavomir
