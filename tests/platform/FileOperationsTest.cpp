// File and folder operations, the version classes and the system switches.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/file.h>
#include <unistd.h>

#include "platform/FileOperations.h"
#include "platform/SystemSettings.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::ReadAll;
using testing::WriteFile;

// Runs the file helpers against real files in temporary folders and checks both what they return
// and what is left on disk. Failed operations matter as much as successful ones: sources and
// targets must survive them. The later tests cover helpers whose state belongs to the process,
// namely the folder prompt, font smoothing and scroll bar sizes. Those tests expect the starting
// values when they begin and put them back at the end, so a new test must do the same.
TEST(FileOperations, CopyAndMove) {
    QTemporaryDir folder;
    const QString source = WriteFile(folder.filePath("source.txt"), "new");
    const QString target = WriteFile(folder.filePath("target.txt"), "old and longer");
    EXPECT_TRUE(CopyFileOverwriting(source, target));
    // The old target is longer than the source on purpose: overwriting without truncating would
    // leave "new and longer".
    EXPECT_EQ(ReadAll(target), "new");
    EXPECT_FALSE(CopyFileOverwriting(folder.filePath("missing"), target));
    EXPECT_EQ(ReadAll(target), "new");  // a failed copy leaves the target alone

    // Neither "deep" nor "er" exists yet, so the move has to create both, and the spade has no
    // Latin-1 form, so a narrowing conversion of the name would show.
    const QString wide = folder.filePath(QString::fromUtf8("deep/er/Kärtchen \u2660.png"));
    EXPECT_TRUE(MoveToWideName(source, wide));
    EXPECT_FALSE(QFile::exists(source));
    EXPECT_EQ(ReadAll(wide), "new");
    const QString other = WriteFile(folder.filePath("other.png"), "replacement");
    EXPECT_TRUE(MoveToWideName(other, wide));  // an existing target is replaced
    EXPECT_EQ(ReadAll(wide), "replacement");
    EXPECT_FALSE(MoveToWideName(folder.filePath("missing"), folder.filePath("x.png")));
    // A plain file where a folder is needed makes the move fail for root too, which a permission
    // bit would not.
    const QString blocker = WriteFile(folder.filePath("blocker"), "a file, not a folder");
    EXPECT_FALSE(MoveToWideName(target, blocker + "/x.png"));
    EXPECT_TRUE(QFile::exists(target));
}

// A failure names the file and the cause, for the caller to log with its line.
TEST(FileOperations, FailuresGiveTheReasonNamingTheFile) {
    QTemporaryDir folder;
    const QString missing = folder.filePath("missing");
    const QString present = WriteFile(folder.filePath("present"), "x");
    const QString blocker = WriteFile(folder.filePath("blocker"), "a file, not a folder");
    // The operations run here, in order, while the array is initialised; the loop below only
    // inspects their results.
    const struct {
        TFileResult Result;
        QString ReasonStart;
    } cases[] = {
        {CopyFileOverwriting(missing, folder.filePath("copy")), "Unable to read <" + missing + ">: "},
        {CopyFileOverwriting(present, blocker + "/copy"), "Unable to write to " + blocker + "/copy: "},
        {MoveToWideName(missing, folder.filePath("x.png")), "Unable to read <" + missing + ">: "},
        {MoveToWideName(present, blocker + "/x.png"),
         "Unable to write to " + blocker + "/x.png: cannot create its folder"},
        {WriteFileReplacing(blocker + "/new.txt", "text"), "Unable to write to " + blocker + "/new.txt: "},
    };
    for (const auto& each : cases) {
        EXPECT_FALSE(each.Result) << each.ReasonStart.toStdString();
        EXPECT_TRUE(each.Result.Reason().startsWith(each.ReasonStart)) << each.Result.Reason().toStdString();
        // The prefix check alone would accept a reason that stops after its last colon, with the
        // cause missing.
        EXPECT_FALSE(each.Result.Reason().endsWith(": ")) << "no cause given";
    }
    // This file was the source of both a failed copy and a failed move.
    EXPECT_EQ(ReadAll(present), "x");
}

// DeleteFolder removes the visible files directly inside a folder, and the folder itself only if
// that leaves it empty. "plain" therefore disappears, while "nested" stays because of its
// subfolder and its hidden file.
TEST(FileOperations, DeleteFolderKeepsSubFoldersAndHiddenFiles) {
    QTemporaryDir root;
    const QString plain = root.filePath("plain");
    WriteFile(plain + "/a.txt", "a");
    WriteFile(plain + "/b.png", "b");
    DeleteFolder(plain);
    EXPECT_FALSE(QFileInfo::exists(plain));

    const QString nested = root.filePath("nested");
    WriteFile(nested + "/a.txt", "a");
    WriteFile(nested + "/sub/c.txt", "c");
    WriteFile(nested + "/.hidden", "h");
    DeleteFolder(nested);
    EXPECT_FALSE(QFile::exists(nested + "/a.txt"));
    EXPECT_TRUE(QFile::exists(nested + "/sub/c.txt"));
    EXPECT_TRUE(QFile::exists(nested + "/.hidden"));
    DeleteFolder(root.filePath("missing"));  // nothing to do, nothing reported
}

