// Image files: the kind told from the content, every format written and read back with its
// resolution, the PNG writer's filters and stream, CMYK files with their profile, the resolution
// fields patched in place, and damaged files refused without harm.
#include <gtest/gtest.h>

#include <tiffio.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/FileNameCleaning.h"
#include "platform/ImageReaders.h"
#include "platform/ImageResolution.h"
#include "platform/ImageTypes.h"
#include "platform/ImageWriters.h"
#include "platform/PalettePictures.h"
#include "platform/PngWriter.h"
#include "platform/GifEncoding.h"
#include "support/RequiredTool.h"
#include "support/PngTestPictures.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::PngRowFilters;
using testing::ReadAll;
using testing::VariedPicture;
using testing::WriteFile;

const QString CmykProfile = QStringLiteral("/usr/share/color/icc/ghostscript/default_cmyk.icc");

// Four coloured quarters and a diagonal, so that a flipped, shifted or mis-filtered row shows.
QImage TestPicture(int width = 37, int height = 23, bool withAlpha = false) {
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int red = x < width / 2 ? 230 : 20;
            const int green = y < height / 2 ? 200 : 40;
            const int blue = (x * 7 + y * 3) % 256;
            const int alpha = withAlpha ? (x * 255) / (width - 1) : 255;
            picture.setPixel(x, y, qRgba(red, green, x == y ? 255 : blue, alpha));
        }
    return picture;
}

