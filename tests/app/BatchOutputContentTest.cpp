// What the written files hold, decoded as a user's viewer would decode them: the cards' pixels in
// PNG, TIFF and JPEG files and on the rendered pages of the PDF, for every route a batch run writes
// them by.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <vector>

#include <sys/inotify.h>
#include <unistd.h>

#include "app/BatchProgram.h"
#include "support/RequiredTool.h"
#include "support/TestFiles.h"
#include "support/PngTestPictures.h"

namespace tavomir {
namespace {

using testing::RenderedPages;
using testing::RunProgram;
using testing::TRunResult;

// Two cards of 2 x 2 cm at 254 DPI, so that a centimetre is 100 pixels: the left half red, a
// blue picture over the top-right quarter, a bold "W" centred in the bottom-right quarter.
constexpr int CardPixels = 200;
const char* const CardLines =
    "CARDS=2\nCARDSIZE=2,2\nDPI=254\n"
    "RECTANGLE=1-2,0,0,1,2,#FF0000,#FF0000\n"
    "IMAGE=1-2,blue.png,1,0,1,1\n"
    "FONT=Arial,28,B,#000000\n"
    "TEXT=1-2,W,1,1,1,1,CENTER,CENTER\n";

struct TSample {
    QPoint Place;
    QRgb Color;
};

// Places well inside each part of the card, where the colour does not depend on how the edges
// are smoothed.
const TSample Samples[] = {
    {{50, 50}, qRgb(255, 0, 0)},     {{50, 150}, qRgb(255, 0, 0)},   {{150, 50}, qRgb(0, 0, 255)},
    {{120, 20}, qRgb(0, 0, 255)},    {{110, 110}, qRgb(255, 255, 255)}, {{190, 190}, qRgb(255, 255, 255)},
    {{110, 190}, qRgb(255, 255, 255)},
};

int ChannelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The dark pixels of the area: the letter's ink.
int InkIn(const QImage& card, const QRect& area) {
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(card.pixel(x, y)) < 80) ++ink;
    return ink;
}

// The card as the script draws it: the samples' colours within the tolerance, and the letter's
// ink inside the middle of the bottom-right quarter and nowhere else in that quarter.
void ExpectTheCard(const QImage& decoded, int tolerance, const QString& what) {
    SCOPED_TRACE(what.toStdString());
    ASSERT_FALSE(decoded.isNull());
    ASSERT_EQ(decoded.size(), QSize(CardPixels, CardPixels));
    const QImage card = decoded.convertToFormat(QImage::Format_RGB32);
    for (const TSample& sample : Samples)
        EXPECT_LE(ChannelDistance(card.pixel(sample.Place), sample.Color), tolerance)
            << sample.Place.x() << ',' << sample.Place.y() << " is " << std::hex << card.pixel(sample.Place);
    EXPECT_GT(InkIn(card, QRect(125, 125, 50, 50)), 200);
    EXPECT_EQ(InkIn(card, QRect(102, 102, 96, 12)), 0);
    EXPECT_EQ(InkIn(card, QRect(102, 186, 96, 12)), 0);
}

// A 8 x 8 picture of one colour, so that any stretch filter keeps it.
QByteArray BluePicture() { return testing::OneColourPng(8, QColor(0, 0, 255)); }

// The card-sized area of the page that looks most like the card, over the places near where its
// red half begins, and the mean difference per channel there.
struct TPageMatch {
    QImage Area;
    double MeanDifference = std::numeric_limits<double>::max();
};

double MeanDifference(const QImage& page, const QRect& area, const QImage& card) {
    double sum = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) sum += ChannelDistance(page.pixel(area.x() + x, area.y() + y), card.pixel(x, y));
    return sum / (area.width() * area.height());
}

TPageMatch FindCardOnPage(const QImage& page, const QImage& cardImage) {
    const QImage card = cardImage.convertToFormat(QImage::Format_RGB32);
    QPoint red(page.width(), page.height());
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (ChannelDistance(page.pixel(x, y), qRgb(255, 0, 0)) < 40) red = QPoint(std::min(red.x(), x), std::min(red.y(), y));
    TPageMatch best;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const QRect area(red + QPoint(dx, dy), card.size());
            if (!page.rect().contains(area)) continue;
            const double difference = MeanDifference(page, area, card);
            if (difference < best.MeanDifference) best = {page.copy(area), difference};
        }
    return best;
}

