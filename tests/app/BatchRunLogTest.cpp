// Setting "writelog" in batch mode: the run's whole log in the data folder when the run ends, a
// child copy's under its instance tag, a list's runs in one file.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/BatchProgram.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::RunProgram;
using testing::TRunResult;

// Runs the program against a data folder and a script folder made fresh for each test, then judges
// it by the log file it leaves and not by its error output. SetUp writes a settings file that
// turns the log on before the test body starts, and Home is passed to RunProgram as the data
// folder, so the run reads that setting and puts its log beside it. Scripts go into Folder, away
// from settings and logs.
class BatchRunLogTest : public ::testing::Test {
protected:
    void SetUp() override { TurnLogOn(true); }
    // Replaces the whole settings file, so it must come before the run it is meant for. The runs
    // pass /NOINISAVE, which leaves the file as written here.
    void TurnLogOn(bool on) {
        testing::WriteFile(Home.filePath(QStringLiteral("Tavomir/Tavomir.ini")),
                           on ? "[main]\nwritelog=1\n" : "[main]\nwritelog=0\n");
    }
    QString Write(const QString& name, const QByteArray& text) { return testing::WriteFile(Folder.filePath(name), text); }
    QString LogFile(const QString& name) const { return Home.filePath(QStringLiteral("Tavomir/") + name); }

    QTemporaryDir Home;
    QTemporaryDir Folder;
};

TEST_F(BatchRunLogTest, TheRunsLogIsWrittenUnderTheChildCopysTag) {
    const QString script = Write(QStringLiteral("deck.tvm"), "CARDS=2\nCARDSIZE=1,1\nDPI=30\n");
    const struct {
        QStringList switches;
        // The tag goes straight before the usual name with no separator: /ID=C7 gives
        // C7Tavomir.log.
        const char* logFile;
    } cases[] = {
        {{}, "Tavomir.log"},
        {{QStringLiteral("/ID=C7")}, "C7Tavomir.log"},
    };
    for (const auto& testCase : cases) {
        const TRunResult result = RunProgram(QStringList{script, QStringLiteral("/EXEC"), QStringLiteral("/NOINISAVE")} +
                                                 testCase.switches,
                                             Home.path());
        ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
        const QString log = QString::fromUtf8(testing::ReadAll(LogFile(QString::fromLatin1(testCase.logFile))));
        // The file's lines end in CR LF, unlike the bare line feeds of the error output.
        EXPECT_TRUE(log.contains(QStringLiteral("Loading <%1>...\r\n").arg(script))) << testCase.logFile << '\n' << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("\r\nDeck built ("))) << testCase.logFile;
        QFile::remove(LogFile(QString::fromLatin1(testCase.logFile)));
    }
}

// A run that fails still leaves its log: that is when it is read.
TEST_F(BatchRunLogTest, AFailedRunKeepsItsLogAndNoneIsWrittenWithTheSettingOff) {
    // The ENDIF has no opening IF, so the script fails validation and the run exits with 1.
    const QString broken = Write(QStringLiteral("broken.tvm"), "CARDS=2\nRECTANGLE=1-2,0,0,1,1,#GGHHII\nENDIF\n");
    const TRunResult failed = RunProgram({broken, QStringLiteral("/EXEC"), QStringLiteral("/NOINISAVE")}, Home.path());
    EXPECT_EQ(failed.ExitCode, 1);
    EXPECT_TRUE(testing::ReadAll(LogFile(QStringLiteral("Tavomir.log"))).contains("Loading <" + broken.toUtf8() + ">..."));

    // The failed run's log must go first, or the last check would find it and fail.
    QFile::remove(LogFile(QStringLiteral("Tavomir.log")));
    TurnLogOn(false);
    const QString script = Write(QStringLiteral("deck.tvm"), "CARDS=1\nCARDSIZE=1,1\nDPI=30\n");
    // Success is required here because a run that never started would leave no log either.
    ASSERT_EQ(RunProgram({script, QStringLiteral("/EXEC"), QStringLiteral("/NOINISAVE")}, Home.path()).ExitCode, 0);
    EXPECT_FALSE(QFile::exists(LogFile(QStringLiteral("Tavomir.log"))));
}

TEST_F(BatchRunLogTest, AListsScriptsShareOneLog) {
    const QString first = Write(QStringLiteral("first.tvm"), "CARDS=1\nCARDSIZE=1,1\nDPI=30\n");
    const QString second = Write(QStringLiteral("second.tvm"), "CARDS=1\nCARDSIZE=1,1\nDPI=30\n");
    const QString list = Write(QStringLiteral("decks.txt"), "first.tvm\nsecond.tvm\n");
    const TRunResult result =
        RunProgram({QStringLiteral("/LIST"), QStringLiteral("/CREATEPNG"), list, QStringLiteral("/NOINISAVE")}, Home.path());
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    const QString log = QString::fromUtf8(testing::ReadAll(LogFile(QStringLiteral("Tavomir.log"))));
    const qsizetype firstAt = log.indexOf(QStringLiteral("Loading <%1>...").arg(first));
    EXPECT_GE(firstAt, 0) << log.toStdString();
    // indexOf gives -1 for a missing text, so with firstAt at 0 or more this fails both when the
    // second script is absent and when it comes first.
    EXPECT_GT(log.indexOf(QStringLiteral("Loading <%1>...").arg(second)), firstAt) << log.toStdString();
}

}  // namespace
}  // namespace tavomir
