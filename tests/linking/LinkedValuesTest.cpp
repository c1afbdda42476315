// New CSV files offered for missing linked files.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "linking/LinkedValues.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

// Dropped and linked names that stand for pictures; a wildcard names several files, not one.
TEST(LinkedValues, ImageFileNamesByExtension) {
    // WithTiff is passed on as the second argument, so one table covers both callers that accept
    // TIFF pictures and callers that don't.
    struct TCase {
        const char* Name;
        bool WithTiff;
        bool Expected;
    };
    // Case of the extension doesn't matter, as "art/Hero.PNG" shows. TIFF names count only with
    // the switch on: "map.tif" fails without it, "map.TIFF" passes with it. A bare "png" has no
    // dot, hence no extension.
    const TCase cases[] = {
        {"art/Hero.PNG", false, true}, {"back.jpeg", false, true}, {"x.bmp", false, true},
        {"map.tif", false, false},     {"map.TIFF", true, true},   {"cards.csv", true, false},
        {"*.png", true, false},        {"card?.gif", true, false}, {"png", true, false},
    };
    for (const TCase& test : cases)
        EXPECT_EQ(IsImageFileName(QString::fromUtf8(test.Name), test.WithTiff), test.Expected) << test.Name;
}

TEST(LinkedValues, NewCsvFileRepeatsItsHeaderElevenTimes) {
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("cards.csv"));
    // The header comes in comma-separated whatever the file's separator: "Name,Big size" is split,
    // then joined with the semicolon, and the field with a space gets quotes.
    ASSERT_TRUE(CreateCsvFile(fileName, QStringLiteral("Name,Big size"), u';'));
    EXPECT_EQ(testing::ReadAll(fileName), QByteArray("Name;\"Big size\"\n").repeated(11));

    // Same file name again: the old content has to go, or 22 lines would be read back.
    ASSERT_TRUE(CreateCsvFile(fileName, QStringLiteral("Field1,Field2,Field3"), u','));
    EXPECT_EQ(testing::ReadAll(fileName), QByteArray("Field1,Field2,Field3\n").repeated(11));

    // The parent folders don't exist, so the file can't be opened. The cause after the colon
    // depends on the system, so only the start of the message is compared.
    const QString unwritable = folder.filePath(QStringLiteral("no/such/folder/x.csv"));
    const TFileResult failed = CreateCsvFile(unwritable, QStringLiteral("A"), u',');
    EXPECT_FALSE(failed);
    EXPECT_TRUE(failed.Reason().startsWith("Unable to write to " + unwritable + ": ")) << failed.Reason().toStdString();
}

}  // namespace
}  // namespace tavomir