// The names files in the folder were renamed from while run ran, as the kernel reported them.
template <typename Run>
std::vector<QString> NamesRenamedFrom(const QString& folder, Run run) {
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_MOVED_FROM) < 0) {
        ADD_FAILURE() << "cannot watch " << folder.toStdString();
        if (watch >= 0) close(watch);
        return {};
    }
    run();
    std::vector<QString> names;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t size; (size = read(watch, buffer, sizeof buffer)) > 0;)
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0) names.push_back(QFile::decodeName(event->name));
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    close(watch);
    return names;
}

class BatchOutputContentTest : public ::testing::Test {
protected:
    void SetUp() override { testing::WriteFile(Folder.filePath(QStringLiteral("blue.png")), BluePicture()); }

    QString WriteScript(const QString& extraLines = {}) {
        return testing::WriteFile(Folder.filePath(QStringLiteral("deck.tvm")),
                                  QByteArray(CardLines) + extraLines.toUtf8());
    }
    TRunResult Run(const QString& script, const QStringList& switches) {
        return RunProgram(QStringList{script} + switches +
                              QStringList{QStringLiteral("/OUTPUT=") + Out(), QStringLiteral("/NOINISAVE")},
                          Home.path());
    }
    QString Out() const { return Folder.filePath(QStringLiteral("out")) + u'/'; }
    QString OutFile(const QString& name) const { return Out() + name; }

    QTemporaryDir Home;
    QTemporaryDir Folder;
};

// The command line's picture files: PNG and TIFF keep every pixel, JPEG comes close.
TEST_F(BatchOutputContentTest, TheCommandLinePicturesHoldTheCards) {
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    TAVOMIR_REQUIRE_PACKAGE(formats.contains("tiff"), "Qt's TIFF reader", "qt6-image-formats-plugins");
    const struct {
        const char* Switch;
        const char* Extension;
        int Tolerance;
    } routes[] = {{"/CREATEPNG", "png", 0}, {"/CREATETIF", "tiff", 0}, {"/CREATEJPG", "jpg", 40}};
    const QString script = WriteScript();
    for (const auto& route : routes) {
        const TRunResult result = Run(script, {QLatin1String(route.Switch)});
        ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
        for (int card = 1; card <= 2; ++card) {
            const QString file = OutFile(QStringLiteral("deck_%1.%2").arg(card).arg(QLatin1String(route.Extension)));
            ExpectTheCard(QImage(file), route.Tolerance, file);
        }
    }
}

// SAVE writes the card being built in the format its extension names.
TEST_F(BatchOutputContentTest, SaveWritesTheCardBeingBuilt) {
    const QString script = WriteScript(QStringLiteral("SAVE=1-2,saved{§}.png\nSAVE=1-2,saved{§}.tif\nSAVE=1-2,saved{§}.jpg\n"));
    const TRunResult result = Run(script, {QStringLiteral("/EXEC")});
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    for (int card = 1; card <= 2; ++card) {
        ExpectTheCard(QImage(OutFile(QStringLiteral("saved%1.png").arg(card))), 0, QStringLiteral("png"));
        ExpectTheCard(QImage(OutFile(QStringLiteral("saved%1.tif").arg(card))), 0, QStringLiteral("tif"));
        ExpectTheCard(QImage(OutFile(QStringLiteral("saved%1.jpg").arg(card))), 40, QStringLiteral("jpg"));
    }
}

// A run whose workers draw the cards writes their PNG files while it draws them, each under a
// hidden name the save then renames: the files are those a run drawing on one thread writes after
// its build, and the folder holds them alone.
TEST_F(BatchOutputContentTest, PngFilesWrittenWhileWorkersDrawAreThoseOfOneThread) {
    const QString script = testing::WriteFile(Folder.filePath(QStringLiteral("deck.tvm")),
                                              QByteArray(CardLines).replace("CARDS=2", "CARDS=6").replace("1-2,", "1-6,") +
                                                  "RECTANGLE=1-3,0,0,1,1,#00FF00,#00FF00\n");
    const auto outFor = [&](const char* workers) { return Folder.filePath(QStringLiteral("out-%1").arg(QLatin1String(workers))); };
    const auto run = [&](const char* workers) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TAVOMIR_CARD_WORKERS"), QLatin1String(workers));
        const TRunResult result = RunProgram({script, QStringLiteral("/CREATEPNG"),
                                              QStringLiteral("/OUTPUT=") + outFor(workers) + u'/', QStringLiteral("/NOINISAVE")},
                                             Home.path(), environment);
        EXPECT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    };
    const auto filesIn = [](const QString& out) {
        std::map<QString, QByteArray> files;
        for (const QString& name : QDir(out).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
            files[name] = testing::ReadAll(out + u'/' + name);
        return files;
    };
    for (const char* workers : {"1", "4"}) ASSERT_TRUE(QDir().mkpath(outFor(workers)));
    run("1");
    const std::vector<QString> renamed = NamesRenamedFrom(outFor("4"), [&] { run("4"); });

    const std::map<QString, QByteArray> oneThread = filesIn(outFor("1"));
    ASSERT_EQ(oneThread.size(), 6u);
    EXPECT_TRUE(filesIn(outFor("4")) == oneThread);
    EXPECT_EQ(std::count_if(renamed.begin(), renamed.end(),
                            [](const QString& name) { return name.startsWith(QStringLiteral(".tavomir-")); }),
              6);
}

