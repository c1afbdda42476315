// The message log: shown and kept lines, the status label's history, and the main window's flags.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <thread>
#include <vector>

#include "deck/host/TConsoleLogView.h"
#include "deck/host/TLog.h"
#include "deck/host/TPendingLogLines.h"
#include "support/TRecordingLogView.h"
#include "support/TRecordingMainWindow.h"

using namespace tavomir;

namespace {

// Follows messages through TLog, which passes each one to a line view and keeps its own copy for
// the run's text and the saved file. Status texts take a separate path to a status label, whose
// hint collects the earlier ones. The fixture binds one recording view to both paths and a
// recording main window whose flags silence them: the action lock stops messages, quiet mode stops
// status changes. The later tests use a log without a window, first with no views, then with a
// console view and with a buffer that is emptied in batches.
class LogTest : public ::testing::Test {
protected:
    TRecordingMainWindow MainWindow;
    TRecordingLogView View;
    // Declared last because it holds the window's address and, after SetUp, the view's: members
    // are destroyed in reverse order, so both outlive the log.
    TLog Log{&MainWindow};

    void SetUp() override {
        Log.SetLines(&View);
        Log.SetStatusLabel(&View);
    }
};

TEST_F(LogTest, LongMessagesAreCutWhenShownButKeptWhole) {
    // The limit itself still fits: a text of exactly MaxShownLength characters is shown whole, and
    // one more character cuts it back to that length. The "(...)" mark is added on top, so a cut
    // line is longer than the limit.
    const QString exact(TLog::MaxShownLength, 'a');
    const QString longer = exact + 'b';
    Log.AddMessage(exact);
    Log.AddMessage(longer);
    ASSERT_EQ(View.Lines.size(), 2);
    EXPECT_EQ(View.Lines[0], exact);
    EXPECT_EQ(View.Lines[1], exact + "(...)");
    EXPECT_EQ(Log.KeptLines(), QStringList({exact, longer}));
}

// Lines written from several threads at once: none is lost, shown and kept agree, and each
// thread's lines keep their order. The log lets no window process events for them.
TEST_F(LogTest, LinesFromSeveralThreadsKeepEachThreadsOrder) {
    constexpr int ThreadCount = 4;
    constexpr int LinesPerThread = 300;
    std::vector<std::thread> writers;
    for (int thread = 0; thread < ThreadCount; ++thread)
        writers.emplace_back([this, thread] {
            // The thread number goes in as the line origin, so a line reads "2: 17" and can be
            // traced to its writer afterwards.
            for (int line = 0; line < LinesPerThread; ++line)
                Log.AddLineMessage(QString::number(line), QString::number(thread));
        });
    // View.Lines is read without a lock below, so every writer must have finished. Destroying a
    // std::thread that was not joined would also end the program.
    for (std::thread& writer : writers) writer.join();

    const QStringList kept = Log.KeptLines();
    ASSERT_EQ(kept.size(), ThreadCount * LinesPerThread);
    // The order must match too, so showing and keeping a line have to happen as one step: two
    // threads that swapped places in between would fail here.
    EXPECT_EQ(View.Lines, kept);
    // Holds the number expected next from each thread. For "2: 17" the entry of thread 2 must be
    // 17 and then becomes 18; how the threads interleave is left open.
    std::vector<int> nextLine(ThreadCount, 0);
    for (const QString& text : kept) {
        const int thread = text.section(QStringLiteral(": "), 0, 0).toInt();
        EXPECT_EQ(text.section(QStringLiteral(": "), 1).toInt(), nextLine[static_cast<std::size_t>(thread)]++) << text.toStdString();
    }
    EXPECT_EQ(MainWindow.ProcessedMessages, 0);
}

TEST_F(LogTest, NothingIsRecordedWhileDisabledOrWhileTheSimulatorRuns) {
    // Two independent switches are tried, the log's own and the window's action lock. Messages
    // that arrive meanwhile are dropped, not held back: both lists are still empty once the
    // switches are released.
    Log.SetEnabled(false);
    Log.AddMessage("hidden");
    Log.SetEnabled(true);
    MainWindow.SetActionUpdateLock(true);
    Log.AddLineMessage("also hidden", "12");
    Log.AddSeparator();
    MainWindow.SetActionUpdateLock(false);
    EXPECT_TRUE(View.Lines.isEmpty());
    EXPECT_TRUE(Log.KeptLines().isEmpty());
    Log.AddMessage("seen");
    EXPECT_EQ(View.Lines, QStringList{"seen"});
}

TEST_F(LogTest, LineMessagesBeginWithTheTrimmedLineOrigin) {
    // The origin " 12 " becomes the prefix "12: ", while an empty origin adds no prefix or colon.
    Log.AddLineMessage("File not found <a.png>", " 12 ");
    Log.AddLineMessage("Deck not valid", "");
    Log.AddSeparator();
    EXPECT_EQ(View.Lines, QStringList({"12: File not found <a.png>", "Deck not valid", QString(50, '-')}));
}

TEST_F(LogTest, ClearingEmptiesTheViewButTheRunsLogKeepsEveryValidation) {
    Log.AddMessage("first run");
    Log.SetStatus("Deck valid");
    // Clear reaches the lines and status shown in the view, but not the kept lines, so GetText
    // still returns the first run.
    Log.Clear();
    EXPECT_TRUE(View.Lines.isEmpty());
    EXPECT_TRUE(View.StatusText.isEmpty());
    Log.AddMessage("second run");
    EXPECT_EQ(Log.GetText(), "first run\r\nsecond run\r\n");

    QTemporaryDir folder;
    const QString fileName = folder.filePath("Tavomir.log");
    ASSERT_TRUE(Log.SaveToFile(fileName));
    QFile file(fileName);
    // Opened without text mode, so the line ends are compared as the bytes written: CR LF after
    // each line, the last one included.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "first run\r\nsecond run\r\n");
    // The path treats the log file just written as a folder, which makes opening it fail.
    const TFileResult failed = Log.SaveToFile(fileName + "/inside.log");
    EXPECT_FALSE(failed);
    EXPECT_TRUE(failed.Reason().startsWith("Unable to write to " + fileName + "/inside.log: "))
        << failed.Reason().toStdString();
}

TEST_F(LogTest, StatusHintListsTheEarlierStatusTextsOldestFirst) {
    Log.SetStatus("Deck valid");
    EXPECT_EQ(View.StatusText, "Deck valid");
    EXPECT_EQ(View.StatusHint, "");
    Log.SetStatus("Deck built");
    EXPECT_EQ(View.StatusHint, "Deck valid");
    // A text joins the hint only once the next one replaces it, so the current status is missing
    // from it. Line breaks stand between entries, with none at the end.
    Log.SetStatus("Deck not valid");
    EXPECT_EQ(View.StatusText, "Deck not valid");
    EXPECT_EQ(View.StatusHint, "Deck valid\r\nDeck built");
}

TEST_F(LogTest, QuietRunsLeaveTheStatusAlone) {
    Log.SetStatus("Deck valid");
    MainWindow.SetQuiet(true);
    // The ignored status must not move "Deck valid" into the history either, hence the check for
    // an empty hint.
    Log.SetStatus("Deck built");
    EXPECT_EQ(View.StatusText, "Deck valid");
    EXPECT_EQ(View.StatusHint, "");
    Log.AddMessage("still logged");
    EXPECT_EQ(View.Lines, QStringList{"still logged"});
}

TEST(LogWithoutWindow, UnboundTargetsAreSkippedAndMessagesStillKept) {
    TLog log;
    log.AddMessage("kept");
    log.SetStatus("Deck valid");
    log.Clear();
    EXPECT_EQ(log.KeptLines(), QStringList{"kept"});
}

TEST(LogWithoutWindow, ConsoleViewPrintsLinesAndStatusToStandardError) {
    TConsoleLogView console;
    TLog log;
    log.SetLines(&console);
    log.SetStatusLabel(&console);
    testing::internal::CaptureStderr();
    log.AddLineMessage("Label unknown: <[NAME]>", "3");
    log.SetStatus("Deck not valid");
    log.SetStatus("Deck valid");
    const std::string printed = testing::internal::GetCapturedStderr();
    // Each status is printed as it is set, but the hint is only stored: "Deck not valid" appears
    // once, although it became the hint afterwards.
    EXPECT_EQ(printed, "3: Label unknown: <[NAME]>\nDeck not valid\nDeck valid\n");
    EXPECT_EQ(console.Hint(), "Deck not valid");
}

// A script's control characters would clear the terminal of whoever runs a batch job, or forge
// a line of its own: the terminal and the log file get them as visible codes, the kept lines
// (the memo's text) as they were.
TEST(LogWithoutWindow, ControlCharactersReachTerminalAndFileAsVisibleCodes) {
    TConsoleLogView console;
    TLog log;
    log.SetLines(&console);
    log.SetStatusLabel(&console);
    testing::internal::CaptureStderr();
    // Control characters are shown as a caret and the character 0x40 above: escape, 0x1B, becomes
    // ^[ and a line feed, 0x0A, becomes ^J. The tab is let through unchanged.
    log.AddLineMessage("Include file not found: \x1B[2Jpart\tone.txt", "2");
    log.SetStatus("Loading <deck\nDeck valid.tvm>...");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "2: Include file not found: ^[[2Jpart\tone.txt\nLoading <deck^JDeck valid.tvm>...\n");
    // The conversion belongs to the way out, to the console and to SaveToFile, so the kept line
    // still holds the raw escape character.
    EXPECT_EQ(log.KeptLines().front(), "2: Include file not found: \x1B[2Jpart\tone.txt");

