// IMAGE and IMAGEFILTER built on a 100 x 100 pixel card: every IMAGE line draws the 40 x 20 striped
// fixture into the box 20 .. 80 x 20 .. 80, and probes away from the colour edges (which the
// linear resampler blends) tell where each part of the picture landed.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>

#include "PictureBuildTest.h"
#include "render/ImageExecutors.h"
#include "deck/TDMBase.h"
#include "platform/ImageWriters.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

struct TProbe {
    int X;
    int Y;
    QRgb Color;
};

struct TImageCase {
    const char* Name;
    const char* Tail;  // the parameters after the box
    std::vector<TProbe> Probes;
    int Tolerance = 2;
};

// The JPEG with an EXIF block holding only the orientation tag, in Intel or Motorola byte order,
// put right after the start-of-image marker as cameras write it.
QByteArray WithExifOrientation(const QByteArray& jpeg, int orientation, bool bigEndian) {
    const auto two = [bigEndian](int value) {
        const char high = static_cast<char>((value >> 8) & 0xFF), low = static_cast<char>(value & 0xFF);
        return bigEndian ? QByteArray{} + high + low : QByteArray{} + low + high;
    };
    const auto four = [&two, bigEndian](int value) {
        return bigEndian ? two(value >> 16) + two(value & 0xFFFF) : two(value & 0xFFFF) + two(value >> 16);
    };
    QByteArray tiff = bigEndian ? QByteArray("MM") : QByteArray("II");
    tiff += two(42) + four(8);
    tiff += two(1);                                            // one entry in IFD0
    tiff += two(0x0112) + two(3) + four(1) + two(orientation) + two(0);  // orientation, one SHORT
    tiff += four(0);                                           // no further IFD
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    const int length = static_cast<int>(payload.size()) + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment += static_cast<char>(length >> 8);
    segment += static_cast<char>(length & 0xFF);
    return jpeg.left(2) + segment + payload + jpeg.mid(2);
}

class ImageExecutorsTest : public TPictureBuildTest {
protected:
    QString ImageLine(const QString& file, const QString& tail = {}) {
        return QStringLiteral("IMAGE=1-3, \"%1\", 0.2, 0.2, 0.6, 0.6").arg(file) + tail;
    }

    void ExpectProbes(const QImage& card, const std::vector<TProbe>& probes, const char* name, int tolerance = 2) {
        for (const TProbe& probe : probes) {
            const QRgb actual = card.pixel(probe.X, probe.Y);
            EXPECT_TRUE(NearColor(actual, probe.Color, tolerance))
                << name << " at " << probe.X << "," << probe.Y << ": " << ColorName(actual).toStdString()
                << " instead of " << ColorName(probe.Color).toStdString();
        }
    }
};

TEST_F(ImageExecutorsTest, FitsCropsTurnsMirrorsAndFadesThePicture) {
    const QString file = WritePng(QStringLiteral("stripes.png"), StripedPicture());
    const QRgb halfGreen = qRgb(128, 255, 128);
    const std::vector<TImageCase> cases = {
        {"stretched", "", {{25, 30, Red}, {50, 30, Green}, {75, 30, Blue}, {50, 70, Black}, {10, 10, White}}},
        // 60 x 30 with the picture's proportions, centred: rows 35 .. 65.
        {"fitted", ", 0, P", {{50, 28, White}, {25, 42, Red}, {75, 42, Blue}, {50, 58, Black}, {50, 72, White}}},
        {"fitted to the top", ", 0, PU", {{25, 27, Red}, {50, 42, Black}, {50, 60, White}}},
        {"fitted to the bottom", ", 0, PS", {{50, 45, White}, {25, 57, Red}, {50, 73, Black}}},
        // The square window of the picture's middle: green over black.
        {"cropped to fill", ", 0, C", {{25, 30, Green}, {75, 30, Green}, {50, 70, Black}}},
        {"cropped to fill from the left", ", 0, CW", {{25, 30, Red}, {75, 30, Green}}},
        // The top-left quarter of the width and half of the height: red only.
        {"cropped by percentages", ", 0, O, , 0, 0, 25, 50", {{25, 25, Red}, {75, 75, Red}}},
        // A quarter turn clockwise: the black half on the left, the colours top to bottom.
        {"turned", ", 90", {{30, 50, Black}, {70, 25, Red}, {70, 50, Green}, {70, 75, Blue}}},
        // R keeps the picture's own size when turned: the box grows to 35 .. 65 x -10 .. 110.
        {"turned at its size", ", 90, R",
         {{25, 50, White}, {40, 50, Black}, {60, 50, Green}, {60, 10, Red}, {60, 95, Blue}, {75, 50, White}}},
        {"mirrored across", ", 0, H", {{25, 30, Blue}, {75, 30, Red}}},
        {"mirrored down", ", 0, V", {{50, 30, Black}, {50, 70, Green}}},
        {"half transparent", ", 0, , 50", {{50, 30, halfGreen}}, 3},
        // The colour key takes the top-left pixel's red out.
        {"colour keyed", ", 0, T", {{25, 30, White}, {50, 30, Green}}},
        // round(0.30 red + 0.59 green + 0.11 blue) of each stripe.
        {"grey", ", 0, G", {{25, 30, qRgb(77, 77, 77)}, {50, 30, qRgb(150, 150, 150)}, {75, 30, qRgb(28, 28, 28)}}},
    };
    for (const TImageCase& imageCase : cases) {
        const QImage& card = Build({ImageLine(file, QString::fromLatin1(imageCase.Tail))});
        ExpectProbes(card, imageCase.Probes, imageCase.Name, imageCase.Tolerance);
    }
}

