// Plain store files keep every record and reject anything that is not one.
#include "deck/store/CardStoreFormat.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavomir {
namespace {

TEST(CardStoreFormat, RoundTripKeepsRecordsInOrder) {
    QTemporaryDir folder;
    const QString path = folder.filePath("deck.tvs");
    const std::vector<TCardRecord> records = {{3, "three"}, {1, QByteArray()}, {2, QByteArray(100000, 'x')}};
    ASSERT_EQ(WriteCardStoreFile(path, records), QString());
    QString error;
    const auto back = ReadCardStoreFile(path, &error);
    ASSERT_TRUE(back) << error.toStdString();
    ASSERT_EQ(back->size(), 3u);
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ((*back)[i].Num, records[i].Num);
        EXPECT_EQ((*back)[i].Card, records[i].Card);
    }
}

TEST(CardStoreFormat, DamagedOrForeignFilesFail) {
    QTemporaryDir folder;
    const QString path = folder.filePath("deck.tvs");
    ASSERT_EQ(WriteCardStoreFile(path, {{1, "one"}, {2, "two"}}), QString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();

    const QByteArray damaged[] = {whole.left(whole.size() - 1), whole.left(10), QByteArray("PK\3\4 something"),
                                  QByteArray()};
    for (const QByteArray& bytes : damaged) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        QString error;
        EXPECT_FALSE(ReadCardStoreFile(path, &error));
        EXPECT_TRUE(error.contains(path));
    }
    QString error;
    EXPECT_FALSE(ReadCardStoreFile(folder.filePath("missing.tvs"), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(CardStoreFormat, FailedWriteLeavesTheOldFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath("deck.tvs");
    ASSERT_EQ(WriteCardStoreFile(path, {{1, "one"}}), QString());
    // A folder that does not exist makes the write fail before anything is replaced.
    EXPECT_NE(WriteCardStoreFile(folder.filePath("no/such/deck.tvs"), {{2, "two"}}), QString());
    EXPECT_EQ(ReadCardStoreFile(path, nullptr)->front().Card, "one");
}

}  // namespace
}  // namespace tavomir