    QTemporaryDir folder;
    const QString fileName = folder.filePath("Tavomir.log");
    ASSERT_TRUE(log.SaveToFile(fileName));
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Only characters inside a line are converted; the CR LF that ends it is written as it is.
    EXPECT_EQ(file.readAll(), "2: Include file not found: ^[[2Jpart\tone.txt\r\n");
}

// A window's memo takes the lines in batches on its own thread: a clear drops what was pending
// and tells the memo to empty itself before the lines that came after it.
TEST(PendingLogLines, BatchesKeepTheOrderOfLinesAndClears) {
    TPendingLogLines pending;
    TLog log;
    log.SetLines(&pending);
    log.AddMessage("first");
    log.AddMessage("second");
    TPendingLogLines::TBatch batch = pending.TakeLines();
    EXPECT_FALSE(batch.Cleared);
    EXPECT_EQ(batch.Lines, QStringList({"first", "second"}));
    // Taking a batch empties the buffer, so no line is delivered twice.
    EXPECT_TRUE(pending.TakeLines().Lines.isEmpty());

    log.AddMessage("dropped");
    log.Clear();
    log.AddMessage("after the clear");
    batch = pending.TakeLines();
    EXPECT_TRUE(batch.Cleared);
    EXPECT_EQ(batch.Lines, QStringList{"after the clear"});
    // The clear flag is used up with its batch as well; if it stayed set, the memo would be
    // emptied again and lose the lines just added.
    EXPECT_FALSE(pending.TakeLines().Cleared);
}

}  // namespace
