// The checks of the counter, flow and state directives: the messages of bad counters, values
// and flags, the delimiters, factors and markers stored at once, FOLDER's change of folder, and
// the editor bookmarks of BOOKMARK, LINK, VISUAL and CARDSIZE.
#include <QDir>
#include <QTemporaryDir>

#include "engine/CheckCaseTable.h"
#include "support/TRecordingMainWindow.h"

using namespace tavomir;
using namespace tavomir::testing;

namespace {

// Checks single directive lines and short scripts through the directive checker and compares the
// messages, the values stored on the deck and the editor bookmarks. Tables of cases go through
// ExpectEach. Tests that look at stored values send one line at a time to the shared Checker,
// whose messages arrive in the fixture's own log, and values stay on the deck between such calls.
// Tests that depend on line numbers set a whole script and run CheckDirectiveParameters over it.
class FlowChecksTest : public TPassTest {
protected:
    void ExpectEach(const std::vector<TCheckCase>& cases) { ExpectCheckCases(Deck, cases); }

    // Built on the engine and run of the base fixture, which exist by the time this member is set
    // up.
    TDirectiveChecker Checker{Engine, Run};
};

TEST_F(FlowChecksTest, CountersLoopsAndDice) {
    // COUNTER takes several letters at once, so AB is fine there, while DICE and FOR take a single
    // one and refuse it. A check does not stop at the first bad value: in the second case K, q and
    // x are all reported, and 1|2 between them passes.
    ExpectEach({
        {"COUNTER=1,AB,1+2", {}, false},
        {"COUNTER=1,K,q,1|2,x",
         {"Invalid counter <K>, valid counters are ABCDEFGHIJ", "Invalid expression <q>", "Invalid expression <x>"},
         true},
        {"DICE=1,A,2,6,2+,,", {}, false},
        {"DICE=1,AB,2", {"Invalid counter <AB>, valid counters are ABCDEFGHIJ"}, true},
        // An empty number of sides is no expression; empty later values are.
        {"DICE=1,A,2,,+*", {"Invalid expression <>"}, true},
        {"DICE=1,A,2,6,+Q,,q",
         {"Invalid DICE flags <+Q>, only +/*/-/#/£/^ are accepted", "Invalid expression <q>"},
         true},
        {"FOR=A,1,10", {}, false},
        {"FOR=AB,1,q,2", {"Invalid counter <AB>, valid counters are ABCDEFGHIJ", "Invalid integer expression <q>"}, true},
    });
}

TEST_F(FlowChecksTest, ColoursSwitchesAndRanges) {
    // LIMIT reports its switch in upper case, STORE as it was typed, though it accepts lower case
    // too. A colour field holds one colour, so two joined by | are refused as a whole. The folder
    // message shows the path with the slash added to its end.
    ExpectEach({
        {"COLORS=1,#FF0000,#00FF00+10,,,,anything", {}, false},
        {"COLORS=1,#FF0000|#00FF00,{c}", {"Invalid color <#FF0000|#00FF00>"}, true},
        // The switch is upper-cased before it is tested and reported.
        {"LIMIT=1,on", {}, false},
        {"LIMIT=1,maybe", {"Invalid flag for text <MAYBE>, only ON/OFF are accepted"}, true},
        {"STORE=1,off", {}, false},
        {"STORE=1,yes", {"Invalid store value <yes>, only ON/OFF are accepted"}, true},
        {"LOG=x,text", {"Wrong range <x>"}, true},
        {"SET=1,a,b", {}, false},
        {"FLAGS=1-2,TEXT,B", {}, false},
        {"BOOKMARK=10", {"Invalid bookmark <10>"}, true},
        {"BOOKMARK=5,-2", {}, false},
        {"FOLDER=/no/such/folder", {"Folder not found: /no/such/folder/"}, true},
    });
}

TEST_F(FlowChecksTest, NextTakesNoValue) {
    SetScript({QStringLiteral("NEXT"), QStringLiteral("NEXT=1")});
    Engine.CheckDirectiveParameters(Run);
    // Stops the test here if the count is wrong, as front() must not be called on an empty list.
    ASSERT_EQ(Logged().size(), 1);
    EXPECT_TRUE(Logged().front().startsWith(QStringLiteral("2: "))) << Logged().front().toStdString();
    EXPECT_TRUE(Logged().front().endsWith(QStringLiteral("NEXT=1")));
}

TEST_F(FlowChecksTest, ExpressionAndFactorsStoreWhatTheyCan) {
    // The four fields are start and end for HTML, then start and end for RTF; the last two are
    // empty and are stored as empty.
    RunOneCheck(Checker, QStringLiteral("EXPRESSION=[[,]],,"));
    EXPECT_EQ(Deck.TextExpressions().HtmlExprStart, QStringLiteral("[["));
    EXPECT_EQ(Deck.TextExpressions().HtmlExprEnd, QStringLiteral("]]"));
    EXPECT_EQ(Deck.TextExpressions().RtfExprStart, QString());
    EXPECT_EQ(Deck.TextExpressions().RtfExprEnd, QString());

    // Sets a known value first, because "large" is no number and must leave this factor untouched,
    // without a message. The fields around it are still stored, {1+1} as 2.
    Deck.TextExpressions().HtmlFontFactor = 1.0;
    RunOneCheck(Checker, QStringLiteral("FACTORS=1.5,large,{1+1}"));
    EXPECT_DOUBLE_EQ(Deck.TextExpressions().HtmlBackgroundFactor, 1.5);
    EXPECT_DOUBLE_EQ(Deck.TextExpressions().HtmlFontFactor, 1.0);
    EXPECT_DOUBLE_EQ(Deck.TextExpressions().HtmlSizeFactor, 2.0);
    EXPECT_EQ(Logged(), QStringList());
}

TEST_F(FlowChecksTest, SpecialChangesOnlyTheMarkersItGives) {
    // The empty first field keeps its marker, the second uses just the first character of ^x, and
    // the two that are not given stay as they were.
    RunOneCheck(Checker, QStringLiteral("SPECIAL=,^x"));
    const TMarkerChars& markers = Deck.Run().Markers;
    EXPECT_EQ(markers.CardNumberChar, QChar(u'§'));
    EXPECT_EQ(markers.FrameNumberChar, QChar(u'^'));
    EXPECT_EQ(markers.FrameNameChar, QChar(u'µ'));
    EXPECT_EQ(markers.LineSplitChar, QChar(u'¶'));
}

// FOLDER moves the deck's work folder, a relative folder taken from the one before; the
// process's current folder never moves.
TEST_F(FlowChecksTest, FolderChangesTheWorkFolderOnly) {
    const QString before = QDir::currentPath();
    QTemporaryDir folder;
    // Both folders have to exist, since FOLDER refuses a path it cannot find.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("art/cards")));
    RunOneCheck(Checker, QStringLiteral("FOLDER=") + folder.path());
    EXPECT_EQ(Deck.Document().WorkFolder, folder.path() + u'/');
    RunOneCheck(Checker, QStringLiteral("FOLDER=art"));
    EXPECT_EQ(Deck.Document().WorkFolder, folder.filePath(QStringLiteral("art/")));
    RunOneCheck(Checker, QStringLiteral("FOLDER=cards/"));
    EXPECT_EQ(Deck.Document().WorkFolder, folder.filePath(QStringLiteral("art/cards/")));
    EXPECT_EQ(Logged(), QStringList());

    // Comes after the check for an empty log, as this line is meant to fail; the last good folder
    // stays in force.
    RunOneCheck(Checker, QStringLiteral("FOLDER=") + folder.path() + QStringLiteral("/missing"));
    EXPECT_EQ(Deck.Document().WorkFolder, folder.filePath(QStringLiteral("art/cards/")));
    EXPECT_EQ(QDir::currentPath(), before);
}

TEST_F(FlowChecksTest, BookmarksGoToTheFirstLinkVisualAndCardSizeLines) {
    TRecordingMainWindow window;
    // Declared after the window, so the scope ends before the window is destroyed.
    const TStepRolesScope roles(Engine, TWindowRoles::Of(window));
    SetScript({QStringLiteral("LINK=a.csv"), QStringLiteral("CARDSIZE=6,9"), QStringLiteral("VISUAL"),
               QStringLiteral("BOOKMARK=5,-2"), QStringLiteral("LINK=b.csv"), QStringLiteral("CARDSIZE=5,8"),
               QStringLiteral("VISUAL"), QStringLiteral("BOOKMARK=7,x")});
    Engine.CheckDirectiveParameters(Run);
    EXPECT_EQ(window.BookmarkLine(3), 1);
    EXPECT_EQ(window.BookmarkLine(2), 2);
    EXPECT_EQ(window.BookmarkLine(4), 4);
    EXPECT_EQ(window.BookmarkLine(5), 2);
    EXPECT_EQ(window.BookmarkLine(7), 8);
}

TEST_F(FlowChecksTest, WithStopErrorsTheFirstBadValueIsTheErrorOfTheRun) {
    Deck.Run().Settings.StopErrors = true;
    // Two lines are bad, but the run ends at the first one, so nothing is logged for STORE.
    SetScript({QStringLiteral("COUNTER=1,A,1"), QStringLiteral("FOR=Z,1,2"), QStringLiteral("STORE=1,x")});
    Engine.CheckDirectiveParameters(Run);
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("2: Invalid counter <Z>, valid counters are ABCDEFGHIJ")});
    EXPECT_FALSE(Run.StillValid);
    EXPECT_EQ(Run.ErrorLine, 1);
}

}  // namespace
