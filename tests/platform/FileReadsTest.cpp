// Files read whole are read up to their bound whatever size they claim: a file under /proc that
// reports no size and goes on for gigabytes, a sparse file and a FIFO are refused with the reason.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "platform/FileReads.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

class FileReadsTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return QDir(Folder.path()).filePath(QString::fromLatin1(name)); }

    QTemporaryDir Folder;
};

TEST_F(FileReadsTest, ReadsUpToTheBoundWhateverTheFileClaims) {
    const QString small = testing::WriteFile(Path("small.txt"), "12345678");
    const QString sparse = Path("sparse.txt");
    {
        QFile file(sparse);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(qint64(2) << 30));
    }
    const QString fifo = Path("pipe.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString pagemapLink = Path("pagemap.csv");
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/pagemap"), pagemapLink));
    const struct {
        const char* Name;
        QString File;
        qint64 Bound;
        TFileCheck Check;
        QByteArray Bytes;
    } cases[] = {
        {"a file within the bound", small, 100, TFileCheck::Readable, "12345678"},
        {"a file of exactly the bound", small, 8, TFileCheck::Readable, "12345678"},
        {"a file one byte past the bound", small, 7, TFileCheck::TooLarge, {}},
        {"a sparse file of 2 GB", sparse, MaxTextFileSize, TFileCheck::TooLarge, {}},
        // Reports a size of 0 and reads as 8 bytes for every page of the address space.
        {"/proc/self/pagemap", QStringLiteral("/proc/self/pagemap"), MaxTextFileSize, TFileCheck::TooLarge, {}},
        {"a link to /proc/self/pagemap", pagemapLink, 4096, TFileCheck::TooLarge, {}},
        {"a FIFO", fifo, MaxTextFileSize, TFileCheck::NotRegular, {}},
        {"a folder", Folder.path(), MaxTextFileSize, TFileCheck::NotRegular, {}},
        {"a missing file", Path("missing.txt"), MaxTextFileSize, TFileCheck::Missing, {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Name);
        const TFileBytes read = ReadFileBounded(testCase.File, testCase.Bound);
        EXPECT_EQ(read.Check, testCase.Check);
        EXPECT_EQ(read.Bytes, testCase.Bytes);
        EXPECT_EQ(ReadWholeFile(testCase.File, testCase.Bound).has_value(), testCase.Check == TFileCheck::Readable);
    }
}

TEST_F(FileReadsTest, ARefusedFileSaysWhy) {
    EXPECT_EQ(RefusedFileReason(TFileCheck::TooLarge), QStringLiteral("larger than 67108864 bytes"));
    EXPECT_EQ(RefusedFileReason(TFileCheck::NotRegular), QStringLiteral("not a regular file"));
    EXPECT_EQ(RefusedFileReason(TFileCheck::Unreadable), QStringLiteral("cannot be read"));
    EXPECT_EQ(RefusedFileReason(TFileCheck::Readable), QString());
}

}  // namespace
}  // namespace tavomir
