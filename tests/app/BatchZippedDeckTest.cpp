// A zipped deck in batch mode: unpacked as the window unpacks it, validated, built and written
// like a plain script, with the pictures it carries.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "app/BatchProgram.h"
#include "platform/ZipArchive.h"
#include "support/TestFiles.h"
#include "support/PngTestPictures.h"

namespace tavomir {
namespace {

using testing::RunProgram;
using testing::TRunResult;

QByteArray GreenPng() { return testing::OneColourPng(8, QColor(0, 200, 0)); }

class BatchZippedDeckTest : public ::testing::Test {
protected:
    TRunResult Run(const QStringList& arguments) {
        return RunProgram(arguments + QStringList{QStringLiteral("/NOINISAVE")}, Home.path());
    }
    QTemporaryDir Home;
    QTemporaryDir Folder;
};

// The picture lies only in the archive: the cards show it, so it came from the unpacked files.
TEST_F(BatchZippedDeckTest, TheCardsOfAZippedDeckAreWrittenBesideTheArchive) {
    const QString archive = Folder.filePath(QStringLiteral("deck.zip"));
    ASSERT_TRUE(testing::WriteZip(archive, {{"deck.tvm", "CARDS=2\nCARDSIZE=2,2\nDPI=30\nIMAGE=1-2,green.png,0,0,2,2\n"},
                                            {"green.png", GreenPng()}}));
    const TRunResult result = Run({archive, QStringLiteral("/CREATEPNG")});
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    EXPECT_TRUE(result.Errors.contains(QStringLiteral("Deck valid")));
    for (const char* card : {"deck_1.png", "deck_2.png"}) {
        const QImage written(Folder.filePath(QString::fromLatin1(card)));
        ASSERT_FALSE(written.isNull()) << card << '\n' << result.Errors.toStdString();
        EXPECT_EQ(written.pixel(written.width() / 2, written.height() / 2), qRgb(0, 200, 0)) << card;
    }
}

// A script named like the archive with ".txt" serves when there is no ".tvm"; an archive without
// either, or no archive at all, is a script that cannot be loaded.
TEST_F(BatchZippedDeckTest, TheArchiveMustHoldAScriptOfItsName) {
    const QString withText = Folder.filePath(QStringLiteral("text.zip"));
    ASSERT_TRUE(testing::WriteZip(withText, {{"text.txt", "CARDS=1\nCARDSIZE=1,1\nDPI=30\n"}}));
    const QString otherName = Folder.filePath(QStringLiteral("other.zip"));
    ASSERT_TRUE(testing::WriteZip(otherName, {{"deck.tvm", "CARDS=1\nCARDSIZE=1,1\n"}}));
    const QString broken = testing::WriteFile(Folder.filePath(QStringLiteral("broken.zip")), "PK\x03\x04 no archive");
    const struct {
        QString archive;
        int exitCode;
        QString message;
    } cases[] = {
        {withText, 0, QStringLiteral("Deck valid")},
        {otherName, 2, QStringLiteral("I can't load the deck file <%1>\n").arg(otherName)},
        {broken, 2, QStringLiteral("I can't load the deck file <%1>: ").arg(broken)},
    };
    for (const auto& testCase : cases) {
        const TRunResult result = Run({testCase.archive, QStringLiteral("/EXEC")});
        EXPECT_EQ(result.ExitCode, testCase.exitCode) << testCase.archive.toStdString() << '\n' << result.Errors.toStdString();
        EXPECT_TRUE(result.Errors.contains(testCase.message)) << result.Errors.toStdString();
    }
}

// The laid-out script goes back into the archive, and the files it brought stay there, the
// picture that only a build would have read among them.
TEST_F(BatchZippedDeckTest, AnAutomaticLayoutIsPackedBackWithEveryFileOfTheArchive) {
    const QString archive = Folder.filePath(QStringLiteral("deck.zip"));
    const QByteArray script = "CARDSIZE=6,9\nLINK=cards.csv\nIMAGE=1,green.png,0,0,1,1\n";
    ASSERT_TRUE(testing::WriteZip(archive, {{"deck.tvm", script}, {"cards.csv", "Name,Cost\nOgre,3\nElf,2\n"},
                                            {"green.png", GreenPng()}}));
    const TRunResult result = Run({archive, QStringLiteral("/AUTOMONO")});
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    const QString unpacked = Folder.filePath(QStringLiteral("unpacked"));
    ASSERT_TRUE(QDir().mkpath(unpacked));
    ASSERT_TRUE(ExtractZipEntries(archive, unpacked));
    EXPECT_EQ(QDir(unpacked).entryList(QDir::Files, QDir::Name), (QStringList{"cards.csv", "deck.tvm", "green.png"}));
    const QByteArray laidOut = testing::ReadAll(unpacked + QStringLiteral("/deck.tvm"));
    EXPECT_TRUE(laidOut.startsWith(script + "VISUAL=")) << laidOut.toStdString();
    EXPECT_EQ(testing::ReadAll(unpacked + QStringLiteral("/green.png")), GreenPng());
    // Nothing beside the archive: the script lives in it.
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{"deck.zip"});
}

}  // namespace
}  // namespace tavomir
