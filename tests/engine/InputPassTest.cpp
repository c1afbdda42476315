// The INPUT pass: rows for the dialog, answers kept in the script's ini file, quiet runs and runs
// without a user taking the stored or default answers, and the errors that stop the run.
#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "engine/PassTestSupport.h"
#include "platform/SettingsFile.h"
#include "support/TRecordingMainWindow.h"
#include "support/TestFiles.h"
#include "vocabulary/Vocabulary.h"

using namespace tavomir;
using namespace tavomir::testing;

namespace {

// Fixture that gives each test a temporary folder of its own, with the deck named deck.tvs inside
// it, so the pass keeps its answers in deck.ini next to it. A test sets the script, queues dialog
// answers in Window or makes it quiet, and calls Engine.AskInputs. It then reads back the
// rewritten script lines, the log and the ini file.
class InputPassTest : public TPassTest {
protected:
    InputPassTest() {
        // Only the name is set and no deck file is written. It has to be set before the pass runs,
        // since IniFile() expects the ini file to follow the deck's name.
        Deck.SetFileName(FFolder.filePath(QStringLiteral("deck.tvs")));
    }
    QString IniFile() const { return FFolder.filePath(QStringLiteral("deck.ini")); }
    // The marker default tells a key that was never written from one stored with an empty value.
    QString Stored(const QString& key) const {
        return ReadIniFileString(IniFile(), QStringLiteral("Parameters"), key, QStringLiteral("<none>"));
    }

    TRecordingMainWindow Window;
    // Declared after Window on purpose: members are destroyed in reverse order, so the roles are
    // released while the window they point to still exists.
    TStepRolesScope StepRoles{Engine, TWindowRoles::Of(Window)};

private:
    // QTemporaryDir deletes the folder with the fixture, so no stored answer reaches the next
    // test.
    QTemporaryDir FFolder;
};

TEST_F(InputPassTest, ConfirmedAnswersDefineLabelsAndAreOfferedNextTime) {
    SetScript({QStringLiteral("INPUTNUMBER=N,Number of players,5,1,10"), QStringLiteral("TEXT=1,[N]")});
    Window.InputAnswers.push_back({TInputOutcome::Confirmed, {QStringLiteral("7")}, true});
    ASSERT_TRUE(Engine.AskInputs(Run));
    ASSERT_EQ(Window.InputRows.size(), 1u);
    EXPECT_EQ(Window.InputRows[0].Value, QStringLiteral("5"));
    EXPECT_EQ(Window.InputRows[0].Minimum, QStringLiteral("1"));
    EXPECT_EQ(Window.InputRows[0].Maximum, QStringLiteral("10"));
    // The directive's line is replaced in place by a definition. The [N] in the TEXT line stays as
    // written, because this pass defines the label but does not expand references.
    EXPECT_EQ(ScriptLineTexts(Deck.ScriptLines()), QStringList({"[N]=7", "TEXT=1,[N]"}));
    EXPECT_EQ(Stored(QStringLiteral("N")), QStringLiteral("7"));

    // The script is set again because the first run replaced the INPUT line. No answer is queued
    // for this quiet run, so the 7 can only come from the ini file; the directive's own default is
    // 5.
    SetScript({QStringLiteral("INPUTNUMBER=N,Number of players,5,1,10")});
    Window.SetQuiet(true);
    ASSERT_TRUE(Engine.AskInputs(Run));
    EXPECT_EQ(ScriptLineTexts(Deck.ScriptLines()), QStringList({"[N]=7"}));
    EXPECT_TRUE(Logged().isEmpty());
}

TEST_F(InputPassTest, RowsCarryWhatEachDirectiveGives) {
    SetScript({QStringLiteral("INPUTTEXT=T,Title,\"My deck\",FC"), QStringLiteral("INPUTCHOICE=C,Colour,red,red|blue"),
               QStringLiteral("; INPUTTEXT=X,commented,out"), QStringLiteral("INPUTLIST=L,Items,a,a|b|c")});
    // Answers are matched by row, not by script line. The commented directive gives no row, so the
    // third answer "b" belongs to the row whose LineIndex is 3 and must land on that line.
    Window.InputAnswers.push_back({TInputOutcome::Confirmed, {"Big deck", "blue", "b"}, false});
    ASSERT_TRUE(Engine.AskInputs(Run));
    const std::vector<TInputRow>& rows = Window.InputRows;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Value, QStringLiteral("My deck"));
    EXPECT_EQ(rows[0].Flags, QStringLiteral("FC"));
    EXPECT_EQ(rows[1].Choices, QStringLiteral("red|blue"));
    EXPECT_EQ(rows[2].ListValues, QStringLiteral("a|b|c"));
    EXPECT_EQ(rows[2].LineIndex, 3);
    // The answer goes in unquoted.
    EXPECT_EQ(Deck.ScriptLines().value(0).Text, QStringLiteral("[T]=Big deck"));
    EXPECT_EQ(Deck.ScriptLines().value(3).Text, QStringLiteral("[L]=b"));
}

