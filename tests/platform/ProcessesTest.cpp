// Running programs for their exit code and opening files with their programs.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include "platform/Processes.h"
#include "platform/TempFiles.h"

namespace tavomir {
namespace {

// Checks the calls that reduce a run to a single number, open a file with parameters, and look up
// the program for a file or an extension. ExecuteAndWait gives the program's own code, or -1 when
// it cannot start or runs past its limit.
TEST(Processes, ExecuteAndWaitGivesTheExitCode) {
    EXPECT_EQ(ExecuteAndWait({"sh", {"-c", "exit 0"}, {}, {}, {}}), 0);
    EXPECT_EQ(ExecuteAndWait({"sh", {"-c", "exit 7"}, {}, {}, {}}), 7);
    EXPECT_EQ(ExecuteAndWait({"/no/such/program", {"x"}, {}, {}, {}}), -1);
    TProcessWait limit;
    limit.TimeLimitMs = 100;
    EXPECT_EQ(ExecuteAndWait({"sleep", {"30"}, {}, {}, {}}, limit), -1);
    // No length limit on what is passed.
    const QString longArgument(5000, u'x');
    // ${#0} is the length of $0, here the long argument, so code 0 means all 5000 characters
    // arrived.
    EXPECT_EQ(ExecuteAndWait({"sh", {"-c", "test ${#0} -eq 5000", longArgument}, {}, {}, {}}), 0);
}

TEST(Processes, ShellOpenStartsAProgramWithItsParameters) {
    QTemporaryDir folder;
    const QString script = folder.filePath("tool.sh");
    {
        // The block closes the file, so the script is fully written before it is run.
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nprintf '%s|' \"$@\" > \"$PWD/ran.txt\"\n");
    }
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ShellOpen(script, {"/EXEC", "a b"}, folder.path());
    const QString marker = folder.filePath("ran.txt");
    // Waits for content rather than existence, since the shell creates the file before printf
    // fills it.
    for (int attempt = 0; attempt < 100 && QFileInfo(marker).size() == 0; ++attempt) QThread::msleep(20);
    QFile result(marker);
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    EXPECT_EQ(result.readAll(), "/EXEC|a b|");
}

TEST(Processes, AssociatedProgramForExtLeavesNoProbeBehind) {
    EXPECT_EQ(FindAssociatedProgram("/no/such/file.txt"), "");
    EXPECT_EQ(FindAssociatedProgram("/bin/sh"), "/bin/sh");
    EXPECT_EQ(AssociatedProgramForExt(".tavomir-unknown-kind"), "");
    // A file made in the temporary folder to ask about the extension must be gone again.
    QDir folder(GetTempFolder());
    EXPECT_TRUE(folder.entryList({"*.tavomir-unknown-kind"}, QDir::Files).isEmpty());
}

}  // namespace
}  // namespace tavomir
