// CRC-32 of files and texts, and base64 lines of whole files.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <zlib.h>

#include "platform/Checksums.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

QString WriteFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
    return testing::WriteFile(folder.filePath(name), bytes);
}

TEST(Checksums, FileCrc32) {
    QTemporaryDir folder;
    EXPECT_EQ(FileCrc32(WriteFile(folder, "digits", "123456789")), 0xCBF43926u);
    EXPECT_EQ(FileCrc32(WriteFile(folder, "empty", "")), 0u);
    EXPECT_EQ(FileCrc32(folder.filePath("missing")), 0u);
    // Larger than one read block, so the register carries over between blocks.
    const QByteArray big(200000, 'x');
    EXPECT_EQ(FileCrc32(WriteFile(folder, "big", big)),
              static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(big.constData()),
                                               static_cast<uInt>(big.size()))));
}

// A FIFO would block the reader for ever and /dev/zero would never end: neither is read.
TEST(Checksums, OnlyRegularFilesAreRead) {
    QTemporaryDir folder;
    const QString fifo = folder.filePath("fifo");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString zeroLink = folder.filePath("zero");
    ASSERT_TRUE(QFile::link("/dev/zero", zeroLink));
    for (const QString& fileName : {fifo, zeroLink}) {
        EXPECT_EQ(FileCrc32(fileName), 0u) << fileName.toStdString();
        EXPECT_TRUE(EncodeFileBase64Lines(fileName).isEmpty()) << fileName.toStdString();
    }
}

TEST(Checksums, StringCrcKey) {
    EXPECT_EQ(StringCrcKey(""), 0xFFFFFFFFu);
    EXPECT_EQ(StringCrcKey("123456789"), 0x340BC6D9u);
    EXPECT_NE(StringCrcKey("card 1"), StringCrcKey("card 2"));
}

TEST(Checksums, Base64LinesRoundTrip) {
    QTemporaryDir folder;
    QByteArray bytes;
    for (int index = 0; index < 150; ++index) bytes.append(static_cast<char>(index * 7));
    const QStringList lines = EncodeFileBase64Lines(WriteFile(folder, "source.bin", bytes));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].size(), 100);
    EXPECT_EQ(lines[1].size(), 100);

    const QString target = WriteFile(folder, "target.bin", "old content that is longer than nothing");
    ASSERT_TRUE(DecodeBase64LinesToFile(target, lines));
    EXPECT_EQ(testing::ReadAll(target), bytes);

    EXPECT_TRUE(EncodeFileBase64Lines(folder.filePath("missing")).isEmpty());
    EXPECT_TRUE(EncodeFileBase64Lines(WriteFile(folder, "empty", "")).isEmpty());
    EXPECT_FALSE(DecodeBase64LinesToFile(folder.filePath("no/such/folder/x.bin"), lines));
}

TEST(Checksums, Base64LinesAreDecodedOneByOne) {
    QTemporaryDir folder;
    const QString target = folder.filePath("joined.bin");
    // Each line carries its own padding: joined texts would not decode this way.
    ASSERT_TRUE(DecodeBase64LinesToFile(target, {"YQ==", "Yg=="}));
    EXPECT_EQ(testing::ReadAll(target), "ab");
}

}  // namespace
}  // namespace tavomir
