// GAMEICONS in batch mode: the icon font and its list in the data folder make the picture of a
// glyph, opaque in its colour with transparent corners; without them the label stays empty and
// nobody is asked to fetch anything.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "app/BatchProgram.h"
#include "support/RequiredTool.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::RunProgram;
using testing::TRunResult;

const QString DejaVuFile = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

class BatchGameIconsTest : public ::testing::Test {
protected:
    QString DataPath(const QString& name) const { return Home.filePath(QStringLiteral("Tavomir/") + name); }
    QString PathOf(const QString& name) const { return Folder.filePath(name); }
    TRunResult Run(const QString& script) {
        return RunProgram({script, QStringLiteral("/EXEC"), QStringLiteral("/NOINISAVE")}, Home.path());
    }
    // The font package's font (a Debian font renamed) and the list made from its preview page.
    void InstallIconFont() {
        ASSERT_TRUE(QDir().mkpath(DataPath(QString())));
        ASSERT_TRUE(QFile::copy(DejaVuFile, DataPath(QStringLiteral("game-icons-font.ttf"))));
        testing::WriteFile(DataPath(QStringLiteral("gameicons.txt")),
                           "HTMLKEY=,(square),\"&#x25A0;\",gameicons\r\nHTMLKEY=,(disc),\"&#x25CF;\",gameicons\r\n");
    }

    QTemporaryDir Home;
    QTemporaryDir Folder;
};

const QByteArray IconScript = "CARDS=1\n"
                              "[icon]=GAMEICONS(\"disc\", #FF0000, 64)\n"
                              "TEXT=1,[icon],0,0,6,1\n";

TEST_F(BatchGameIconsTest, GameIconsWritesATransparentPictureOfTheGlyph) {
    TAVOMIR_REQUIRE_PACKAGE(QFileInfo::exists(DejaVuFile), "DejaVu Sans", "fonts-dejavu-core");
    InstallIconFont();
    const QString script = testing::WriteFile(PathOf(QStringLiteral("icons.tvm")), IconScript);
    const TRunResult result = Run(script);
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    const QImage picture(PathOf(QStringLiteral("disc_#FF0000_64.png")));
    ASSERT_EQ(picture.size(), QSize(64, 64)) << result.Errors.toStdString();
    EXPECT_NEAR(picture.dotsPerMeterX() * 0.0254, 300, 0.5);
    for (const QPoint corner : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 63), QPoint(63, 63)})
        EXPECT_EQ(qAlpha(picture.pixel(corner)), 0);
    EXPECT_EQ(picture.pixel(32, 32), qRgba(255, 0, 0, 255)) << "the disc's middle is opaque red";
    EXPECT_FALSE(result.Errors.contains(u"GameIcons Font file")) << result.Errors.toStdString();
}

TEST_F(BatchGameIconsTest, WithoutTheFontNothingIsFetchedOrAsked) {
    const QString script = testing::WriteFile(PathOf(QStringLiteral("icons.tvm")), IconScript);
    const TRunResult result = Run(script);
    EXPECT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("disc_#FF0000_64.png"))));
    EXPECT_FALSE(QFileInfo::exists(DataPath(QStringLiteral("gameicons.txt"))));
    EXPECT_FALSE(result.Errors.contains(u"do you want to download")) << result.Errors.toStdString();
}

}  // namespace
}  // namespace tavomir
