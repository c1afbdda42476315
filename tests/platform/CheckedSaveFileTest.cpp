// Files the user keeps on a full disk: every way of writing one fails with the system's reason,
// leaves the old file as it was and leaves no temporary file behind.
#include <gtest/gtest.h>

#include <QDir>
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

}  // namespace
}  // namespace tavomir
