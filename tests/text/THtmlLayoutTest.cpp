// THtmlLayout: pages of boxes, borders, lists and tables laid out and painted on white, checked by
// their pixels, and the content measured at several widths and zooms. The body's margin is taken
// away where a test places boxes at exact pixels. A thread remembers the fonts its pages measured:
// pages in other fonts, and fonts loaded since, must give what a fresh thread gives.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <optional>
#include <thread>
#include <vector>

#include "platform/FontFiles.h"
#include "support/RenamedFont.h"
#include "support/RequiredTool.h"
#include "text/THtmlLayout.h"

namespace tavomir {
namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Green = qRgb(0, 255, 0);
const QString NoBodyMargin = QStringLiteral("body { margin: 0; }");

QImage Painted(const QString& html, QSize size, double zoom, const QString& css = NoBodyMargin,
               const QString& folder = QString()) {
    THtmlLayout layout(html, folder, css);
    layout.Layout(size.width(), size.height(), zoom);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(White);
    layout.Paint(picture);
    return picture;
}

// The bounds of the pixels of the area that are not white.
std::optional<QRect> InkIn(const QImage& picture, const QRect& area) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (picture.pixel(x, y) != White) bounds |= QRect(x, y, 1, 1);
    if (bounds.isNull()) return std::nullopt;
    return bounds;
}

struct TSample {
    QPoint Place;
    QRgb Color;
};

void ExpectSamples(const QImage& picture, std::initializer_list<TSample> samples) {
    for (const TSample& sample : samples)
        EXPECT_EQ(picture.pixel(sample.Place), sample.Color)
            << sample.Place.x() << "," << sample.Place.y() << " is " << std::hex << picture.pixel(sample.Place);
}

const QString BorderedBox = QStringLiteral(
    "<div style=\"width:100px;height:50px;background-color:#FF0000;border:5px solid #0000FF\"></div>");

TEST(THtmlLayoutTest, ABoxHasItsWidthBackgroundAndBorderAtEveryZoom) {
    const QImage plain = Painted(BorderedBox, QSize(300, 100), 1);
    ExpectSamples(plain, {{{2, 2}, Blue}, {{2, 30}, Blue}, {{20, 20}, Red}, {{104, 30}, Red},
                          {{107, 30}, Blue}, {{60, 57}, Blue}, {{112, 30}, White}, {{60, 62}, White}});
    const QImage doubled = Painted(BorderedBox, QSize(300, 150), 2);
    ExpectSamples(doubled, {{{4, 4}, Blue}, {{9, 30}, Blue}, {{12, 30}, Red}, {{208, 30}, Red},
                            {{214, 30}, Blue}, {{222, 30}, White}, {{100, 118}, Blue}, {{100, 122}, White}});
}

TEST(THtmlLayoutTest, TheDefaultBodyMarginGivesWayToThePageCss) {
    const QString box = QStringLiteral("<div style=\"width:20px;height:20px;background-color:#00FF00\"></div>");
    // The default style sheet gives the body a margin of 8 CSS pixels, as a browser does.
    ExpectSamples(Painted(box, QSize(60, 60), 1, QString()),
                  {{{4, 4}, White}, {{9, 9}, Green}, {{27, 27}, Green}, {{29, 10}, White}});
    ExpectSamples(Painted(box, QSize(60, 60), 1), {{{0, 0}, Green}, {{19, 19}, Green}, {{21, 10}, White}});
}

TEST(THtmlLayoutTest, PercentWidthsFollowTheLayoutWidth) {
    const QString box = QStringLiteral("<div style=\"width:50%;height:10px;background-color:#FF0000\"></div>");
    ExpectSamples(Painted(box, QSize(200, 20), 1), {{{98, 5}, Red}, {{102, 5}, White}});
    ExpectSamples(Painted(box, QSize(400, 20), 1), {{{198, 5}, Red}, {{202, 5}, White}});
}

TEST(THtmlLayoutTest, ListItemsGetTheirMarkersInThePadding) {
    const QString font = QStringLiteral("body { margin: 0; font-family: 'DejaVu Sans'; font-size: 20px; }");
    const struct {
        const char* Html;
        const char* What;
    } lists[] = {
        {"<ul style=\"margin:0\"><li>one</li><li>two</li></ul>", "bullets"},
        {"<ol style=\"margin:0\"><li>one</li><li>two</li></ol>", "numbers"},
    };
    for (const auto& list : lists) {
        const QImage picture = Painted(QString::fromUtf8(list.Html), QSize(200, 80), 1, font);
        // The items stand one line apart; each line has ink in the 40 pixels of padding and text
        // right of it.
        for (const QRect line : {QRect(0, 0, 200, 22), QRect(0, 24, 200, 22)}) {
            EXPECT_TRUE(InkIn(picture, line.intersected(QRect(0, 0, 40, 80)))) << list.What << " at " << line.y();
            EXPECT_TRUE(InkIn(picture, line.intersected(QRect(40, 0, 160, 80)))) << list.What << " at " << line.y();
        }
    }
}

TEST(THtmlLayoutTest, TableCellsStandSideBySideWithTheirBackgrounds) {
    const QString table = QStringLiteral(
        "<table style=\"border-spacing:0\"><tr>"
        "<td style=\"width:50px;height:20px;padding:0;background-color:#00FF00\"></td>"
        "<td style=\"width:30px;height:20px;padding:0;background-color:#0000FF\"></td></tr>"
        "<tr><td colspan=\"2\" style=\"height:10px;padding:0;background-color:#FF0000\"></td></tr></table>");
    ExpectSamples(Painted(table, QSize(200, 60), 1), {{{1, 1}, Green}, {{48, 18}, Green}, {{52, 10}, Blue},
                                                       {{78, 10}, Blue}, {{40, 25}, Red}, {{78, 28}, Red},
                                                       {{82, 10}, White}, {{40, 32}, White}});
}