TEST(FileOperations, LockAndZipTests) {
    QTemporaryDir folder;
    const QString free = WriteFile(folder.filePath("free.csv"), "a,b");
    EXPECT_FALSE(IsFileLocked(free));
    EXPECT_FALSE(IsFileLocked(folder.filePath("missing.csv")));

    QFile holder(free);
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
    // A flock lock belongs to the open file description, so another open of the same file
    // conflicts with it even within this process; a POSIX record lock would go unnoticed here.
    // LOCK_NB makes a failure show at once instead of hanging the test.
    ASSERT_EQ(::flock(holder.handle(), LOCK_EX | LOCK_NB), 0);
    EXPECT_TRUE(IsFileLocked(free));
    // Closing the only descriptor releases the lock.
    holder.close();
    EXPECT_FALSE(IsFileLocked(free));

    // A file that may not be written counts as locked, even though nobody holds it.
    const QString readOnly = WriteFile(folder.filePath("readonly.csv"), "x");
    QFile::setPermissions(readOnly, QFile::ReadOwner);
    if (::geteuid() != 0) {  // root may write anything
        EXPECT_TRUE(IsFileLocked(readOnly));
    }

    // The content decides, not the name: all four bytes PK 3 4 are needed, so three of them or a
    // bare "PK" are refused.
    EXPECT_TRUE(IsZipFile(WriteFile(folder.filePath("a.zip"), QByteArray("PK\x03\x04rest", 8))));
    EXPECT_FALSE(IsZipFile(WriteFile(folder.filePath("short.zip"), QByteArray("PK\x03", 3))));
    EXPECT_FALSE(IsZipFile(WriteFile(folder.filePath("text.zip"), "PKxx")));
    EXPECT_FALSE(IsZipFile(folder.filePath("missing.zip")));
}

TEST(FileOperations, NamesOfFilesAndProgram) {
    // The extension runs from the last dot of the last path part, dot included: "archive.tar.GZ"
    // gives ".gz", but the dot in "dir.v2/noext" belongs to the folder and gives nothing.
    const struct {
        const char* Name;
        const char* Extension;
    } cases[] = {{"a/b/Card.PNG", ".png"}, {"archive.tar.GZ", ".gz"}, {"noext", ""},
                 {"dir.v2/noext", ""},     {"trailing.", "."},         {".hidden", ".hidden"}};
    for (const auto& test : cases) EXPECT_EQ(LowerFileExt(test.Name), test.Extension) << test.Name;
    EXPECT_TRUE(QFileInfo(GetExeName()).isAbsolute());
    EXPECT_EQ(GetExeFileName(), "test_platform");
    EXPECT_EQ(WithTrailingSlash("/tmp/cards"), "/tmp/cards/");
    EXPECT_EQ(WithTrailingSlash("/tmp/cards/"), "/tmp/cards/");
}

TEST(FileOperations, FolderPromptGoesThroughTheWindowsLayer) {
    QString folder = "/start";
    EXPECT_FALSE(PromptForFolder("Select a folder", folder));  // no windows: nothing to show
    QString askedCaption;
    // The callback captures a local by reference, so it has to be removed again before this test
    // returns.
    SetFolderPrompt([&](const QString& caption, const QString& start) -> std::optional<QString> {
        askedCaption = caption;
        if (start == "/start") return QString("/chosen");
        return std::nullopt;
    });
    EXPECT_TRUE(PromptForFolder("Select a folder", folder));
    EXPECT_EQ(folder, "/chosen");
    EXPECT_EQ(askedCaption, "Select a folder");
    // The first call stored "/chosen" in folder, which is now the start passed to the callback; it
    // answers nullopt, and folder must stay unchanged.
    EXPECT_FALSE(PromptForFolder("Select a folder", folder));  // cancelled
    EXPECT_EQ(folder, "/chosen");
    SetFolderPrompt(nullptr);
}

TEST(SystemSettings, VersionCodesCompareNumbers) {
    // Versions from 6.2 upwards share code 9, and unlisted ones such as 4.5 give 0. Major 10 has
    // to be compared as a number, since as text "10" sorts before "4".
    const struct {
        int Major, Minor, Code;
    } cases[] = {{4, 0, 1}, {4, 1, 2}, {4, 9, 3}, {5, 0, 4},  {5, 1, 5},  {5, 2, 6},  {6, 0, 7},
                 {6, 1, 8}, {6, 2, 9}, {6, 3, 9}, {10, 0, 9}, {11, 0, 9}, {3, 51, 0}, {4, 5, 0}};
    for (const auto& test : cases)
        EXPECT_EQ(WindowsVersionCode(test.Major, test.Minor), test.Code) << test.Major << "." << test.Minor;
    EXPECT_GT(GetWindowsVersionCode(), 6);
}

TEST(SystemSettings, SwitchesAndMetrics) {
    EXPECT_TRUE(GetFontSmoothing());
    SetFontSmoothing(false);
    EXPECT_FALSE(GetFontSmoothing());
    SetFontSmoothing(true);
    EXPECT_EQ(HorizontalScrollBarHeight(), 17);
    // Two different values reveal swapped arguments: the first is the horizontal bar's height, the
    // second the vertical bar's width.
    SetScrollBarMetrics(12, 14);
    EXPECT_EQ(HorizontalScrollBarHeight(), 12);
    EXPECT_EQ(VerticalScrollBarWidth(), 14);
    SetScrollBarMetrics(17, 17);
}

}  // namespace
}  // namespace tavomir
