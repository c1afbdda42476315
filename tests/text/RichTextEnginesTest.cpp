// The four rich-text engines drawing into a grey target: where each puts the page, what T and the
// turn key out, how oversampling still fits the rectangle, and the installed Chromium drawing its
// screenshot into the rectangle.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <vector>
#include <optional>
#include <string>

#include "platform/ScreenResolution.h"
#include "support/RequiredTool.h"
#include "support/TestFiles.h"
#include "text/RichTextEngines.h"

namespace tavomir {
namespace {

const QRgb Grey = qRgb(128, 128, 128);
const QRgb White = qRgb(255, 255, 255);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Yellow = qRgb(255, 255, 0);
constexpr TColor WhiteColor = 0xFFFFFF;
constexpr TColor RedColor = 0x0000FF;

QImage GreyTarget() {
    QImage target(200, 150, QImage::Format_RGB32);
    target.fill(Grey);
    return target;
}

// A request for the rectangle 20, 10 .. 120, 70 on white paper with T's key on the paper.
TRichTextRendering Request(QImage& target) {
    TRichTextRendering rendering;
    rendering.Target = &target;
    rendering.Rect = {20, 10, 120, 70};
    rendering.RenderWidth = 100;
    rendering.RenderHeight = 60;
    rendering.Background = WhiteColor;
    rendering.Drawing.KeyMode = 0;  // a deck's keys before CHROMAKEY changes them
    rendering.Drawing.KeyColors = {WhiteColor};
    rendering.Drawing.KeyTolerances = {0};
    return rendering;
}

// The zoom factor that makes the layout library draw a CSS pixel as one pixel.
double UnitZoomOfLayoutLibrary() { return ScreenPixelsPerInch / 298.2; }
double UnitZoomOfBrowser() { return ScreenPixelsPerInch / 300.0; }

// Whether every pixel outside the rectangle kept the target's grey.
bool UntouchedOutside(const QImage& target, const QRect& rect) {
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x)
            if (!rect.contains(x, y) && target.pixel(x, y) != Grey) return false;
    return true;
}

std::optional<QRect> InkOf(const QImage& target, const QRect& area, QRgb color) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (target.pixel(x, y) == color) bounds |= QRect(x, y, 1, 1);
    if (bounds.isNull()) return std::nullopt;
    return bounds;
}

const QRect DrawnArea(20, 10, 100, 60);
const QString BlueBox = QStringLiteral("<div style=\"width:30px;height:20px;background-color:#0000FF\"></div>");

TEST(RichTextEnginesTest, TheLayoutLibraryKeepsTheBodyMarginAndTheBrowserDropsIt) {
    QImage library = GreyTarget();
    TRichTextRendering rendering = Request(library);
    rendering.Source = BlueBox;
    rendering.ZoomFactor = UnitZoomOfLayoutLibrary();
    QSize content;
    EXPECT_TRUE(RenderHtmlWithLayoutLibrary(rendering, &content));
    EXPECT_EQ(library.pixel(22, 12), White);
    EXPECT_EQ(library.pixel(20 + 10, 10 + 10), Blue);
    EXPECT_EQ(library.pixel(20 + 37, 10 + 27), Blue);
    EXPECT_EQ(library.pixel(20 + 40, 10 + 10), White);
    EXPECT_TRUE(UntouchedOutside(library, DrawnArea));
    EXPECT_EQ(content.height(), 36);  // the box and the body's two margins

    QImage browser = GreyTarget();
    rendering = Request(browser);
    rendering.Source = BlueBox;
    rendering.ZoomFactor = UnitZoomOfBrowser();
    TBrowserOptions options;
    options.LoadMode = 1;
    EXPECT_TRUE(RenderHtmlWithBrowser(rendering, options, &content));
    EXPECT_EQ(browser.pixel(21, 11), Blue);
    EXPECT_EQ(browser.pixel(20 + 29, 10 + 19), Blue);
    EXPECT_EQ(browser.pixel(20 + 31, 10 + 10), White);
    EXPECT_EQ(content.height(), 20);
}