TEST(THtmlLayoutTest, TheContentSizeGrowsAsTheWidthNarrowsAndScalesWithTheZoom) {
    const QString words = QStringLiteral(
        "<p style=\"margin:0;font-family:'DejaVu Sans';font-size:16px\">Cards are drawn from a script, "
        "line by line, and the text wraps where the box ends.</p>");
    THtmlLayout layout(words, QString(), NoBodyMargin);
    layout.Layout(1000, 100, 1);
    const QSize wide = layout.ContentSize();
    layout.Layout(150, 100, 1);
    const QSize narrow = layout.ContentSize();
    EXPECT_GT(wide.height(), 10);
    EXPECT_GE(narrow.height(), 3 * wide.height());
    EXPECT_LE(narrow.width(), 1000);
    layout.Layout(300, 200, 2);
    const QSize zoomed = layout.ContentSize();
    EXPECT_EQ(zoomed.height(), narrow.height() * 2);
}

TEST(THtmlLayoutTest, ImagesAreReadFromThePageFolder) {
    QTemporaryDir folder;
    QImage square(10, 10, QImage::Format_RGB32);
    square.fill(Blue);
    ASSERT_TRUE(square.save(folder.filePath(QStringLiteral("square.png"))));
    const QImage picture =
        Painted(QStringLiteral("<img src=\"square.png\" style=\"width:20px;height:20px\">"), QSize(40, 40), 1,
                NoBodyMargin, folder.path());
    ExpectSamples(picture, {{{2, 2}, Blue}, {{17, 17}, Blue}, {{30, 5}, White}});
}

// A thread remembers the fonts its pages asked for. A fresh thread remembers none: a page must
// give the pixels there that it gives on a thread that laid out other pages before.
QImage PaintedOnFreshThread(const QString& html, QSize size, double zoom) {
    QImage picture;
    std::thread([&] { picture = Painted(html, size, zoom); }).join();
    return picture;
}

QString Paragraph(const QString& style) {
    return QStringLiteral("<p style=\"") + style +
           QStringLiteral("\">Tap an untapped ally you control: this creature gets +2 power until the end of the "
                          "turn.</p>");
}

// Pages that differ only in a font's family, size, weight, slant or lines, one after the other on
// one thread, and the first once more.
TEST(THtmlLayoutTest, EachPageGetsItsOwnFontsAfterOthersWereMeasured) {
    TAVOMIR_REQUIRE_PACKAGE(QFile::exists(testing::DejaVuSerifFile), "DejaVu Serif", "fonts-dejavu-core");
    const QStringList styles = {
        QStringLiteral("font-family: 'DejaVu Sans'; font-size: 14px"),
        QStringLiteral("font-family: 'DejaVu Serif'; font-size: 14px"),
        QStringLiteral("font-family: 'DejaVu Sans'; font-size: 15px"),
        QStringLiteral("font-family: 'DejaVu Sans'; font-size: 14px; font-weight: bold"),
        QStringLiteral("font-family: 'DejaVu Sans'; font-size: 14px; font-style: italic"),
        QStringLiteral("font-family: 'DejaVu Sans'; font-size: 14px; text-decoration: underline"),
        QStringLiteral("font-family: 'DejaVu Sans'; font-size: 14px"),
    };
    const QSize size(160, 220);
    std::vector<QImage> pictures;
    for (const QString& style : styles) {
        pictures.push_back(Painted(Paragraph(style), size, 1.5));
        EXPECT_EQ(pictures.back(), PaintedOnFreshThread(Paragraph(style), size, 1.5)) << style.toStdString();
    }
    EXPECT_EQ(pictures.back(), pictures.front());
    for (std::size_t index = 1; index + 1 < pictures.size(); ++index)
        EXPECT_NE(pictures[index], pictures.front()) << styles[int(index)].toStdString();
}

// A font file loaded between two pages gives the family it brings to the second.
TEST(THtmlLayoutTest, AFontLoadedSinceIsTheOnePagesGetByItsName) {
    TAVOMIR_REQUIRE_PACKAGE(QFile::exists(testing::DejaVuSerifFile), "DejaVu Serif", "fonts-dejavu-core");
    QTemporaryDir folder;
    const QString file = testing::WriteRenamedFont(folder.filePath(QStringLiteral("TavomiSerif.ttf")),
                                                   testing::DejaVuSerifFile, QStringLiteral("DejaVu Serif"),
                                                   QStringLiteral("Tavomi Serif"));
    ASSERT_FALSE(file.isEmpty());
    const QString page = Paragraph(QStringLiteral("font-family: 'Tavomi Serif'; font-size: 14px"));
    const QSize size(160, 220);
    const QImage before = Painted(page, size, 1.5);
    ASSERT_EQ(LoadFontFile(file), 1);
    const QImage loaded = Painted(page, size, 1.5);
    const QImage fresh = PaintedOnFreshThread(page, size, 1.5);
    UnloadFontFile(file);
    EXPECT_NE(loaded, before);
    EXPECT_EQ(loaded, fresh);
    EXPECT_EQ(Painted(page, size, 1.5), before);
}

}  // namespace
}  // namespace tavomir
