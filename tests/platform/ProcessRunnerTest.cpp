// Running programs from argument vectors: exit codes, failures, limits, Cancel, redirections,
// and the splitting of command templates.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "platform/ProcessRunner.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::ReadAll;

// Runs real programs through RunAndWait and StartDetached and checks what comes back, then checks
// how a command template becomes a TProcessCommand. A command is given as program, arguments,
// working folder, output file and error file, in that order; empty braces leave a part unset.
// Templates go through SplitCommandTemplate first and FillPlaceholder afterwards, so filled-in
// values are not cut into arguments again. Most cases rely on sh and sleep being found by name.
TEST(ProcessRunner, ExitCodesAndFailures) {
    const TProcessResult ok = RunAndWait({"sh", {"-c", "exit 0"}, {}, {}, {}});
    EXPECT_EQ(ok.Outcome, TProcessOutcome::Finished);
    EXPECT_TRUE(ok.Succeeded());

    // A program that ran to its end counts as Finished whatever its code; Succeeded also needs the
    // code to be 0.
    const TProcessResult failing = RunAndWait({"sh", {"-c", "exit 3"}, {}, {}, {}});
    EXPECT_EQ(failing.Outcome, TProcessOutcome::Finished);
    EXPECT_EQ(failing.ExitCode, 3);
    EXPECT_FALSE(failing.Succeeded());

    const TProcessResult missing = RunAndWait({"/no/such/program", {}, {}, {}, {}});
    EXPECT_EQ(missing.Outcome, TProcessOutcome::NotStarted);
    EXPECT_EQ(missing.ExitCode, -1);
    EXPECT_FALSE(missing.ErrorText.isEmpty());

    // The shell replaces $$ with its own process number and so kills itself. A death by signal
    // gives no exit code, hence -1.
    const TProcessResult crashed = RunAndWait({"sh", {"-c", "kill -9 $$"}, {}, {}, {}});
    EXPECT_EQ(crashed.Outcome, TProcessOutcome::Crashed);
    EXPECT_EQ(crashed.ExitCode, -1);
}

TEST(ProcessRunner, TimeLimitAndCancelStopTheProgram) {
    QElapsedTimer clock;
    clock.start();
    TProcessWait limit;
    limit.TimeLimitMs = 200;
    const TProcessResult late = RunAndWait({"sleep", {"30"}, {}, {}, {}}, limit);
    EXPECT_EQ(late.Outcome, TProcessOutcome::TimedOut);
    EXPECT_EQ(late.ExitCode, -1);

    int asked = 0;
    TProcessWait cancel;
    // Says no twice and yes on the third call, so the wait has to ask repeatedly while the program
    // runs.
    cancel.IsCancelled = [&] { return ++asked >= 3; };
    const TProcessResult cancelled = RunAndWait({"sleep", {"30"}, {}, {}, {}}, cancel);
    EXPECT_EQ(cancelled.Outcome, TProcessOutcome::Cancelled);
    // The clock has run since before the first wait. Left alone, the two sleeps would take 60
    // seconds, so staying under 20 shows both were cut short.
    EXPECT_LT(clock.elapsed(), 20000);
}

TEST(ProcessRunner, ArgumentsStayWholeAndOutputIsRedirected) {
    QTemporaryDir folder;
    const QString output = folder.filePath("out.txt");
    const QString errors = folder.filePath("err.txt");
    // After -c and its script, sh takes the next argument as $0 and the rest as "$@". printf
    // repeats its format for each of them, giving one line per argument.
    const QStringList arguments = {"-c", "printf '%s\\n' \"$@\"; echo oops >&2", "sh",
                                   "a b", "\"quoted\"", "$(touch injected)", "; rm -rf x"};
    const TProcessResult result = RunAndWait({"sh", arguments, folder.path(), output, errors});
    ASSERT_TRUE(result.Succeeded());
    EXPECT_EQ(ReadAll(output), "a b\n\"quoted\"\n$(touch injected)\n; rm -rf x\n");
    EXPECT_EQ(ReadAll(errors), "oops\n");
    // The working folder is the temporary one, so a touch run by some shell would have left its
    // file here.
    EXPECT_FALSE(QFile::exists(folder.filePath("injected")));

    RunAndWait({"sh", {"-c", "pwd > here.txt"}, folder.path(), {}, {}});
    EXPECT_TRUE(QFile::exists(folder.filePath("here.txt")));  // the working folder is honoured
}

