// Pictures that would take the machine's memory or time: headers that claim more pixels than the
// readers allow are refused before decoding, progressive JPEG files of endless scans and files
// whose data stops early give no picture, and names that are no regular file are never opened.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <cmath>

#include "platform/ImageReaders.h"
#include "platform/ImageResolution.h"
#include "platform/ImageTypes.h"
#include "platform/PathEntries.h"
#include "platform/PixelBudget.h"
#include "support/HostilePictures.h"
#include "support/TakenNames.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using namespace tavomir::testing;

struct TClaimCase {
    const char* Kind;
    QByteArray File;
    QSize Claimed;
};

TEST(PictureBoundsTest, ClaimedSizesAreReadAndOversizeClaimsAreNotDecoded) {
    const TClaimCase cases[] = {
        {"png", PngClaiming(60000, 60000), {60000, 60000}},
        {"gif", GifClaiming(65535, 65535), {65535, 65535}},
        {"webp", WebpClaiming(16384, 16384), {16384, 16384}},
        {"jpeg", JpegClaiming(65000, 65000, 1, false, 8), {65000, 65000}},
        {"progressive jpeg", JpegClaiming(30000, 30000, 1, true, 8), {30000, 30000}},
    };
    for (const TClaimCase& test : cases) {
        SCOPED_TRACE(test.Kind);
        EXPECT_EQ(ClaimedImageSize(test.File), test.Claimed);
        EXPECT_FALSE(FitsPixelBudget(test.Claimed.width(), test.Claimed.height(), MaxImagePixels));
        EXPECT_TRUE(DecodeImage(test.File).Picture.isNull());
    }
    EXPECT_EQ(ClaimedImageSize(QByteArray("not a picture")), QSize());
    EXPECT_EQ(ClaimedImageSize(PngClaiming(40, 30).left(20)), QSize());
}

// Each scan of a progressive file is a pass over the whole picture: a file of a thousand scans
// would keep the decoder busy for minutes at a larger size.
TEST(PictureBoundsTest, ProgressiveJpegOfEndlessScansIsRefused) {
    const int wholeScan = JpegDcScanBytes(64, 64);
    const TLoadedImage few = DecodeImage(JpegClaiming(64, 64, 10, true, wholeScan));
    EXPECT_EQ(few.Picture.size(), QSize(64, 64));
    EXPECT_TRUE(DecodeImage(JpegClaiming(64, 64, 1000, true, wholeScan)).Picture.isNull());
}

// A small file claiming a large picture within the budget gives no picture once its data runs
// out: libjpeg would make up every missing block, taking the whole picture's time and memory.
TEST(PictureBoundsTest, PicturesWhoseDataStopsEarlyGiveNoPicture) {
    EXPECT_TRUE(DecodeImage(JpegClaiming(4000, 4000, 1, true, 8)).Picture.isNull());
    EXPECT_TRUE(DecodeImage(JpegClaiming(4000, 4000, 1, false, 8)).Picture.isNull());
    EXPECT_TRUE(DecodeImage(PngClaiming(4000, 4000)).Picture.isNull());
    EXPECT_TRUE(DecodeImage(GifClaiming(4000, 4000)).Picture.isNull());
    EXPECT_EQ(DecodeImage(JpegClaiming(64, 64, 1, true, JpegDcScanBytes(64, 64))).Picture.size(), QSize(64, 64));
}

TEST(PictureBoundsTest, BudgetsHoldForHugeAndMeaninglessSizes) {
    EXPECT_TRUE(FitsPixelBudget(10000, 10000, MaxBitmapPixels));
    EXPECT_FALSE(FitsPixelBudget(10000, 10001, MaxBitmapPixels));
    EXPECT_FALSE(FitsPixelBudget(1e30, 9, MaxBitmapPixels));
    EXPECT_FALSE(FitsPixelBudget(std::nan(""), 9, MaxBitmapPixels));
    EXPECT_TRUE(FitsPixelBudget(0, 1e30, MaxBitmapPixels));
    EXPECT_EQ(PicturePixelBudget(1000), MaxBitmapPixels);
    EXPECT_EQ(PicturePixelBudget(MaxBitmapPixels), 2 * MaxBitmapPixels);
    EXPECT_EQ(OverPixelBudgetText(17717, 17717, MaxBitmapPixels),
              QStringLiteral("17717 x 17717 pixels is over the limit of 100 megapixels"));
}

// Opening a FIFO for reading blocks until a writer comes, and a device may never end; a link that
// leads nowhere or to itself still takes its name.
TEST(PictureBoundsTest, NamesThatAreNoRegularFileAreNotOpened) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const TTakenNames taken = MakeTakenNames(QDir(folder.path()), QStringLiteral("/dev/zero"), QStringLiteral(".png"));
    ASSERT_FALSE(taken.Fifo.isEmpty());
    for (const QString& name : taken.All()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(HasPathEntry(name));
        EXPECT_FALSE(IsRegularFile(name));
        EXPECT_TRUE(DetectImageType(name).isEmpty());
        EXPECT_EQ(ReadImageDpi(name), 0);
        EXPECT_EQ(ClaimedImageFileSize(name), QSize());
        EXPECT_TRUE(LoadImageFile(name).Picture.isNull());
    }
    EXPECT_FALSE(HasPathEntry(taken.DanglingTarget));
    EXPECT_FALSE(HasPathEntry(QString()));
    const QString picture = WriteFile(folder.filePath(QStringLiteral("small.png")), PngClaiming(3, 2));
    EXPECT_EQ(ClaimedImageFileSize(picture), QSize(3, 2));
    // A frame header behind more than a megabyte of markers is still found.
    QByteArray markers;
    for (int segment = 0; segment < 20; ++segment)
        markers += QByteArray("\xff\xe1\xff\xff", 4) + QByteArray(0xffff - 2, 'x');
    const QByteArray late = JpegClaiming(30000, 20000, 1, false, 8);
    const QString latePicture =
        WriteFile(folder.filePath(QStringLiteral("late.jpg")), late.left(2) + markers + late.mid(2));
    EXPECT_EQ(ClaimedImageFileSize(latePicture), QSize(30000, 20000));
    EXPECT_TRUE(IsRegularFile(picture));
}

}  // namespace
}  // namespace tavomir