TEST(RichTextEnginesTest, MeasuringOnlyDrawsNothing) {
    QImage target = GreyTarget();
    TRichTextRendering rendering = Request(target);
    rendering.Source = BlueBox;
    rendering.Draw = false;
    QSize content;
    EXPECT_TRUE(RenderHtmlWithLayoutLibrary(rendering, &content));
    EXPECT_GT(content.height(), 0);
    EXPECT_TRUE(UntouchedOutside(target, QRect()));
}

TEST(RichTextEnginesTest, TheBrowserKeysTheTurnedCornersOutOnlyForAnglesOffTheQuarterTurns) {
    const struct {
        double Angle;
        bool CornerKeyed;
    } cases[] = {{30, true}, {90, false}};
    for (const auto& c : cases) {
        QImage target = GreyTarget();
        TRichTextRendering rendering = Request(target);
        // The page's top-left pixel, which the corners take, is blue.
        rendering.Source = QStringLiteral("<body style=\"background-color:#FFFF00\">"
                                          "<div style=\"height:3px;background-color:#0000FF\"></div></body>");
        rendering.Angle = c.Angle;
        TBrowserOptions options;
        options.LoadMode = 1;
        EXPECT_TRUE(RenderHtmlWithBrowser(rendering, options, nullptr));
        // The rectangle's corner lies outside the turned page; its blue is keyed out with the
        // page's blue stripe, its yellow stays.
        EXPECT_EQ(target.pixel(21, 11) == Grey, c.CornerKeyed) << c.Angle;
        EXPECT_EQ(target.pixel(70, 40), Yellow) << c.Angle;
        EXPECT_TRUE(UntouchedOutside(target, DrawnArea)) << c.Angle;
    }
}

// On the card copied under the page (B) the browser keys nothing out: the corners the turn
// uncovers take the copy's corner colour, and the page's blue stays.
TEST(RichTextEnginesTest, OnACopiedBackgroundTheBrowserDrawsTheTurnedCornersInTheCopysColour) {
    QImage target = GreyTarget();
    TRichTextRendering rendering = Request(target);
    rendering.Source = QStringLiteral("<body style=\"background-color:#FFFF00\">"
                                      "<div style=\"height:3px;background-color:#0000FF\"></div></body>");
    rendering.Angle = 30;
    TBrowserOptions options;
    options.LoadMode = 1;
    options.BackgroundCorner = RedColor;
    EXPECT_TRUE(RenderHtmlWithBrowser(rendering, options, nullptr));
    EXPECT_EQ(target.pixel(21, 11), Red);
    EXPECT_EQ(target.pixel(118, 68), Red);
    EXPECT_EQ(target.pixel(70, 40), Yellow);
    EXPECT_TRUE(InkOf(target, DrawnArea, Blue).has_value());
    EXPECT_TRUE(UntouchedOutside(target, DrawnArea));
}

// Whether each channel of the pixel lies between those of the two colours: a blend of them, one
// unit of rounding allowed.
bool BlendOf(QRgb pixel, QRgb first, QRgb second) {
    const auto between = [](int value, int a, int b) { return value >= std::min(a, b) - 1 && value <= std::max(a, b) + 1; };
    return between(qRed(pixel), qRed(first), qRed(second)) && between(qGreen(pixel), qGreen(first), qGreen(second)) &&
           between(qBlue(pixel), qBlue(first), qBlue(second));
}

// The three built-in engines that draw an HTML page, each with its own name.
struct THtmlEngine {
    const char* Engine;
    std::function<TComposeResult(TRichTextRendering&)> Render;
};

const std::vector<THtmlEngine>& BuiltInHtmlEngines() {
    static const std::vector<THtmlEngine> engines{
        {"layout library", [](TRichTextRendering& r) { return RenderHtmlWithLayoutLibrary(r, nullptr); }},
        {"browser",
         [](TRichTextRendering& r) {
             TBrowserOptions options;
             options.LoadMode = 1;
             return RenderHtmlWithBrowser(r, options, nullptr);
         }},
        {"rich-text engine",
         [](TRichTextRendering& r) {
             r.SourceIsHtml = true;
             return RenderRtfToBitmap(r);
         }},
    };
    return engines;
}