// The whole road: validation keeps every line, and the build puts each picture in its box of a
// 2 x 2 grid of quarter cards.
TEST_F(ImageExecutorsTest, AScriptOfPictureLinesValidatesAndBuilds) {
    const QString file = WritePng(QStringLiteral("stripes.png"), StripedPicture());
    Base.Settings.SetUsePlaceholders(false);
    const QImage& card = ValidateAndBuild({
        QStringLiteral("FLAGS=1, IMAGE, H"),
        QStringLiteral("IMAGE=1, \"%1\", 0, 0, 0.5, 0.5, 0, P").arg(file),
        QStringLiteral("ORIGIN=1, 0.5, 0"),
        QStringLiteral("IMAGE=1, \"%1\", 0, 0, 0.5, 0.5, 0, O, 50, 0, 0, 25, 50").arg(file),
        QStringLiteral("ORIGIN=1, 0, 0"),
        QStringLiteral("LAYER=100, 0, 0.5"),
        QStringLiteral("IMAGE=1, \"%1\", 0, 0, 0.5, 0.5, 90, C").arg(file),
        QStringLiteral("ENDLAYER"),
        QStringLiteral("IMAGE=1, missing.png, 0.5, 0.5, 0.5, 0.5"),
        QStringLiteral("RECTANGLE=1, 0.6, 0.6, 0.3, 0.3, #0000FF, #0000FF"),
    });
    EXPECT_TRUE(LogText().contains(QStringLiteral("Missing image file <missing.png>"))) << LogText().toStdString();
    // Top left: fitted and mirrored by the FLAGS default, blue now at the left end.
    EXPECT_TRUE(NearColor(card.pixel(3, 15), Blue, 3)) << ColorName(card.pixel(3, 15)).toStdString();
    EXPECT_EQ(card.pixel(25, 5), White);
    // Top right: the red corner, half transparent and mirrored, over the white card.
    EXPECT_TRUE(NearColor(card.pixel(75, 25), qRgb(255, 128, 128), 3)) << ColorName(card.pixel(75, 25)).toStdString();
    // Bottom left, through the layer: turned, cropped to fill and mirrored.
    EXPECT_FALSE(NearColor(card.pixel(25, 75), White, 3)) << ColorName(card.pixel(25, 75)).toStdString();
    // Bottom right: the rectangle after the missing picture.
    EXPECT_EQ(card.pixel(75, 75), Blue);
}

TEST_F(ImageExecutorsTest, AMissingFileIsLoggedAndTheCardGoesOn) {
    const QImage& card = Build({ImageLine(Files.filePath(QStringLiteral("absent.png"))),
                                QStringLiteral("RECTANGLE=1, 0.1, 0.1, 0.2, 0.2, #0000FF, #0000FF")});
    EXPECT_TRUE(LogText().contains(QStringLiteral("Missing image file <absent.png>"))) << LogText().toStdString();
    EXPECT_EQ(card.pixel(20, 20), Blue);
    EXPECT_EQ(card.pixel(50, 50), White);
}

