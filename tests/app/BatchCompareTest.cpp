// The program's child copies run from the command line: COMPARE draws an older script and the
// current one in hidden copies and prints only the cards that changed, and the multi-process image
// save has each copy write its range of cards under batch mode's names.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "app/BatchProgram.h"
#include "output/ChildCopyCommands.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::RunProgram;
using testing::TRunResult;

// Ten white cards, each with its number.
const QByteArray TenCards = "CARDS=10\n"
                            "CARDSIZE=2,2\n"
                            "DPI=60\n"
                            "RECTANGLE=1-10,0,0,2,2,#000000,#FFFFFF\n"
                            "FONT=Arial,12,B,#000000\n"
                            "TEXT=1-10,{§},0,0,2,2,CENTER,CENTER\n";

class BatchCompareTest : public ::testing::Test {
protected:
    // The current script compared with the older one; the log of its run.
    QString CompareScripts(const QByteArray& older, const QByteArray& current) {
        testing::WriteFile(Folder.filePath(QStringLiteral("older.tvm")), older);
        const QString script = testing::WriteFile(Folder.filePath(QStringLiteral("current.tvm")),
                                                  current + "COMPARE=older.tvm\nPRINT=COMPARE\n");
        const TRunResult result = RunProgram({script, QStringLiteral("/EXEC"), QStringLiteral("/NOINISAVE")}, Home.path());
        EXPECT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
        return result.Errors;
    }

    QTemporaryDir Home;
    QTemporaryDir Folder;
};

TEST_F(BatchCompareTest, OnlyTheCardsThatChangedSinceTheOlderScriptArePrinted) {
    const QString log = CompareScripts(TenCards, TenCards + "RECTANGLE=3-5,0.5,0.5,1,1,#000000,#FF0000\n"
                                                            "ELLIPSE=9,0.5,0.5,1,1,#000000,#0000FF\n");
    EXPECT_TRUE(log.contains(QStringLiteral("\nCOMPARE: printing range 3-5,9\n"))) << log.toStdString();
}

TEST_F(BatchCompareTest, AnEqualOlderScriptPrintsTheFullDeck) {
    const QString log = CompareScripts(TenCards, TenCards);
    EXPECT_TRUE(log.contains(QStringLiteral("\nCOMPARE: no difference, printing full deck\n"))) << log.toStdString();
    // The copies' folders and the copy of the script went with the comparison.
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList({"current.tvm", "older.tvm"}));
}

TEST_F(BatchCompareTest, ThreeCopiesOfTheImageSaveWriteEveryCardUnderBatchModesNames) {
    TImageSaveCopies copies;
    copies.Script = testing::WriteFile(Folder.filePath(QStringLiteral("ten.tvm")), TenCards);
    copies.OutputFolder = Folder.filePath(QStringLiteral("images")) + u'/';
    QDir().mkpath(copies.OutputFolder);
    copies.ImageFormat = 2;
    copies.ProcessCount = 3;
    const std::vector<TProcessCommand> commands = ImageSaveCopyCommands(QStringLiteral(TAVOMIR_EXECUTABLE), copies, 10);
    ASSERT_EQ(commands.size(), 3u);
    for (const TProcessCommand& command : commands) {
        const TRunResult result = RunProgram(command.Arguments, Home.path());
        EXPECT_EQ(result.ExitCode, 0) << command.Arguments.join(u' ').toStdString() << '\n' << result.Errors.toStdString();
    }
    QStringList expected;
    for (int card = 1; card <= 10; ++card) expected.append(QStringLiteral("ten_%1.png").arg(card, 2, 10, QChar(u'0')));
    EXPECT_EQ(QDir(copies.OutputFolder).entryList(QDir::Files, QDir::Name), expected);
}

}  // namespace
}  // namespace tavomir
