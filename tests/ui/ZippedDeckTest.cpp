// Zipped decks in the main window: unpacked into a folder of their own, written back with the
// script, and a failed load that leaves the tab as it was.
#include <QDir>
#include <QFileInfo>

#include "deck/TDeck.h"
#include "platform/ZipArchive.h"
#include "ui/MainWindowFixture.h"
#include "ui/TScriptEditor.h"
#include "ui/TScriptFiles.h"

namespace tavomir {
namespace {

TEST_F(MainWindowTest, AZippedDeckIsUnpackedIntoItsOwnFolderAndSavedBackIntoTheArchive) {
    const QString archive = Folder.filePath("deck.zip");
    ASSERT_TRUE(testing::WriteZip(archive, {{"deck.tvm", FirstDeck}, {"back.txt", "artwork"}}));
    TfrmMain& window = StartWindow();
    window.ScriptFiles().OpenScriptFile(archive);
    const TDeck& deck = *window.CurrentDeck();
    EXPECT_EQ(window.CurrentEditor()->text(), QString::fromUtf8(FirstDeck));
    EXPECT_EQ(deck.Document().FileName, archive);
    const QString unpacked = deck.Document().ZipFolder;
    ASSERT_FALSE(unpacked.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(unpacked + "back.txt"));

    window.CurrentEditor()->append(QStringLiteral("'saved\n"));
    ASSERT_TRUE(window.ScriptFiles().SaveScript());
    const QString check = Folder.filePath("check");
    ASSERT_TRUE(QDir().mkpath(check));
    ASSERT_TRUE(ExtractZipEntries(archive, check));
    EXPECT_EQ(testing::ReadAll(check + "/deck.tvm"), QByteArray(FirstDeck) + "'saved\n");

    // Loading another script into the tab removes the unpacked files.
    window.ScriptFiles().OpenScriptFile(WriteScript("plain.tvm"));
    EXPECT_FALSE(QFileInfo::exists(unpacked));
}

// The editor keeps the text it had, so the tab keeps that text's name, not the archive's.
TEST_F(MainWindowTest, AnArchiveWithoutItsScriptLeavesTheTabAsItWas) {
    const QString plain = WriteScript("plain.tvm");
    const QString archive = Folder.filePath("deck.zip");
    ASSERT_TRUE(testing::WriteZip(archive, {{"other.tvm", "CARDSIZE=1,1\n"}}));
    TfrmMain& window = StartWindow();
    window.ScriptFiles().OpenScriptFile(plain);
    window.ScriptFiles().OpenScriptFile(archive);
    EXPECT_TRUE(window.LogText().contains(QStringLiteral("I can't load the deck file <%1>").arg(archive)));
    EXPECT_EQ(window.CurrentDeck()->Document().FileName, plain);
    EXPECT_TRUE(window.CurrentDeck()->Document().ZipFolder.isEmpty());
    EXPECT_EQ(window.CurrentEditor()->text(), QString::fromUtf8(FirstDeck));
}

}  // namespace
}  // namespace tavomir
