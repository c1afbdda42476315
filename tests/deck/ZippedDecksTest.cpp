// Zipped decks unpacked for the windows and batch mode alike: a private folder per archive, the
// script named like the archive, and nothing left behind when the archive holds none.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "deck/ZippedDecks.h"
#include "platform/PrivateTempFolder.h"
#include "support/TestFiles.h"
#include "support/TestSettingsModule.h"

namespace tavomir {
namespace {

// Unpacks small zip files written to temporary folders and checks both the returned result and
// what is left on disk. A table of archives drives the main test: each is written, unpacked and
// judged by its script text, or by an empty reason if it is refused. UnpackFoldersOf then searches
// the run's private folder by archive name, so a refusal that left its folder behind would show.
// The tests remove the folders of successful unpacks themselves.
TEST(ZippedDecks, ArchivesOfTheSameNameGetFoldersOfTheirOwn) {
    const QString first = MakeUnpackFolder(QStringLiteral("/one/deck.zip"));
    const QString second = MakeUnpackFolder(QStringLiteral("/two/deck.zip"));
    ASSERT_FALSE(first.isEmpty());
    EXPECT_NE(first, second);
    EXPECT_TRUE(QFileInfo(first).isDir());
    // Only the read bits of group and others are compared, so the owner's rights play no part in
    // this check.
    EXPECT_EQ(QFileInfo(first).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
    QDir(first).removeRecursively();
    QDir(second).removeRecursively();
}

// The unpack folders of an archive's name still in the run's private folder.
QStringList UnpackFoldersOf(const QString& baseName) {
    return QDir(PrivateTempFolder()).entryList({baseName + QStringLiteral("-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
}

TEST(ZippedDecks, TheScriptNamedLikeTheArchiveIsReadWithItsFilesBesideIt) {
    QTemporaryDir folder;
    TTestSettings module;
    // both.zip expects TVM although its .txt script is listed first, so the .tvm file wins over
    // it. lost.zip also holds a .tvm file, but under another name than the archive's, and is
    // refused.
    const struct {
        const char* archive;
        QList<QPair<QString, QByteArray>> entries;
        QString script;  // empty: the archive is refused
    } cases[] = {
        {"both.zip", {{"both.txt", "TEXT"}, {"both.tvm", "TVM"}, {"card.png", "png"}}, QStringLiteral("TVM")},
        {"plain.zip", {{"plain.txt", "TEXT"}, {"card.png", "png"}}, QStringLiteral("TEXT")},
        {"lost.zip", {{"other.tvm", "OTHER"}, {"card.png", "png"}}, QString()},
    };
    for (const auto& testCase : cases) {
        const QString archive = folder.filePath(QString::fromLatin1(testCase.archive));
        ASSERT_TRUE(testing::WriteZip(archive, testCase.entries));
        const TResult<TUnpackedDeck> unpacked = UnpackZippedDeck(module.Settings, archive);
        const QString baseName = QFileInfo(archive).completeBaseName();
        if (testCase.script.isEmpty()) {
            EXPECT_TRUE(unpacked.IsFailed()) << testCase.archive;
            // A missing script fails with an empty reason, whereas an archive that cannot be
            // opened names its path in the reason.
            EXPECT_TRUE(unpacked.Reason().isEmpty()) << unpacked.Reason().toStdString();
            EXPECT_TRUE(UnpackFoldersOf(baseName).isEmpty()) << testCase.archive;
            continue;
        }
        // Value() is read below, so a failed unpack has to end the test here.
        ASSERT_TRUE(unpacked) << testCase.archive << ": " << unpacked.Reason().toStdString();
        EXPECT_EQ(unpacked.Value().Script.Text, testCase.script) << testCase.archive;
        // The ending slash lets a file name be appended directly, as the next check does.
        EXPECT_TRUE(unpacked.Value().Folder.endsWith(u'/'));
        EXPECT_TRUE(QFileInfo(unpacked.Value().Folder + QStringLiteral("card.png")).isFile()) << testCase.archive;
        QDir(unpacked.Value().Folder).removeRecursively();
    }
}

TEST(ZippedDecks, AnArchiveThatDoesNotOpenIsRefusedWithItsReason) {
    QTemporaryDir folder;
    TTestSettings module;
    const QString archive = testing::WriteFile(folder.filePath(QStringLiteral("broken.zip")), "PK no archive");
    const TResult<TUnpackedDeck> unpacked = UnpackZippedDeck(module.Settings, archive);
    EXPECT_TRUE(unpacked.IsFailed());
    EXPECT_TRUE(unpacked.Reason().contains(archive)) << unpacked.Reason().toStdString();
    EXPECT_TRUE(UnpackFoldersOf(QStringLiteral("broken")).isEmpty());
}

}  // namespace
}  // namespace tavomir
