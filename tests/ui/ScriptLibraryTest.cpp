// The script library: entries read from "lib.txt", and its update from the maker's site, which
// keeps the previous file when the download fails.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "platform/SettingsFile.h"
#include "support/LocalHttpServer.h"
#include "support/SettingsHome.h"
#include "ui/TScriptLibrary.h"

namespace tavomir {
namespace {

using testing::TLocalHttpServer;

// Covers reading the library and updating it. Load splits the lines at the "###LIBRARY=" headers
// into entries, which SortedNames lists and Find looks up by name. The update tests work on files
// in the data folder and point the site setting at a local HTTP server, so the setting and the old
// library must be in place before UpdateLibrary runs. They then compare both the library and its
// backup.
TEST(ScriptLibraryTest, EntriesRunFromTheirHeaderToTheNext) {
    TScriptLibrary library;
    library.Load({"; a preamble", "###LIBRARY=Zebra", "CARDS=1", "", "RECTANGLE=1,0,0,1,1,#FF0000", "###LIBRARY=apple",
                  "CARDS=2"});
    // The order ignores case: by character code "Zebra" would come before "apple".
    EXPECT_EQ(library.SortedNames(), QStringList({"apple", "Zebra"}));
    ASSERT_NE(library.Find(QStringLiteral("Zebra")), nullptr);
    // The lines before the first header start the first entry; empty lines belong to the script.
    EXPECT_EQ(library.Find(QStringLiteral("Zebra"))->Lines,
              QStringList({"; a preamble", "CARDS=1", "", "RECTANGLE=1,0,0,1,1,#FF0000"}));
    EXPECT_EQ(library.Find(QStringLiteral("apple"))->Lines, QStringList({"CARDS=2"}));
}

TEST(ScriptLibraryTest, NamelessAndEmptyEntriesAndTwinNames) {
    TScriptLibrary library;
    // "CARDS=3" follows a header without a name, so it passes to "carried" and stands before that
    // entry's own "CARDS=4".
    library.Load({"###LIBRARY=", "CARDS=3", "###LIBRARY=carried", "CARDS=4", "###LIBRARY=empty", "###LIBRARY=twin",
                  "CARDS=5", "###LIBRARY=twin", "CARDS=6"});
    // The nameless entry hands its lines on; the entry without lines is not listed.
    EXPECT_EQ(library.SortedNames(), QStringList({"carried", "twin", "twin"}));
    EXPECT_EQ(library.Find(QStringLiteral("carried"))->Lines, QStringList({"CARDS=3", "CARDS=4"}));
    EXPECT_EQ(library.Find(QStringLiteral("twin"))->Lines, QStringList({"CARDS=5"})) << "the first of the name";
    EXPECT_EQ(library.Find(QStringLiteral("empty")), nullptr);
}

class ScriptLibraryUpdateTest : public SettingsHomeTest {
protected:
    // The file is closed when the helper returns, so the text is on disk before the update reads
    // it.
    void WriteLibrary(const QByteArray& text) {
        QFile file(DataFolder() + LibraryFileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // A file that cannot be opened reads as empty, so a missing library or backup fails the
    // comparison with the expected text.
    static QByteArray ReadAll(const QString& fileName) {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(ScriptLibraryUpdateTest, FailedUpdateRestoresThePreviousFile) {
    // The server has no response set up for any path, which makes the download fail.
    const TLocalHttpServer server({});
    ASSERT_TRUE(WriteIniString(QStringLiteral("main"), QStringLiteral("maker_site"), server.Url(QString())));
    WriteLibrary("###LIBRARY=old\nCARDS=1\n");
    EXPECT_FALSE(UpdateLibrary(DataFolder()));
    EXPECT_EQ(ReadAll(DataFolder() + LibraryFileName), "###LIBRARY=old\nCARDS=1\n");
    EXPECT_EQ(ReadAll(DataFolder() + LibraryBackupName), "###LIBRARY=old\nCARDS=1\n");
    // The size is asserted first because at(0) needs an entry; it also shows that a failed
    // download is not tried again.
    ASSERT_EQ(server.Requests().size(), 1);
    EXPECT_TRUE(server.Requests().at(0).startsWith("GET /tavomir/lib.txt "));
}

TEST_F(ScriptLibraryUpdateTest, UpdateReplacesTheFileAndKeepsTheOldAsBackup) {
    const TLocalHttpServer server({{"/tavomir/lib.txt", TLocalHttpServer::Response(200, "###LIBRARY=new\nCARDS=2\n")}});
    // Here the site address ends with a slash, in the failing case it does not; both must lead to
    // "/tavomir/lib.txt".
    ASSERT_TRUE(WriteIniString(QStringLiteral("main"), QStringLiteral("maker_site"), server.Url(QStringLiteral("/"))));
    WriteLibrary("###LIBRARY=old\nCARDS=1\n");
    ASSERT_TRUE(UpdateLibrary(DataFolder()));
    EXPECT_EQ(ReadAll(DataFolder() + LibraryFileName), "###LIBRARY=new\nCARDS=2\n");
    EXPECT_EQ(ReadAll(DataFolder() + LibraryBackupName), "###LIBRARY=old\nCARDS=1\n");
}

}  // namespace
}  // namespace tavomir