TEST_F(InputPassTest, WithoutAUserTheStoredAnswersStand) {
    // The stored 3 differs from the default 5, so the result shows which one was taken. T has
    // nothing stored and falls back to its default, Deck.
    WriteIniFileString(IniFile(), QStringLiteral("Parameters"), QStringLiteral("N"), QStringLiteral("3"));
    SetScript({QStringLiteral("INPUTNUMBER=N,Players,5,1,10"), QStringLiteral("INPUTTEXT=T,Title,Deck")});
    ASSERT_TRUE(Engine.AskInputs(Run));  // the recording window has no answer queued
    EXPECT_EQ(ScriptLineTexts(Deck.ScriptLines()), QStringList({"[N]=3", "[T]=Deck"}));
    // A default taken without a confirmed dialog is not written to the ini file, so the key is
    // still missing afterwards.
    EXPECT_EQ(Stored(QStringLiteral("T")), QStringLiteral("<none>"));
}

TEST_F(InputPassTest, TheDialogsIniFileTakesPrecedence) {
    // Only preview.ini is written and deck.ini does not exist, so the 9 shows that the pass read
    // the file named in InputIniFile.
    const QString other = QDir(QFileInfo(IniFile()).path()).filePath(QStringLiteral("preview.ini"));
    WriteIniFileString(other, QStringLiteral("Parameters"), QStringLiteral("N"), QStringLiteral("9"));
    Deck.Document().InputIniFile = other;
    SetScript({QStringLiteral("INPUTNUMBER=N,Players,5,1,10")});
    Window.SetQuiet(true);
    ASSERT_TRUE(Engine.AskInputs(Run));
    EXPECT_EQ(ScriptLineTexts(Deck.ScriptLines()), QStringList({"[N]=9"}));
}

// A stored-answers file that is a FIFO would block the run: it is said, the defaults hold, and the
// confirmed answers do not replace what stands there.
TEST_F(InputPassTest, AnAnswersFileThatIsNoRegularFileIsLeftAlone) {
    // Opening a FIFO for reading normally waits until something opens it for writing. The pass
    // therefore has to look at the file's type before opening it, or this test would hang instead
    // of failing.
    ASSERT_EQ(mkfifo(IniFile().toLocal8Bit().constData(), 0600), 0);
    SetScript({QStringLiteral("INPUTNUMBER=N,Players,5,1,10")});
    Window.InputAnswers.push_back({TInputOutcome::Confirmed, {QStringLiteral("7")}, false});
    ASSERT_TRUE(Engine.AskInputs(Run));
    ASSERT_EQ(Window.InputRows.size(), 1u);
    EXPECT_EQ(Window.InputRows[0].Value, QStringLiteral("5"));
    // The answer still defines the label for this run even though it cannot be stored.
    EXPECT_EQ(ScriptLineTexts(Deck.ScriptLines()), QStringList({"[N]=7"}));
    EXPECT_EQ(Logged(), QStringList({"Input file <" + IniFile() + "> not read, not a regular file: default answers used"}));
    // Had the pass written its answers by putting a new file in this place, the path would now be
    // a regular file.
    EXPECT_FALSE(QFileInfo(IniFile()).isFile());
}

TEST_F(InputPassTest, CancellingStopsTheRunAndChangesNothing) {
    SetScript({QStringLiteral("INPUTTEXT=T,Title,Deck")});
    Window.InputAnswers.push_back({TInputOutcome::Cancelled, {}, false});
    // After a cancel the INPUT line must still be in the script and no ini file may appear, so the
    // next run asks again from the same state.
    EXPECT_FALSE(Engine.AskInputs(Run));
    EXPECT_EQ(Logged(), QStringList({"Input dialog canceled"}));
    EXPECT_EQ(ScriptLineTexts(Deck.ScriptLines()), QStringList({"INPUTTEXT=T,Title,Deck"}));
    EXPECT_FALSE(QFileInfo::exists(IniFile()));
}

TEST_F(InputPassTest, MalformedLinesStopTheRun) {
    // The syntax text is taken from the vocabulary, so a change of wording there does not break
    // this test.
    const QString choiceSyntax = DirectiveSyntaxText(FindKeywordIndex(u"INPUTCHOICE"));
    struct TCase {
        QString Line;
        QString Message;
    };
    // The first line lacks its list of choices and the third its default, so both fail on the
    // number of parameters. The second has enough parameters but a minimum that is not a number.
    const TCase cases[] = {
        {"INPUTCHOICE=C,Colour,red", "Incorrect directive syntax <" + choiceSyntax + "> : INPUTCHOICE=C,Colour,red"},
        {"INPUTNUMBER=N,Players,5,one,10", "one is not a valid number: INPUTNUMBER=N,Players,5,one,10"},
        {"INPUTTEXT=T,Title", "Incorrect directive syntax <" + DirectiveSyntaxText(FindKeywordIndex(u"INPUTTEXT")) +
                                  "> : INPUTTEXT=T,Title"},
    };
    for (const TCase& test : cases) {
        // A run of its own for each case keeps the messages apart: the comparison below expects
        // exactly one entry.
        TSeparateRun separate(Deck);
        SetScript({test.Line});
        EXPECT_FALSE(separate.Engine.AskInputs(separate.Run));
        EXPECT_EQ(separate.Logged(), QStringList{test.Message});
    }
}

}  // namespace