TEST_F(ImageExecutorsTest, AnEmptyFileNameDrawsNothingAndLogsNothing) {
    const QImage& card = Build({ImageLine(QString())});
    EXPECT_FALSE(LogText().contains(QStringLiteral("Missing image file"))) << LogText().toStdString();
    EXPECT_EQ(card.pixel(50, 30), White);
}

TEST_F(ImageExecutorsTest, AFileNamedAfterAnotherFormatIsReadAsWhatItIs) {
    const QString png = WritePng(QStringLiteral("stripes.png"), StripedPicture());
    const QString misnamed = Files.filePath(QStringLiteral("stripes.jpg"));
    ASSERT_TRUE(QFile::copy(png, misnamed));
    const QImage& card = Build({ImageLine(misnamed)}, 3);
    const QString warning = QStringLiteral("Warning: image <") + misnamed + QStringLiteral("> is actually in .png format");
    // The picture is decoded once for the build, yet every card warns as it did when each read it.
    EXPECT_EQ(LogText().count(warning), 3) << LogText().toStdString();
    EXPECT_EQ(card.pixel(50, 30), Green);
}

TEST_F(ImageExecutorsTest, APngsOwnTransparencyShowsTheCardBeneath) {
    QImage picture(20, 20, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 20; ++x) picture.setPixel(x, y, Blue);
    const QString file = WritePng(QStringLiteral("half.png"), picture);
    const QImage& card = Build({QStringLiteral("RECTANGLE=1, 0, 0, 1, 1, #FF0000, #FF0000"), ImageLine(file)});
    EXPECT_EQ(card.pixel(30, 50), Red);
    EXPECT_EQ(card.pixel(70, 50), Blue);
}

TEST_F(ImageExecutorsTest, FlagDefaultsAddAndRemoveLettersForTheCardOnly) {
    const QString file = WritePng(QStringLiteral("stripes.png"), StripedPicture());
    Build({QStringLiteral("FLAGS=1, IMAGE, P-T"), ImageLine(file, QStringLiteral(", 0, T"))}, 2);
    const QImage first = StoredCard(1), second = StoredCard(2);
    // Card 1: fitted (white above row 35) and not keyed (red stays); card 2 takes the line as written.
    EXPECT_EQ(first.pixel(50, 28), White);
    EXPECT_TRUE(NearColor(first.pixel(25, 42), Red));
    EXPECT_EQ(second.pixel(25, 30), White);
    EXPECT_TRUE(NearColor(second.pixel(50, 30), Green)) << ColorName(second.pixel(50, 30)).toStdString();
}

TEST_F(ImageExecutorsTest, ALocationPlacesOrSplitsThePictureInsideTheBox) {
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Red);
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 20; ++x) picture.setPixel(x, y, Blue);
    const QString file = WritePng(QStringLiteral("halves.png"), picture);
    // The 20 x 20 picture at its own size with its centre at 30 % of the 60 pixels: columns 28 .. 48.
    const QImage& placed = Build({ImageLine(file, QStringLiteral(", 0, , , , , , , 0.2, 0.2, 30, 50"))});
    EXPECT_EQ(placed.pixel(26, 50), White);
    EXPECT_TRUE(NearColor(placed.pixel(32, 50), Red));
    EXPECT_TRUE(NearColor(placed.pixel(44, 50), Blue));
    EXPECT_EQ(placed.pixel(52, 50), White);
    // Split at 50 %: red at the left end, blue at the right end, each side of the gap filled with
    // the slice next to it.
    const QImage& split = Build({ImageLine(file, QStringLiteral(", 0, , , , , , , 0.2, 0.2, -50, 50"))});
    for (const auto& [x, color] : std::vector<std::pair<int, QRgb>>{{24, Red}, {40, Red}, {60, Blue}, {76, Blue}})
        EXPECT_TRUE(NearColor(split.pixel(x, 50), color)) << x << ": " << ColorName(split.pixel(x, 50)).toStdString();
}

