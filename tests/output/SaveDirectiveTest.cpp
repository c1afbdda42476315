// SAVE writes the files its line names: the whole card with the deck's resolution, areas sized,
// cropped and turned, transparency for PNG, CMYK TIFF, names without a known ending as BMP, the
// zips and temporary files left for the end of the build; CMYK and PNGCOMP set how JPEG and PNG
// files are written, and DISPLAY images become SAVE lines.
#include <gtest/gtest.h>

#include <tiffio.h>

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QPainter>
#include <QTemporaryDir>

#include "render/BuildTestDeck.h"
#include "render/TBuildDriver.h"
#include "render/TBuildSteps.h"
#include "deck/TDeck.h"
#include "deck/TDisplayData.h"
#include "deck/host/TLog.h"
#include "deck/TScriptLine.h"
#include "engine/TEngine.h"
#include "output/DisplayImages.h"
#include "output/ImageFileWriter.h"
#include "output/OutputExecutors.h"
#include "output/OutputSettingDirectives.h"
#include "output/SaveDirective.h"
#include "platform/ImageReaders.h"
#include "platform/ImageResolution.h"
#include "platform/ImageWriters.h"
#include "platform/TempFiles.h"
#include "platform/ZipArchive.h"
#include "support/ImageFileTools.h"
#include "support/RequiredTool.h"
#include "support/TRecordingLogView.h"
#include "support/TRecordingMainWindow.h"
#include "support/TestFiles.h"
#include "support/TestSettingsModule.h"

namespace tavomir {
namespace {

using testing::ImageTool;
using testing::ReadAll;
using testing::RunImageTool;
using testing::WriteFile;

const QString CmykProfile = QStringLiteral("/usr/share/color/icc/ghostscript/default_cmyk.icc");

// exiftool's tags of a file by group and name ("JFIF:XResolution"), with their values as it
// prints them.
QMap<QString, QString> ExifToolTags(const QString& exiftool, const QString& fileName) {
    QMap<QString, QString> tags;
    const testing::TToolReport report = RunImageTool(exiftool, {"-G", "-s", fileName});
    for (const QString& line : report.Text.split(u'\n')) {
        const qsizetype group = line.indexOf(u']'), colon = line.indexOf(QStringLiteral(" : "));
        if (!line.startsWith(u'[') || group < 0 || colon < group) continue;
        tags.insert(line.mid(1, group - 1) + u':' + line.mid(group + 1, colon - group - 1).trimmed(), line.mid(colon + 3).trimmed());
    }
    return tags;
}

bool HasGroup(const QMap<QString, QString>& tags, const QString& group) {
    for (auto tag = tags.keyBegin(); tag != tags.keyEnd(); ++tag)
        if (tag->startsWith(group + u':')) return true;
    return false;
}

// The bits a pixel that a BMP file's header gives.
int BmpBitsPerPixel(const QByteArray& file) {
    return file.size() < 30 ? 0 : int(std::uint8_t(file[28])) | int(std::uint8_t(file[29])) << 8;
}

class SaveDirectiveTest : public TBuildTestDeck {
protected:
    SaveDirectiveTest() {
        QDir::setCurrent(Folder.path());
        Engine.ValidateDeck(Deck, QStringLiteral("CARDS=3"), Roles);
        EXPECT_TRUE(Deck.Document().Valid) << LogText().toStdString();
        Deck.UpdatePixelSizes();
        Card = QImage(Deck.GetCardPixelWidth(), Deck.GetCardPixelHeight(), QImage::Format_ARGB32);
        Card.fill(Qt::white);
    }

    bool Save(const QString& parameters, int card = 1, bool force = false) {
        return Call(ExecSave, &Card, parameters, card, 1, force);
    }
    // A settings directive of the card's first line, which draws nothing.
    bool RunSetting(bool (*executor)(const TExecutorCall&), const QString& parameters) {
        return Call(executor, nullptr, parameters, 1, 1);
    }
    TLoadedImage Saved(const QString& name) const { return LoadImageFile(Folder.filePath(name)); }

