// Time stamps of the clock and of files.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include "platform/TimeStamps.h"

namespace tavomir {
namespace {

// Pins the stamp to 18 digits, from year down to seconds and then milliseconds padded to four, so
// 123 ends as 0123. The same moment set as a file's modification time must give the same stamp.
TEST(TimeStamps, ClockAndFileStamps) {
    const QDateTime moment(QDate(2024, 1, 5), QTime(9, 30, 7, 123));
    EXPECT_EQ(DateTimeStamp(moment), "202401050930070123");
    EXPECT_EQ(TimeStamp().size(), 18);

    QTemporaryDir folder;
    const QString path = folder.filePath("stamped.txt");
    // The file does not exist yet, which gives an empty stamp.
    EXPECT_EQ(FileDateStamp(path), "");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(moment, QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(FileDateStamp(path), "202401050930070123");
}

}  // namespace
}  // namespace tavomir