TEST_F(ImageExecutorsTest, PhysicalSizeAndTilesFollowTheFileAndTheTextureSize) {
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Red);
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 20; ++x) picture.setPixel(x, y, Blue);
    const int dotsPerMetreAt50Dpi = 1969;
    picture.setDotsPerMeterX(dotsPerMetreAt50Dpi);
    picture.setDotsPerMeterY(dotsPerMetreAt50Dpi);
    const QString file = WritePng(QStringLiteral("halves.png"), picture);
    // 20 pixels at 50 DPI are 0.4 inch: 40 pixels of the card, centred in the box at 30 .. 70.
    const QImage& physical = Build({ImageLine(file, QStringLiteral(", 0, D"))});
    ExpectProbes(physical, {{25, 50, White}, {35, 50, Red}, {65, 50, Blue}, {75, 50, White}, {50, 25, White}},
                 "physical");
    // Tiles of 0.2 inch from the box's corner: red and blue every 10 pixels.
    const QImage& tiled = Build({ImageLine(file, QStringLiteral(", 0, X, , 0.2, 0.2"))});
    ExpectProbes(tiled, {{25, 30, Red}, {35, 30, Blue}, {45, 30, Red}, {75, 75, Blue}}, "tiled");
}

// The placeholder validation writes for a missing file is 300 pixels square without a
// resolution, so D counts it at the deck's: at 300 DPI it is 1 inch, centred in a 2-inch box.
TEST_F(ImageExecutorsTest, APlaceholderHasTheDecksResolutionForPhysicalSize) {
    DeckHeader = QStringLiteral("UNIT=INCH\nCARDSIZE=2,2\nDPI=300");
    Base.Settings.SetUsePlaceholders(true);
    const QString file = Files.filePath(QStringLiteral("art/knight.png"));
    const QImage& card = ValidateAndBuild({QStringLiteral("IMAGE=1, \"%1\", 0, 0, 2, 2, 0, D").arg(file)});
    EXPECT_TRUE(LogText().contains(QStringLiteral("Create placeholder image"))) << LogText().toStdString();
    for (const QPoint outside : {QPoint(140, 300), QPoint(300, 140), QPoint(460, 300), QPoint(300, 460)})
        EXPECT_EQ(card.pixel(outside), White) << outside.x() << ',' << outside.y();
    int coloured = 0;
    for (int y = 150; y < 450; ++y)
        for (int x = 150; x < 450; ++x) coloured += card.pixel(x, y) != White ? 1 : 0;
    EXPECT_GT(coloured, 300 * 300 / 2);
}

TEST_F(ImageExecutorsTest, KeyingAPngThatHasTransparencyShowsTheHintOnce) {
    const QString file = WritePng(QStringLiteral("stripes.png"), StripedPicture());
    Window.PendingHints = {18};
    Build({ImageLine(file, QStringLiteral(", 0, TN"))});
    EXPECT_TRUE(Window.Calls.contains(QStringLiteral("ShowHintPanel(18)"))) << Window.Calls.join(u' ').toStdString();
}

TEST_F(ImageExecutorsTest, OriginMovesTheBoxOfLaterLines) {
    const QString file = WritePng(QStringLiteral("stripes.png"), StripedPicture());
    const QImage& card = Build({QStringLiteral("ORIGIN=1, 0.1, 0.1"), ImageLine(file)});
    EXPECT_EQ(card.pixel(25, 25), White);
    EXPECT_TRUE(NearColor(card.pixel(35, 40), Red));
    EXPECT_TRUE(NearColor(card.pixel(85, 40), Blue));
}

TEST_F(ImageExecutorsTest, TheCacheServesAFileUntilItsDateChanges) {
    Base.Settings.SetCacheImages(true);
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(Red);
    const QString file = WritePng(QStringLiteral("plain.png"), red);
    const QRgb cachedFirst = Build({ImageLine(file)}, 3).pixel(50, 50);
    EXPECT_TRUE(NearColor(cachedFirst, Red)) << ColorName(cachedFirst).toStdString() << LogText().toStdString();
    const QDateTime written = QFileInfo(file).lastModified();
    QImage blue = red;
    blue.fill(Blue);
    WritePng(QStringLiteral("plain.png"), blue);
    {
        QFile touched(file);
        ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
        ASSERT_TRUE(touched.setFileTime(written, QFileDevice::FileModificationTime));
    }
    EXPECT_TRUE(NearColor(Build({ImageLine(file)}).pixel(50, 50), Red)) << "same date: the cached picture";
    {
        QFile touched(file);
        ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
        ASSERT_TRUE(touched.setFileTime(written.addSecs(5), QFileDevice::FileModificationTime));
    }
    EXPECT_TRUE(NearColor(Build({ImageLine(file)}).pixel(50, 50), Blue)) << "a new date reads the file again";
}