// With T the paper the page is laid out on is keyed out. The letters' edges must blend with the
// card as TEXT's do: every pixel of the rectangle is the card, the letters' yellow or a blend of
// the two, and none holds the white of the paper. Without T the paper stays.
TEST(RichTextEnginesTest, TransparentHtmlLeavesNoPaperInTheEdgesOfItsLetters) {
    const QRgb card = qRgb(40, 60, 90);
    const QString page = QStringLiteral("<body bgcolor=\"#FFFFFF\"><b style=\"font-size:24px;color:#FFFF00\">Wag</b></body>");
    // The key takes the deck's colours (the paper first) or, CHROMAKEY's default, the colour of
    // the page's top-left pixel.
    const struct {
        bool Transparent;
        int KeyMode;
    } cases[] = {{true, 0}, {true, 1}, {false, 0}};
    for (const THtmlEngine& engine : BuiltInHtmlEngines()) {
        for (const auto& [transparent, keyMode] : cases) {
            SCOPED_TRACE(std::string(engine.Engine) + (transparent ? " with T, key mode " : " without T, key mode ") +
                         std::to_string(keyMode));
            QImage target = GreyTarget();
            target.fill(card);
            TRichTextRendering rendering = Request(target);
            rendering.Source = page;
            rendering.Drawing.Transparent = transparent;
            rendering.Drawing.KeyMode = static_cast<std::uint8_t>(keyMode);
            rendering.ZoomFactor = UnitZoomOfBrowser();
            EXPECT_TRUE(engine.Render(rendering));
            ASSERT_TRUE(InkOf(target, DrawnArea, Yellow).has_value());
            int blends = 0, paper = 0;
            for (int y = DrawnArea.top(); y <= DrawnArea.bottom(); ++y)
                for (int x = DrawnArea.left(); x <= DrawnArea.right(); ++x) {
                    const QRgb pixel = target.pixel(x, y);
                    blends += BlendOf(pixel, card, Yellow) && pixel != card && pixel != Yellow;
                    paper += pixel == White;
                }
            if (transparent) {
                EXPECT_EQ(paper, 0);
                EXPECT_GT(blends, 20);  // the edges of the letters
                for (int y = DrawnArea.top(); y <= DrawnArea.bottom(); ++y)
                    for (int x = DrawnArea.left(); x <= DrawnArea.right(); ++x)
                        ASSERT_TRUE(BlendOf(target.pixel(x, y), card, Yellow))
                            << x << ',' << y << ": " << std::hex << target.pixel(x, y);
            } else {
                EXPECT_GT(paper, DrawnArea.width() * DrawnArea.height() / 2);
            }
            EXPECT_EQ(target.pixel(10, 100), card);  // outside the rectangle
        }
    }
}

// T on a turned page: the page is turned before its paper is keyed out, on every engine that lays
// HTML out. A bar 40 pixels long and 8 high, in the middle of the layout area, stands some 27
// pixels high turned by 30 degrees and 40 high turned by 90; drawn upright it would stay 8 high or
// less. A page turned by 90 degrees is laid out 60 wide and 100 high.
TEST(RichTextEnginesTest, TransparentHtmlAtAnAngleIsTurned) {
    const auto barAt = [](int left, int top) {
        return QStringLiteral("<body bgcolor=\"#FFFFFF\" style=\"margin:0\"><div style=\"margin:%1px 0 0 %2px;"
                              "width:40px;height:8px;background-color:#0000FF\"></div></body>")
            .arg(top)
            .arg(left);
    };
    const struct {
        double Angle;
        QString Page;
    } turns[] = {{30, barAt(30, 26)}, {90, barAt(10, 46)}};
    for (const THtmlEngine& engine : BuiltInHtmlEngines()) {
        for (const auto& turn : turns) {
            SCOPED_TRACE(std::string(engine.Engine) + " at " + std::to_string(turn.Angle));
            QImage target = GreyTarget();
            TRichTextRendering rendering = Request(target);
            rendering.Source = turn.Page;
            rendering.Angle = turn.Angle;
            rendering.Drawing.Transparent = true;
            rendering.ZoomFactor = UnitZoomOfBrowser();
            EXPECT_TRUE(engine.Render(rendering));
            const std::optional<QRect> bar = InkOf(target, DrawnArea, Blue);
            ASSERT_TRUE(bar.has_value());
            EXPECT_GE(bar->height(), 20) << bar->width() << " x " << bar->height();
            EXPECT_EQ(target.pixel(70, 15), Grey);  // the paper above the bar is keyed out
            EXPECT_TRUE(UntouchedOutside(target, DrawnArea));
        }
    }
}

