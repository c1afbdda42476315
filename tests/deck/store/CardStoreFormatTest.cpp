// Plain store files keep every record and reject anything that is not one.
#include "deck/store/CardStoreFormat.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/FileSizeLimit.h"

namespace tavomir {
namespace {

// Writes small sets of records to a store file in a temporary folder, reads them back, then spoils
// the file or the write and looks at what is reported and what stays on disk. The path is the link
// between writer and reader: each test first writes a good file there, and the failure tests
// depend on that file. Failures arrive as results that carry a reason text, so the checks look at
// both.
TEST(CardStoreFormat, RoundTripKeepsRecordsInOrder) {
    QTemporaryDir folder;
    const QString path = folder.filePath("deck.tvs");
    // The numbers are unsorted, one image is empty and one has 100000 bytes, so sorting, skipping
    // empty images or a 16-bit length would show.
    const std::vector<TCardRecord> records = {{3, "three"}, {1, QByteArray()}, {2, QByteArray(100000, 'x')}};
    ASSERT_TRUE(WriteCardStoreFile(path, records));
    const auto back = ReadCardStoreFile(path);
    ASSERT_TRUE(back) << back.Reason().toStdString();
    ASSERT_EQ(back.Value().size(), 3u);
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(back.Value()[i].Num, records[i].Num);
        EXPECT_EQ(back.Value()[i].Card, records[i].Card);
    }
}

TEST(CardStoreFormat, DamagedOrForeignFilesFail) {
    QTemporaryDir folder;
    const QString path = folder.filePath("deck.tvs");
    ASSERT_TRUE(WriteCardStoreFile(path, {{1, "one"}, {2, "two"}}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();

    // A lost last byte, a cut after ten bytes, a ZIP signature and an empty file must each fail
    // with a reason naming the path.
    const QByteArray damaged[] = {whole.left(whole.size() - 1), whole.left(10), QByteArray("PK\3\4 something"),
                                  QByteArray()};
    for (const QByteArray& bytes : damaged) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        const auto read = ReadCardStoreFile(path);
        EXPECT_FALSE(read);
        EXPECT_TRUE(read.Reason().contains(path));
    }
    const auto missing = ReadCardStoreFile(folder.filePath("missing.tvs"));
    EXPECT_FALSE(missing);
    EXPECT_FALSE(missing.Reason().isEmpty());
}

TEST(CardStoreFormat, FailedWriteLeavesTheOldFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath("deck.tvs");
    ASSERT_TRUE(WriteCardStoreFile(path, {{1, "one"}}));
    // A folder that does not exist makes the write fail before anything is replaced.
    const TFileResult refused = WriteCardStoreFile(folder.filePath("no/such/deck.tvs"), {{2, "two"}});
    EXPECT_FALSE(refused);
    EXPECT_FALSE(refused.Reason().isEmpty());
    EXPECT_EQ(ReadCardStoreFile(path).Value().front().Card, "one");
}

// On a full disk the records that do not fit fail the write: the old file stays whole.
TEST(CardStoreFormat, AFullDiskLeavesTheOldFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath("deck.tvs");
    ASSERT_TRUE(WriteCardStoreFile(path, {{1, "one"}}));
    TFileResult refused;
    {
        // The limit lives in its own block, so it is gone before the old file is read back.
        testing::TFileSizeLimit limit(20'000);
        ASSERT_TRUE(limit.IsSet());
        refused = WriteCardStoreFile(path, {{1, QByteArray(100'000, 'x')}, {2, "two"}});
    }
    ASSERT_TRUE(refused.IsFailed());
    EXPECT_EQ(refused.Reason(), QStringLiteral("File too large"));
    EXPECT_EQ(ReadCardStoreFile(path).Value().front().Card, "one");
    // Hidden files are listed too, so a partly written temporary file left beside the old one
    // would be noticed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("deck.tvs")}));
}

}  // namespace
}  // namespace tavomir