TEST_F(ImageExecutorsTest, ImageFilterSetsKnownNamesAndKeepsTheRest) {
    const QString mask = WritePng(QStringLiteral("mask.png"), StripedPicture());
    const QString text = Files.filePath(QStringLiteral("mask.txt"));
    QFile(text).open(QIODevice::WriteOnly);
    Build({QStringLiteral("IMAGEFILTER=LANCZOS, SCREEN, \"%1\"").arg(mask),
           QStringLiteral("IMAGEFILTER=LANCZOS, , \"%1\"").arg(text)});
    EXPECT_EQ(Deck.CardState().Drawing.ImageResampler, 5);
    EXPECT_EQ(Deck.CardState().Drawing.ImageBlend, 7);
    EXPECT_EQ(Deck.CardState().Drawing.ImageMask, mask);
    Build({QStringLiteral("IMAGEFILTER=NEAREST, DARKEN, \"%1\"").arg(mask),
           QStringLiteral("IMAGEFILTER=WRONG, WRONG, ")});
    EXPECT_EQ(Deck.CardState().Drawing.ImageResampler, 0);
    EXPECT_EQ(Deck.CardState().Drawing.ImageBlend, 5);
    EXPECT_TRUE(Deck.CardState().Drawing.ImageMask.isEmpty());
}

// I turns and mirrors a photograph as its EXIF orientation says; the turn adds to the line's angle
// and a mirror from EXIF undoes the same mirror of the line. The probes are those of the plain
// picture turned and mirrored by the line itself.
TEST_F(ImageExecutorsTest, TheExifOrientationTurnsAndMirrorsThePhotograph) {
    TJpegOptions quality;
    quality.Quality = 100;
    const QByteArray jpeg = EncodeJpeg(StripedPicture(), quality);
    ASSERT_FALSE(jpeg.isEmpty());
    const std::vector<TProbe> upright = {{25, 30, Red}, {50, 30, Green}, {75, 30, Blue}, {50, 70, Black}};
    const std::vector<TProbe> quarterTurn = {{30, 50, Black}, {70, 25, Red}, {70, 50, Green}, {70, 75, Blue}};
    const std::vector<TProbe> halfTurn = {{50, 30, Black}, {25, 70, Blue}, {50, 70, Green}, {75, 70, Red}};
    const std::vector<TProbe> threeQuarterTurn = {{70, 50, Black}, {30, 75, Red}, {30, 50, Green}, {30, 25, Blue}};
    const struct {
        const char* Name;
        int Orientation;  // 0: no EXIF block
        bool BigEndian;
        const char* Tail;
        std::vector<TProbe> Probes;
    } cases[] = {
        {"no EXIF block", 0, false, ", 0, I", upright},
        {"upright", 1, false, ", 0, I", upright},
        {"mirrored across", 2, false, ", 0, I", {{25, 30, Blue}, {50, 30, Green}, {75, 30, Red}, {50, 70, Black}}},
        {"mirror undone by the line's H", 2, false, ", 0, IH", upright},
        {"half turn", 3, false, ", 0, I", halfTurn},
        {"mirrored down", 4, false, ", 0, I", {{25, 70, Red}, {50, 70, Green}, {75, 70, Blue}, {50, 30, Black}}},
        {"quarter turn and mirrored", 5, false, ", 0, I", {{70, 50, Black}, {30, 25, Red}, {30, 75, Blue}}},
        {"quarter turn", 6, false, ", 0, I", quarterTurn},
        {"quarter turn in Motorola order", 6, true, ", 0, I", quarterTurn},
        {"quarter turn added to the line's", 6, false, ", 90, I", halfTurn},
        {"three quarters and mirrored", 7, false, ", 0, I", {{30, 50, Black}, {70, 75, Red}, {70, 25, Blue}}},
        {"three quarters", 8, true, ", 0, I", threeQuarterTurn},
        {"ignored without I", 6, false, ", 0", upright},
    };
    for (const auto& test : cases) {
        const QString file = Files.filePath(QStringLiteral("photo%1%2.jpg").arg(test.Orientation).arg(test.BigEndian ? 1 : 0));
        testing::WriteFile(file, test.Orientation == 0 ? jpeg : WithExifOrientation(jpeg, test.Orientation, test.BigEndian));
        const QImage& card = Build({ImageLine(file, QString::fromLatin1(test.Tail))});
        ExpectProbes(card, test.Probes, test.Name, 24);
    }
}