class RichTextFileTest : public ::testing::Test {
protected:
    QTemporaryDir Folder;
    QString Rtf(const char* text) { return testing::WriteFile(Folder.filePath(QStringLiteral("page.rtf")), text); }
};

TEST_F(RichTextFileTest, AnRtfFileIsDrawnOnItsPaperAndTMakesThePaperTransparent) {
    const QString file = Rtf(R"({\rtf1{\colortbl;\red0\green0\blue255;}\cf1\fs60 WWW\par WWW})");
    for (const bool transparent : {false, true}) {
        QImage target = GreyTarget();
        TRichTextRendering rendering = Request(target);
        rendering.Source = file;
        rendering.DeckDpi = static_cast<int>(ScreenPixelsPerInch);
        rendering.Drawing.Transparent = transparent;
        EXPECT_TRUE(RenderRtfToBitmap(rendering));
        const std::optional<QRect> ink = InkOf(target, DrawnArea, Blue);
        ASSERT_TRUE(ink) << transparent;
        // 30 points at the screen's resolution are 40 pixels: two lines fill most of the height.
        EXPECT_LT(ink->top(), 10 + 15) << transparent;
        EXPECT_GT(ink->bottom(), 10 + 40) << transparent;
        EXPECT_EQ(target.pixel(118, 68), transparent ? Grey : White) << transparent;
        EXPECT_TRUE(UntouchedOutside(target, DrawnArea)) << transparent;
    }
}

TEST_F(RichTextFileTest, OversamplingAndTurnsStillFitTheRectangle) {
    const QString file = Rtf(R"({\rtf1{\colortbl;\red255\green0\blue0;}\cf1\fs40 Red text on a card})");
    const struct {
        int Oversample;
        double Angle;
    } cases[] = {{4, 0}, {0, 90}, {2, 45}};
    for (const auto& c : cases) {
        QImage target = GreyTarget();
        TRichTextRendering rendering = Request(target);
        rendering.Source = file;
        rendering.DeckDpi = static_cast<int>(ScreenPixelsPerInch);
        rendering.Oversample = c.Oversample;
        rendering.Angle = c.Angle;
        EXPECT_TRUE(RenderRtfToBitmap(rendering));
        EXPECT_TRUE(InkOf(target, DrawnArea, Red) || c.Oversample > 1) << c.Oversample << " " << c.Angle;
        EXPECT_NE(target.pixel(70, 40), Grey) << c.Oversample << " " << c.Angle;
        EXPECT_TRUE(UntouchedOutside(target, DrawnArea)) << c.Oversample << " " << c.Angle;
    }
}

TEST_F(RichTextFileTest, AnHtmlFileIsDrawnAtThreeHundredDpiWhateverTheDeck) {
    const QString file = testing::WriteFile(
        Folder.filePath(QStringLiteral("page.html")),
        "<body style=\"margin:0\"><div style=\"width:10px;height:10px;background-color:#0000FF\"></div></body>");
    for (const int deckDpi : {96, 600}) {
        QImage target = GreyTarget();
        TRichTextRendering rendering = Request(target);
        rendering.Source = file;
        rendering.DeckDpi = deckDpi;
        EXPECT_TRUE(RenderRtfToBitmap(rendering));
        // 10 CSS pixels at 300 DPI are 31 pixels.
        const std::optional<QRect> ink = InkOf(target, DrawnArea, Blue);
        ASSERT_TRUE(ink) << deckDpi;
        EXPECT_NEAR(ink->width(), 31, 1) << deckDpi;
    }
}

