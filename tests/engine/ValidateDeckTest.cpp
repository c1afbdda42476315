// Validation from end to end: the editor's lines with their origins, the passes in their order,
// the outcome in the log and on the deck, the seed, the dumps and the missing linked files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <functional>
#include <map>

#include "deck/TDMBase.h"
#include "deck/store/TDMData.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "engine/TEngine.h"
#include "linking/TValidationRun.h"
#include "support/TRecordingLogView.h"
#include "support/TRecordingMainWindow.h"
#include "support/TestSettingsModule.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

// An engine whose passes and checker can be the test's own; every pass run is noted by number.
class TTestEngine : public TEngine {
public:
    using TPass = std::function<bool(TValidationRun&)>;
    using TEngine::TEngine;

    // A pass listed here replaces the engine's own for its number, and other numbers fall through
    // to the engine. An entry stays for later validations until it is overwritten or erased.
    std::map<int, TPass> Passes;
    // While this is empty the engine's own checker runs, so assigning nullptr brings that one
    // back.
    std::function<void(TValidationRun&)> Checker;
    // Grows across validations, since nothing here clears it between them. A test that wants the
    // passes of one run clears it first or cuts out its slice.
    std::vector<int> PassesRun;
    int CheckerRuns = 0;

protected:
    // The number is noted before the pass runs, so a pass that returns false is still in the list:
    // a stop at pass 3 leaves {0, 1, 2, 3}.
    bool RunValidationPass(TValidationRun& run, int passNumber) override {
        PassesRun.push_back(passNumber);
        const auto pass = Passes.find(passNumber);
        // The test's pass runs instead of the engine's, not in addition to it, so whatever the
        // engine does under that number does not happen in that test.
        return pass == Passes.end() ? TEngine::RunValidationPass(run, passNumber) : pass->second(run);
    }
    // Counts the call whichever checker then runs. A count of 0 therefore means that the run ended
    // before it got to the checker.
    void RunDirectiveChecker(TValidationRun& run) override {
        ++CheckerRuns;
        if (Checker) Checker(run);
        else TEngine::RunDirectiveChecker(run);
    }
};

// Wires a real engine, log and deck to a recording window and log view, so that a test reads the
// outcome from what the window and the view were told and from the deck itself.
class ValidateDeckTest : public ::testing::Test {
protected:
    // One view takes both the log lines and the status text, which is why the tests find both in
    // View.
    ValidateDeckTest() {
        Log.SetLines(&View);
        Log.SetStatusLabel(&View);
        Engine.SetSettingsModule(&Base.Settings);
        Deck.ResetDeckSettings();
    }

    // Works on the same deck, engine and window at each call. Tests that call it twice use this to
    // see what one validation leaves behind for the next.
    void Validate(const QString& script) {
        Engine.ValidateDeck(Deck, script, Roles);
    }

    // The deck's script becomes "deck.tvm" in a folder of the test's own, with the dumps on.
    void SaveScriptWithDumps() {
        // The file itself is empty, because the text to validate is handed to Validate. Only its
        // name matters here: it gives the folder for the dumps and the ending of their names, as
        // in "004_deck.tvm".
        Deck.SetFileName(testing::WriteFile(Folder.filePath(QStringLiteral("deck.tvm")), ""));
        Base.Settings.SetSaveIntermediate(true);
    }

    // The label step 1 sets the frame recursion, as FRAMEREC does.
    void SetFrameRecursionInLabelStep(int frameRecursion) {
        // The value is captured by copy because the lambda is stored in the engine and runs after
        // this method has returned.
        Engine.Passes[9] = [frameRecursion](TValidationRun& run) {
            run.Deck().Flow().FrameRecursion = frameRecursion;
            return true;
        };
    }

    // Taken when the fixture is built, before any validation, so that a test can show that
    // validating does not move the process's current folder.
    const QString StartFolder = QDir::currentPath();
    QTemporaryDir Folder;

    // The order of these members matters: the log takes the window's address, the engine takes the
    // log, and the roles are made from the window. Members are built from top to bottom and
    // destroyed in reverse, so each outlives those that refer to it.
    TTestSettings Base;
    TRecordingMainWindow Window;
    TRecordingLogView View;
    TLog Log{&Window};
    TTestEngine Engine{Log};
    TWindowRoles Roles = TWindowRoles::Of(Window);
    TDeck Deck;
};

