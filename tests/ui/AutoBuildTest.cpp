// The quick roads to a built card: the automatic build's wait after the last edit, Build card on
// the card the preview shows, the switches around it, the current-line highlight, the middle
// click on Build, the multi-process image save's dialog and refusals, and Create batch.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/store/TDMData.h"
#include "engine/TEngine.h"
#include "platform/SettingsFile.h"
#include "ui/MainWindowFixture.h"
#include "ui/TAutoBuildTimer.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmSaveImgMT.h"
#include "ui/TMainBuildControls.h"
#include "ui/TMainEditorView.h"
#include "ui/TMainRunFlags.h"
#include "ui/TRunSwitches.h"
#include "ui/TScriptFiles.h"

namespace tavomir {
namespace {

// Edits 400 ms apart, each given to edit(); the time on the clock when the last one began. A
// timer never fires early, but a busy machine may wait longer than asked: the gaps are measured.
qint64 EditFourHundredMillisecondsApart(const QElapsedTimer& clock, const std::function<void()>& edit) {
    qint64 lastEdit = 0;
    qint64 lastEditEnd = 0;
    for (int count = 0; count < 3; ++count) {
        if (count > 0) QTest::qWait(400);
        lastEdit = clock.elapsed();
        // With a gap as long as the delay, the timer may have run out between two edits and a
        // second build would be no fault of the timer. The test then fails with this reason. The
        // first pass has no edit before it and is skipped.
        if (count > 0 && lastEdit - lastEditEnd >= TAutoBuildTimer::DelayMs) ADD_FAILURE() << "the machine kept the test waiting";
        edit();
        lastEditEnd = clock.elapsed();
    }
    // The start of the edit is returned because the timer is started again inside it, so a full
    // delay counted from here can never be longer than the real wait.
    return lastEdit;
}

TEST(AutoBuildTimerTest, EveryEditStartsTheSecondAgainAndTheBuildRunsOnceAfterTheLast) {
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> builds;
    TAutoBuildTimer timer([&builds, &clock] { builds.push_back(clock.elapsed()); });
    // The edits begin near 0, 400 and 800 ms. A wait that was not started again would end a full
    // delay after the first edit, some 800 ms too early for the check on the build time.
    const qint64 lastEdit = EditFourHundredMillisecondsApart(clock, [&timer] { timer.Edited(true, false); });
    EXPECT_TRUE(QTest::qWaitFor([&builds] { return !builds.empty(); }, 3000));
    // Waits on past the first build, so that a second one left over from an earlier edit would
    // still be counted.
    QTest::qWait(1200);
    ASSERT_EQ(builds.size(), 1u);
    // Five milliseconds of slack keep a small difference between the timer and the clock from
    // failing the test.
    EXPECT_GE(builds[0] - lastEdit, TAutoBuildTimer::DelayMs - 5);
    EXPECT_FALSE(timer.IsWaiting());
}

TEST(AutoBuildTimerTest, NoWaitStartsWithAutoBuildOffOrWhileAQuietRoadRuns) {
    int builds = 0;
    TAutoBuildTimer timer([&builds] { ++builds; });
    // The first argument is the auto-build switch, the second tells whether a quiet road runs. A
    // wait starts only for true and false.
    timer.Edited(false, false);
    EXPECT_FALSE(timer.IsWaiting());
    timer.Edited(true, true);
    EXPECT_FALSE(timer.IsWaiting());
    // A quiet edit does not prolong a wait that an earlier edit started either.
    timer.Edited(true, false);
    EXPECT_TRUE(timer.IsWaiting());
    timer.Stop();
    // Runs the event loop for longer than the stopped wait would have lasted, so a timer that was
    // still alive would raise the count.
    QTest::qWait(1100);
    EXPECT_EQ(builds, 0);
}

// Runs the same rules through the real main window. The tests read the outcome from the run flags,
// the log, the range boxes and the card store.
class AutoBuildWindowTest : public MainWindowTest {
protected:
    // Opens the fixture's default script as the current deck without building it. The tests below
    // rely on its first line being CARDSIZE=6,9, on #00FF00 occurring in it and on its having
    // cards 3 and 4.
    TfrmMain& OpenFirstDeck() {
        TfrmMain& window = StartWindow();
        window.ScriptFiles().OpenScriptFile(WriteScript("first.tvm"));
        return window;
    }
    // The name has to be the object name of a line edit in the window, as the result of the search
    // is used at once.
    static QString RangeBox(TfrmMain& window, const char* name) {
        return window.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    }
};

TEST_F(AutoBuildWindowTest, ThreeCharactersTypedFourHundredMillisecondsApartBuildTheCardOnce) {
    TfrmMain& window = OpenFirstDeck();
    window.Switches().SetAutoBuild(true);
    TScriptEditor* editor = window.CurrentEditor();
    // At the end of the first line, where blanks change nothing the cards show.
    editor->setCursorPosition(0, editor->text(0).trimmed().size());
    QElapsedTimer clock;
    clock.start();
    // Build card writes the card's number into the range boxes just before it builds.
    qint64 firstBuild = -1;
    // Emptied before the signal is connected: the clearing itself is not recorded, and the card
    // number written later is sure to be a change, without which textChanged would not be sent.
    window.Switches().SetRangeStart(QString());
    QObject::connect(window.findChild<QLineEdit*>(QStringLiteral("edtRangeStart")), &QLineEdit::textChanged, &window,
                     [&firstBuild, &clock] {
                         // Keeps the first time only, so that a later build cannot hide one that
                         // came too early.
                         if (firstBuild < 0) firstBuild = clock.elapsed();
                     });
    const qint64 lastKey = EditFourHundredMillisecondsApart(clock, [editor] { QTest::keyClick(editor, Qt::Key_Space); });
    EXPECT_EQ(editor->text(0), QStringLiteral("CARDSIZE=6,9   \n"));
    EXPECT_TRUE(QTest::qWaitFor([&window] { return window.RunFlags().RunBuildCount() > 0; }, 4000)) << window.LogText().toStdString();
    EXPECT_GE(firstBuild - lastKey, TAutoBuildTimer::DelayMs - 5);
    // Leaves time for a second build, which an edit that had not restarted the wait would bring.
    QTest::qWait(1200);
    EXPECT_EQ(window.RunFlags().RunBuildCount(), 1);
    EXPECT_TRUE(window.CurrentDeck()->Document().Built);
    EXPECT_FALSE(window.RunFlags().IsQuiet());
}

TEST_F(AutoBuildWindowTest, WithAutoBuildOffEditsAndHighlightStartNoBuild) {
    TfrmMain& window = OpenFirstDeck();
    window.Switches().SetAutoBuild(false);
    // The text changes, which would start the wait if the switch were on.
    window.CurrentEditor()->append(QStringLiteral(" "));
    EXPECT_FALSE(window.IsAutoBuildWaiting());
    window.Action(QStringLiteral("actHighlight_all"))->trigger();
    EXPECT_TRUE(window.Switches().IsHighlightAll());
    EXPECT_EQ(window.RunFlags().RunBuildCount(), 0);
    // The same action switches the highlight off again, so it works as a toggle.
    window.Action(QStringLiteral("actHighlight_all"))->trigger();
    EXPECT_FALSE(window.Switches().IsHighlightAll());
    window.Action(QStringLiteral("actAutoBuild"))->trigger();
    EXPECT_TRUE(window.Switches().IsAutoBuild());
    window.Action(QStringLiteral("actPartial"))->trigger();
    EXPECT_TRUE(window.Switches().IsPartialBuild());
}

TEST_F(AutoBuildWindowTest, BuildCardBuildsTheCurrentCardAloneAndKeepsItsNumberInTheRangeBoxes) {
    TfrmMain& window = OpenFirstDeck();
    // Nothing was validated or built before, so Build card has to manage from a script that was
    // just opened, and it takes card 1.
    window.actBuildCardExecute();
    EXPECT_TRUE(window.CurrentDeck()->Document().Built) << window.LogText().toStdString();
    EXPECT_EQ(RangeBox(window, "edtRangeStart"), QStringLiteral("1"));
    EXPECT_EQ(RangeBox(window, "edtRangeEnd"), QStringLiteral("1"));
    // The whole deck, then a change that Build card shows on the current card alone.
    window.Switches().SetRangeEnd(QStringLiteral("10"));
    window.actBuildExecute();
    TDMData& store = window.CurrentDeck()->CardStore();
    // Looking up a card also moves the store to it, and the image is then read from that place. A
    // card that is not found gives a null image.
    const auto cardImage = [&store](int card) { return store.LocateCard(card) ? store.GetCardImage() : QImage(); };
    const QImage third = cardImage(3);
    const QImage fourth = cardImage(4);
    ASSERT_FALSE(third.isNull());
    // Reading the images left the store on card 4. Moving it back makes card 3 the current card,
    // which is the one Build card takes.
    ASSERT_TRUE(store.LocateCard(3));
    // The colour changes throughout the script, so the new image of card 3 has to differ, while
    // the stored image of card 4 has to stay as the whole build left it.
    window.CurrentEditor()->setText(window.CurrentEditor()->text().replace(QStringLiteral("#00FF00"), QStringLiteral("#FF0000")));
    window.actBuildCardExecute();
    EXPECT_EQ(RangeBox(window, "edtRangeStart"), QStringLiteral("3"));
    EXPECT_EQ(RangeBox(window, "edtRangeEnd"), QStringLiteral("3"));
    EXPECT_NE(cardImage(3), third);
    EXPECT_EQ(cardImage(4), fourth);
    // Build card switches these for its own run and has to put them back, or later builds would
    // stay quiet, show no progress or stop at one card.
    EXPECT_FALSE(window.RunFlags().IsQuiet());
    EXPECT_TRUE(window.Engine().ShowProgress());
    EXPECT_FALSE(window.RunFlags().IsSingleCard());

    // A script that does not validate builds nothing and still leaves the quiet flag off.
    window.CurrentEditor()->setText(QStringLiteral("CARDSIZE=6,9\nENDIF\n"));
    window.actBuildCardExecute();
    EXPECT_FALSE(window.CurrentDeck()->Document().Built);
    // Card 1, the whole deck and card 3 make three. The script with an ENDIF that closes nothing
    // is stopped before a build is counted.
    EXPECT_EQ(window.RunFlags().RunBuildCount(), 3);
    EXPECT_FALSE(window.RunFlags().IsQuiet());
}

TEST_F(AutoBuildWindowTest, BuildPreVisualKeepsNoCardImagesAndRestoresTheSwitches) {
    TfrmMain& window = OpenFirstDeck();
    window.actValidateExecute();
    // Set to a known value first, so that the check after the build can tell that the switch was
    // restored.
    window.Module().SetNoShowScript(false);
    window.actBuildPreVisualExecute();
    TDeck& deck = *window.CurrentDeck();
    EXPECT_TRUE(deck.Document().Built) << window.LogText().toStdString();
    // Either the card is not in the store or it has no image. The image is read only after the
    // card was found.
    EXPECT_TRUE(!deck.CardStore().LocateCard(1) || deck.CardStore().GetCardImage().isNull());
    EXPECT_TRUE(deck.Flow().StoreCards);
    EXPECT_FALSE(window.Module().NoShowScript());
    EXPECT_TRUE(window.Engine().ShowProgress());
}

TEST_F(AutoBuildWindowTest, ADirectEditRebuildsTheCardWithoutLoggingOnlyWithAutoBuild) {
    TfrmMain& window = OpenFirstDeck();
    window.RefreshAfterDirectEdit();
    EXPECT_EQ(window.RunFlags().RunBuildCount(), 0);
    window.Switches().SetAutoBuild(true);
    window.RefreshAfterDirectEdit();
    EXPECT_EQ(window.RunFlags().RunBuildCount(), 1);
    // Has to be checked before the ordinary build below, which writes this text to the log.
    EXPECT_FALSE(window.LogText().contains(QStringLiteral("Deck built"))) << window.LogText().toStdString();
    // The log is on again afterwards.
    window.actBuildExecute();
    EXPECT_TRUE(window.LogText().contains(QStringLiteral("Deck built")));
}

TEST_F(AutoBuildWindowTest, F7TintsTheCaretsLineAndAgainSwitchesItOff) {
    TfrmMain& window = StartWindow();
    window.ScriptFiles().OpenScriptFile(WriteScript("tinted.tvm", "CARDSIZE=6,9\n; a comment\nRECTANGLE=\"1-2\", 2, 3, 2, 2, #00FF00\n"));
    TDeck& deck = *window.CurrentDeck();
    window.EditorView().SetCurrentEditorCaretLine(3);
    window.actHighlight_currentExecute();
    // The tint is found by the expanded line, in which the blanks after the commas are gone, and
    // not by the text in the editor.
    EXPECT_EQ(deck.Resources().HighlightLine(), QStringLiteral("RECTANGLE=\"1-2\",2,3,2,2,#00FF00"));
    EXPECT_EQ(window.RunFlags().RunBuildCount(), 1) << window.LogText().toStdString();
    // The caret has not moved, so the same command now removes the tint.
    window.actHighlight_currentExecute();
    EXPECT_EQ(deck.Resources().HighlightLine(), QString());
    window.actHighlight_currentExecute();
    EXPECT_FALSE(deck.Resources().HighlightLine().isEmpty());
    // The comment gave no expanded line.
    window.EditorView().SetCurrentEditorCaretLine(2);
    window.actHighlight_currentExecute();
    EXPECT_EQ(deck.Resources().HighlightLine(), QString());
    // Each of the four calls builds once, those that clear the tint included, since the card has
    // to be drawn again without it.
    EXPECT_EQ(window.RunFlags().RunBuildCount(), 4);
}

TEST_F(AutoBuildWindowTest, AMiddleClickOnBuildStepsOverCommentsAndBlankLinesFirst) {
    TfrmMain& window = StartWindow();
    window.ScriptFiles().OpenScriptFile(WriteScript("steps.tvm", "CARDSIZE=6,9\n\n; a comment\n  \nRECTANGLE=\"1-2\", 2, 3, 2, 2, #00FF00\n"));
    window.actValidateExecute();
    window.EditorView().SetCurrentEditorCaretLine(1);
    auto* build = window.findChild<QPushButton*>(QStringLiteral("btnBuild"));
    ASSERT_NE(build, nullptr);
    QTest::mouseClick(build, Qt::MiddleButton);
    EXPECT_EQ(window.BuildControls().CaretLineNumber(), 5);
    EXPECT_EQ(window.RunFlags().RunBuildCount(), 1);
    // On the last line the caret stays.
    window.EditorView().SetCurrentEditorCaretLine(6);
    QTest::mouseClick(build, Qt::MiddleButton);
    EXPECT_EQ(window.BuildControls().CaretLineNumber(), 6);
    // The click still builds when the caret has nowhere to go.
    EXPECT_EQ(window.RunFlags().RunBuildCount(), 2);
}

TEST_F(AutoBuildWindowTest, ARightClickOnValidateValidatesAndBuilds) {
    TfrmMain& window = OpenFirstDeck();
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnValidate")), Qt::RightButton);
    EXPECT_TRUE(window.CurrentDeck()->Document().Built);
    EXPECT_EQ(window.RunFlags().RunBuildCount(), 1);
    // The right click must not leave a request to print behind.
    EXPECT_FALSE(window.IsPrintAfterBuild());
}

TEST_F(AutoBuildWindowTest, TheImageSaveNeedsBuiltCardsAndAChosenFolder) {
    TfrmMain& window = OpenFirstDeck();
    // A program that does not exist makes each start fail with a line in the log, which shows how
    // many copies were tried without running any.
    window.Module().SetChildProgram(Folder.filePath(QStringLiteral("no-such-program")));
    // No dialog is answered here, as the command ends with the message while there are no built
    // cards.
    window.actSaveImgMTExecute();
    EXPECT_TRUE(window.LogText().contains(QStringLiteral("No cards were created with this script.")));
    window.actValidateExecute();
    window.actBuildExecute();
    // Cancel leaves the folder empty: no copy is started, so none can fail to start.
    QTimer::singleShot(0, &window, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
    });
    window.actSaveImgMTExecute();
    EXPECT_FALSE(window.LogText().contains(QStringLiteral("was not started")));
    QTimer::singleShot(0, &window, [this] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>(QStringLiteral("edtPath"))->setText(Folder.path());
        // Two processes, so the log has to name copy 1 and copy 2.
        dialog->findChild<QSlider*>(QStringLiteral("trbThread"))->setValue(2);
        dialog->findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
    });
    window.actSaveImgMTExecute();
    EXPECT_TRUE(window.LogText().contains(QStringLiteral("copy 1 was not started")));
    EXPECT_TRUE(window.LogText().contains(QStringLiteral("copy 2 was not started")));
}

