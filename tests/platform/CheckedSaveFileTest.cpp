// Files the user keeps on a full disk: every way of writing one fails with the system's reason,
// leaves the old file as it was and leaves no temporary file behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include "platform/FileOperations.h"
#include "platform/FileResult.h"
#include "platform/TCheckedSaveFile.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::ReadAll;
using testing::WriteFile;

// Past what the limit lets through, and larger than the save file's buffer.
const QByteArray Content(100'000, 'n');
constexpr rlim_t DiskRoom = 20'000;

// Many writes smaller than the save file's buffer: the last ones reach the disk only when the
// buffer is flushed at the commit.
TFileResult WriteInSmallBlocks(const QString& fileName) {
    TCheckedSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return TFileResult::Failed(file.errorString());
    for (qsizetype start = 0; start < Content.size(); start += 100) (void)file.write(Content.mid(start, 100));
    return file.CommitChecked();
}

TEST(CheckedSaveFile, AFullDiskKeepsTheOldFileAndSaysWhy) {
    QTemporaryDir folder;
    const QString source = WriteFile(folder.filePath("source.bin"), Content);
    const struct {
        const char* Name;
        std::function<TFileResult(const QString&)> Write;
        QString Reason;
    } cases[] = {
        {"one write of the whole file", [](const QString& name) { return WriteFileReplacing(name, Content); },
         "Unable to write to %1: File too large"},
        {"small writes flushed at the commit", WriteInSmallBlocks, "File too large"},
        {"a work file", [](const QString& name) { return WriteWorkFile(name, Content); },
         "Unable to write to %1: File too large"},
        {"a copy", [&source](const QString& name) { return CopyFileOverwriting(source, name); },
         "Unable to write to %1: File too large"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Name);
        const QString target = WriteFile(folder.filePath("target.bin"), "old");
        TFileResult written;
        {
            testing::TFileSizeLimit limit(DiskRoom);
            ASSERT_TRUE(limit.IsSet());
            written = testCase.Write(target);
        }
        ASSERT_TRUE(written.IsFailed());
        EXPECT_EQ(written.Reason().toStdString(), QString(testCase.Reason).replace(QStringLiteral("%1"), target).toStdString());
        EXPECT_EQ(ReadAll(target), "old");
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList({QStringLiteral("source.bin"), QStringLiteral("target.bin")}));
        // With room on the disk the same write succeeds.
        ASSERT_TRUE(testCase.Write(target)) << testCase.Name;
        EXPECT_GE(ReadAll(target).size(), Content.size());
    }
}

// A file written before it is due on a full disk is gone again and says why; with room it is
// written, but never over a file that exists.
TEST(FileWrittenBeforeItIsDue, AFullDiskLeavesNothingAndAnExistingFileIsNeverWrittenOver) {
    QTemporaryDir folder;
    const QString name = folder.filePath("early.bin");
    {
        testing::TFileSizeLimit limit(DiskRoom);
        ASSERT_TRUE(limit.IsSet());
        const TFileResult written = WriteNewFileToDisk(name, Content);
        ASSERT_TRUE(written.IsFailed());
        EXPECT_EQ(written.Reason().toStdString(), ("Unable to write to " + name + ": File too large").toStdString());
    }
    EXPECT_FALSE(QFile::exists(name));
    ASSERT_TRUE(WriteNewFileToDisk(name, Content));
    EXPECT_EQ(ReadAll(name), Content);
    EXPECT_TRUE(WriteNewFileToDisk(name, "other").IsFailed());
    EXPECT_EQ(ReadAll(name), Content);
}

// Moved over its target, a file written before leaves what the replacing write leaves: the same
// permissions for a new file, the old file's for one it replaces. A link, a folder or a file this
// program may not write is left to the replacing write, and the written file stays for the caller.
TEST(FileWrittenBeforeItIsDue, MovedOverItsTargetItLeavesWhatTheReplacingWriteLeaves) {
    QTemporaryDir folder;
    const auto permissions = [](const QString& name) { return QFileInfo(name).permissions(); };
    const auto writtenEarly = [&folder](const QByteArray& bytes) {
        const QString name = folder.filePath(".early");
        QFile::remove(name);
        EXPECT_TRUE(WriteNewFileToDisk(name, bytes));
        return name;
    };

    ASSERT_TRUE(WriteFileReplacing(folder.filePath("replaced-new.bin"), "new"));
    const QString fresh = folder.filePath("fresh.bin");
    ASSERT_TRUE(MoveOverAsReplacingWrite(writtenEarly("new"), fresh));
    EXPECT_EQ(ReadAll(fresh), "new");
    EXPECT_EQ(permissions(fresh), permissions(folder.filePath("replaced-new.bin")));

    const QString kept = WriteFile(folder.filePath("kept.bin"), "old");
    ASSERT_TRUE(QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QFile::Permissions keptPermissions = permissions(kept);
    ASSERT_TRUE(MoveOverAsReplacingWrite(writtenEarly("new"), kept));
    EXPECT_EQ(ReadAll(kept), "new");
    EXPECT_EQ(permissions(kept), keptPermissions);

    const QString linked = WriteFile(folder.filePath("linked.bin"), "old");
    const QString link = folder.filePath("link.bin");
    ASSERT_TRUE(QFile::link(linked, link));
    const QString early = writtenEarly("new");
    EXPECT_FALSE(MoveOverAsReplacingWrite(early, link));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadAll(linked), "old");
    EXPECT_FALSE(MoveOverAsReplacingWrite(early, folder.path()));
    EXPECT_EQ(ReadAll(early), "new");
}

}  // namespace
}  // namespace tavomir
