// The INCLUDE pass (nested files, origins, missing files in both modes, files that include
// themselves) and the FRAME pass with its character grids.
#include <QDir>
#include <QTemporaryDir>

#include "engine/FrameGrids.h"
#include "engine/PassTestSupport.h"
#include "support/TestFiles.h"

using namespace tavomir;
using namespace tavomir::testing;

namespace {

// Include files are looked for as named (a relative name from the deck's work folder, whatever
// the process's current folder) and then by name in the work folder.
class IncludePassTest : public TPassTest {
protected:
    // The work folder ends in a slash here, while a later test sets one without it, so both forms
    // are in use.
    IncludePassTest() { Deck.Document().WorkFolder = TestData(QStringLiteral("include")) + u'/'; }
};

TEST_F(IncludePassTest, NestedFilesTakeThePlaceAndOriginOfTheirIncludeLine) {
    SetScript({QStringLiteral("CARDS=3"), QStringLiteral("  "), QStringLiteral("INCLUDE=outer.txt"),
               QStringLiteral("; note"), QStringLiteral("FONT=Arial,10 ;; size")});
    ASSERT_TRUE(Engine.ExpandIncludes(Run, TEngine::IncludesMustExist));
    EXPECT_EQ(ScriptLineTexts(Deck.ScriptLines()),
              QStringList({"CARDS=3", "TEXT=1,\"outer\"", "RECTANGLE=1,0,0,1,1", "CIRCLE=1,0,0,1,1",
                           "LINE=1,0,0,1,1", "FONT=Arial,10"}));
    EXPECT_EQ(ScriptLineOrigins(Deck.ScriptLines()), QStringList({"1", "3", "3", "3", "3", "5"}));
    // The script names one file, so the count of 3 shows that files reached through other includes
    // are counted too.
    EXPECT_EQ(Deck.GetUsedFileCount(), 3);
    EXPECT_TRUE(Logged().isEmpty());
    EXPECT_TRUE(Run.StillValid);
}

// The two calls share one run and one script: the first must leave the INCLUDE line in place and
// log nothing, or the second would have nothing to fail on.
TEST_F(IncludePassTest, AMissingFileWaitsInTheFirstPassAndStopsTheSecond) {
    SetScript({QStringLiteral("CARDS=3"), QStringLiteral("INCLUDE=\"nowhere/missing.txt\""),
               QStringLiteral("TEXT=1,x")});
    ASSERT_TRUE(Engine.ExpandIncludes(Run, TEngine::IncludesMayBeMissing));
    EXPECT_EQ(Deck.ScriptLines().size(), 3);
    EXPECT_TRUE(Logged().isEmpty());

    EXPECT_FALSE(Engine.ExpandIncludes(Run, TEngine::IncludesMustExist));
    // The message gives the bare file name, without the quotes and the folder "nowhere/".
    EXPECT_EQ(Logged(), QStringList({"2: Include file not found: missing.txt", "Validation aborted"}));
    // ErrorLine counts from 0 while the origin in the message counts from 1, so index 1 and "2:"
    // mean the same line.
    EXPECT_EQ(Run.ErrorLine, 1);
    EXPECT_FALSE(Run.StillValid);
    // After the failure the deck holds just the lines expanded so far: the INCLUDE line and the
    // TEXT line behind it are gone.
    EXPECT_EQ(ScriptLineTexts(Deck.ScriptLines()), QStringList({"CARDS=3"}));
}

// The named folder does not exist, so the lookup falls back to the last part of the name,
// leaf.txt, in the work folder.
TEST_F(IncludePassTest, AFileFolderThatDoesNotExistIsFoundByNameInTheWorkFolder) {
    Deck.Document().WorkFolder = TestData(QStringLiteral("include/sub"));
    SetScript({QStringLiteral("INCLUDE=/no/such/folder/leaf.txt")});
    EXPECT_TRUE(Engine.ExpandIncludes(Run, TEngine::IncludesMustExist));
    EXPECT_EQ(ScriptLineTexts(Deck.ScriptLines()), QStringList({"CIRCLE=1,0,0,1,1"}));
}

// Unlike a missing file, a circle is an error in the lenient mode as well, since waiting for a
// later pass could not resolve it.
TEST_F(IncludePassTest, FilesThatIncludeThemselvesStopTheRunInEitherMode) {
    struct TCase {
        const char* Script;
        int Mode;
        const char* Message;
    };
    const TCase cases[] = {
        {"INCLUDE=self.txt", TEngine::IncludesMayBeMissing, "1: Include file includes itself: self.txt"},
        {"INCLUDE=ping.txt", TEngine::IncludesMustExist, "1: Include file includes itself: ping.txt"},
    };
    for (const TCase& test : cases) {
        // Each case gets an engine, run and log of its own on the shared deck, so the lost
        // validity and the messages of one case do not reach the next.
        TSeparateRun separate(Deck);
        SetScript({QString::fromUtf8(test.Script)});
        EXPECT_FALSE(separate.Engine.ExpandIncludes(separate.Run, test.Mode)) << test.Script;
        EXPECT_EQ(separate.Logged(), QStringList({QString::fromUtf8(test.Message), "Validation aborted"})) << test.Script;
    }
}

// Here the circle starts at the deck itself: its file name is set first, and the script then
// includes that same file.
TEST_F(IncludePassTest, AScriptThatIncludesItsOwnFileIsCaught) {
    Deck.SetFileName(TestData(QStringLiteral("include/pong.txt")));
    SetScript({QStringLiteral("INCLUDE=pong.txt")});
    EXPECT_FALSE(Engine.ExpandIncludes(Run, TEngine::IncludesMustExist));
    EXPECT_EQ(Logged().value(0), QStringLiteral("1: Include file includes itself: pong.txt"));
}

// The label turns {PART?1}.txt into sub/leaf.txt, whose one line takes the place of the include.
// The braces of x}{y are the wrong way round, so the name stays as typed; no such file exists, and
// the lenient mode keeps the line.
TEST_F(IncludePassTest, FileNamesTakeLabelsFromBracesAndSurviveBracesThatDoNotExpand) {
    Deck.AddLabel(QStringLiteral("[PART]"), QStringLiteral("sub/leaf"));
    SetScript({QStringLiteral("INCLUDE={PART?1}.txt"), QStringLiteral("INCLUDE=x}{y")});
    EXPECT_TRUE(Engine.ExpandIncludes(Run, TEngine::IncludesMayBeMissing));
    EXPECT_EQ(ScriptLineTexts(Deck.ScriptLines()), QStringList({"CIRCLE=1,0,0,1,1", "INCLUDE=x}{y"}));
}

// Under this style the apostrophe marks comments: a leading one drops the line and a doubled one
// cuts the tail, while a leading semicolon is plain text.
TEST_F(IncludePassTest, CommentsFollowTheCommentStyle) {
    Deck.Run().Comments = TCommentStyle{0, QString()};
    SetScript({QStringLiteral("'old"), QStringLiteral(";kept"), QStringLiteral("TEXT=1,a ''cut")});
    EXPECT_TRUE(Engine.ExpandIncludes(Run, TEngine::IncludesMustExist));
    EXPECT_EQ(ScriptLineTexts(Deck.ScriptLines()), QStringList({";kept", "TEXT=1,a"}));
    EXPECT_EQ(ScriptLineOrigins(Deck.ScriptLines()), QStringList({"2", "3"}));
}

// The layout drawn in the directive's own help text.
const QStringList HelpGrid = {"AAAAAA", "ABBBBA", "ABBBBA", "ABBBBA", "ACCCCA", "ACCCCA", "AAAAAA"};

// The figures are left, top, width and height as shares of 6 columns and 7 rows. B starts at
// column 1 and row 1 (1/6 = 16.7%, 1/7 = 14.3%) and spans 4 columns and 3 rows (66.7%, 42.9%). A's
// box covers the whole grid, though B and C lie inside it.
TEST(FrameGridTest, RegionsBecomeTheirBoundingBoxesInPercent) {
    EXPECT_EQ(FrameGridLines(HelpGrid, {}),
              QStringList({"<A>=0%,0%,100%,100%", "<B>=16.7%,14.3%,66.7%,42.9%", "<C>=16.7%,57.1%,66.7%,28.6%"}));
}

// B fills 4 by 3 cells, which gives 12 frames, and A and C add one each: 14. The lower-case "b"
// matches the grid's capital.
TEST(FrameGridTest, SplitCharactersMakeOneFramePerCell) {
    const QStringList lines = FrameGridLines(HelpGrid, {QStringLiteral("b")});
    EXPECT_EQ(lines.size(), 14);
    EXPECT_EQ(lines.filter(QStringLiteral("<B>=")).size(), 12);
    EXPECT_EQ(lines.value(1), QStringLiteral("<B>=16.7%,14.3%,16.7%,14.3%"));
}

TEST(FrameGridTest, ShortRowsAndSeparateRegionsOfOneCharacter) {
    // Four columns from the longest row; the missing cells of the short rows are blank, so the
    // X at the top right touches no other.
    EXPECT_EQ(FrameGridLines({"XX X", "X", "XXXX"}, {}),
              QStringList({"<X>=0%,0%,100%,100%", "<X>=75%,0%,25%,33.3%"}));
    // The blanks part the letter into three regions, each a frame under the same name, listed row
    // by row from the top. The last starts at row 2 of 3, so 66.7% down.
    EXPECT_EQ(FrameGridLines({"A A", "   ", "AAA"}, {}),
              QStringList({"<A>=0%,0%,33.3%,33.3%", "<A>=66.7%,0%,33.3%,33.3%", "<A>=0%,66.7%,100%,33.3%"}));
    // Halves round to the even digit: 100 / 16 = 6.25.
    EXPECT_EQ(FrameGridLines({"A" + QString(15, u' ')}, {}).value(0), QStringLiteral("<A>=0%,0%,6.2%,100%"));
}

// Both rows are trimmed and put in capitals before the grid is measured: two columns, so 50% each.
// Had the spaces around the second row counted, the grid would be four wide.
TEST_F(TPassTest, FrameBlocksBecomeFrameLinesWithTheEndFrameOrigin) {
    SetScript({QStringLiteral("CARDS=1"), QStringLiteral("FRAME"), QStringLiteral("ab"), QStringLiteral(" ab "),
               QStringLiteral("ENDFRAME"), QStringLiteral("TEXT=1,x")});
    EXPECT_TRUE(Engine.ExpandFrameBlocks(Run));
    EXPECT_EQ(ScriptLineTexts(Deck.ScriptLines()),
              QStringList({"CARDS=1", "<A>=0%,0%,50%,100%", "<B>=50%,0%,50%,100%", "TEXT=1,x"}));
    EXPECT_EQ(ScriptLineOrigins(Deck.ScriptLines()), QStringList({"1", "5", "5", "6"}));
}

TEST_F(TPassTest, UnbalancedFrameBlocksAreReportedWithoutOrigin) {
    struct TCase {
        QStringList Script;
        QStringList Messages;
    };
    // In the third case a second FRAME comes before the first is closed. The later ENDFRAME does
    // not make up for it, and one message is logged, not two.
    const TCase cases[] = {
        {{"FRAME", "AB"}, {"<FRAME> directive without a <ENDFRAME> one"}},
        {{"ENDFRAME", "TEXT=1,x"}, {"<ENDFRAME> directive before <FRAME>"}},
        {{"FRAME", "A", "FRAME=A", "B", "ENDFRAME"}, {"<FRAME> directive without a <ENDFRAME> one"}},
    };
    for (const TCase& test : cases) {
        TSeparateRun separate(Deck);
        SetScript(test.Script);
        EXPECT_FALSE(separate.Engine.ExpandFrameBlocks(separate.Run)) << test.Script.join(u'/').toStdString();
        EXPECT_EQ(separate.Logged(), test.Messages);
    }
}

}  // namespace
