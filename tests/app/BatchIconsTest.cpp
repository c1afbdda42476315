// ICON and ICONS in batch mode: the program draws the icons into the card pictures it writes and
// logs the layout's problems and its random keys with their line numbers; an SVG icon is drawn
// from the PNG the installed Inkscape, named in the settings, makes of it.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/BatchProgram.h"
#include "support/RequiredTool.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::RunProgram;
using testing::TRunResult;

const QRgb White = qRgb(255, 255, 255);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Green = qRgb(0, 255, 0);
const QRgb Blue = qRgb(0, 0, 255);

// Cards of 6 x 6 cm at 254 DPI: 100 pixels a centimetre. Card 1 draws "ABC" in a 6 x 3 cm area,
// card 2 "A>BB" in the top 4 cm, card 3 "A<C" and card 4 "++H"; card 5 has no ICON lines. The
// last three lines log a problem each or the random key, whose 1 cm icons stay below those of
// card 2.
const char* const Script =
    "CARDS=5\nCARDSIZE=6,6\nDPI=254\n"
    "ICON=1-4, A, red.png\n"
    "ICON=1-4, B, green.png\n"
    "ICON=1-4, C, blue.png\n"
    "ICON=1-4, H, halves.png\n"
    "ICONS=1, ABC, 0, 0, 6, 3, 2, 2\n"
    "ICONS=2, A>BB, 0, 0, 6, 4, 2, 2\n"
    "ICONS=3, A<C, 0, 0, 6, 4, 2, 2\n"
    "ICONS=4-5, ++H, 0, 0, 6, 4, 2, 2\n"
    "ICONS=2, A, 0, 4, 6, 2, 7, 2\n"
    "ICONS=2, A, 0, 4, 6, 2, 0, 2\n"
    "ICONS=2, , 0, 4, 6, 2, 1, 1, 0, O, CENTER, CENTER, , 1, 100, 100, , 90, , 3\n";

QImage Solid(QRgb color) {
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}

class BatchIconsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& [name, color] : {std::pair{"red.png", Red}, {"green.png", Green}, {"blue.png", Blue}})
            ASSERT_TRUE(Solid(color).save(Folder.filePath(QLatin1String(name))));
        QImage halves = Solid(Red);
        for (int y = 10; y < 20; ++y)
            for (int x = 0; x < 20; ++x) halves.setPixel(x, y, Blue);
        ASSERT_TRUE(halves.save(Folder.filePath(QStringLiteral("halves.png"))));
    }

    TRunResult Run(const QString& script) {
        return RunProgram({script, QStringLiteral("/CREATEPNG"), QStringLiteral("/OUTPUT=") + Out(),
                           QStringLiteral("/NOINISAVE")},
                          Home.path());
    }
    QString Out() const { return Folder.filePath(QStringLiteral("out")) + u'/'; }
    QImage Card(const QString& deck, int card) const {
        return QImage(Out() + QStringLiteral("%1_%2.png").arg(deck).arg(card)).convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir Home;
    QTemporaryDir Folder;
};

std::string Probes(const QImage& card, const std::vector<QPoint>& points) {
    std::string text;
    for (const QPoint& point : points) text += QColor(card.pixel(point)).name().toStdString() + " ";
    return text;
}

std::string Names(const std::vector<QRgb>& colors) {
    std::string text;
    for (const QRgb color : colors) text += QColor(color).name().toStdString() + " ";
    return text;
}

TEST_F(BatchIconsTest, TheCardsShowTheLaidOutIconsAndTheLogNamesTheLines) {
    const QString script = testing::WriteFile(Folder.filePath(QStringLiteral("icons.tvm")), Script);
    const TRunResult result = Run(script);
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    const struct {
        int Card;
        std::vector<QPoint> Points;
        std::vector<QRgb> Expected;
    } cards[] = {
        {1, {{100, 150}, {300, 150}, {500, 150}, {100, 20}, {100, 280}}, {Red, Green, Blue, White, White}},
        {2, {{300, 100}, {100, 100}, {200, 300}, {400, 300}}, {Red, White, Green, Green}},
        {3, {{300, 200}, {150, 200}}, {Blue, White}},
        {4, {{300, 130}, {300, 270}}, {Blue, Red}},
        {5, {{300, 130}, {300, 270}}, {White, White}},
    };
    for (const auto& entry : cards) {
        const QImage card = Card(QStringLiteral("icons"), entry.Card);
        ASSERT_FALSE(card.isNull()) << entry.Card;
        EXPECT_EQ(Probes(card, entry.Points), Names(entry.Expected)) << "card " << entry.Card;
    }
    for (const char* logged : {"12: Icon size too big for icon area", "13: The icon width/height must be greater than zero",
                               "14: ICONS random key: "})
        EXPECT_TRUE(result.Errors.contains(QLatin1String(logged))) << logged << '\n' << result.Errors.toStdString();
    EXPECT_FALSE(result.Errors.contains(QStringLiteral("not available in this version"))) << result.Errors.toStdString();
}

// The installed Inkscape turns the green SVG into the PNG the icon is drawn from.
TEST_F(BatchIconsTest, AnSvgIconIsDrawnFromInkscapesPngOrLoggedWithoutInkscape) {
    const QString inkscape = QStandardPaths::findExecutable(QStringLiteral("inkscape"));
    TAVOMIR_REQUIRE_PACKAGE(!inkscape.isEmpty(), "Inkscape", "inkscape");
    testing::WriteFile(Folder.filePath(QStringLiteral("shape.svg")),
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\">"
                       "<rect width=\"20\" height=\"20\" fill=\"#00ff00\"/></svg>");
    const QString script = testing::WriteFile(Folder.filePath(QStringLiteral("vector.tvm")),
                                              "CARDS=1\nCARDSIZE=6,6\nDPI=254\n"
                                              "ICON=1, S, shape.svg\n"
                                              "ICONS=1, S, 0, 0, 6, 3, 2, 2\n");
    const QString settings = Home.filePath(QStringLiteral("Tavomir/Tavomir.ini"));
    for (const bool configured : {false, true}) {
        testing::WriteFile(settings, configured ? "[main]\ninkscape_exe=" + inkscape.toUtf8() + "\n" : QByteArray("[main]\n"));
        const TRunResult result = Run(script);
        ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
        EXPECT_EQ(result.Errors.contains(QStringLiteral("4: Inkscape exe path not set in Config")), !configured)
            << result.Errors.toStdString();
        EXPECT_FALSE(result.Errors.contains(QStringLiteral("Inkscape wrote no picture"))) << result.Errors.toStdString();
        const QImage card = Card(QStringLiteral("vector"), 1);
        ASSERT_FALSE(card.isNull());
        EXPECT_EQ(QColor(card.pixel(300, 150)).name(), QColor(configured ? Green : White).name()) << configured;
    }
}

}  // namespace
}  // namespace tavomir
