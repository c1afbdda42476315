// The main window as the engine sees it, without a display: batch answers and recorded calls.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "deck/host/THeadlessMainWindow.h"
#include "support/TRecordingMainWindow.h"

using namespace tavomir;

namespace {

// Exercises the engine's side of a main window with no display. THeadlessMainWindow answers
// questions with the default passed in, prints notices and stores what is set for later reading,
// while TRecordingMainWindow writes calls down in order and can be given answers beforehand.
// TWindowRoles::Of takes either of them, or an object with a single role, and hands out a pointer
// for each role it plays and null for the others.
TEST(HeadlessMainWindow, QuestionsTakeTheBatchAnswerAndNoticesGoToStandardError) {
    THeadlessMainWindow window;
    EXPECT_TRUE(window.AskYesNo("Do you want to save changes?", true));
    EXPECT_FALSE(window.AskYesNo("GameIcons Font file not found, do you want to download it?", false));
    EXPECT_EQ(window.AskYesNoCancel("Overwrite?", TAnswer::Cancel), TAnswer::Cancel);
    testing::internal::CaptureStderr();
    window.ShowMessage("Registered .tvm extension");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Registered .tvm extension\n");
}

// A batch run processes no events: whatever is posted waits for the program's own loop.
TEST(HeadlessMainWindow, ProcessesNoEvents) {
    THeadlessMainWindow window;
    bool delivered = false;
    // A zero timer still needs an event loop to fire, so the flag tells whether events were
    // processed. The lambda holds a reference to a local variable, so the processEvents call below
    // must deliver it before the test returns.
    QTimer::singleShot(0, QCoreApplication::instance(), [&delivered] { delivered = true; });
    window.ProcessMessages();
    EXPECT_FALSE(delivered);
    QCoreApplication::processEvents();
    EXPECT_TRUE(delivered);
}

TEST(HeadlessMainWindow, KeepsWhatTheEngineSetsForItToReadBack) {
    THeadlessMainWindow window;
    window.SetRangeStart("3");
    window.SetRangeEnd("12");
    window.SetWindowButtonDown(TDeckWindow::Log, true);
    window.SetQuiet(true);
    window.AddSavedFile("/out/deck.pdf");
    EXPECT_EQ(window.GetRangeStart(), "3");
    EXPECT_EQ(window.GetRangeEnd(), "12");
    EXPECT_TRUE(window.IsWindowButtonDown(TDeckWindow::Log));
    // Button states are kept per window: pressing Log leaves Preview up.
    EXPECT_FALSE(window.IsWindowButtonDown(TDeckWindow::Preview));
    EXPECT_TRUE(window.IsQuiet());
    // Neither the lock nor the deck number was set above, so these are the starting values:
    // unlocked, and deck 1.
    EXPECT_FALSE(window.IsActionUpdateLocked());
    EXPECT_EQ(window.DeckNumber(), 1);
    EXPECT_EQ(window.SavedFiles(), QStringList{"/out/deck.pdf"});
}

// A window that shows nothing but hints, as a test or a small tool might.
class THintsOnly : public IHintPanel {
public:
    bool IsHintPending(int) const override { return true; }
    void ShowHintPanel(int) override {}
};

// A window lends the roles it plays and no other; a batch run plays no hints, so none are shown,
// while the recording window of the tests keeps them.
TEST(WindowRoles, AWindowLendsOnlyTheRolesItPlays) {
    // The roles point at the window itself, as the next check shows, so the window must outlive
    // them.
    THintsOnly hints;
    const TWindowRoles partial = TWindowRoles::Of(hints);
    EXPECT_EQ(partial.Hints, &hints);
    // The role pointers have unrelated types; casting them to const void* lets one list hold them
    // for the comparison with null.
    for (const void* role : {static_cast<const void*>(partial.RunFlags), static_cast<const void*>(partial.Controls),
                             static_cast<const void*>(partial.Editor), static_cast<const void*>(partial.Progress),
                             static_cast<const void*>(partial.User), static_cast<const void*>(partial.RangeBoxes),
                             static_cast<const void*>(partial.Counters), static_cast<const void*>(partial.Validation),
                             static_cast<const void*>(partial.Build)})
        EXPECT_EQ(role, nullptr);
    // Without a RunFlags role the answer is false, so callers may ask without testing that pointer
    // first.
    EXPECT_FALSE(partial.IsQuiet());

    THeadlessMainWindow headless;
    headless.SetQuiet(true);
    const TWindowRoles batch = TWindowRoles::Of(headless);
    EXPECT_TRUE(batch.IsQuiet());
    EXPECT_EQ(batch.Editor, &headless);
    EXPECT_EQ(batch.Hints, nullptr);
    TRecordingMainWindow recording;
    EXPECT_EQ(TWindowRoles::Of(recording).Hints, &recording);
}

TEST(RecordingMainWindow, NotesCallsInOrderAndAnswersFromItsQueue) {
    TRecordingMainWindow window;
    // Each question takes the next answer from the front: No turns the first into false despite
    // its default of true, Cancel overrides the default Yes, and the third question finds the
    // queue empty.
    window.Answers = {TAnswer::No, TAnswer::Cancel};
    window.SetBuildBusy(true, true);
    window.SetProgress(TProgressBar::Card, 0, 10);
    EXPECT_FALSE(window.AskYesNo("Continue?", true));
    EXPECT_EQ(window.AskYesNoCancel("Save?", TAnswer::Yes), TAnswer::Cancel);
    EXPECT_TRUE(window.AskYesNo("Again?", true));  // queue used up: the batch answer
    window.SetRangeEnd("9");
    window.ShowHintPanel(4);
    EXPECT_EQ(window.Calls, QStringList({"SetBuildBusy(true, true)", "SetProgress(Card, 0, 10)", "AskYesNo(Continue?)",
                                         "AskYesNoCancel(Save?)", "AskYesNo(Again?)", "SetRangeEnd(9)",
                                         "ShowHintPanel(4)"}));
    EXPECT_EQ(window.Questions, QStringList({"Continue?", "Save?", "Again?"}));
    // A recorded setter also stores its value, so the window can be read back like a real one.
    EXPECT_EQ(window.GetRangeEnd(), "9");
}

TEST(HeadlessMainWindow, SeedListAndEditorOfABatchRun) {
    THeadlessMainWindow window;
    // The last argument chooses the form: false gives SEED and the number, true gives SEEDRANGE
    // with the range in brackets before the number, so 7 with 1-5 becomes "SEEDRANGE (1-5) 7".
    window.AddSeedEntry(1234, QString(), false);
    window.AddSeedEntry(7, "1-5", true);
    EXPECT_EQ(window.SeedEntries(), QStringList({"SEED 1234", "SEEDRANGE (1-5) 7"}));
    window.SetCurrentEditorText("CARDSIZE=6,9\n");
    EXPECT_EQ(window.CurrentEditorText(), "CARDSIZE=6,9\n");
    window.SetCurrentEditorCaretLine(3);
    EXPECT_EQ(window.CurrentEditorCaretLine(), 3);
}

}  // namespace