// The PDF's pages, drawn by pdftoppm at the cards' own resolution, hold the cards as the PNG files
// have them, whether "/CREATEPDF" or the script's SAVEPDF wrote it.
TEST_F(BatchOutputContentTest, ThePdfPagesHoldTheCards) {
    TAVOMIR_REQUIRE_PACKAGE(!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty(), "pdftoppm",
                            "poppler-utils");
    const QString script = WriteScript(QStringLiteral("SAVEPDF=saved.pdf\n"));
    const TRunResult result = Run(script, {QStringLiteral("/CREATEPNG"), QStringLiteral("/CREATEPDF")});
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    const QImage firstCard(OutFile(QStringLiteral("deck_1.png")));
    ExpectTheCard(firstCard, 0, QStringLiteral("deck_1.png"));
    const struct {
        QString Pdf;
        QString Prefix;
    } routes[] = {{OutFile(QStringLiteral("deck.pdf")), Folder.filePath(QStringLiteral("created"))},
                  {Folder.filePath(QStringLiteral("saved.pdf")), Folder.filePath(QStringLiteral("saved"))}};
    for (const auto& route : routes) {
        SCOPED_TRACE(route.Pdf.toStdString());
        const QList<QImage> pages = RenderedPages(route.Pdf, route.Prefix, 254);
        ASSERT_EQ(pages.size(), 1);
        // The pictures may be JPEG-compressed and the page lay them half a pixel off: close, not equal.
        const TPageMatch match = FindCardOnPage(pages.front(), firstCard);
        EXPECT_LT(match.MeanDifference, 10.0);
        ExpectTheCard(match.Area, 40, QStringLiteral("page"));
    }
}

// COLOR's third parameter ("&" and brightness, contrast and saturation bytes, 80 neutral) adjusts
// the pictures drawn after it: neutral bytes keep the picture, brightness 00 takes 128 off each byte.
TEST_F(BatchOutputContentTest, ColourAdjustmentChangesThePicturesAfterIt) {
    const struct {
        const char* Adjustment;
        QRgb Expected;
    } cases[] = {{"&808080", qRgb(0, 0, 255)}, {"&008080", qRgb(0, 0, 127)}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Adjustment);
        const QString script = testing::WriteFile(
            Folder.filePath(QStringLiteral("deck.tvm")),
            QByteArray("CARDS=1\nCARDSIZE=2,2\nDPI=254\nCOLOR=\"1\",#808080,") + testCase.Adjustment +
                "\nIMAGE=1,blue.png,0,0,2,2\n");
        const TRunResult result = Run(script, {QStringLiteral("/CREATEPNG")});
        ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
        EXPECT_FALSE(result.Errors.contains(QStringLiteral("Invalid colour"))) << result.Errors.toStdString();
        const QImage card = QImage(OutFile(QStringLiteral("deck_1.png"))).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(card.isNull());
        EXPECT_LE(ChannelDistance(card.pixel(100, 100), testCase.Expected), 2) << std::hex << card.pixel(100, 100);
    }
}