TEST(ProcessRunner, StartDetached) {
    QTemporaryDir folder;
    const QString marker = folder.filePath("marker");
    ASSERT_TRUE(StartDetached({"sh", {"-c", "touch \"$0\"", marker}, {}, {}, {}}));
    // The program runs on its own after the start, so its file is awaited for up to 100 * 20 ms =
    // 2 seconds.
    for (int attempt = 0; attempt < 100 && !QFile::exists(marker); ++attempt) QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(marker));
    EXPECT_FALSE(StartDetached({"/no/such/program", {}, {}, {}, {}}));
}

TEST(ProcessRunner, SplitCommandTemplate) {
    // Quotes are dropped even in the middle of an argument, and a redirection is recognised with
    // or without a space before its file name. Neither redirection stays among the arguments.
    const std::optional<TProcessCommand> gs = SplitCommandTemplate(
        "\"/opt/my tools/gs\" -dSAFER -sOutputFile=\"%CMYK%\" %RGB% > \"%OUT%\" 2>%ERR%");
    ASSERT_TRUE(gs);
    EXPECT_EQ(gs->Program, "/opt/my tools/gs");
    EXPECT_EQ(gs->Arguments, QStringList({"-dSAFER", "-sOutputFile=%CMYK%", "%RGB%"}));
    EXPECT_EQ(gs->OutputFile, "%OUT%");
    EXPECT_EQ(gs->ErrorFile, "%ERR%");

    // Inside quotes a doubled quote stands for one quote. A quoted > is a plain argument, and a
    // pair of quotes with nothing between gives an empty argument.
    const std::optional<TProcessCommand> quotes = SplitCommandTemplate("echo \"say \"\"hi\"\"\" \">\" \"\"");
    ASSERT_TRUE(quotes);
    EXPECT_EQ(quotes->Arguments, QStringList({"say \"hi\"", ">", ""}));
    EXPECT_TRUE(quotes->OutputFile.isEmpty());

    // No command comes from a blank template, an unclosed quote or a redirection without a file
    // name; in the last case 2> follows where the name should be.
    EXPECT_FALSE(SplitCommandTemplate(""));
    EXPECT_FALSE(SplitCommandTemplate("   "));
    EXPECT_FALSE(SplitCommandTemplate("prog \"unclosed"));
    EXPECT_FALSE(SplitCommandTemplate("prog >"));
    EXPECT_FALSE(SplitCommandTemplate("prog > 2> x"));
}

TEST(ProcessRunner, PlaceholdersFillWholeArguments) {
    std::optional<TProcessCommand> command = SplitCommandTemplate("%GS% -sOutputFile=%OUT% %IN% >%LOG%");
    ASSERT_TRUE(command);
    FillPlaceholder(*command, "%GS%", "/usr/bin/gs");
    FillPlaceholder(*command, "%OUT%", "my file.pdf");
    FillPlaceholder(*command, "%IN%", "a\"; rm -rf ~; \".pdf");
    FillPlaceholder(*command, "%LOG%", "/tmp/log file.txt");
    EXPECT_EQ(command->Program, "/usr/bin/gs");
    EXPECT_EQ(command->Arguments, QStringList({"-sOutputFile=my file.pdf", "a\"; rm -rf ~; \".pdf"}));
    EXPECT_EQ(command->OutputFile, "/tmp/log file.txt");
}

}  // namespace
}  // namespace tavomir
