// The directive checker: the walk over a script's lines with its messages and their origins, the
// reduced check of lines with label functions, card ranges, DOWNLOAD at validation, and the card
// total, FOLD copies, first and last card and DISPLAY grids after the last line.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "engine/DirectiveChecks.h"
#include "engine/TDirectiveChecker.h"
#include "engine/TEngine.h"
#include "linking/TValidationRun.h"
#include "support/LocalHttpServer.h"
#include "support/TRecordingMainWindow.h"
#include "support/TestFiles.h"
#include "vocabulary/Vocabulary.h"

using namespace tavomir;
using tavomir::testing::TLocalHttpServer;

namespace {

// Runs the checker directly, without a whole validation. The members are declared in the order
// they need each other: the engine takes the log, the run takes engine and deck, and the checker
// takes engine and run, so moving one up would hand out a reference to something not yet built.
class DirectiveCheckerTest : public ::testing::Test {
protected:
    TLog Log;
    TDeck Deck;
    TEngine Engine{Log};
    TRecordingMainWindow MainWindow;
    TStepRolesScope StepRoles{Engine, TWindowRoles::Of(MainWindow)};
    TValidationRun Run{Engine, Deck};
    TDirectiveChecker Checker{Engine, Run};

    void SetUp() override {
        // The reset comes first, so that the pixel sizes are worked out from the default settings
        // and not from what the deck held before.
        Deck.ResetDeckSettings();
        Deck.UpdatePixelSizes();
    }

