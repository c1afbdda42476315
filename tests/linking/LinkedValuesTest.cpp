// New CSV files offered for missing linked files.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "linking/LinkedValues.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

TEST(LinkedValues, NewCsvFileRepeatsItsHeaderElevenTimes) {
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("cards.csv"));
    ASSERT_TRUE(CreateCsvFile(fileName, QStringLiteral("Name,Big size"), u';'));
    EXPECT_EQ(testing::ReadAll(fileName), QByteArray("Name;\"Big size\"\n").repeated(11));

    ASSERT_TRUE(CreateCsvFile(fileName, QStringLiteral("Field1,Field2,Field3"), u','));
    EXPECT_EQ(testing::ReadAll(fileName), QByteArray("Field1,Field2,Field3\n").repeated(11));

    const QString unwritable = folder.filePath(QStringLiteral("no/such/folder/x.csv"));
    const TFileResult failed = CreateCsvFile(unwritable, QStringLiteral("A"), u',');
    EXPECT_FALSE(failed);
    EXPECT_TRUE(failed.Reason.startsWith("Unable to write to " + unwritable + ": ")) << failed.Reason.toStdString();
}

}  // namespace
}  // namespace tavomir
