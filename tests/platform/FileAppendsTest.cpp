// Whole lines appended to text files: a line and its line feed go in whole, after a line feed the
// file lacked; writers adding lines at once lose none and never split one; names that are no
// regular file are refused and left as they are.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <thread>
#include <vector>

#include "platform/FileAppends.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

TEST(FileAppendsTest, ALineGoesAfterTheFileEndedWithALineFeed) {
    QTemporaryDir folder;
    const struct {
        const char* Before;  // nullptr: no file
        const char* After;
    } cases[] = {
        {nullptr, "card 1\n"},
        {"", "card 1\n"},
        {"old\n", "old\ncard 1\n"},
        {"old", "old\ncard 1\n"},
        {"old\r\n", "old\r\ncard 1\n"},
    };
    for (const auto& entry : cases) {
        const QString file = folder.filePath(QStringLiteral("sub/log.txt"));
        QFile::remove(file);
        if (entry.Before) testing::WriteFile(file, entry.Before);
        ASSERT_TRUE(AppendLineWhole(file, "card 1")) << (entry.Before ? entry.Before : "no file");
        EXPECT_EQ(testing::ReadAll(file), QByteArray(entry.After)) << (entry.Before ? entry.Before : "no file");
    }
}

// Eight writers add 300 lines each to one file at once: every line is there once and whole.
TEST(FileAppendsTest, WritersAddingAtOnceLoseNoLine) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("log.txt"));
    constexpr int Writers = 8, Lines = 300;
    std::vector<std::thread> writers;
    for (int writer = 0; writer < Writers; ++writer)
        writers.emplace_back([&file, writer] {
            for (int line = 0; line < Lines; ++line)
                (void)AppendLineWhole(file, QStringLiteral("writer %1 line %2 ").arg(writer).arg(line).repeated(20).toUtf8());
        });
    for (std::thread& writer : writers) writer.join();
    QStringList written = QString::fromUtf8(testing::ReadAll(file)).split(u'\n');
    ASSERT_EQ(written.takeLast(), QString());
    EXPECT_EQ(written.size(), Writers * Lines);
    written.removeDuplicates();
    EXPECT_EQ(written.size(), Writers * Lines);
    // A line split by another writer's would no longer be its first twentieth twenty times.
    for (const QString& line : written)
        EXPECT_EQ(line, line.left(line.size() / 20).repeated(20)) << line.left(80).toStdString();
}

TEST(FileAppendsTest, NamesThatAreNoRegularFileAreRefusedAndLeftAlone) {
    QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString dangling = folder.filePath(QStringLiteral("dangling"));
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("nowhere/missing.txt")), dangling));
    const QString subfolder = folder.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkpath(subfolder));
    for (const QString& name : {fifo, dangling, subfolder}) {
        const TFileResult appended = AppendLineWhole(name, "line");
        EXPECT_FALSE(appended) << name.toStdString();
        EXPECT_TRUE(appended.Reason().contains(name)) << appended.Reason().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("nowhere/missing.txt"))));
}

}  // namespace
}  // namespace tavomir