TEST_F(AutoBuildWindowTest, TheImageSaveDialogKeepsItsChoicesAndCancelEmptiesTheFolder) {
    {
        // The dialog lives in its own block, so it is gone before the second one opens and the
        // choices can only come back from what was stored.
        TfrmSaveImgMT dialog;
        EXPECT_EQ(dialog.ProcessCount(), 1);
        EXPECT_EQ(dialog.Oversample(), 1);
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("labThread"))->text(), QStringLiteral("Threads: 1"));
        dialog.findChild<QLineEdit*>(QStringLiteral("edtPath"))->setText(QStringLiteral("/images"));
        // The buttons are counted from 0 and the format is the button's position, so the seventh
        // button is read back as 6.
        dialog.findChildren<QRadioButton*>().at(6)->setChecked(true);
        dialog.findChild<QSlider*>(QStringLiteral("trbThread"))->setValue(5);
        dialog.findChild<QSlider*>(QStringLiteral("trbOverSample"))->setValue(3);
        dialog.findChild<QLineEdit*>(QStringLiteral("edtDPI"))->setText(QStringLiteral("300"));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("labThread"))->text(), QStringLiteral("Threads: 5"));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("labOverSample"))->text(), QStringLiteral("Oversamp.: 3"));
        // Accepting stores the choices; the second dialog has to start with them.
        dialog.accept();
        EXPECT_EQ(dialog.OutputFolder(), QStringLiteral("/images"));
    }
    {
        TfrmSaveImgMT dialog;
        EXPECT_EQ(dialog.OutputFolder(), QStringLiteral("/images"));
        EXPECT_EQ(dialog.ImageFormat(), 6);
        EXPECT_EQ(dialog.ProcessCount(), 5);
        EXPECT_EQ(dialog.Oversample(), 3);
        EXPECT_EQ(dialog.DpiText(), QStringLiteral("300"));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("labOverSample"))->text(), QStringLiteral("Oversamp.: 3"));
        // Cancel empties the folder, which is how the caller sees that nothing was chosen.
        dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        EXPECT_EQ(dialog.OutputFolder(), QString());
    }
    // The fallback x would come back if the key were missing, so an empty string means that an
    // empty path was stored. The thread count keeps its 5, as Cancel clears just the folder.
    EXPECT_EQ(ReadIniString(QStringLiteral("main"), QStringLiteral("output_path"), QStringLiteral("x")), QString());
    EXPECT_EQ(ReadIniInteger(QStringLiteral("main"), QStringLiteral("output_threads"), 0), 5);
}