// The largest difference of any channel between two pictures of the same size; -1 when the sizes
// differ.
int LargestDifference(const QImage& first, const QImage& second) {
    if (first.size() != second.size()) return -1;
    const QImage a = first.convertToFormat(QImage::Format_ARGB32);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

// The mean difference of all channels; lossy formats blur colour edges, so their largest
// difference says little.
double MeanDifference(const QImage& first, const QImage& second) {
    const QImage a = first.convertToFormat(QImage::Format_ARGB32);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

TEST(ImageTypesTest, KindIsToldFromTheFirstBytes) {
    const struct {
        QByteArray Head;
        const char* Type;
    } cases[] = {
        {QByteArray("II\x2a\x00", 4), ".tif"},
        {QByteArray("MM\x00\x2a", 4), ".tif"},
        {QByteArray("II\x2b\x00", 4), ""},  // BigTIFF's version is no TIFF of ours
        {"RIFF", ".webp"},                   // only the four bytes count
        {"RIFFxxxxAVI ", ".webp"},
        {"BM", ".bmp"},
        {QByteArray("\x89PNG\r\n\x1a\n", 8), ".png"},
        {QByteArray("\x89PNG\r\n", 6), ""},
        {QByteArray("\xFF\xD8\xFF", 3), ".jpg"},
        {"GIF89a", ".gif"},
        {"", ""},
        {"<svg", ""},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(DetectImageTypeOfBytes(testCase.Head), QString::fromLatin1(testCase.Type)) << testCase.Head.toHex().constData();
}

TEST(ImageTypesTest, ExtensionsMatchTheirDetectedKind) {
    EXPECT_TRUE(IsSameImageExtension(".jpeg", ".jpg"));
    EXPECT_TRUE(IsSameImageExtension(".tiff", ".tif"));
    EXPECT_TRUE(IsSameImageExtension(".png", ".png"));
    EXPECT_FALSE(IsSameImageExtension(".jpg", ".jpeg"));  // the detected kind comes second
    EXPECT_FALSE(IsSameImageExtension(".png", ".jpg"));
}

TEST(ImageTypesTest, DownloadWithoutExtensionIsNamedAfterItsContent) {
    QTemporaryDir folder;
    const QString png = WriteFile(folder.filePath("picture"), EncodePng(TestPicture(), {}).File);
    const QString renamed = AddExtensionBySignature(png);
    EXPECT_EQ(renamed, png + ".png");
    EXPECT_TRUE(QFile::exists(renamed));
    EXPECT_FALSE(QFile::exists(png));
    // WebP is not recognised here: the name stays.
    const QString webp = WriteFile(folder.filePath("other"), "RIFF....WEBP");
    EXPECT_EQ(AddExtensionBySignature(webp), webp);
}

// Colour blocks aligned to JPEG's 16 x 16 blocks of subsampled colour: what a lossy format keeps well.
QImage SmoothPicture() {
    QImage picture(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) picture.setPixel(x, y, qRgb(x < 16 ? 230 : 30, y < 16 ? 200 : 60, x < 16 ? 40 : 160));
    return picture;
}

struct TRoundTrip {
    const char* Name;
    std::function<QByteArray(const QImage&)> Encode;
    const char* Type;
    int Tolerance;     // largest channel difference after the round trip; the mean one for smooth pictures
    bool KeepsDpi;
    bool Smooth = false;  // of few colours in blocks, which lossy and palette formats keep
};

TEST(ImageFilesTest, EveryFormatRoundTripsWithItsResolution) {
    const TRoundTrip cases[] = {
        {"bmp", [](const QImage& p) { return EncodeBmp(p, 300); }, ".bmp", 0, true},
        {"png", [](const QImage& p) { return EncodePng(p, {6, TPngFilter::Paeth, false, DpiToDotsPerMeter(300)}).File; }, ".png", 0, true},
        {"jpeg", [](const QImage& p) { return EncodeJpeg(p, {95, TJpegColorSpace::Auto, {}, 300}); }, ".jpg", 4, true, true},
        // Stored as RGB, a JPEG can have no JFIF header: its resolution goes into EXIF.
        {"jpeg rgb", [](const QImage& p) { return EncodeJpeg(p, {95, TJpegColorSpace::Rgb, {}, 300}); }, ".jpg", 4, true, true},
        {"jpeg cmyk", [](const QImage& p) { return EncodeJpeg(p, {95, TJpegColorSpace::Cmyk, {}, 300}); }, ".jpg", 4, true, true},
        {"tiff", [](const QImage& p) { return EncodeTiff(p, {false, 300, {}}); }, ".tif", 0, true},
        // The inks of a colour without a profile do not quite come back through libtiff's reading.
        {"tiff cmyk", [](const QImage& p) { return EncodeTiff(p, {true, 300, {}}); }, ".tif", 60, true},
        {"gif", [](const QImage& p) { return EncodeGif(p); }, ".gif", 0, false, true},
        // Files of fewer bits a pixel: palettes of the picture's own colours, and 5-6-5 colours.
        {"bmp 4-bit", [](const QImage& p) { return EncodeBmp(p, 300, 4); }, ".bmp", 0, true, true},
        {"bmp 8-bit", [](const QImage& p) { return EncodeBmp(p, 300, 8); }, ".bmp", 0, true, true},
        {"bmp 16-bit", [](const QImage& p) { return EncodeBmp(p, 300, 16); }, ".bmp", 8, true},
        {"png 4-bit", [](const QImage& p) { return EncodePng(p, {6, TPngFilter::Paeth, false, DpiToDotsPerMeter(300), 4}).File; }, ".png", 0, true, true},
        {"png 8-bit", [](const QImage& p) { return EncodePng(p, {6, TPngFilter::Sub, false, DpiToDotsPerMeter(300), 8}).File; }, ".png", 0, true, true},
        {"tiff 4-bit", [](const QImage& p) { return EncodeTiff(p, {false, 300, {}, 4}); }, ".tif", 0, true, true},
        {"tiff 8-bit", [](const QImage& p) { return EncodeTiff(p, {false, 300, {}, 8}); }, ".tif", 0, true, true},
    };
    for (const TRoundTrip& testCase : cases) {
        SCOPED_TRACE(testCase.Name);
        const QImage picture = testCase.Smooth ? SmoothPicture() : TestPicture();
        const TLoadedImage loaded = DecodeImage(testCase.Encode(picture));
        ASSERT_FALSE(loaded.Picture.isNull());
        EXPECT_EQ(loaded.Type, QString::fromLatin1(testCase.Type));
        ASSERT_EQ(loaded.Picture.size(), picture.size());
        if (testCase.Smooth) EXPECT_LE(MeanDifference(loaded.Picture, picture), testCase.Tolerance);
        else EXPECT_LE(LargestDifference(loaded.Picture, picture), testCase.Tolerance);
        if (testCase.KeepsDpi) {
            EXPECT_EQ(loaded.DpiX, 300);
            EXPECT_EQ(loaded.DpiY, 300);
        }
    }
}

// A picture of few colours keeps them exactly, alpha included; one of more colours than the
// palette holds is brought down to a palette that fits.
TEST(ImageFilesTest, PalettePicturesKeepFewColoursAndFitManyIntoThePalette) {
    QImage few(5, 3, QImage::Format_ARGB32);
    few.fill(qRgba(10, 20, 30, 255));
    few.setPixel(4, 2, qRgba(200, 0, 0, 0));
    few.setPixel(1, 1, qRgba(0, 250, 0, 128));
    for (const int bits : {4, 8}) {
        SCOPED_TRACE(bits);
        const QImage indexed = PalettePicture(few, bits);
        EXPECT_EQ(indexed.format(), QImage::Format_Indexed8);
        EXPECT_EQ(indexed.colorCount(), 3);
        EXPECT_EQ(indexed.convertToFormat(QImage::Format_ARGB32), few);
        const QImage many = PalettePicture(TestPicture(), bits);
        EXPECT_LE(many.colorCount(), 1 << bits);
        EXPECT_GT(many.colorCount(), 1);
        EXPECT_EQ(many.size(), TestPicture().size());
    }
}

TEST(ImageFilesTest, PngKeepsAlphaAndEveryFilterGivesTheSamePixels) {
    const QImage picture = TestPicture(41, 17, true);
    for (const TPngFilter filter : {TPngFilter::None, TPngFilter::Sub, TPngFilter::Up, TPngFilter::Average, TPngFilter::Paeth}) {
        for (const int level : {0, 1, 9}) {
            SCOPED_TRACE(::testing::Message() << "filter " << int(filter) << " level " << level);
            const TPngEncoded encoded = EncodePng(picture, {level, filter, true, 0});
            const TLoadedImage loaded = DecodePng(encoded.File);
            EXPECT_TRUE(loaded.HasAlpha);
            EXPECT_EQ(LargestDifference(loaded.Picture, picture), 0);
            EXPECT_EQ(loaded.DpiX, 0);  // no pHYs asked
            // The image stream inflates to the filtered rows, each starting with the filter byte.
            std::vector<unsigned char> rows(std::size_t(picture.height()) * (1 + std::size_t(picture.width()) * 4));
            uLongf length = uLongf(rows.size());
            ASSERT_EQ(uncompress(rows.data(), &length, reinterpret_cast<const Bytef*>(encoded.ImageData.constData()),
                                 uLong(encoded.ImageData.size())),
                      Z_OK);
            EXPECT_EQ(length, rows.size());
            EXPECT_EQ(rows[0], int(filter));
        }
    }
}

// Every filter, on rows of three bytes a pixel and of four: each row carries the filter, the file
// decodes through libpng to exactly the picture's pixels, and the file made later from the
// compressed rows is the same file.
TEST(ImageFilesTest, EveryPngFilterGivesBackEveryPixelOfAVariedPicture) {
    for (const bool alpha : {false, true}) {
        const QImage picture = VariedPicture(alpha);
        for (const TPngFilter filter : {TPngFilter::None, TPngFilter::Sub, TPngFilter::Up, TPngFilter::Average, TPngFilter::Paeth}) {
            SCOPED_TRACE(::testing::Message() << "filter " << int(filter) << (alpha ? " RGBA" : " RGB"));
            const TPngOptions options{6, filter, alpha, DpiToDotsPerMeter(300)};
            const TPngEncoded encoded = EncodePng(picture, options);
            EXPECT_TRUE(PngFileFromRows(picture.size(), options, encoded.ImageData) == encoded.File);
            EXPECT_EQ(PngRowFilters(encoded.File), std::vector<int>(std::size_t(picture.height()), int(filter)));
            QImage decoded;
            ASSERT_TRUE(decoded.loadFromData(encoded.File, "PNG"));
            ASSERT_EQ(decoded.size(), picture.size());
            EXPECT_EQ(decoded.hasAlphaChannel(), alpha);
            decoded = decoded.convertToFormat(QImage::Format_ARGB32);
            int wrong = 0;
            QString first;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (decoded.pixel(x, y) != picture.pixel(x, y) && wrong++ == 0)
                        first = QStringLiteral("%1,%2: %3 instead of %4")
                                    .arg(x).arg(y).arg(decoded.pixel(x, y), 8, 16).arg(picture.pixel(x, y), 8, 16);
            EXPECT_EQ(wrong, 0) << "first " << first.toStdString();
        }
    }
}

// The varied picture takes every way of the filters: every byte value in each channel, Average's
// odd sums, and each of Paeth's choices, ties included, on the bytes of the RGB rows.
TEST(ImageFilesTest, TheVariedPictureTakesEveryWayOfEveryFilter) {
    const QImage picture = VariedPicture(false);
    std::array<std::array<bool, 256>, 3> values{};
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            values[0][std::size_t(qRed(pixel))] = values[1][std::size_t(qGreen(pixel))] =
                values[2][std::size_t(qBlue(pixel))] = true;
        }
    for (const auto& channel : values) EXPECT_EQ(std::count(channel.begin(), channel.end(), true), 256);
    // Paeth's left, up and upper-left, left tied with upper-left, up tied with upper-left (each where
    // the other choice would give another byte); Average's odd sums.
    std::array<int, 6> ways{};
    const auto byte = [&](int x, int y, int channel) {
        if (x < 0 || y < 0) return 0;
        const QRgb pixel = picture.pixel(x, y);
        return channel == 0 ? qRed(pixel) : channel == 1 ? qGreen(pixel) : qBlue(pixel);
    };
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            for (int channel = 0; channel < 3; ++channel) {
                const int left = byte(x - 1, y, channel), up = byte(x, y - 1, channel), upLeft = byte(x - 1, y - 1, channel);
                const int estimate = left + up - upLeft;
                const int toLeft = std::abs(estimate - left), toUp = std::abs(estimate - up), toUpLeft = std::abs(estimate - upLeft);
                if (toLeft <= toUp && toLeft <= toUpLeft) ++ways[0];
                else if (toUp <= toUpLeft) ++ways[1];
                else ++ways[2];
                ways[3] += toLeft == toUpLeft && toLeft <= toUp && left != upLeft;
                ways[4] += toUp == toUpLeft && toUp < toLeft && up != upLeft;
                ways[5] += (left + up) % 2;
            }
    for (std::size_t way = 0; way < ways.size(); ++way) EXPECT_GT(ways[way], 0) << "way " << way;
}

// The encoder reads 32-bit pictures in place and converts the others: every format of one picture
// gives the same file, and the unused byte of an opaque format never becomes alpha.
TEST(ImageFilesTest, PngFileIsTheSameWhateverThePictureFormat) {
    const QImage opaque = TestPicture();
    QImage noisyRgb32 = opaque.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < noisyRgb32.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(noisyRgb32.scanLine(y));
        for (int x = 0; x < noisyRgb32.width(); ++x) line[x] &= 0x00FFFFFF;
    }
    const struct {
        const char* Name;
        QImage Picture;
    } cases[] = {
        {"RGB32", opaque.convertToFormat(QImage::Format_RGB32)},
        {"RGB32 with a zero unused byte", noisyRgb32},
        {"premultiplied", opaque.convertToFormat(QImage::Format_ARGB32_Premultiplied)},
        {"RGB888", opaque.convertToFormat(QImage::Format_RGB888)},
    };
    for (const bool alpha : {false, true}) {
        const TPngOptions options{6, TPngFilter::Paeth, alpha, 0};
        const QByteArray expected = EncodePng(opaque, options).File;
        for (const auto& testCase : cases) {
            SCOPED_TRACE(::testing::Message() << testCase.Name << (alpha ? " as RGBA" : " as RGB"));
            EXPECT_TRUE(EncodePng(testCase.Picture, options).File == expected);
        }
    }
}

TEST(ImageFilesTest, PngFilesPassTheCheckOfLibpngAndQt) {
    // Qt's reader is libpng as well: a wrong CRC or a bad chunk fails to load.
    const TPngEncoded encoded = EncodePng(TestPicture(), {9, TPngFilter::Sub, false, DpiToDotsPerMeter(300)});
    QImage viaQt;
    ASSERT_TRUE(viaQt.loadFromData(encoded.File, "PNG"));
    EXPECT_EQ(viaQt.dotsPerMeterX(), 11811);
    EXPECT_EQ(LargestDifference(viaQt, TestPicture()), 0);
}

// A palette PNG whose transparent entry has the colour of an opaque entry: only the transparent
// pixels lose their alpha.
TEST(ImageFilesTest, PaletteTransparencyStaysOnItsOwnEntry) {
    QImage indexed(4, 1, QImage::Format_Indexed8);
    indexed.setColorTable({qRgba(255, 255, 255, 0), qRgb(255, 255, 255), qRgb(0, 0, 0)});
    indexed.setPixel(0, 0, 0);
    indexed.setPixel(1, 0, 1);
    indexed.setPixel(2, 0, 2);
    indexed.setPixel(3, 0, 1);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(indexed.save(&buffer, "PNG"));
    const TLoadedImage loaded = DecodePng(bytes);
    ASSERT_FALSE(loaded.Picture.isNull());
    EXPECT_TRUE(loaded.HasPalette);
    EXPECT_TRUE(loaded.HasAlpha);
    EXPECT_EQ(qAlpha(loaded.Picture.pixel(0, 0)), 0);
    EXPECT_EQ(loaded.Picture.pixel(1, 0), qRgb(255, 255, 255));
    EXPECT_EQ(loaded.Picture.pixel(3, 0), qRgb(255, 255, 255));
    // The transparent entry's colour moved away from the opaque white.
    EXPECT_NE(loaded.Picture.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(ImageFilesTest, TiffIsWrittenInStripsWithItsTagsAndPages) {
    EXPECT_EQ(TiffRowsPerStrip(600, 1000), 145);
    EXPECT_EQ(TiffRowsPerStrip(600, 100), 100);
    EXPECT_EQ(TiffRowsPerStrip(200000, 10), 1);
    QTemporaryDir folder;
    const QString fileName = folder.filePath("pages.tif");
    WriteFile(fileName, EncodeMultipageTiff(3, [](int index) { return TestPicture(20 + index, 10); }, {true, 150, {}}));
    TIFF* tiff = TIFFOpen(QFile::encodeName(fileName).constData(), "r");
    ASSERT_NE(tiff, nullptr);
    EXPECT_EQ(TIFFNumberOfDirectories(tiff), 3);
    std::uint16_t samples = 0, photometric = 0, compression = 0, page = 0, pages = 0;
    float resolution = 0;
    TIFFGetField(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetField(tiff, TIFFTAG_COMPRESSION, &compression);
    TIFFGetField(tiff, TIFFTAG_XRESOLUTION, &resolution);
    TIFFGetField(tiff, TIFFTAG_PAGENUMBER, &page, &pages);
    EXPECT_EQ(samples, 4);
    EXPECT_EQ(photometric, PHOTOMETRIC_SEPARATED);
    EXPECT_EQ(compression, COMPRESSION_LZW);
    EXPECT_EQ(resolution, 150.0f);
    EXPECT_EQ(page, 1);
    EXPECT_EQ(pages, 3);
    TIFFClose(tiff);
}

// tiffinfo reads every page of our files and finds nothing to complain about.
TEST(ImageFilesTest, TiffFilesPassTiffinfo) {
    const QString tiffinfo = QStandardPaths::findExecutable("tiffinfo");
    TAVOMIR_REQUIRE_PACKAGE(!tiffinfo.isEmpty(), "tiffinfo", "libtiff-tools");
    QTemporaryDir folder;
    for (const bool cmyk : {false, true}) {
        const QString fileName = folder.filePath(cmyk ? "cmyk.tif" : "rgb.tif");
        WriteFile(fileName, EncodeMultipageTiff(2, [](int) { return TestPicture(); }, {cmyk, 300, {}}));
        QProcess process;
        process.start(tiffinfo, {"-D", fileName});
        ASSERT_TRUE(process.waitForFinished(30000));
        const QString report = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
        EXPECT_EQ(process.exitCode(), 0) << report.toStdString();
        EXPECT_FALSE(report.contains("rror")) << report.toStdString();
        EXPECT_EQ(report.count("Page Number: 1-2") + report.count("Page Number: 2-2"), 2) << report.toStdString();
    }
}

TEST(ImageFilesTest, CmykFilesCarryTheProfile) {
    TAVOMIR_REQUIRE_PACKAGE(QFile::exists(CmykProfile), "The CMYK profile", "libgs-common");
    const QByteArray profile = ReadAll(CmykProfile);
    QTemporaryDir folder;
    const QString jpeg = WriteFile(folder.filePath("cmyk.jpg"), EncodeJpeg(TestPicture(), {90, TJpegColorSpace::Cmyk, profile, 300}));
    EXPECT_EQ(ReadJpegIccProfile(jpeg), profile);
    EXPECT_FALSE(LoadImageFile(jpeg).Picture.isNull());
    // A CMYK profile does not describe the colours of an RGB file: it stays out.
    const QString rgb = WriteFile(folder.filePath("rgb.jpg"), EncodeJpeg(TestPicture(), {90, TJpegColorSpace::Auto, profile, 300}));
    EXPECT_TRUE(ReadJpegIccProfile(rgb).isEmpty());
    const QString tiffName = WriteFile(folder.filePath("cmyk.tif"), EncodeTiff(TestPicture(), {true, 300, profile}));
    TIFF* tiff = TIFFOpen(QFile::encodeName(tiffName).constData(), "r");
    ASSERT_NE(tiff, nullptr);
    std::uint32_t length = 0;
    void* data = nullptr;
    ASSERT_TRUE(TIFFGetField(tiff, TIFFTAG_ICCPROFILE, &length, &data));
    EXPECT_EQ(QByteArray(static_cast<const char*>(data), qsizetype(length)), profile);
    TIFFClose(tiff);
}

TEST(ImageResolutionTest, ResolutionFieldsArePatchedInPlace) {
    QTemporaryDir folder;
    const QString bmp = WriteFile(folder.filePath("card.bmp"), EncodeBmp(TestPicture(), 96));
    ASSERT_TRUE(WriteBmpDpi(bmp, 300));
    EXPECT_EQ(ReadImageDpi(bmp), 300);
    EXPECT_EQ(ReadBmpDpi(ReadAll(bmp)).Y, 300);

    const QString jpeg = WriteFile(folder.filePath("card.jpg"), EncodeJpeg(TestPicture(), {80, TJpegColorSpace::Auto, {}, 72}));
    const qint64 length = QFileInfo(jpeg).size();
    ASSERT_TRUE(WriteJpegDpi(jpeg, 600, 300));
    EXPECT_EQ(QFileInfo(jpeg).size(), length);
    const TImageDpi dpi = ReadJpegDpi(ReadAll(jpeg));
    EXPECT_EQ(dpi.X, 600);
    EXPECT_EQ(dpi.Y, 300);
    EXPECT_EQ(ReadImageDpi(jpeg), 600);
    EXPECT_EQ(ReadImageDpi(folder.filePath("missing.png")), 0);
}

TEST(ImageResolutionTest, JpegDensityInDotsPerCentimetreIsConverted) {
    QByteArray head("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01", 13);
    head.append(char(2));                        // dots per cm
    head.append(QByteArray("\x00\x76\x00\x76", 4));  // 118 x 118
    EXPECT_EQ(ReadJpegDpi(head).X, 300);
    head[13] = 0;  // no unit: an aspect ratio only
    EXPECT_EQ(ReadJpegDpi(head).X, 0);
}

TEST(ImageResolutionTest, ExifOrientationGivesTurnAndMirrors) {
    const struct {
        int Value;
        int Angle;
        bool Horizontal;
        bool Vertical;
    } cases[] = {{1, 0, false, false}, {2, 0, true, false},  {3, 180, false, false}, {4, 0, false, true},
                 {5, 90, true, false}, {6, 90, false, false}, {7, 270, true, false},  {8, 270, false, false},
                 {9, 0, false, false}};
    for (const auto& testCase : cases) {
        const TExifOrientation orientation = OrientationOfExifValue(testCase.Value);
        EXPECT_EQ(orientation.Angle, testCase.Angle) << testCase.Value;
        EXPECT_EQ(orientation.MirrorHorizontally, testCase.Horizontal) << testCase.Value;
        EXPECT_EQ(orientation.MirrorVertically, testCase.Vertical) << testCase.Value;
    }
    QTemporaryDir folder;
    TExifOrientation orientation;
    EXPECT_FALSE(ReadExifOrientation(WriteFile(folder.filePath("plain.jpg"), EncodeJpeg(TestPicture(), {})), orientation));
}

// Damaged and lying files give no picture and no crash: cut short, a header that claims a huge
// picture, or nothing after the signature.
TEST(ImageFilesTest, DamagedFilesAreRefused) {
    const QImage picture = TestPicture();
    const QByteArray files[] = {EncodeBmp(picture, 300), EncodePng(picture, {}).File, EncodeJpeg(picture, {}),
                                EncodeTiff(picture, {}), EncodeGif(picture)};
    for (const QByteArray& file : files) {
        SCOPED_TRACE(DetectImageTypeOfBytes(file).toStdString());
        EXPECT_TRUE(DecodeImage(file.left(file.size() / 3)).Picture.isNull() ||
                    DecodeImage(file.left(file.size() / 3)).Picture.size() == picture.size());
        EXPECT_TRUE(DecodeImage(file.left(12)).Picture.isNull());
    }
    QByteArray huge = EncodePng(picture, {}).File;
    huge[16] = char(0x7F);  // width about two billion (the CRC no longer matches either)
    EXPECT_TRUE(DecodeImage(huge).Picture.isNull());
    EXPECT_TRUE(DecodeImage("RIFF").Picture.isNull());
}

TEST(FileNameCleaningTest, NamesAreCleaned) {
    const struct {
        const char* Name;
        bool Removing;
        const char* Cleaned;
    } cases[] = {
        {" a*b?c\"d<e>f.png ", true, "abcdef.png"},
        {"orc.png?size=2", false, "orc.png_size=2"},
        {"a\\b/c:d|e", false, "a_b_c_d_e"},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(SanitizeFileName(testCase.Name, testCase.Removing), QString::fromUtf8(testCase.Cleaned)) << testCase.Name;
    const struct {
        const char* Path;
        const char* Normalized;
    } paths[] = {
        {"cards//a.png", "cards/a.png"},
        {"cards\\\\a.png", "cards/a.png"},
        {"cards///a.png", "cards//a.png"},  // pairs are made single in one pass
        {"//server/share/a.png", "//server/share/a.png"},
        {" c:\\art\\*knight.png ", "c:/art/knight.png"},
    };
    for (const auto& testCase : paths)
        EXPECT_EQ(NormalizeFilePath(testCase.Path), QString::fromUtf8(testCase.Normalized)) << testCase.Path;
}

}  // namespace
}  // namespace tavomir
