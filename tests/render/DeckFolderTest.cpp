// Relative names of a script are taken from the deck's folder whatever the process's current
// folder is: pictures, included and linked files, the folder FOLDER chooses for the lines after
// it; and neither a validation nor a build moves the process's current folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "PictureBuildTest.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::WriteFile;

// The script lies in its own folder; the process runs in another, which holds files of the same
// names that must never be taken.
class DeckFolderTest : public TPictureBuildTest {
protected:
    DeckFolderTest() {
        Base.Settings.SetUsePlaceholders(false);
        Deck.SetFileName(Files.filePath(QStringLiteral("deck.tvm")));
        WritePicture(Elsewhere.filePath(QStringLiteral("pic.png")), Blue);
        WriteFile(Elsewhere.filePath(QStringLiteral("part.tvm")), "RECTANGLE=1,0,0,1,1,#0000FF,#0000FF\n");
        WriteFile(Elsewhere.filePath(QStringLiteral("cards.csv")), "Color\n#0000FF\n");
        QDir::setCurrent(Elsewhere.path());
    }
    ~DeckFolderTest() override { QDir::setCurrent(StartFolder); }

    static void WritePicture(const QString& path, QRgb color) {
        QImage picture(10, 10, QImage::Format_RGB32);
        picture.fill(color);
        EXPECT_TRUE(picture.save(path, "PNG")) << path.toStdString();
    }

    // The lines that say a file was not found.
    QStringList MissingFileLines() const {
        return View.Lines.filter(QStringLiteral("not found")) + View.Lines.filter(QStringLiteral("Missing"));
    }

    QTemporaryDir Elsewhere;
};

TEST_F(DeckFolderTest, PicturesIncludesAndLinksAreReadFromTheDecksFolder) {
    WritePicture(Files.filePath(QStringLiteral("pic.png")), Red);
    WriteFile(Files.filePath(QStringLiteral("part.tvm")), "IMAGE=1,pic.png,0,0,0.5,0.5\n");
    WriteFile(Files.filePath(QStringLiteral("cards.csv")), "Color\n#00FF00\n");
    const QImage& card = ValidateAndBuild({QStringLiteral("LINK=cards.csv"), QStringLiteral("INCLUDE=part.tvm"),
                                           QStringLiteral("RECTANGLE=1,0.5,0,0.5,1,[Color],[Color]")});
    EXPECT_EQ(MissingFileLines(), QStringList());
    EXPECT_TRUE(NearColor(card.pixel(25, 25), Red)) << ColorName(card.pixel(25, 25)).toStdString();
    EXPECT_TRUE(NearColor(card.pixel(75, 50), Green)) << ColorName(card.pixel(75, 50)).toStdString();
    EXPECT_EQ(QDir::currentPath(), QDir(Elsewhere.path()).canonicalPath());
}

// Validation finds a picture of the script's folder before FOLDER and one of the named folder
// after it; the build draws from the named folder.
TEST_F(DeckFolderTest, FolderMovesTheLookupsOfTheLinesAfterIt) {
    WritePicture(Files.filePath(QStringLiteral("left.png")), Red);
    ASSERT_TRUE(QDir(Files.path()).mkdir(QStringLiteral("art")));
    WritePicture(Files.filePath(QStringLiteral("art/right.png")), Green);
    WritePicture(Elsewhere.filePath(QStringLiteral("right.png")), Blue);
    Engine.ValidateDeck(Deck, QStringLiteral("CARDS=1\n") + DeckHeader +
                                  QStringLiteral("\nIMAGE=1,left.png,0,0,0.5,1\nFOLDER=art\nIMAGE=1,right.png,0.5,0,0.5,1"), Roles);
    EXPECT_TRUE(Deck.Document().Valid) << LogText().toStdString();
    EXPECT_EQ(MissingFileLines(), QStringList());
    EXPECT_EQ(Deck.Document().WorkFolder, Files.filePath(QStringLiteral("art/")));

    const QImage& card = ValidateAndBuild({QStringLiteral("FOLDER=art"), QStringLiteral("IMAGE=1,right.png,0,0,1,1")});
    EXPECT_EQ(MissingFileLines(), QStringList());
    EXPECT_TRUE(NearColor(card.pixel(50, 50), Green)) << ColorName(card.pixel(50, 50)).toStdString();
    EXPECT_EQ(QDir::currentPath(), QDir(Elsewhere.path()).canonicalPath());
}

}  // namespace
}  // namespace tavomir
