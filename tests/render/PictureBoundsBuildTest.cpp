// Pictures a card cannot have, met while it is built: a name that is no readable regular file
// and a picture whose header claims more than the deck's budget each give their message naming
// the file, leave the file as it was, and the card goes on with its next line. A build that runs
// out of memory ends with a message instead of ending the program.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <new>

#include "PictureBuildTest.h"
#include "render/BuildWithinMemory.h"
#include "render/PenExecutors.h"
#include "support/HostilePictures.h"
#include "support/TakenNames.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using namespace tavomir::testing;

class PictureBoundsBuildTest : public TPictureBuildTest {
protected:
    PictureBoundsBuildTest() { RegisterPenExecutors(Executors); }

    // The picture's lines, then a blue square whose drawing shows that the card went on.
    const QImage& BuildWith(const QStringList& pictureLines) {
        QStringList lines = pictureLines;
        lines.append(QStringLiteral("RECTANGLE=1, 0.1, 0.1, 0.2, 0.2, #0000FF, #0000FF"));
        return Build(lines);
    }
};

TEST_F(PictureBoundsBuildTest, NamesThatAreNoRegularFileAreReportedAndLeftAlone) {
    const TTakenNames taken = MakeTakenNames(QDir(Files.path()), QStringLiteral("/dev/zero"), QStringLiteral(".png"));
    ASSERT_FALSE(taken.Fifo.isEmpty());
    for (const QString& name : taken.All()) {
        SCOPED_TRACE(name.toStdString());
        View.Lines.clear();
        const QString bare = QFileInfo(name).fileName();
        const QImage& card = BuildWith({QStringLiteral("IMAGE=1, \"%1\", 0.2, 0.2, 0.6, 0.6").arg(name),
                                        QStringLiteral("BRUSH=1, CUSTOM, \"%1\", 0.5").arg(name)});
        EXPECT_EQ(LogText().count(QStringLiteral("Image corrupted <")), 2) << LogText().toStdString();
        EXPECT_TRUE(LogText().contains(bare)) << LogText().toStdString();
        EXPECT_FALSE(LogText().contains(QStringLiteral("Missing image file"))) << LogText().toStdString();
        EXPECT_EQ(card.pixel(20, 20), Blue);
        EXPECT_TRUE(QFileInfo(name).isSymLink() || !QFileInfo(name).isFile());
    }
    EXPECT_FALSE(QFileInfo::exists(taken.DanglingTarget));
}

TEST_F(PictureBoundsBuildTest, APictureClaimingMoreThanTheBudgetIsRefusedBeforeDecoding) {
    struct TCase {
        const char* Name;
        QByteArray File;
        const char* Size;
    };
    const TCase cases[] = {
        {"huge.png", PngClaiming(60000, 60000), "60000 x 60000"},
        {"huge.gif", GifClaiming(65535, 65535), "65535 x 65535"},
        {"huge.webp", WebpClaiming(16384, 16384), "16384 x 16384"},
        {"huge.jpg", JpegClaiming(65000, 65000, 1, false, 8), "65000 x 65000"},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        View.Lines.clear();
        const QString file = WriteFile(Files.filePath(QLatin1String(test.Name)), test.File);
        const QImage& card = BuildWith({QStringLiteral("IMAGE=1, \"%1\", 0.2, 0.2, 0.6, 0.6").arg(file),
                                        QStringLiteral("BRUSH=1, CUSTOM, \"%1\", 0.5").arg(file)});
        const QString message =
            QStringLiteral(": %1 pixels is over the limit of 100 megapixels").arg(QLatin1String(test.Size));
        EXPECT_EQ(LogText().count(QStringLiteral("Image too large <")), 2) << LogText().toStdString();
        EXPECT_EQ(LogText().count(message), 2) << LogText().toStdString();
        EXPECT_FALSE(LogText().contains(QStringLiteral("Image corrupted"))) << LogText().toStdString();
        EXPECT_EQ(card.pixel(20, 20), Blue);
        EXPECT_EQ(testing::ReadAll(file), test.File);
    }
}

// A line that runs out of memory is a line not built; memory that runs out outside the lines
// (the work bitmaps, what the outputs prepare) ends the build.
TEST_F(PictureBoundsBuildTest, RunningOutOfMemoryEndsTheBuildWithAMessage) {
    Steps.PrepareOutputs = [](TDeck&, TBuildRun&) { throw std::bad_alloc(); };
    Engine.ValidateDeck(Deck, QStringLiteral("CARDS=2\n") + DeckHeader, Roles);
    ASSERT_TRUE(Deck.Document().Valid) << LogText().toStdString();
    Deck.SetScriptLines(NumberedScriptLines({QStringLiteral("RECTANGLE=1-2, 0, 0, 1, 1, #0000FF, #0000FF")}));
    TBuildDriver driver(Engine, Engine.Log(), Executors, Steps);
    EXPECT_FALSE(BuildDeckWithinMemory(driver, Deck, Engine.Log(), Roles));
    EXPECT_TRUE(LogText().contains(QStringLiteral("Not enough memory: the build was stopped")))
        << LogText().toStdString();
    EXPECT_FALSE(Deck.Document().Built);
    EXPECT_TRUE(Deck.Document().Valid);
}

}  // namespace
}  // namespace tavomir