// A BEZIERS chain on a 2 x 2 cm card at 254 DPI (a centimetre is 100 pixels): the first line only
// starts the chain at (20, 50) with the handle (60, 50); the second draws the straight red link to
// (180, 50), pulled toward (140, 50), 10 pixels thick; the third leaves (180, 50) toward that same
// handle and comes down to (180, 150) from (180, 110), in blue, and passes through B(0.5) =
// (P0 + 3 P1 + 3 P2 + P3) / 8 = (165, 85).
TEST_F(BatchOutputContentTest, ABeziersChainIsDrawnIntoThePng) {
    const QString script = testing::WriteFile(Folder.filePath(QStringLiteral("deck.tvm")),
                                              "CARDS=1\nCARDSIZE=2,2\nDPI=254\n"
                                              "BEZIERS=1,0.2,0.5,0.6,0.5,#00FF00,0.1\n"
                                              "BEZIERS=1,1.8,0.5,1.4,0.5,#FF0000,0.1\n"
                                              "BEZIERS=1,1.8,1.5,1.8,1.1,#0000FF,0.1\n");
    const TRunResult result = Run(script, {QStringLiteral("/CREATEPNG")});
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    EXPECT_FALSE(result.Errors.contains(QStringLiteral("not available"))) << result.Errors.toStdString();
    const QImage card = QImage(OutFile(QStringLiteral("deck_1.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(card.size(), QSize(CardPixels, CardPixels));
    const TSample samples[] = {
        {{100, 50}, qRgb(255, 0, 0)},     {{100, 46}, qRgb(255, 0, 0)}, {{100, 54}, qRgb(255, 0, 0)},
        {{30, 50}, qRgb(255, 0, 0)},      {{100, 40}, qRgb(255, 255, 255)},
        {{100, 60}, qRgb(255, 255, 255)}, {{10, 50}, qRgb(255, 255, 255)},  // nothing green: no curve
        {{165, 85}, qRgb(0, 0, 255)},     {{180, 148}, qRgb(0, 0, 255)},    {{120, 120}, qRgb(255, 255, 255)},
    };
    for (const TSample& sample : samples)
        EXPECT_EQ(card.pixel(sample.Place), sample.Color)
            << sample.Place.x() << ',' << sample.Place.y() << " is " << std::hex << card.pixel(sample.Place);
}

// A star and a pie slice written to a PNG file: at 100 pixels a centimetre the star fills the
// left 2 cm square around (100, 100) with tips 100 pixels out, the slice the south-east quarter
// of the circle around (300, 100).
TEST_F(BatchOutputContentTest, StarsAndPieSlicesReachTheWrittenPicture) {
    const QString script = testing::WriteFile(Folder.filePath(QStringLiteral("figures.tvm")),
                                              "CARDS=1\nCARDSIZE=4,2\nDPI=254\n"
                                              "STAR=\"1\", 0, 0, 2, 2, 5, 0, 50, #FFFF00\n"
                                              "PIE=\"1\", 2, 0, 2, 2, 90, 180, #FF0000\n");
    const TRunResult result = Run(script, {QStringLiteral("/CREATEPNG")});
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    EXPECT_FALSE(result.Errors.contains(QStringLiteral("not available"))) << result.Errors.toStdString();
    const QImage card = QImage(OutFile(QStringLiteral("figures_1.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(card.size(), QSize(400, 200));
    const QRgb yellow = qRgb(255, 255, 0), red = qRgb(255, 0, 0), white = qRgb(255, 255, 255);
    const TSample samples[] = {
        {{100, 100}, yellow}, {{100, 12}, yellow},  // the centre and the top tip
        {{150, 31}, white},                         // between the two upper tips, beyond the notch
        {{28, 77}, yellow},                         // towards the left tip
        {{350, 150}, red},    {{250, 150}, white}, {{350, 50}, white}, {{250, 50}, white},
    };
    for (const TSample& sample : samples)
        EXPECT_EQ(card.pixel(sample.Place), sample.Color) << sample.Place.x() << ',' << sample.Place.y();
}

// BUTTON raises a box on a mid-grey card (top and left bands 30 and 50 percent lighter, right and
// bottom 50 and 30 percent darker), and BACKGROUND mixes a red and a blue frame half and half
// midway between them; the frames' tags leave out their windows. Five pixels inside a frame's
// side, 136 from the other frame's, its own colour weighs e^(0.02 x 131) times the other.
TEST_F(BatchOutputContentTest, ButtonAndBackgroundReachThePngFile) {
    const QString script = testing::WriteFile(
        Folder.filePath(QStringLiteral("deck.tvm")),
        "CARDS=1\nCARDSIZE=2,2\nDPI=254\n"
        "<L>=0.2,0.9,0.2,0.2,!#FF0000\n<R>=1.61,0.9,0.2,0.2,!#0000FF\n"
        "RECTANGLE=1,0,0,2,2,#808080,#808080\n"
        "BUTTON=1,0.5,0.1,1,0.6,0.1,O\n"
        "BACKGROUND=1,0,0.85,2,0.3,*\n");
    const TRunResult result = Run(script, {QStringLiteral("/CREATEPNG")});
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    EXPECT_FALSE(result.Errors.contains(QStringLiteral("not available"))) << result.Errors.toStdString();
    const QImage card = QImage(OutFile(QStringLiteral("deck_1.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(card.size(), QSize(CardPixels, CardPixels));
    const struct {
        QPoint Point;
        QRgb Expected;
    } samples[] = {
        {{100, 12}, qRgb(166, 166, 166)}, {{52, 40}, qRgb(192, 192, 192)}, {{147, 40}, qRgb(64, 64, 64)},
        {{100, 67}, qRgb(90, 90, 90)},    {{100, 40}, qRgb(128, 128, 128)}, {{100, 100}, qRgb(128, 0, 128)},
        {{25, 100}, qRgb(238, 0, 17)},    {{175, 100}, qRgb(17, 0, 238)},   {{100, 150}, qRgb(128, 128, 128)},
    };
    for (const auto& sample : samples)
        EXPECT_EQ(card.pixel(sample.Point), sample.Expected)
            << sample.Point.x() << "," << sample.Point.y() << ": " << std::hex << card.pixel(sample.Point);
}

// A label holding a grid of frames named with C_, written with LOG one element a card, gives
// each card its frame's coordinates in the grid's order: column first, then row.
TEST_F(BatchOutputContentTest, AFrameGridLabelGivesEachCardItsFrame) {
    const QString script = testing::WriteFile(Folder.filePath(QStringLiteral("deck.tvm")),
                                              "CARDS=12\n[g]=FRAMEBOX(0,0,4,3,1,1,C_)\nLOG=1-12,,\"[g]\"\n");
    const TRunResult result = Run(script, {QStringLiteral("/EXEC")});
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    QStringList expected;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) expected.append(QStringLiteral("%1,%2,1,1").arg(column).arg(row));
    const QString built = result.Errors.section(QStringLiteral("Building deck...\n"), 1);
    EXPECT_TRUE(built.startsWith(expected.join(u'\n') + u'\n')) << result.Errors.toStdString();
}

// The bundled example: each card's rule text wraps at word ends inside its box (0.6 cm from the
// left, 5.1 cm wide, from 4.8 cm down, at 300 DPI), so no line of it is cut at the box's sides, and
// the longer texts go on below their first line; the emblem has at least the pixels of its 2 cm
// box, so that it is not blurred by enlarging.
TEST_F(BatchOutputContentTest, TheExampleShowsEachCardsWholeRuleText) {
    const TRunResult result = RunProgram({QStringLiteral(TAVOMIR_EXAMPLES "/creatures.tvm"), QStringLiteral("/CREATEPNG"),
                                          QStringLiteral("/OUTPUT=") + Out(), QStringLiteral("/NOINISAVE")},
                                         Home.path());
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    const auto pixels = [](double centimetres) { return int(centimetres / 2.54 * 300 + 0.5); };
    const QRect box(QPoint(pixels(0.6), pixels(4.8)), QPoint(pixels(5.7) - 1, pixels(7.8) - 1));
    const QImage emblem(QStringLiteral(TAVOMIR_EXAMPLES "/emblem.png"));
    EXPECT_GE(emblem.width(), pixels(2));
    EXPECT_GE(emblem.height(), pixels(2));
    const struct {
        int Card;
        int Lines;
    } cards[] = {{1, 1}, {2, 2}, {6, 1}};
    for (const auto& expected : cards) {
        SCOPED_TRACE(expected.Card);
        const QImage card = QImage(OutFile(QStringLiteral("creatures_%1.png").arg(expected.Card))).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(card.isNull());
        int left = card.width();
        int right = -1;
        int lines = 0;
        bool inLine = false;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            bool ink = false;
            for (int x = box.left(); x <= box.right(); ++x)
                if (qGray(card.pixel(x, y)) < 128) {
                    ink = true;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            if (ink && !inLine) ++lines;
            inLine = ink;
        }
        EXPECT_EQ(lines, expected.Lines);
        EXPECT_GT(left, box.left() + 2);
        EXPECT_LT(right, box.right() - 2);
    }
}

}  // namespace
}  // namespace tavomir