    // A red rectangle on the white card.
    void DrawShape(const QRect& shape) {
        QPainter painter(&Card);
        painter.fillRect(shape, Qt::red);
    }

    QTemporaryDir Folder;
    QImage Card;
};

TEST_F(SaveDirectiveTest, WholeCardIsWrittenUnchangedWithTheDeckResolution) {
    DrawShape({10, 20, 30, 40});
    ASSERT_TRUE(Save("1,temp.bmp"));
    const TLoadedImage saved = Saved("temp.bmp");
    ASSERT_EQ(saved.Picture.size(), Card.size());
    EXPECT_EQ(saved.Picture.convertToFormat(QImage::Format_RGB32), Card.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(ReadImageDpi(Folder.filePath("temp.bmp")), 300);
}

TEST_F(SaveDirectiveTest, FileKindFollowsTheNameAndUnknownEndingsBecomeBmp) {
    const struct {
        const char* Written;
        const char* File;
        const char* Type;
    } cases[] = {{"card.xyz", "card.bmp", ".bmp"}, {"plain", "plain.bmp", ".bmp"}, {"c.PNG", "c.PNG", ".png"},
                 {"c.jpeg", "c.jpeg", ".jpg"},   {"c.tiff", "c.tiff", ".tif"},   {"c.gif", "c.gif", ".gif"},
                 {"sub/dir/c.png", "sub/dir/c.png", ".png"}};
    for (const auto& testCase : cases) {
        ASSERT_TRUE(Save(QStringLiteral("1,") + testCase.Written));
        EXPECT_EQ(Saved(testCase.File).Type, QString::fromLatin1(testCase.Type)) << testCase.Written;
    }
}

TEST_F(SaveDirectiveTest, CardOutsideTheRangeWritesNothing) {
    EXPECT_FALSE(Save("2-3,out.png", 1));
    EXPECT_FALSE(QFile::exists(Folder.filePath("out.png")));
    EXPECT_TRUE(Save("2-3,out.png", 1, true));  // forced, as DISPLAY and batch mode call it
    EXPECT_TRUE(QFile::exists(Folder.filePath("out.png")));
}

TEST_F(SaveDirectiveTest, OutputSizeFollowsOversamplePixelsAndTurns) {
    const struct {
        const char* Parameters;
        double Oversample;
        QSize Expected;
    } cases[] = {
        {"1,a.png", 2, {354, 532}},                  // half the built bitmap, halves rounded to even
        {"1,b.png,0,0,6,9,,,,300", 1, {300, 450}},   // height follows the area's proportions
        {"1,c.png,0,0,6,9,,,,,90", 1, {60, 90}},
        {"1,d.png,,,,,,,,,,,R", 1, {1063, 709}},      // a quarter turn swaps the sides
        {"1,e.png,,,,,,,,,,,T", 1, {709, 1063}},
    };
    for (const auto& testCase : cases) {
        Deck.Geometry().Oversample = testCase.Oversample;
        ASSERT_TRUE(Save(testCase.Parameters));
        const QString name = QString::fromLatin1(testCase.Parameters).section(u',', 1, 1);
        EXPECT_EQ(Saved(name).Picture.size(), testCase.Expected) << testCase.Parameters;
    }
}

TEST_F(SaveDirectiveTest, TurnedCardKeepsItsCorners) {
    DrawShape({0, 0, 10, 10});  // top-left corner
    ASSERT_TRUE(Save("1,turned.png,,,,,,,,,,,R"));
    const QImage turned = Saved("turned.png").Picture;
    // A quarter turn clockwise brings the top-left corner to the top-right.
    EXPECT_EQ(turned.pixel(turned.width() - 2, 1) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(turned.pixel(1, 1) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(SaveDirectiveTest, CropToContentWritesTheShapeAlone) {
    DrawShape({100, 200, 50, 80});
    ASSERT_TRUE(Save("1,k.png,,,,,,,,,,,K"));
    const QImage kept = Saved("k.png").Picture;
    EXPECT_EQ(kept.size(), QSize(50, 80));
    EXPECT_EQ(kept.pixel(25, 40) & 0xFFFFFF, 0xFF0000u);
    // S scales the same content to the area's size, here the whole card.
    ASSERT_TRUE(Save("1,s.png,,,,,,,,,,,S"));
    const QImage scaled = Saved("s.png").Picture;
    EXPECT_EQ(scaled.size(), Card.size());
    EXPECT_EQ(scaled.pixel(5, 5) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(SaveDirectiveTest, TransparencyItemsSetThePngAlpha) {
    Card.fill(Qt::white);
    QPainter(&Card).fillRect(0, 0, 2, 1, QColor(250, 250, 250));  // near white: distance 2 or so
    DrawShape({10, 10, 5, 5});
    ASSERT_TRUE(Save("1,white.png,,,,,#FFFFFF"));
    QImage picture = Saved("white.png").Picture;
    EXPECT_EQ(qAlpha(picture.pixel(100, 100)), 0);
    EXPECT_EQ(qAlpha(picture.pixel(12, 12)), 255);
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 255);  // an exact item leaves near colours alone

    ASSERT_TRUE(Save("1,half.png,,,,,#80"));
    picture = Saved("half.png").Picture;
    EXPECT_EQ(qAlpha(picture.pixel(12, 12)), 128);
    EXPECT_EQ(qAlpha(picture.pixel(100, 100)), 128);

    ASSERT_TRUE(Save("1,graded.png,,,,,#00FFFFFF010G"));
    picture = Saved("graded.png").Picture;
    EXPECT_EQ(qAlpha(picture.pixel(100, 100)), 0);
    EXPECT_GT(qAlpha(picture.pixel(0, 0)), 0);
    EXPECT_LT(qAlpha(picture.pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(picture.pixel(12, 12)), 255);  // red lies far beyond the distance
}

// A GIF has one transparent colour: the first colour item's, white when only a mask is given.
TEST_F(SaveDirectiveTest, GifMarksTheFirstColourItemTransparent) {
    DrawShape({10, 10, 5, 5});
    const struct {
        const char* Parameters;
        QPoint Transparent;
        QPoint Opaque;
    } cases[] = {
        {"1,red.gif,,,,,#FF0000#FFFFFF", {12, 12}, {100, 100}},
        {"1,white.gif,,,,,#80", {100, 100}, {12, 12}},
        {"1,none.gif", {-1, -1}, {100, 100}},
    };
    for (const auto& testCase : cases) {
        ASSERT_TRUE(Save(testCase.Parameters));
        const TLoadedImage saved = Saved(QString::fromLatin1(testCase.Parameters).section(u',', 1, 1));
        ASSERT_FALSE(saved.Picture.isNull()) << testCase.Parameters;
        if (testCase.Transparent.x() >= 0) EXPECT_EQ(qAlpha(saved.Picture.pixel(testCase.Transparent)), 0) << testCase.Parameters;
        else EXPECT_FALSE(saved.HasAlpha);
        EXPECT_EQ(qAlpha(saved.Picture.pixel(testCase.Opaque)), 255) << testCase.Parameters;
    }
}

TEST_F(SaveDirectiveTest, MaskGivesItsAlphaAndAMaskWithoutAlphaIsReported) {
    QImage mask(2, 1, QImage::Format_ARGB32);
    mask.setPixel(0, 0, qRgba(0, 0, 0, 0));
    mask.setPixel(1, 0, qRgba(0, 0, 0, 255));
    WriteFile(Folder.filePath("mask.png"), EncodePng(mask, {6, TPngFilter::Sub, true, 0}).File);
    ASSERT_TRUE(Save("1,masked.png,,,,,,,mask.png"));
    const QImage picture = Saved("masked.png").Picture;
    EXPECT_EQ(qAlpha(picture.pixel(10, 10)), 0);
    EXPECT_EQ(qAlpha(picture.pixel(picture.width() - 10, 10)), 255);

    WriteFile(Folder.filePath("opaque.png"), EncodePng(mask, {6, TPngFilter::Sub, false, 0}).File);
    ASSERT_TRUE(Save("1,opaque-mask.png,,,,,,,opaque.png"));
    EXPECT_TRUE(LogText().contains("Mask file does not contain transparency info.")) << LogText().toStdString();
    EXPECT_FALSE(Saved("opaque-mask.png").HasAlpha);
}

TEST_F(SaveDirectiveTest, TiffWithFlagCIsCmyk) {
    ASSERT_TRUE(Save("1,card.tif,,,,,,,,,,,C"));
    TIFF* tiff = TIFFOpen(QFile::encodeName(Folder.filePath("card.tif")).constData(), "r");
    ASSERT_NE(tiff, nullptr);
    std::uint16_t samples = 0, photometric = 0;
    TIFFGetField(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
    EXPECT_EQ(samples, 4);
    EXPECT_EQ(photometric, PHOTOMETRIC_SEPARATED);
    TIFFClose(tiff);
}

// Bit planes 4 and 8 write palette files where the format has a palette, 16 a 16-bit BMP; the
// other formats keep their own depth, holding the reduced colours. pngcheck and tiffinfo read
// the files as other programs will, and the colours come back on both sides of the shape's edges
// (4-bit rows hold two pixels a byte).
TEST_F(SaveDirectiveTest, BitPlanesWriteFilesOfThatDepth) {
    const QString pngcheck = ImageTool("pngcheck"), tiffinfo = ImageTool("tiffinfo");
    TAVOMIR_REQUIRE_PACKAGE(!pngcheck.isEmpty(), "pngcheck", "pngcheck");
    TAVOMIR_REQUIRE_PACKAGE(!tiffinfo.isEmpty(), "tiffinfo", "libtiff-tools");
    DrawShape({11, 20, 30, 40});
    const struct {
        const char* File;
        const char* Planes;
        QStringList Says;  // what the tool reports for a PNG or TIFF file
        int BmpBits;
    } cases[] = {
        {"p4.png", "4", {"4-bit palette"}, 0},
        {"p8.png", "8", {"8-bit palette"}, 0},
        {"p16.png", "16", {"24-bit RGB"}, 0},  // PNG has no 16-bit colour pixels
        {"p24.png", "24", {"24-bit RGB"}, 0},
        {"t4.tif", "4", {"Bits/Sample: 4", "palette color"}, 0},
        {"t8.tif", "8", {"Bits/Sample: 8", "palette color"}, 0},
        {"t16.tif", "16", {"Bits/Sample: 8", "RGB color"}, 0},
        {"b4.bmp", "4", {}, 4},
        {"b8.bmp", "8", {}, 8},
        {"b16.bmp", "16", {}, 16},
        {"b24.bmp", "24", {}, 24},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.File);
        ASSERT_TRUE(Save(QStringLiteral("1,%1,,,,,,,,,,%2").arg(testCase.File, testCase.Planes)));
        const QString fileName = Folder.filePath(testCase.File);
        if (testCase.BmpBits != 0) {
            EXPECT_EQ(BmpBitsPerPixel(ReadAll(fileName)), testCase.BmpBits);
        } else {
            const bool png = fileName.endsWith(".png");
            const testing::TToolReport report = RunImageTool(png ? pngcheck : tiffinfo, {"-v", fileName});
            ASSERT_TRUE(report.Ran);
            EXPECT_EQ(report.ExitCode, 0) << report.Text.toStdString();
            EXPECT_TRUE(png ? report.Text.contains("No errors detected") : !report.Text.contains("rror"))
                << report.Text.toStdString();
            for (const QString& said : testCase.Says) EXPECT_TRUE(report.Text.contains(said)) << report.Text.toStdString();
        }
        // Five bits a channel come back without their low bits.
        const int tolerance = QString(testCase.Planes) == u"16" ? 8 : 0;
        const QImage picture = Saved(testCase.File).Picture;
        ASSERT_EQ(picture.size(), Card.size());
        const auto near = [tolerance](QRgb actual, QRgb expected) {
            return std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
                   std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
                   std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
        };
        for (const int x : {10, 41}) EXPECT_TRUE(near(picture.pixel(x, 30), qRgb(255, 255, 255))) << x;
        for (const int x : {11, 40}) EXPECT_TRUE(near(picture.pixel(x, 30), qRgb(255, 0, 0))) << x;
    }
}

// A palette PNG keeps its transparency items: the palette's alphas go into a tRNS chunk.
TEST_F(SaveDirectiveTest, APalettePngKeepsItsTransparentColour) {
    const QString pngcheck = ImageTool("pngcheck");
    TAVOMIR_REQUIRE_PACKAGE(!pngcheck.isEmpty(), "pngcheck", "pngcheck");
    DrawShape({10, 10, 5, 5});
    ASSERT_TRUE(Save("1,clear.png,,,,,#FFFFFF,,,,,8"));
    const testing::TToolReport report = RunImageTool(pngcheck, {"-v", Folder.filePath("clear.png")});
    EXPECT_EQ(report.ExitCode, 0) << report.Text.toStdString();
    EXPECT_TRUE(report.Text.contains("No errors detected")) << report.Text.toStdString();
    EXPECT_TRUE(report.Text.contains("8-bit palette")) << report.Text.toStdString();
    EXPECT_TRUE(report.Text.contains("chunk tRNS")) << report.Text.toStdString();
    const QImage picture = Saved("clear.png").Picture;
    EXPECT_EQ(qAlpha(picture.pixel(100, 100)), 0);
    EXPECT_EQ(picture.pixel(12, 12), qRgba(255, 0, 0, 255));
}

// JPEG files carry the deck's resolution where readers look for it: in the JFIF header, or in
// EXIF for a file stored as RGB, which can have no JFIF header (a reader takes the samples of a
// JFIF file for YCbCr). CMYK on stores inks with the profile; A writes through the standard
// writer, which leaves the CMYK settings aside.
TEST_F(SaveDirectiveTest, JpegFilesCarryTheirResolutionWhereTheWriterPutsIt) {
    const QString exiftool = ImageTool("exiftool");
    TAVOMIR_REQUIRE_PACKAGE(!exiftool.isEmpty(), "exiftool", "libimage-exiftool-perl");
    TAVOMIR_REQUIRE_PACKAGE(QFile::exists(CmykProfile), "The CMYK profile", "libgs-common");
    Deck.Geometry().Dpi = 240;
    DrawShape({10, 10, 50, 50});
    const struct {
        const char* Parameters;
        bool CmykOn;
        int ColorSpace;
        const char* Resolution;  // the tag that holds it
        const char* Components;
        bool Profile;
    } cases[] = {
        {"1,plain.jpg", false, 0, "JFIF:XResolution", "3", false},
        {"1,gray.jpg", false, 1, "JFIF:XResolution", "1", false},
        {"1,rgb.jpg", false, 2, "EXIF:XResolution", "3", false},
        {"1,inks.jpg", true, 0, "JFIF:XResolution", "4", true},
        {"1,standard.jpg,,,,,,,,,,,A", true, 2, "JFIF:XResolution", "3", false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Parameters);
        Deck.CardState().ImageOutput.CmykOn = testCase.CmykOn;
        Deck.CardState().ImageOutput.CmykColorSpace = std::uint8_t(testCase.ColorSpace);
        Deck.CardState().ImageOutput.CmykProfile = CmykProfile;
        ASSERT_TRUE(Save(testCase.Parameters));
        const QString name = QString::fromLatin1(testCase.Parameters).section(u',', 1, 1);
        const QMap<QString, QString> tags = ExifToolTags(exiftool, Folder.filePath(name));
        EXPECT_EQ(tags.value(testCase.Resolution), "240") << tags.keys().join(u' ').toStdString();
        EXPECT_EQ(tags.value("File:ColorComponents"), testCase.Components);
        EXPECT_EQ(HasGroup(tags, "ICC_Profile"), testCase.Profile);
        if (QString(testCase.Resolution).startsWith(u"EXIF")) EXPECT_FALSE(HasGroup(tags, "JFIF"));
        if (QString(testCase.Components) == u"3") {
            const QRgb shape = Saved(name).Picture.pixel(30, 30);
            EXPECT_GT(qRed(shape), 230);
            EXPECT_LT(qGreen(shape), 25);
        }
    }
}

// A CMYK TIFF carries the CMYK profile, whose inks it stores; an RGB TIFF has no use for it.
TEST_F(SaveDirectiveTest, CmykTiffCarriesTheCmykProfile) {
    const QString tiffinfo = ImageTool("tiffinfo");
    TAVOMIR_REQUIRE_PACKAGE(!tiffinfo.isEmpty(), "tiffinfo", "libtiff-tools");
    TAVOMIR_REQUIRE_PACKAGE(QFile::exists(CmykProfile), "The CMYK profile", "libgs-common");
    Deck.CardState().ImageOutput.CmykProfile = CmykProfile;
    for (const bool cmyk : {true, false}) {
        SCOPED_TRACE(cmyk ? "CMYK" : "RGB");
        const QString fileName = Folder.filePath(cmyk ? "inks.tif" : "rgb.tif");
        ASSERT_TRUE(Save(QStringLiteral("1,%1,,,,,,,,,,,%2").arg(QFileInfo(fileName).fileName(), cmyk ? "C" : "")));
        const testing::TToolReport report = RunImageTool(tiffinfo, {fileName});
        EXPECT_EQ(report.ExitCode, 0) << report.Text.toStdString();
        EXPECT_FALSE(report.Text.contains("rror")) << report.Text.toStdString();
        EXPECT_EQ(report.Text.contains("ICC Profile: <present>"), cmyk) << report.Text.toStdString();
        EXPECT_EQ(report.Text.contains("Photometric Interpretation: separated"), cmyk) << report.Text.toStdString();
        TIFF* tiff = TIFFOpen(QFile::encodeName(fileName).constData(), "r");
        ASSERT_NE(tiff, nullptr);
        std::uint32_t size = 0;
        void* profile = nullptr;
        const bool embedded = TIFFGetField(tiff, TIFFTAG_ICCPROFILE, &size, &profile) != 0;
        EXPECT_EQ(embedded, cmyk);
        if (embedded) EXPECT_EQ(QByteArray(static_cast<const char*>(profile), qsizetype(size)), ReadAll(CmykProfile));
        TIFFClose(tiff);
    }
}

TEST_F(SaveDirectiveTest, FailedWriteIsLoggedAndLeavesNoFile) {
    WriteFile(Folder.filePath("blocked"), "a file where a folder should be");
    EXPECT_TRUE(Save("1,blocked/card.png"));
    EXPECT_FALSE(QFile::exists(Folder.filePath("blocked/card.png")));
    EXPECT_TRUE(LogText().contains("Image not saved")) << LogText().toStdString();
    // An existing file stays whole when its new content cannot be written (root writes anyway).
    if (::geteuid() == 0) return;
    const QString kept = WriteFile(Folder.filePath("kept.png"), "old");
    QFile::setPermissions(Folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    Save("1,kept.png");
    QFile::setPermissions(Folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(ReadAll(kept), QByteArray("old"));
}

TEST_F(SaveDirectiveTest, ZipsAndTemporaryFilesAreHandledAtTheEnd) {
    ASSERT_TRUE(Save("1,one.png,,,,,,cards.zip"));
    ASSERT_TRUE(Save("1,two.png,,,,,,cards.zip,,,,,F"));
    ASSERT_TRUE(Save("1,page.html.png,,,,,,,,,,,F"));
    Deck.Jobs().AddTempFile(Folder.filePath("note.html"));
    WriteFile(Folder.filePath("note.html"), "<p>");
    Deck.Document().WorkFolder = Folder.path() + u'/';
    DeleteTempFiles(Deck, false);  // after a card: only the HTML files
    EXPECT_FALSE(QFile::exists(Folder.filePath("note.html")));
    EXPECT_TRUE(QFile::exists(Folder.filePath("two.png")));
    ZipSavedFiles(Deck, Log);
    DeleteTempFiles(Deck, true);  // at the end: all of them
    EXPECT_FALSE(QFile::exists(Folder.filePath("two.png")));
    EXPECT_TRUE(QFile::exists(Folder.filePath("one.png")));
    EXPECT_TRUE(Deck.Jobs().TempFiles().isEmpty());
    EXPECT_TRUE(Deck.Jobs().TakeZipPending().empty());
    QTemporaryDir extracted;
    ASSERT_TRUE(ExtractZipEntries(Folder.filePath("cards.zip"), extracted.path()));
    EXPECT_EQ(QDir(extracted.path()).entryList(QDir::Files), (QStringList{"one.png", "two.png"}));
}

// The build runs SAVE on every card of its range and zips the files once the cards are done.
TEST_F(SaveDirectiveTest, BuildSavesEachCardAndZipsThem) {
    Deck.Document().WorkFolder = Folder.path() + u'/';
    TDirectiveExecutors executors;
    RegisterOutputExecutors(executors);
    TBuildSteps steps;
    AddOutputSteps(steps, Log);
    Deck.SetScriptLines(NumberedScriptLines({QStringLiteral("SAVE=1-2,card{§}.png,,,,,,deck.zip")}));
    TBuildDriver driver(Engine, Engine.Log(), executors, steps);
    driver.BuildDeck(Deck, Roles);
    QTemporaryDir extracted;
    ASSERT_TRUE(ExtractZipEntries(Folder.filePath("deck.zip"), extracted.path())) << LogText().toStdString();
    EXPECT_EQ(QDir(extracted.path()).entryList(QDir::Files), (QStringList{"card1.png", "card2.png"}));
    EXPECT_FALSE(QFile::exists(Folder.filePath("card3.png")));
}

// The built deck as one TIFF file, a page for each card, in inks.
TEST_F(SaveDirectiveTest, BuiltDeckBecomesAMultipageTiff) {
    TDirectiveExecutors executors;
    TBuildSteps steps;
    TBuildDriver driver(Engine, Engine.Log(), executors, steps);
    driver.BuildDeck(Deck, Roles);
    const QString fileName = Folder.filePath("deck.tif");
    ASSERT_TRUE(SaveDeckAsMultipageTiff(Deck, fileName, false, 300));
    TIFF* tiff = TIFFOpen(QFile::encodeName(fileName).constData(), "r");
    ASSERT_NE(tiff, nullptr);
    EXPECT_EQ(TIFFNumberOfDirectories(tiff), 3);
    std::uint16_t samples = 0, page = 0, pages = 0;
    TIFFSetDirectory(tiff, 2);
    TIFFGetField(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetField(tiff, TIFFTAG_PAGENUMBER, &page, &pages);
    EXPECT_EQ(samples, 4);
    EXPECT_EQ(page, 3);
    EXPECT_EQ(pages, 3);
    TIFFClose(tiff);
}

TEST_F(SaveDirectiveTest, PngCompSetsLevelAndFilter) {
    const struct {
        const char* Parameters;
        bool Set;
        int Level;
        int Filter;
    } cases[] = {
        {"1,3,PAETH", true, 3, 4}, {"1,12", true, 6, 4}, {"1,-1,none", true, 6, 0},
        {"1,abc,UP", true, 6, 0},  // not an integer: nothing changes, the filter neither
        {"2,9,SUB", true, 6, 0},   // another card's line
    };
    for (const auto& testCase : cases) {
        RunSetting(ExecPngComp, testCase.Parameters);
        EXPECT_EQ(Deck.CardState().ImageOutput.PngCompressionSet, testCase.Set) << testCase.Parameters;
        EXPECT_EQ(Deck.CardState().ImageOutput.PngCompression, testCase.Level) << testCase.Parameters;
        EXPECT_EQ(Deck.CardState().ImageOutput.PngFilter, testCase.Filter) << testCase.Parameters;
    }
    EXPECT_EQ(ImageFileSettingsOf(Deck).Png.Level, 6);
}

TEST_F(SaveDirectiveTest, CmykWritesJpegInksWithTheProfileOfAPhoto) {
    const QString& profile = CmykProfile;
    TAVOMIR_REQUIRE_PACKAGE(QFile::exists(profile), "The CMYK profile", "libgs-common");
    QImage photo(16, 16, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    WriteFile(Folder.filePath("photo.jpg"), EncodeJpeg(photo, {80, TJpegColorSpace::Cmyk, ReadAll(profile), 0}));
    ASSERT_TRUE(RunSetting(ExecCmyk, "1,ON,photo.jpg,RGB,70"));
    EXPECT_TRUE(Deck.CardState().ImageOutput.CmykOn);
    EXPECT_EQ(Deck.CardState().ImageOutput.JpegQuality, 70);
    EXPECT_EQ(Deck.CardState().ImageOutput.CmykColorSpace, 2);
    EXPECT_EQ(QFileInfo(Deck.CardState().ImageOutput.CmykProfile).fileName(), "photo.icm");
    EXPECT_EQ(ReadAll(Folder.filePath("photo.icm")), ReadAll(profile));
    // CMYK on wins over the colour space: the card goes out in inks, with the profile.
    ASSERT_TRUE(Save("1,card.jpg"));
    EXPECT_EQ(ReadJpegIccProfile(Folder.filePath("card.jpg")), ReadAll(profile));
    ASSERT_TRUE(RunSetting(ExecCmyk, "1,OFF,,YCCK"));
    EXPECT_FALSE(Deck.CardState().ImageOutput.CmykOn);
    EXPECT_EQ(Deck.CardState().ImageOutput.CmykColorSpace, 6);
    EXPECT_EQ(QFileInfo(Deck.CardState().ImageOutput.CmykProfile).fileName(), "photo.icm");  // an empty profile keeps it
}

TEST_F(SaveDirectiveTest, DisplayImageBecomesASaveLine) {
    TDisplayData display;
    display.SetGridWidth(12);
    display.SetGridHeight(18);
    display.SetResizeWidth(800);
    display.SetResizeWidthMode(1);
    Deck.Geometry().ZoomX = 100;
    Deck.Geometry().ZoomY = 100;
    const QString parameters = DisplaySaveParameters(Deck, "grid.png", display, {}, {10, 10});
    EXPECT_EQ(parameters, "0,grid.png,0,0,12,18,,,,800,1200,24,E");
    TDisplayData plain;
    plain.SetGridWidth(2.54);
    plain.SetGridHeight(2.54);
    EXPECT_EQ(DisplaySaveParameters(Deck, "grid.png", plain, {}, {300, 300}), "0,grid.png");

    QImage canvas(300, 300, QImage::Format_ARGB32);
    canvas.fill(Qt::green);
    SaveDisplayImage(Engine.Log(), Deck, canvas, "display§_#.png", 9, 2, plain, {});
    EXPECT_EQ(Saved("display2_9.png").Picture.pixel(150, 150), QColor(Qt::green).rgb());
    SetTempInstanceTag("child");  // a child copy of the program writes no DISPLAY image
    SaveDisplayImage(Engine.Log(), Deck, canvas, "child.png", 1, 1, plain, {});
    SetTempInstanceTag({});
    EXPECT_FALSE(QFile::exists(Folder.filePath("child.png")));
}

}  // namespace
}  // namespace tavomir