// Skew shears the picture inside its own rectangle: x moves by skew x times y, y by skew y times
// x, in whole picture widths and heights; what leaves the rectangle is cut off and the corners it
// leaves show the card, whether the picture is drawn opaque or with its own alpha.
TEST_F(ImageExecutorsTest, SkewShearsThePictureAndLeavesItsCornersEmpty) {
    QImage opaque(40, 40, QImage::Format_RGB32);
    opaque.fill(Red);
    QImage withAlpha(40, 40, QImage::Format_ARGB32);
    withAlpha.fill(Red);
    withAlpha.setPixel(0, 39, qRgba(255, 0, 0, 254));  // an alpha channel, not a visible one
    const QString files[] = {WritePng(QStringLiteral("opaque.png"), opaque),
                             WritePng(QStringLiteral("alpha.png"), withAlpha)};
    const struct {
        const char* Name;
        const char* Tail;
        std::vector<TProbe> Probes;
    } cases[] = {
        {"no skew", ", 0, , , 0, 0, 0, 0", {{25, 25, Red}, {25, 75, Red}, {75, 25, Red}, {75, 75, Red}}},
        {"half a width to the right going down", ", 0, , , 0, 0, 0.5, 0",
         {{25, 25, Red}, {25, 75, White}, {75, 25, Red}, {75, 75, Red}}},
        {"half a width to the left going down", ", 0, , , 0, 0, -0.5, 0",
         {{25, 25, Red}, {25, 75, Red}, {75, 25, Red}, {75, 75, White}}},
        {"half a height down going right", ", 0, , , 0, 0, 0, 0.5",
         {{25, 25, Red}, {25, 75, Red}, {75, 25, White}, {75, 75, Red}}},
    };
    for (const QString& file : files) {
        for (const auto& test : cases) {
            SCOPED_TRACE(file.toStdString());
            const QImage& card = Build({ImageLine(file, QString::fromLatin1(test.Tail))});
            ExpectProbes(card, test.Probes, test.Name, 8);
        }
    }
}

// CMYK's colour space forces how JPEG files are read: RGB reads a photograph's stored YCbCr
// values as if they were red, green and blue. J takes the alternative reader, which reads the
// colours the file declares, read from the file or through the image cache.
TEST_F(ImageExecutorsTest, FlagJReadsAJpegInItsOwnColourSpace) {
    TJpegOptions quality;
    quality.Quality = 100;
    const QString file = Files.filePath(QStringLiteral("photo.jpg"));
    testing::WriteFile(file, EncodeJpeg(StripedPicture(), quality));
    const std::vector<TProbe> stripes = {{25, 30, Red}, {50, 30, Green}, {75, 30, Blue}, {50, 70, Black}};
    const QString box = QStringLiteral("1, \"%1\", 0.2, 0.2, 0.6, 0.6").arg(file);
    for (const bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "cached" : "read from the file");
        Base.Settings.SetCacheImages(cached);
        Build({});
        Deck.CardState().ImageOutput.CmykColorSpace = 2;  // RGB
        ASSERT_TRUE(Run(ExecImage, box));
        const QRgb forced = Deck.CardState().TargetImage().pixel(50, 30);
        EXPECT_FALSE(NearColor(forced, Green, 40)) << ColorName(forced).toStdString();
        Deck.ClearImageCache();  // its key is the file and its date, however it was read
        ASSERT_TRUE(Run(ExecImage, box + QStringLiteral(", 0, J")));
        ExpectProbes(Deck.CardState().TargetImage(), stripes, "alternative reader", 24);
        Deck.ClearImageCache();
    }
}

}  // namespace
}  // namespace tavomir
