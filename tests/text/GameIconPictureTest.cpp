// Pictures of game icons: the alpha read from the two colour distances, a glyph of a real font
// written as a transparent PNG of 300 DPI, and the icon font found in the data folder by a run
// that asks nobody.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "support/RequiredTool.h"
#include "support/SettingsHome.h"
#include "text/GameIconPackage.h"
#include "text/GameIconPicture.h"
#include "text/TGameIconFont.h"

namespace tavomir {
namespace {

const QString DejaVuFile = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
// U+25CF BLACK CIRCLE: a solid disc that leaves the square's corners empty.
const QString DiscReference = QStringLiteral("&#x25CF;");

TEST(GameIconPictureTest, AlphaFollowsTheTwoColourDistances) {
    const QRgb red = qRgb(255, 0, 0);
    EXPECT_EQ(GameIconAlpha(red, red), 255);
    EXPECT_EQ(GameIconAlpha(qRgb(255, 255, 255), red), 0);
    // A shade nearer white than red, so a little under half opaque.
    EXPECT_EQ(GameIconAlpha(qRgb(255, 128, 128), red), 127);
    // A white icon leaves a white pixel transparent rather than dividing by nothing.
    EXPECT_EQ(GameIconAlpha(qRgb(255, 255, 255), qRgb(255, 255, 255)), 0);
    EXPECT_EQ(GameIconAlpha(qRgb(0, 0, 0), qRgb(0, 0, 0)), 255);
}

TEST(GameIconPictureTest, GlyphIsOpaqueInItsColourWithTransparentCorners) {
    TAVOMIR_REQUIRE_PACKAGE(QFileInfo::exists(DejaVuFile), "DejaVu Sans", "fonts-dejavu-core");
    const QString family = FontFamilyOfFile(DejaVuFile);
    ASSERT_EQ(family, "DejaVu Sans");
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("disc.png"));
    const TFileResult written = RenderGameIconPng(file, DiscReference, family, 64, QStringLiteral("#FF0000"));
    ASSERT_TRUE(written) << written.Reason().toStdString();
    const QImage picture(file);
    ASSERT_EQ(picture.size(), QSize(64, 64));
    EXPECT_TRUE(picture.hasAlphaChannel());
    EXPECT_NEAR(picture.dotsPerMeterX() * 0.0254, 300, 0.5);
    for (const QPoint corner : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 63), QPoint(63, 63)})
        EXPECT_EQ(qAlpha(picture.pixel(corner)), 0) << corner.x() << "," << corner.y();
    int opaqueRed = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (picture.pixel(x, y) == qRgba(255, 0, 0, 255)) ++opaqueRed;
    EXPECT_GT(opaqueRed, 200) << "the disc is drawn in the colour, fully opaque";
}

class GameIconFontTest : public SettingsHomeTest {
protected:
    // The font and its list as a fetched package leaves them in the data folder.
    void InstallIconFont() {
        ASSERT_TRUE(QFile::copy(DejaVuFile, DataFolder() + QStringLiteral("game-icons-font.ttf")));
        QFile list(DataFolder() + GameIconListFileName);
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write("HTMLKEY=,(disc),\"&#x25CF;\",gameicons\r\nHTMLKEY=,(square),\"&#x25A0;\",gameicons\r\n");
    }
};

TEST_F(GameIconFontTest, RunWithoutUserUsesTheFontOfTheDataFolder) {
    TAVOMIR_REQUIRE_PACKAGE(QFileInfo::exists(DejaVuFile), "DejaVu Sans", "fonts-dejavu-core");
    InstallIconFont();
    TGameIconFont icons;
    ASSERT_TRUE(icons.PrepareIconFont(QStringLiteral("game-icons-font"), true));
    EXPECT_TRUE(icons.IsIconFontLoaded());
    EXPECT_EQ(icons.Family(), "DejaVu Sans") << "the family the font file declares";
    EXPECT_EQ(icons.IconGlyph(QStringLiteral("(square)")), "&#x25A0;");
    const QString file = Home.filePath(QStringLiteral("third.png"));
    // Code 3 of two icons wraps round to the first, the disc.
    ASSERT_TRUE(icons.SaveIconImage(file, QStringLiteral("3"), 32, QStringLiteral("#0000FF")));
    EXPECT_EQ(QImage(file).pixel(16, 16), qRgba(0, 0, 255, 255));
    const TFileResult unknown = icons.SaveIconImage(Home.filePath(QStringLiteral("x.png")), QStringLiteral("nothing"), 32,
                                                    QStringLiteral("#0000FF"));
    EXPECT_FALSE(unknown);
    EXPECT_TRUE(unknown.Reason().contains(u"nothing"));
    EXPECT_FALSE(QFileInfo::exists(Home.filePath(QStringLiteral("x.png"))));
}

TEST_F(GameIconFontTest, RunWithoutUserFetchesNothing) {
    TGameIconFont icons;
    EXPECT_FALSE(icons.PrepareIconFont(QStringLiteral("game-icons-font"), true));
    EXPECT_FALSE(icons.IsIconFontLoaded());
    EXPECT_FALSE(QFileInfo::exists(DataFolder() + GameIconListFileName));
}

}  // namespace
}  // namespace tavomir