TEST_F(AutoBuildWindowTest, CreateBatchWritesAShellScriptThatBuildsThePdfOfTheScript) {
    TfrmMain& window = StartWindow();
    // No script is open yet, so there is nothing to make a batch for.
    window.actBatchCreateExecute();
    EXPECT_FALSE(window.LogText().contains(QStringLiteral("Batch created")));
    // The name holds a quote, blanks, a dollar sign, a semicolon and backquotes. The batch has to
    // quote them so that the shell takes the path as one plain word.
    const QString script = WriteScript("it's $HOME; `x`.tvm");
    window.ScriptFiles().OpenScriptFile(script);
    // Stands in for the program and prints its arguments instead of building a PDF.
    window.Module().SetChildProgram(QStringLiteral("/bin/echo"));
    window.actBatchCreateExecute();
    const QString batch = Folder.filePath(QStringLiteral("it's $HOME; `x`.sh"));
    EXPECT_TRUE(window.LogText().contains(QStringLiteral("Batch created: ") + batch)) << window.LogText().toStdString();
    QProcess shell;
    shell.start(QStringLiteral("sh"), {batch});
    ASSERT_TRUE(shell.waitForFinished(10000));
    // Had the shell expanded $HOME, run x or split the line at the semicolon, the printed path
    // would differ from the script's. The two options follow it on the same line.
    EXPECT_EQ(QString::fromUtf8(shell.readAllStandardOutput()), script + QStringLiteral(" /CREATEPDF /NOPDFDIAG\n"));
}

}  // namespace
}  // namespace tavomir