// Chrome is the installed Chromium, run for real; a stand-in (a shell script written by the test)
// plays only a program that fails.
class ChromeTest : public RichTextFileTest {
protected:
    void SetUp() override {
        Chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
        Page = testing::WriteFile(Folder.filePath(QStringLiteral("page.html")),
                                  "<body style=\"margin:0;background:#FF0000\"></body>");
    }
    QString StandIn(const QByteArray& body) {
        const QString path = testing::WriteFile(Folder.filePath(QStringLiteral("chrome")), "#!/bin/sh\n" + body + "\n");
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    QString Chromium;
    QString Page;
};

// The template leaves out "#SCALE#" and writes its placeholders in any case; the command line the
// program ran is the one the command file keeps.
TEST_F(ChromeTest, TheScreenshotIsDrawnAndThePlaceholdersAreFilledWhateverTheirCase) {
    TAVOMIR_REQUIRE_PACKAGE(!Chromium.isEmpty(), "chromium", "chromium");
    QImage target = GreyTarget();
    TRichTextRendering rendering = Request(target);
    rendering.Source = Page;
    rendering.ZoomFactor = ScreenPixelsPerInch / 300.0;  // a device scale of 1
    TChromeOptions options;
    options.ChromeExe = Chromium;
    options.CommandTemplate = QStringLiteral("\"#chrome#\" --headless=old --disable-gpu --screenshot=\"#Result#\" "
                                             "--window-size=#wid#,#HEI# \"file:///#html#\"");
    options.CommandFile = Folder.filePath(QStringLiteral("command.txt"));
    EXPECT_TRUE(RenderHtmlWithChrome(rendering, options));
    EXPECT_EQ(target.pixel(70, 40), Red);
    EXPECT_EQ(target.pixel(21, 11), Red);
    EXPECT_EQ(target.pixel(119, 69), Red);
    EXPECT_TRUE(UntouchedOutside(target, DrawnArea));
    const QString command = QString::fromUtf8(testing::ReadAll(options.CommandFile));
    EXPECT_TRUE(command.startsWith(Chromium + u' ')) << command.toStdString();
    EXPECT_TRUE(command.contains(QStringLiteral(" --window-size=100,150 "))) << command.toStdString();
    EXPECT_TRUE(command.endsWith(QStringLiteral(" file:///") + Page)) << command.toStdString();
    EXPECT_EQ(command.count(QStringLiteral("--user-data-dir=")), 1) << command.toStdString();
    EXPECT_FALSE(command.contains(u'#')) << command.toStdString();
}

// The default command lays the page out in CSS pixels of 300 DPI: a window of the rectangle's size
// divided by the device scale, whose halves in viewport units fall on the rectangle's halves.
TEST_F(ChromeTest, TheDefaultCommandFillsTheRectangleAtTheDeviceScale) {
    TAVOMIR_REQUIRE_PACKAGE(!Chromium.isEmpty(), "chromium", "chromium");
    const QString halves = testing::WriteFile(
        Folder.filePath(QStringLiteral("halves.html")),
        "<body style=\"margin:0\"><div style=\"position:absolute;left:0;top:0;width:50vw;height:100vh;"
        "background:#FF0000\"></div><div style=\"position:absolute;left:50vw;top:0;width:50vw;height:100vh;"
        "background:#0000FF\"></div></body>");
    QImage target = GreyTarget();
    TRichTextRendering rendering = Request(target);
    rendering.Source = halves;
    TChromeOptions options;
    options.ChromeExe = Chromium;
    EXPECT_TRUE(RenderHtmlWithChrome(rendering, options));
    for (const QPoint& point : {QPoint(22, 12), QPoint(60, 68)}) EXPECT_EQ(target.pixel(point), Red) << point.x();
    for (const QPoint& point : {QPoint(80, 12), QPoint(118, 68)}) EXPECT_EQ(target.pixel(point), Blue) << point.x();
    EXPECT_TRUE(UntouchedOutside(target, DrawnArea));
}

// Not drawing, Chrome only lays the page out, and the script WithChromeMeasuring adds reports how
// far the page reaches in CSS pixels (a device scale of 1): the window's width or the content's
// beyond it, and the content's height with the body's margin below it, however high the window.
TEST_F(ChromeTest, MeasuringGivesThePagesWidthAndTheHeightOfItsContent) {
    TAVOMIR_REQUIRE_PACKAGE(!Chromium.isEmpty(), "chromium", "chromium");
    const struct {
        const char* Page;
        QSize Content;
    } cases[] = {
        // The window is 100 wide and, at its least, 150 high.
        {"<body style=\"margin:0\"><div style=\"width:40px;height:30px\"></div></body>", {100, 30}},
        {"<body><div style=\"width:40px;height:30px\"></div></body>", {100, 46}},
        {"<body style=\"margin:0\"><div style=\"width:260px;height:400px\"></div></body>", {260, 400}},
    };
    for (const auto& c : cases) {
        QImage target = GreyTarget();
        TRichTextRendering rendering = Request(target);
        rendering.Source = testing::WriteFile(Folder.filePath(QStringLiteral("measured.html")),
                                              WithChromeMeasuring(QString::fromUtf8(c.Page)).toUtf8());
        rendering.ZoomFactor = ScreenPixelsPerInch / 300.0;
        rendering.Draw = false;
        TChromeOptions options;
        options.ChromeExe = Chromium;
        QSize content;
        EXPECT_TRUE(RenderHtmlWithChrome(rendering, options, &content));
        EXPECT_EQ(content, c.Content) << c.Page;
        EXPECT_TRUE(UntouchedOutside(target, QRect())) << c.Page;
    }
}

// At the default device scale of 300 DPI Chrome lays the page out in a window a little wider than
// the one asked for; a page that fits that window is as wide as the rectangle, one that runs past
// it as wide as it runs.
TEST_F(ChromeTest, AtTheDefaultScaleAPageThatFitsItsWindowIsAsWideAsTheRectangle) {
    TAVOMIR_REQUIRE_PACKAGE(!Chromium.isEmpty(), "chromium", "chromium");
    const struct {
        const char* Page;
        int Width;
    } cases[] = {
        {"<body style=\"margin:0\"><div style=\"height:10px\"></div></body>", 100},
        {"<body style=\"margin:0\"><div style=\"width:64px;height:10px\"></div></body>", 200},
    };
    for (const auto& c : cases) {
        QImage target = GreyTarget();
        TRichTextRendering rendering = Request(target);
        rendering.Source = testing::WriteFile(Folder.filePath(QStringLiteral("measured.html")),
                                              WithChromeMeasuring(QString::fromUtf8(c.Page)).toUtf8());
        rendering.Draw = false;
        TChromeOptions options;
        options.ChromeExe = Chromium;
        QSize content;
        EXPECT_TRUE(RenderHtmlWithChrome(rendering, options, &content));
        EXPECT_EQ(content.width(), c.Width) << c.Page;
    }
}

// A program that fails draws nothing, and one that hangs is stopped at the time limit.
TEST_F(ChromeTest, AProgramThatFailsOrHangsDrawsNothing) {
    const struct {
        const char* What;
        QByteArray Body;
    } cases[] = {
        {"exits with an error", "exit 3"},
        {"ends writing nothing", "exit 0"},
        {"writes no picture",
         "for a in \"$@\"; do case \"$a\" in --screenshot=*) echo x > \"${a#--screenshot=}\";; esac; done"},
        {"hangs", "exec sleep 60"},
    };
    for (const auto& c : cases) {
        QImage target = GreyTarget();
        TRichTextRendering rendering = Request(target);
        rendering.Source = Page;
        TChromeOptions options;
        options.ChromeExe = StandIn(c.Body);
        options.TimeLimitMs = 1000;
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(RenderHtmlWithChrome(rendering, options));
        EXPECT_LT(clock.elapsed(), 10000) << c.What;
        EXPECT_TRUE(UntouchedOutside(target, QRect())) << c.What;
    }
}

TEST_F(ChromeTest, WithoutTheProgramNothingIsDrawn) {
    QImage target = GreyTarget();
    TRichTextRendering rendering = Request(target);
    rendering.Source = Page;
    TChromeOptions options;
    options.ChromeExe = Folder.filePath(QStringLiteral("no-chrome"));
    EXPECT_TRUE(RenderHtmlWithChrome(rendering, options));
    EXPECT_TRUE(UntouchedOutside(target, QRect()));
}

// HTML text the rich-text engine measures without drawing: laid out at 300 DPI in the rectangle
// one pixel wider and higher than the one it is drawn into.
TEST(RichTextEnginesTest, TheRichTextEngineMeasuresHtmlTextFromItsOwnLayout) {
    QImage target = GreyTarget();
    TRichTextRendering rendering = Request(target);
    rendering.Source = QStringLiteral("<body style=\"margin:0\"><div style=\"width:10px;height:20px\"></div></body>");
    rendering.SourceIsHtml = true;
    rendering.Draw = false;
    QSize content;
    EXPECT_TRUE(RenderRtfToBitmap(rendering, &content));
    // 20 CSS pixels at 300 DPI are 63 pixels; the page is as wide as the rectangle.
    EXPECT_NEAR(content.height(), 63, 1);
    EXPECT_EQ(content.width(), 100);
    EXPECT_TRUE(UntouchedOutside(target, QRect()));
}

// A word wider than the page runs past its edge; each engine measures the page out to the word's
// end, the browser too, whose body clips what runs past it. A page that fits is as wide as the
// layout.
TEST(RichTextEnginesTest, EveryEngineMeasuresAWordWiderThanThePageToItsEnd) {
    const QString word = QStringLiteral("<span style=\"font-size:40px\">Transmogrification</span>");
    const struct {
        const char* Engine;
        std::function<TComposeResult(TRichTextRendering&, QSize*)> Render;
    } engines[] = {
        {"layout library",
         [](TRichTextRendering& r, QSize* content) {
             r.ZoomFactor = UnitZoomOfLayoutLibrary();
             return RenderHtmlWithLayoutLibrary(r, content);
         }},
        {"browser",
         [](TRichTextRendering& r, QSize* content) {
             r.ZoomFactor = UnitZoomOfBrowser();
             TBrowserOptions options;
             options.LoadMode = 1;
             return RenderHtmlWithBrowser(r, options, content);
         }},
        {"rich-text engine",
         [](TRichTextRendering& r, QSize* content) {
             r.SourceIsHtml = true;
             r.ZoomFactor = 100 / 313.0;  // its fixed 300 DPI undone: a CSS pixel is a pixel
             return RenderRtfToBitmap(r, content);
         }},
    };
    for (const auto& engine : engines) {
        SCOPED_TRACE(engine.Engine);
        QImage target = GreyTarget();
        TRichTextRendering rendering = Request(target);
        rendering.Draw = false;
        rendering.Source = word;
        QSize content;
        EXPECT_TRUE(engine.Render(rendering, &content));
        EXPECT_GT(content.width(), 250);
        rendering.Source = BlueBox;
        EXPECT_TRUE(engine.Render(rendering, &content));
        EXPECT_EQ(content.width(), 100);
    }
}

// RTF in hand draws the very pixels the same RTF in a file draws.
TEST_F(RichTextFileTest, RtfInHandDrawsAsTheSameRtfInAFile) {
    const char* const text = R"({\rtf1{\colortbl;\red0\green0\blue255;}\cf1\fs40 Blue W\par second line})";
    QImage fromFile = GreyTarget(), inHand = GreyTarget();
    for (QImage* target : {&fromFile, &inHand}) {
        TRichTextRendering rendering = Request(*target);
        rendering.DeckDpi = static_cast<int>(ScreenPixelsPerInch);
        if (target == &fromFile) rendering.Source = Rtf(text);
        else rendering.Rtf = QByteArray(text);
        EXPECT_TRUE(RenderRtfToBitmap(rendering));
    }
    EXPECT_TRUE(InkOf(inHand, DrawnArea, Blue));
    EXPECT_TRUE(inHand == fromFile);
}

}  // namespace
}  // namespace tavomir