TEST_F(ValidateDeckTest, EmptyAndCommentScriptsAreValid) {
    for (const QString& script : {QString(), QStringLiteral("; a comment\n' another\n\n"),
                                 QStringLiteral("; no line break at the end")}) {
        // All three scripts go through the same engine, so its counters add up over the loop.
        Validate(script);
        EXPECT_TRUE(Deck.Document().Valid) << script.toStdString();
        EXPECT_FALSE(Deck.Document().Built);
        EXPECT_EQ(View.StatusText, QStringLiteral("Deck valid"));
        EXPECT_FALSE(View.Lines.contains(QStringLiteral("Deck not valid")));
        EXPECT_FALSE(Window.LabelErrorActionEnabled());
    }
    // Every pass in order, then the label step 2 once for the default frame recursion of 2.
    EXPECT_EQ(Engine.PassesRun.size(), 3u * 13u);
    // Cuts out the first of the three validations: passes 0 to 11, then 12 for the single repeat.
    EXPECT_EQ(std::vector<int>(Engine.PassesRun.begin(), Engine.PassesRun.begin() + 13),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(Engine.CheckerRuns, 3);
}

// The log hands no control to the window; the window catches up between passes instead.
TEST_F(ValidateDeckTest, TheWindowCatchesUpAfterEachPassNotAfterEachLine) {
    // Writes 50 lines within a single pass. If each line let the window process its messages, the
    // count compared below would exceed the number of passes.
    Engine.Passes[1] = [this](TValidationRun&) {
        for (int line = 0; line < 50; ++line) Log.AddMessage(QStringLiteral("busy"));
        return true;
    };
    Validate(QStringLiteral("A=1"));
    EXPECT_EQ(View.Lines.count(QStringLiteral("busy")), 50);
    EXPECT_EQ(Window.ProcessedMessages, static_cast<int>(Engine.PassesRun.size()));
}

TEST_F(ValidateDeckTest, LinesCarryTheirEditorLineAndNoBreakSpacesBecomeBlanks) {
    QStringList seenLines;
    QStringList seenOrigins;
    // Pass 0 is the earliest point at which a test can see the lines, before another pass can
    // change them.
    Engine.Passes[0] = [&](TValidationRun& run) {
        seenLines = ScriptLineTexts(run.Deck().ScriptLines());
        seenOrigins = ScriptLineOrigins(run.Deck().ScriptLines());
        return true;
    };
    Validate(QStringLiteral("A=1\r\nB=\u00A02\rC=3\n\nD"));
    EXPECT_EQ(seenLines, QStringList({"A=1", "B= 2", "C=3", "", "D"}));
    EXPECT_EQ(seenOrigins, QStringList({"1", "2", "3", "4", "5"}));
}

TEST_F(ValidateDeckTest, OnlyTheFirstErrorIsShownAndTheCaretGoesToItsLine) {
    Engine.Checker = [](TValidationRun& run) {
        run.ReportValidationError(QStringLiteral("First problem"), 1);
        run.ReportValidationError(QStringLiteral("Second problem"), 2);
    };
    Validate(QStringLiteral("CARDS=1\nRECTANGLE=x\nCIRCLE=y\n"));
    EXPECT_FALSE(Deck.Document().Valid);
    EXPECT_EQ(View.Lines, QStringList({"2: First problem", "Deck not valid"}));
    EXPECT_NE(View.StatusText, QStringLiteral("Deck valid"));
    EXPECT_TRUE(Window.Calls.contains(QStringLiteral("FocusCurrentEditor()")));
    EXPECT_EQ(Window.CurrentEditorCaretLine(), 2);
    EXPECT_TRUE(Window.LabelErrorActionEnabled());
}

TEST_F(ValidateDeckTest, AQuietRunLeavesTheCaretAlone) {
    Window.SetQuiet(true);
    Engine.Checker = [](TValidationRun& run) { run.ReportValidationError(QStringLiteral("Problem"), 0); };
    Validate(QStringLiteral("X=1"));
    EXPECT_FALSE(Deck.Document().Valid);
    EXPECT_TRUE(Window.Calls.contains(QStringLiteral("FocusCurrentEditor()")));
    EXPECT_EQ(Window.CurrentEditorCaretLine(), 0);
}

TEST_F(ValidateDeckTest, APassThatStopsTheRunEndsTheLogWithItsOwnMessage) {
    // Stands in for a pass that reports an error, logs its own closing words and stops. The usual
    // "Deck not valid" must then be absent, while the caret still goes to the line with the error.
    Engine.Passes[3] = [this](TValidationRun& run) {
        run.ReportValidationError(QStringLiteral("File not found <missing.txt>"), 0);
        Log.AddMessage(QStringLiteral("Validation aborted"));
        return false;
    };
    Validate(QStringLiteral("INCLUDE=missing.txt"));
    EXPECT_EQ(Engine.PassesRun, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Engine.CheckerRuns, 0);
    EXPECT_FALSE(Deck.Document().Valid);
    EXPECT_EQ(View.Lines, QStringList({"1: File not found <missing.txt>", "Validation aborted"}));
    EXPECT_EQ(Window.CurrentEditorCaretLine(), 1);
}

TEST_F(ValidateDeckTest, LabelStepTwoRepeatsOncePerFrameRecursionLevelAboveOne) {
    // The repeats carry on the numbering after the last regular pass, 11. A recursion of N gives N
    // - 1 repeats, so 3 gives 12 and 13, while 1 and 0 give none.
    const struct {
        int frameRecursion;
        std::vector<int> repeats;
    } cases[] = {{3, {12, 13}}, {1, {}}, {0, {}}, {2, {12}}};
    for (const auto& testCase : cases) {
        // The list still holds the passes of the case before, which would shift the slice taken
        // below.
        Engine.PassesRun.clear();
        SetFrameRecursionInLabelStep(testCase.frameRecursion);
        Validate(QString());
        const std::vector<int> repeats(Engine.PassesRun.begin() + TEngine::ValidationPassCount, Engine.PassesRun.end());
        EXPECT_EQ(repeats, testCase.repeats) << testCase.frameRecursion;
    }
}

TEST_F(ValidateDeckTest, FrameRecursionStopsAtItsLimit) {
    SetFrameRecursionInLabelStep(2000000000);
    Validate(QString());
    // The first level is covered by the regular pass, so the limit of 100 named in the log leaves
    // 99 repeats: 12 + 100 - 1 = 111 passes.
    EXPECT_EQ(Engine.PassesRun.size(), std::size_t(TEngine::ValidationPassCount + TEngine::MaxFrameRecursion - 1));
    EXPECT_TRUE(View.Lines.contains(QStringLiteral("Frame recursion of 2000000000 levels limited to 100")));
}

TEST_F(ValidateDeckTest, AFalseLastLinkRunSkipsTheRepeatsButNotTheirDumps) {
    SaveScriptWithDumps();
    SetFrameRecursionInLabelStep(3);
    // The added line serves as a marker. A dump is written before its pass runs, so the first dump
    // 011 lacks LAST=1; finding it there afterwards proves that the dumps of the skipped repeats
    // were still written.
    Engine.Passes[11] = [](TValidationRun& run) {
        run.Deck().InsertScriptLine(0, TScriptLine{QStringLiteral("LAST=1"), QString()});
        return false;
    };
    Validate(QStringLiteral("A=1"));
    EXPECT_EQ(Engine.PassesRun.back(), 11);
    EXPECT_EQ(Engine.CheckerRuns, 0);
    // No error was reported here: the false result alone makes the deck invalid.
    EXPECT_FALSE(Deck.Document().Valid);
    // The repeats write over the last pass's dump: it shows the lines as the last repeat got them.
    EXPECT_EQ(testing::ReadAll(Folder.filePath(QStringLiteral("011_deck.tvm"))), QByteArray("LAST=1\nA=1\n"));
    EXPECT_EQ(QDir(Folder.path()).entryList({QStringLiteral("01[2-9]_deck.tvm")}, QDir::Files), QStringList());
}

TEST_F(ValidateDeckTest, AChangedPageLineGivesALightBuildAtTheSecondValidation) {
    Deck.SetFileName(Folder.filePath(QStringLiteral("deck.tvm")));
    Base.Settings.SetLightBuild(true);
    Engine.Checker = [](TValidationRun&) {};
    TDMData& store = Deck.CardStore();
    // The store needs a card, since an empty one rules out a light build. An assertion stops the
    // test here because without the image the later checks would fail for the wrong reason.
    ASSERT_TRUE(store.StoreCardImage(1, QImage(2, 2, QImage::Format_RGB32), {}, store.PrepareBuildTable(false, false)));

    Validate(QStringLiteral("TEXT=1,A\nPAGE=21,29.7,PORTRAIT"));
    EXPECT_FALSE(Deck.Flow().LightBuild);  // nothing to compare with after loading
    // Differs from the kept script in the PAGE line alone, which is what allows the light build.
    Validate(QStringLiteral("TEXT=1,A\nPAGE=21,29.7,LANDSCAPE"));
    EXPECT_TRUE(Deck.Flow().LightBuild);
    // Now the PAGE line is the same and the TEXT line differs, so the cards must be built in full.
    Validate(QStringLiteral("TEXT=1,B\nPAGE=21,29.7,LANDSCAPE"));
    EXPECT_FALSE(Deck.Flow().LightBuild);

    // A failed validation leaves the kept copy as it was.
    Engine.Passes[3] = [](TValidationRun&) { return false; };
    Validate(QStringLiteral("TEXT=1,C"));
    // Gives pass 3 back to the engine; otherwise the validations below would stop there too.
    Engine.Passes.erase(3);
    EXPECT_EQ(Deck.PreviousScript(), QStringList({QStringLiteral("TEXT=1,B"), QStringLiteral("PAGE=21,29.7,LANDSCAPE")}));

    // Without the setting every build is full; a loaded script starts without a kept copy.
    Base.Settings.SetLightBuild(false);
    // Against the kept copy this is again a change of the PAGE line alone, so the setting is what
    // makes the build full.
    Validate(QStringLiteral("TEXT=1,B\nPAGE=21,29.7,PORTRAIT"));
    EXPECT_FALSE(Deck.Flow().LightBuild);
    Base.Settings.SetLightBuild(true);
    Deck.ClearPreviousScript();
    Validate(QStringLiteral("TEXT=1,B\nPAGE=21,29.7,PORTRAIT"));
    EXPECT_FALSE(Deck.Flow().LightBuild);
}

TEST_F(ValidateDeckTest, AnEmptyCardStoreNeverGivesALightBuild) {
    Deck.SetFileName(Folder.filePath(QStringLiteral("deck.tvm")));
    Base.Settings.SetLightBuild(true);
    Engine.Checker = [](TValidationRun&) {};
    // The same kind of PAGE change gives a light build in the test above, where the store holds an
    // image. Here nothing was stored.
    Validate(QStringLiteral("PAGE=21,29.7,PORTRAIT"));
    Validate(QStringLiteral("PAGE=21,29.7,LANDSCAPE"));
    EXPECT_FALSE(Deck.Flow().LightBuild);
}

TEST_F(ValidateDeckTest, SaveIntermediateWritesOneFilePerPassBesideTheScriptOnly) {
    SaveScriptWithDumps();
    Engine.Checker = [](TValidationRun&) {};
    Validate(QStringLiteral("A=1"));
    EXPECT_TRUE(QFileInfo::exists(Folder.filePath(QStringLiteral("004_deck.tvm"))));
    // Twelve files for passes 0 to 11. The default recursion adds one repeat, but that writes over
    // 011 instead of adding a 012.
    EXPECT_EQ(QDir(Folder.path()).entryList({QStringLiteral("0*_deck.tvm")}, QDir::Files).size(), 12);

    // A script never saved has no folder to write to.
    QTemporaryDir other;
    TWindowRoles Roles = TWindowRoles::Of(Window);
    // A separate deck is needed because the fixture's already has a file name. The dump setting is
    // still on, so only the missing name can keep the files from being written.
    TDeck unsaved;
    unsaved.ResetDeckSettings();
    Engine.ValidateDeck(unsaved, QStringLiteral("A=1"), Roles);
    EXPECT_TRUE(QDir(other.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(unsaved.Document().WorkFolder.isEmpty()) << unsaved.Document().WorkFolder.toStdString();
}

TEST_F(ValidateDeckTest, IntermediateDumpsUpToTheStoppingPass) {
    SaveScriptWithDumps();
    // Appends a line so that the dumps show when they are taken: 002 is written before this pass
    // and lacks ADDED=1, and 003 is the first to have it.
    Engine.Passes[2] = [](TValidationRun& run) {
        run.Deck().InsertScriptLine(run.Deck().ScriptLines().size(), TScriptLine{QStringLiteral("ADDED=1"), QString()});
        return true;
    };
    // The stopping pass still has its dump, 004, because the dump comes first. There is none for
    // pass 5.
    Engine.Passes[4] = [](TValidationRun&) { return false; };
    Validate(QStringLiteral("A=1\nB=2"));
    // Sorted by name because the list is compared in order.
    QStringList dumps = QDir(Folder.path()).entryList({QStringLiteral("0*_deck.tvm")}, QDir::Files, QDir::Name);
    EXPECT_EQ(dumps, QStringList({"000_deck.tvm", "001_deck.tvm", "002_deck.tvm", "003_deck.tvm", "004_deck.tvm"}));
    EXPECT_EQ(testing::ReadAll(Folder.filePath(QStringLiteral("002_deck.tvm"))), QByteArray("A=1\nB=2\n"));
    EXPECT_EQ(testing::ReadAll(Folder.filePath(QStringLiteral("003_deck.tvm"))), QByteArray("A=1\nB=2\nADDED=1\n"));
    // The script's folder is the deck's work folder while it validates; the process's current
    // folder stays where it was.
    EXPECT_EQ(QDir::currentPath(), StartFolder);
    // Canonical paths resolve symbolic links, so two spellings of the same temporary folder
    // compare equal.
    EXPECT_EQ(QDir(Deck.Document().WorkFolder).canonicalPath(), QDir(Folder.path()).canonicalPath());
}

TEST_F(ValidateDeckTest, AValidDeckKeepsItsExpandedLinesForThreadsAndTheLightBuild) {
    Deck.SetFileName(Folder.filePath(QStringLiteral("deck.tvm")));
    Base.Settings.SetLightBuild(true);
    // More than one thread is what makes the validation write the expanded lines to a file; the
    // end of this test sets 1 and gets none.
    Engine.Checker = [](TValidationRun& run) { run.Deck().Flow().Threads = 2; };
    Validate(QStringLiteral("A=1\r\nB=\u00E9"));
    const QString expanded = Deck.Document().ThreadScriptFile;
    ASSERT_FALSE(expanded.isEmpty());
    EXPECT_EQ(QFileInfo(expanded).fileName(), QStringLiteral("deck.tvm"));
    // The file is UTF-8 with plain line feeds, whatever breaks the script had, and its last line
    // is ended too.
    EXPECT_EQ(testing::ReadAll(expanded), QByteArray("A=1\nB=\xC3\xA9\n"));
    EXPECT_EQ(Deck.PreviousScript(), QStringList({QStringLiteral("A=1"), QStringLiteral("B=\u00E9")}));
    // Validated again, the lines replace the file's.
    Validate(QStringLiteral("A=2"));
    EXPECT_EQ(Deck.Document().ThreadScriptFile, expanded);
    EXPECT_EQ(testing::ReadAll(expanded), QByteArray("A=2\n"));
    // Removed so that the check below can tell whether the child copy wrote it again.
    QFile::remove(expanded);

    // A child copy builds its range itself: it writes no lines for children of its own.
    Base.Settings.SetInstanceTag(QStringLiteral("3"));
    Validate(QStringLiteral("A=1"));
    EXPECT_TRUE(Deck.Document().ThreadScriptFile.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(expanded));
    Base.Settings.SetInstanceTag(QString());

    Engine.Checker = [](TValidationRun& run) { run.Deck().Flow().Threads = 1; };
    Validate(QStringLiteral("A=1"));
    EXPECT_TRUE(Deck.Document().ThreadScriptFile.isEmpty());
    // The copy for the light build does not depend on the threads: it is kept even when no file is
    // written.
    EXPECT_EQ(Deck.PreviousScript(), QStringList({QStringLiteral("A=1")}));
}

TEST_F(ValidateDeckTest, ASeedFromTheClockIsListedAndAFixedOneRepeatsTheDraws) {
    Validate(QString());
    Validate(QString());
    // No seed is set yet, so each of the two validations lists the one it took.
    ASSERT_EQ(Window.SeedEntries().size(), 2);
    EXPECT_TRUE(Window.SeedEntries()[0].startsWith(QStringLiteral("SEED ")));

    Base.Settings.SetRandomSeed(99);
    std::vector<int> draws;
    Engine.Passes[0] = [&](TValidationRun& run) {
        // Drawing in pass 0 shows that the generator is seeded before the first pass. Equal draws
        // in two runs show that it starts afresh each time instead of carrying on.
        draws.push_back(run.Deck().Run().Random.Below(1000000));
        return true;
    };
    Validate(QString());
    Validate(QString());
    // Still the two entries from before: a fixed seed is not listed.
    EXPECT_EQ(Window.SeedEntries().size(), 2);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0], draws[1]);
}

TEST_F(ValidateDeckTest, LinkedCardCountIsTheLargestOfTheThreeRunsEvenWhenAPassStops) {
    Engine.Passes[5] = [](TValidationRun& run) {
        run.LinkCounts[0] = 4;
        return true;
    };
    Engine.Passes[7] = [](TValidationRun& run) {
        run.LinkCounts[1] = 9;
        return true;
    };
    // Stops the run before a third count is set. The result must still be the larger of 4 and 9,
    // neither their sum nor the first one.
    Engine.Passes[8] = [](TValidationRun&) { return false; };
    Validate(QString());
    EXPECT_EQ(Deck.Cards().LinkedCardCount, 9);
    EXPECT_EQ(Deck.Cards().LastLinkedCardCount, 9);
}

TEST_F(ValidateDeckTest, MissingLinkedFilesAreOfferedWithTheUndefinedLabelsAsColumns) {
    const QString created = Folder.filePath(QStringLiteral("new.csv"));
    const QString declined = Folder.filePath(QStringLiteral("declined.csv"));
    Engine.Passes[11] = [&](TValidationRun& run) {
        // The two field names become the columns of the created file, in the order in which they
        // are added here.
        run.Deck().LinkFields().AddFieldName(QStringLiteral("NAME"));
        run.Deck().LinkFields().AddFieldName(QStringLiteral("COST"));
        run.MissingTextFiles = {created, declined};
        run.ReportValidationError(QStringLiteral("Linked file not found"), 0);
        return false;
    };
    Window.Answers = {TAnswer::Yes};  // then the batch answer: no
    Validate(QStringLiteral("LINK=new.csv"));
    EXPECT_EQ(Window.Questions,
              QStringList({QStringLiteral("CSV file <%1> not found, do you want to create it?").arg(created),
                           QStringLiteral("CSV file <%1> not found, do you want to create it?").arg(declined)}));
    // Eleven equal lines, each holding the column names.
    EXPECT_EQ(testing::ReadAll(created), QByteArray("NAME,COST\n").repeated(11));
    EXPECT_FALSE(QFileInfo::exists(declined));
    // The declined file leaves no line in the log.
    EXPECT_EQ(View.Lines, QStringList({"1: Linked file not found", QStringLiteral("Created CSV file <%1>").arg(created)}));
}

TEST_F(ValidateDeckTest, ALinkedFileThatCannotBeCreatedIsLoggedWithTheReasonNotAsCreated) {
    // The parent folders do not exist, so opening the file for writing fails without any change to
    // permissions.
    const QString unwritable = Folder.filePath(QStringLiteral("no/such/folder/new.csv"));
    Engine.Passes[11] = [&](TValidationRun& run) {
        run.MissingTextFiles = {unwritable};
        run.ReportValidationError(QStringLiteral("Linked file not found"), 0);
        return false;
    };
    Window.Answers = {TAnswer::Yes};
    Validate(QStringLiteral("LINK=new.csv"));
    // An assertion, because the next check reads the second line and needs it to exist.
    ASSERT_EQ(View.Lines.size(), 2);
    EXPECT_TRUE(View.Lines[1].startsWith("Unable to write to " + unwritable + ": ")) << View.Lines[1].toStdString();
}

TEST_F(ValidateDeckTest, EveryRunStartsFromTheJustLoadedState) {
    Engine.Checker = [](TValidationRun& run) {
        // Turns the line into a comment: X=1 becomes 'X=1 in the deck, as checked below.
        run.ReportWarningCommentOut(QStringLiteral("Odd value"), 0);
        run.Deck().SetLabel(QStringLiteral("[OLD]"), QStringLiteral("1"));
        run.Deck().Jobs().AddTodoItem(QStringLiteral("later"));
    };
    // Set before the validation to show that the starting state leaves this view setting as it
    // was.
    Deck.SetCanvasViewVisible(true);
    Validate(QStringLiteral("X=1"));
    EXPECT_TRUE(Deck.Document().Valid);  // a warning alone keeps the deck valid
    EXPECT_TRUE(Deck.Flow().HasWarnings);
    EXPECT_EQ(ScriptLineTexts(Deck.ScriptLines()), QStringList({"'X=1"}));
    EXPECT_TRUE(Deck.Document().CanvasViewVisible);

    Engine.Checker = nullptr;
    Base.Settings.AddLabelPreset(QStringLiteral("[title]"), QStringLiteral("Preset"));
    Validate(QStringLiteral("X=1"));
    EXPECT_FALSE(Deck.Flow().HasWarnings);
    EXPECT_TRUE(Deck.WarningLines().IsEmpty());
    EXPECT_TRUE(Deck.Jobs().TodoItems().isEmpty());
    // The preset is stored in upper case, and [OLD], set by the checker of the first run, is gone.
    EXPECT_EQ(Deck.Labels(), (TLabelList{{"[TITLE]", "Preset"}}));
    EXPECT_EQ(ScriptLineTexts(Deck.ScriptLines()), QStringList({"X=1"}));
}

// The page labels and the watermark belong to the script that recorded them: a script without
// them prints pages without them.
TEST_F(ValidateDeckTest, PageLabelsAndTheWatermarkAreThoseOfTheLastValidation) {
    Validate(QStringLiteral("HEADER=1,Title,LEFT\nFOOTER=1,Page #\nPAGEIMAGE=http://example.org/mark.png,P"));
    EXPECT_EQ(Deck.Preview().HeaderLabels.Labels(TPageLabelAlignment::Left).size(), 1U);
    EXPECT_EQ(Deck.Preview().PageImage.File, QStringLiteral("http://example.org/mark.png"));

    Validate(QStringLiteral("CARDS=1"));
    EXPECT_TRUE(Deck.Preview().HeaderLabels.IsEmpty());
    EXPECT_TRUE(Deck.Preview().FooterLabels.IsEmpty());
    EXPECT_TRUE(Deck.Preview().PageImage.File.isEmpty());
    EXPECT_FALSE(Deck.Preview().PageImage.Proportional);
}

// A build raises the card total for its copies; the next validation starts the totals and the
// rich-text switch afresh, also when it stops before the checker sets them again.
TEST_F(ValidateDeckTest, CardTotalsAndRichTextAreThoseOfTheLastValidation) {
    Validate(QStringLiteral("CARDS=12\nHTMLTEXT=1,CALC(1)"));
    EXPECT_TRUE(Deck.Flow().UsesRichText);
    EXPECT_EQ(Deck.Cards().ValidatedCardTotal, 12);
    // Plays the part of the build by raising the total by hand. The next validation must come out
    // at 5, with no trace of the 20.
    Deck.Cards().CardTotal = 20;

    Validate(QStringLiteral("CARDS=5"));
    EXPECT_FALSE(Deck.Flow().UsesRichText);
    EXPECT_EQ(Deck.Cards().CardTotal, 5);
    EXPECT_EQ(Deck.Cards().ValidatedCardTotal, 5);

    Validate(QStringLiteral("HTMLTEXT=1,CALC(1)"));
    // With pass 1 stopping, the checker never reads CARDS=5. The total of 0 and the cleared switch
    // can therefore come only from a reset made before the checker, not from the script.
    Engine.Passes[1] = [](TValidationRun&) { return false; };
    Validate(QStringLiteral("CARDS=5"));
    EXPECT_FALSE(Deck.Flow().UsesRichText);
    EXPECT_EQ(Deck.Cards().ValidatedCardTotal, 0);
}

TEST_F(ValidateDeckTest, TheInstalledGameIconFontHasItsFixedAlias) {
    Window.SetGameIconFontName(QStringLiteral("Game Icons Net"));
    Validate(QString());
    // The script is empty, so the one alias comes from the font name set on the window. The
    // assertion guards the indexing below.
    ASSERT_EQ(Deck.FontAliases().size(), 1u);
    EXPECT_EQ(Deck.FontAliases()[0].From, QStringLiteral("GameIcons"));
    EXPECT_EQ(Deck.FontAliases()[0].To, QStringLiteral("Game Icons Net"));
}

}  // namespace
}  // namespace tavomir