    // The lines with origins 1, 2, ... checked from start to end; the messages logged.
    QStringList Check(const QStringList& lines) {
        // The lines must be in the deck before the pass: the checker reads them there and disables
        // a line there by putting an apostrophe in front.
        Deck.SetScriptLines(NumberedScriptLines(lines));
        Checker.CheckDirectiveParameters();
        return Log.KeptLines();
    }
};

// The checks are registered and the checker's lists kept by name: a misspelt name would leave its
// directive unchecked without a word, so every name must be a directive or a range function.
TEST(DirectiveCheckRegistration, EveryRegisteredNameIsKnown) {
    // Comparing with an empty list, instead of testing for emptiness, makes a failure print the
    // misspelt names.
    EXPECT_EQ(UnknownDirectiveCheckNames(), QStringList());
    EXPECT_EQ(UnknownNamesInCheckerLists(), QStringList());
}

TEST_F(DirectiveCheckerTest, AWrongNumberOfParametersGivesTheSyntaxOfTheDirective) {
    const QStringList messages = Check({"CIRCLE=1,2,3,4,5", "CIRCLE=1-2,1,1,2,2,#FF0000"});
    const QString syntax = DirectiveSyntaxText(FindKeywordIndex(u"CIRCLE"));
    EXPECT_EQ(messages, QStringList{"1: Incorrect directive syntax <" + syntax + "> : CIRCLE=1,2,3,4,5"});
    EXPECT_EQ(Deck.ScriptLines()[0].Text, "'CIRCLE=1,2,3,4,5");
    EXPECT_EQ(Deck.ScriptLines()[1].Text, "CIRCLE=1-2,1,1,2,2,#FF0000");
    // A wrong parameter count is only a warning: the line is disabled and HasWarnings is set, but
    // the run stays valid.
    EXPECT_TRUE(Run.StillValid);
    EXPECT_TRUE(Deck.Flow().HasWarnings);
}

TEST_F(DirectiveCheckerTest, NamesThatAreNoDirectivePassOnlyWithAnEqualsSign) {
    const QStringList messages = Check({"NOSUCHTHING", "NOSUCHTHING=5", "[LABEL]=x", "<FRAME>=1,1,1,1", "ENDIF"});
    // The unknown name stands where a directive's syntax would be shown, and nothing follows the
    // colon. The same name with "=5" passes, as do label and frame lines.
    EXPECT_EQ(messages, QStringList{"1: Incorrect directive syntax <NOSUCHTHING> : "});
}

TEST_F(DirectiveCheckerTest, CommentsAndLinesWithSemicolonsAreNotChecked) {
    // Only the bare CIRCLE is reported. Its origin 3 shows that skipped lines still count, and
    // NOSUCHTHING, reported when it stands alone, is let through because of its semicolon.
    EXPECT_TRUE(Check({"; a comment", "NOSUCHTHING ;trailing", "CIRCLE"}).size() == 1);
    EXPECT_TRUE(Log.KeptLines().front().startsWith("3: Incorrect directive syntax <CIRCLE="));
}

TEST_F(DirectiveCheckerTest, UnbalancedBracketsAreErrorsExceptOnLabelLines) {
    const QStringList messages = Check({"[A]=x(", "NOTE=1,\"(\",2", "NOTE=1,[A,2", "NOTE=1,{2"});
    // The bracket in the label line and the one inside quotes are accepted. The fourth line is
    // unbalanced too, but adds no message after the error in the third.
    EXPECT_EQ(messages, QStringList{"3: [ and ] are not balanced: NOTE=1,[A,2"});
    EXPECT_FALSE(Run.StillValid);
    // ErrorLine counts from 0, so the line with origin 3 is 2.
    EXPECT_EQ(Run.ErrorLine, 2);
}

TEST_F(DirectiveCheckerTest, ValidateIfOffSkipsTheLinesOfFalseBranches) {
    Deck.Run().Settings.ValidateIf = false;
    // 1=2 is false, so the RECTANGLE with too few parameters is passed over. With ValidateIf on,
    // the same branch is checked and gives its one message.
    EXPECT_TRUE(Check({"IF=1=2", "RECTANGLE=1", "ENDIF"}).isEmpty());
    Deck.Run().Settings.ValidateIf = true;
    EXPECT_EQ(Check({"IF=1=2", "RECTANGLE=1", "ENDIF"}).size(), 1);
}

TEST_F(DirectiveCheckerTest, LinesWithLabelFunctionsGetOnlyTheirRangeTested) {
    // Two parameters are too few for a RECTANGLE, yet there is no message: only the range is read,
    // and its end, 12, becomes the card total.
    EXPECT_TRUE(Check({"RECTANGLE=1-12,CALC(1+1)"}).isEmpty());
    EXPECT_EQ(Deck.Cards().CardTotal, 12);
    EXPECT_EQ(Check({"RECTANGLE=x-y,CALC(1+1)"}), QStringList{"1: Wrong range <x-y>"});
    EXPECT_EQ(Check({"RECTANGLE=RANGEADD(1,2),CALC(1+1)", "COPYCARD=1-2,30,CALC(1)", "RENDER=a,b,c,40,CALC(2)"}).size(),
              1);
    EXPECT_EQ(Deck.Cards().CardTotal, 40);
    // Every range such a line names counts towards the card total.
    const std::pair<QString, int> totals[] = {
        {"COPYCARD=1-2,30,CALC(1)", 30}, {"COPYCARD=25,3,CALC(1)", 25}, {"RENDER=a,b,c,40,CALC(2)", 40}};
    // Each line runs in a pass of its own, since together the 40 of RENDER would hide the others.
    // COPYCARD counts both its ranges: 30 comes from the second parameter, 25 from the first.
    for (const auto& [line, total] : totals) {
        Check({line});
        EXPECT_EQ(Deck.Cards().CardTotal, total) << line.toStdString();
    }
    // The reduced check must still note rich text, even though the parameters of the line are not
    // tested.
    Check({"HTMLTEXT=1,CALC(1)"});
    EXPECT_TRUE(Deck.Flow().UsesRichText);
}

TEST_F(DirectiveCheckerTest, CardRangesGiveTheHighestCardTheyReach) {
    // The last argument shifts the result, 7 + 10 = 17. "2#4" is four cards from card 2, so it
    // ends at 5. An empty range gives the third argument, 12, while an empty list of ranges gives
    // 0 even with 7 passed in.
    EXPECT_EQ(Checker.CheckCardRange("3-7", 0, 12, 10), 17);
    EXPECT_EQ(Checker.CheckCardRange("2#4", 0, 0, 0), 5);
    EXPECT_EQ(Checker.CheckCardRange("", 0, 12, 0), 12);
    EXPECT_EQ(Checker.CheckCardRanges("1-5|2-9", 0, 0, 0), 9);
    EXPECT_EQ(Checker.CheckCardRanges("", 0, 7, 0), 0);
    EXPECT_TRUE(Log.KeptLines().isEmpty());

    Deck.SetScriptLines({{"A", "1"}, {"B", "2"}, {"C", "10"}});
    // The second argument is a line index, and the message uses that line's own origin: index 2 is
    // reported as 10. A wrong range falls back to the third argument, 12, and disables the line.
    EXPECT_EQ(Checker.CheckCardRange("3-", 2, 12, 0), 12);
    EXPECT_EQ(Log.KeptLines(), QStringList{"10: Wrong range <3->"});
    EXPECT_EQ(ScriptLineTexts(Deck.ScriptLines()), QStringList({"A", "B", "'C"}));
}

TEST_F(DirectiveCheckerTest, TheCardTotalTakesTheLargestOfRangesLinksAndAutoRange) {
    Deck.Cards().LinkedCardCount = 20;
    Check({"RECTANGLE=1-30,CALC(1)"});
    // The range end 30 beats the 20 linked cards. With no range set in the window, the cards run
    // from 1 to the total.
    EXPECT_EQ(Deck.Cards().CardTotal, 30);
    EXPECT_EQ(Deck.Cards().CardCount, 30);
    EXPECT_EQ(Deck.Cards().ValidatedCardTotal, 30);
    EXPECT_EQ(Deck.Cards().FirstCard, 1);
    EXPECT_EQ(Deck.Cards().LastCard, 30);
    Deck.CardState().AutoRangeEnd = 44;
    MainWindow.SetRangeStart("3");
    MainWindow.SetRangeEnd("9");
    // Without any lines, the total comes from the work after the last one: 44 from the auto range
    // beats the 20 linked cards. The window's 3 and 9 limit the first and last card but not the
    // total.
    Check({});
    EXPECT_EQ(Deck.Cards().CardTotal, 44);
    EXPECT_EQ(Deck.Cards().FirstCard, 3);
    EXPECT_EQ(Deck.Cards().LastCard, 9);
    EXPECT_TRUE(MainWindow.Calls.contains("ClearBookmarks()"));
}

TEST_F(DirectiveCheckerTest, FoldCopiesFillHalfPagesAndTheGapMakesRowsEven) {
    const int rowsBefore = Deck.CardsDown();
    // With an even number of rows the A flag would have nothing to adjust, and the checks on rows
    // and gap below would prove nothing.
    ASSERT_EQ(rowsBefore % 2, 1) << "the default page must hold an odd number of rows";
    Deck.Fold().FoldFrontRange = "1-3";
    Deck.Fold().FoldBackRange = "4-5";
    Deck.Fold().FoldFlags = "ha";
    Checker.FinishPass();
    EXPECT_TRUE(Log.KeptLines().isEmpty());
    EXPECT_TRUE(Deck.Fold().FoldHorizontal);
    EXPECT_TRUE(Deck.Fold().FoldAdjustGap);
    EXPECT_EQ(Deck.Fold().FoldFlags, "HA");
    const int rows = Deck.CardsDown();
    EXPECT_TRUE(rows == 1 || rows % 2 == 0) << rows;
    EXPECT_GT(Deck.Gaps().GapY, 0);
    // Read after FinishPass, because the adjusted gap can change the number of rows.
    const int halfPage = Deck.CardsAcross() * rows / 2;
    // The larger range, 3 cards against 2, is rounded up to whole half pages: with a half page of
    // 2, (3 + 1) / 2 * 2 = 4 copies a side. Copies raise CardCount only; CardTotal stays at 5, the
    // highest card named.
    const int copies = (3 + halfPage - 1) / halfPage * halfPage;
    EXPECT_EQ(Deck.Cards().CardCount, Deck.Cards().CardTotal + 2 * copies);
    EXPECT_EQ(Deck.Cards().CardTotal, 5);
}

// Each side of the fold gets as many copies as the larger of the two ranges holds, filled up to
// whole half pages, whichever side is the larger.
TEST_F(DirectiveCheckerTest, FoldCopiesFollowTheLargerSide) {
    // This can be taken before the pass, as no fold flag is set that would adjust the gap and so
    // the rows.
    const int halfPage = Deck.CardsAcross() * Deck.CardsDown() / 2;
    ASSERT_GT(halfPage, 0);
    const int larger = 3 * halfPage + 1;  // past three half pages: a fourth one is needed
    const QString largeRange = QStringLiteral("1-%1").arg(larger);
    const std::pair<QString, QString> sides[] = {{largeRange, "1-2"}, {"1-2", largeRange}};
    for (const auto& [front, back] : sides) {
        Check({});  // a fresh pass, no copies yet
        Deck.Fold().FoldFrontRange = front;
        Deck.Fold().FoldBackRange = back;
        Checker.FinishPass();
        const int copiesPerSide = (Deck.Cards().CardCount - Deck.Cards().CardTotal) / 2;
        EXPECT_EQ(copiesPerSide, 4 * halfPage) << front.toStdString() << " / " << back.toStdString();
    }
}

TEST_F(DirectiveCheckerTest, BadFoldRangesAndFlagsAreReportedAgainstTheFoldLine) {
    Check({"A=1", "B=2"});
    // Set by hand, since the script has no FOLD line. Index 1 is the line with origin 2, which the
    // messages name.
    Checker.State().FoldLine = 1;
    Deck.Fold().FoldFrontRange = "1-3";
    Deck.Fold().FoldBackRange = "x";
    Deck.Fold().FoldFlags = "HQ";
    Checker.FinishPass();
    EXPECT_EQ(Log.KeptLines(), QStringList({"2: Wrong range <x>", "2: Wrong range <x>",
                                            "2: Invalid FOLD flags <HQ>, only H/V/A/R are accepted"}));
    // A bad range gives no copies at all, so both counts stay equal. One unknown letter also
    // refuses the valid H beside it.
    EXPECT_EQ(Deck.Cards().CardCount, Deck.Cards().CardTotal);
    EXPECT_FALSE(Deck.Fold().FoldHorizontal);  // portrait page, no H or V taken
}

TEST_F(DirectiveCheckerTest, DisplayGridsTakeTheLastCardAndWidenTheCanvas) {
    TDisplayData grid;
    grid.SetFirstCard(1);
    grid.SetColumnsGiven(10);
    Deck.OutputTables().AddDisplay("grid.png", grid);
    // The pass fills in the table's own entry, not the local grid, so the results are read through
    // this pointer.
    TDisplayData* display = Deck.OutputTables().GetDisplay(0);
    Check({"RECTANGLE=1-20,CALC(1)"});
    // The grid names no last card and takes the total, 20. Ten columns must be wider than nine
    // cards, and the remembered width stays that of one card, not of the widened canvas.
    EXPECT_EQ(display->LastCard, 20);
    EXPECT_EQ(display->Columns, 10);
    EXPECT_GE(Deck.Geometry().CanvasWidth, display->GridWidth);
    EXPECT_GT(display->GridWidth, Deck.Geometry().CardWidth * 9);
    EXPECT_EQ(Deck.CardState().Carried.Remembered.LastWidth, Deck.Geometry().CardPixelWidth);
}

TEST_F(DirectiveCheckerTest, ValidationEndsWithTheChecker) {
    Engine.ValidateDeck(Deck, "RECTANGLE=1-8,CALC(1),1,2,2,#00FF00\nCIRCLE=1,2,3,4,5\nNOSUCHTHING",
                        TWindowRoles::Of(MainWindow));
    const QString syntax = DirectiveSyntaxText(FindKeywordIndex(u"CIRCLE"));
    // Both faulty lines are only warnings, so the deck is still valid, and the first line's range
    // gives the total of 8.
    EXPECT_TRUE(Log.KeptLines().contains("2: Incorrect directive syntax <" + syntax + "> : CIRCLE=1,2,3,4,5"));
    EXPECT_TRUE(Log.KeptLines().contains("3: Incorrect directive syntax <NOSUCHTHING> : "));
    EXPECT_TRUE(Deck.Document().Valid);
    EXPECT_EQ(Deck.Cards().CardTotal, 8);
}

QByteArray PngBytes() {
    // Encoded here so that the server has an image that really decodes, unlike the HTML it sends
    // as page.png.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST_F(DirectiveCheckerTest, DownloadsFetchMissingFilesAndRejectFalseImages) {
    TLocalHttpServer server({{"/card.png", TLocalHttpServer::Response(200, PngBytes())},
                             {"/page.png", TLocalHttpServer::Response(200, "<html>not an image</html>")},
                             {"/notes.txt", TLocalHttpServer::Response(200, "notes")}});
    QTemporaryDir folder;
    Deck.Document().WorkFolder = folder.path() + u'/';
    // These lines only stand in for the indexes 0 to 3 passed below, so that a failed download has
    // a line to disable.
    Deck.SetScriptLines(NumberedScriptLines({"DOWNLOAD=...", "DOWNLOAD=...", "DOWNLOAD=...", "DOWNLOAD=..."}));

    // The folder "sub" is not made beforehand; the download has to create it under WorkFolder.
    Checker.DownloadScriptFile(server.Url("/card.png"), "sub/card.png", "line", 0);
    EXPECT_FALSE(QImage(folder.filePath("sub/card.png")).isNull());
    Checker.DownloadScriptFile(server.Url("/notes.txt"), "notes.txt", "line", 0);
    EXPECT_EQ(tavomir::testing::ReadAll(folder.filePath("notes.txt")), "notes");
    EXPECT_TRUE(Log.KeptLines().isEmpty());

    // The request count must not move: a file already there is not fetched again, and a quiet
    // window fetches nothing, even when the file is missing.
    const qsizetype requests = server.Requests().size();
    Checker.DownloadScriptFile(server.Url("/card.png"), "sub/card.png", "line", 0);
    MainWindow.SetQuiet(true);
    Checker.DownloadScriptFile(server.Url("/card.png"), "quiet.png", "line", 0);
    MainWindow.SetQuiet(false);
    EXPECT_EQ(server.Requests().size(), requests);
    EXPECT_FALSE(QFile::exists(folder.filePath("quiet.png")));

    // The server answers with status 200, but the content is no image, so nothing may be left
    // under the .png name.
    Checker.DownloadScriptFile(server.Url("/page.png"), "page.png", "DOWNLOAD=a", 1);
    EXPECT_FALSE(QFile::exists(folder.filePath("page.png")));
    Checker.DownloadScriptFile("ftp://example/x.png", "x.png", "DOWNLOAD=b", 2);
    Checker.DownloadScriptFile(server.Url("/gone.txt"), "gone.txt", "DOWNLOAD=c", 3);
    EXPECT_EQ(Log.KeptLines(),
              QStringList({"2: Error during download of <" + server.Url("/page.png") + ">",
                           "3: The filename must start with <http://> or with <https://> : DOWNLOAD=b",
                           "4: Error during download of <" + server.Url("/gone.txt") + ">: Download failed <" +
                               server.Url("/gone.txt") + ">: HTTP status 404"}));
    EXPECT_EQ(ScriptLineTexts(Deck.ScriptLines()), QStringList({"DOWNLOAD=...", "'DOWNLOAD=...", "'DOWNLOAD=...", "'DOWNLOAD=..."}));
}

}  // namespace
