// The deck's VISUAL blocks as the visual editor uses them: the block chosen for the caret, its
// lines, the lines above it that need a build first, the block written back into the editor, and
// the block generated from linked labels.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/VisualBlockScripts.h"
#include "support/TRecordingMainWindow.h"
#include "vocabulary/ColorTexts.h"

namespace tavomir {
namespace {

// Start and End are line indexes counted from 0, those of the opening and the closing line. An End
// of -1 stands for a block that is not closed.
struct TBlock {
    int Start;
    int End;
    const char* Parameters;
};

// The table as a validation leaves it: the blocks, then the open entry for a new block.
void SetBlocks(TDeck& deck, std::initializer_list<TBlock> blocks) {
    // Clearing comes first so that the indexes start at 0 again. Each added entry lands at the
    // end, which is why its index is the count less one.
    deck.VisualBlocks().ClearVisualBlocks();
    for (const TBlock& block : blocks) {
        deck.VisualBlocks().AddVisualBlock();
        const int index = deck.VisualBlocks().GetVisualBlockCount() - 1;
        deck.VisualBlocks().SetVisualBlockStart(index, block.Start);
        deck.VisualBlocks().SetVisualBlockEnd(index, block.End);
        deck.VisualBlocks().SetVisualBlockText(index, QString::fromUtf8(block.Parameters));
    }
    // With this last entry the table is one longer than the list of blocks. For n blocks the open
    // entry has index n, and the tests below use that index for a block still to be written.
    deck.VisualBlocks().AddVisualBlock();
}

TEST(VisualBlocksTest, TheCaretChoosesTheEnclosingThenTheNearestThenTheOpenBlock) {
    struct TCase {
        std::initializer_list<TBlock> Blocks;
        int CaretLine;
        int Expected;
    };
    const TCase cases[] = {
        // Inside the second block, though the first lies nearer the start of the text.
        {{{2, 5, ""}, {10, 14, ""}}, 12, 1},
        {{{2, 5, ""}, {10, 14, ""}}, 2, 0},
        // Three lines below the first block, five above the second.
        {{{2, 5, ""}, {13, 16, ""}}, 8, 0},
        {{{2, 5, ""}, {10, 14, ""}}, 9, 1},
        // Equally near both: the earlier.
        {{{2, 5, ""}, {11, 14, ""}}, 8, 0},
        // Before every block: the nearest by its opening line.
        {{{2, 5, ""}, {10, 14, ""}}, 0, 0},
        // No complete block: the open entry, for a new block at the end.
        {{}, 4, 0},
        {{{3, -1, ""}}, 4, 1},
    };
    for (const TCase& test : cases) {
        // A new deck for every row keeps one table from reaching the next.
        TDeck deck;
        SetBlocks(deck, test.Blocks);
        EXPECT_EQ(deck.VisualBlocks().FindVisualBlockAtLine(test.CaretLine), test.Expected) << "caret line " << test.CaretLine;
    }
}

TEST(VisualBlocksTest, AnIndexOutsideTheTableReadsAsUnknownAndIsNotWritten) {
    TDeck deck;
    SetBlocks(deck, {{1, 3, "HG, 5, 5"}});
    // The table holds the indexes 0 and 1. Writing to 7 or -1 neither fails nor makes the table
    // longer, as the count of 2 at the end shows.
    deck.VisualBlocks().SetVisualBlockText(7, QStringLiteral("x"));
    deck.VisualBlocks().SetVisualBlockStart(-1, 9);
    EXPECT_EQ(deck.VisualBlocks().GetVisualBlockParams(0), "HG, 5, 5");
    // Index 2 is the first one past the open entry. Outside the table a line number reads as -1
    // and the parameters as an empty text.
    EXPECT_EQ(deck.VisualBlocks().GetVisualBlockStart(2), -1);
    EXPECT_EQ(deck.VisualBlocks().GetVisualBlockEnd(-1), -1);
    EXPECT_EQ(deck.VisualBlocks().GetVisualBlockParams(2), "");
    EXPECT_EQ(deck.VisualBlocks().GetVisualBlockCount(), 2);
}

TEST(VisualBlocksTest, TheBlockTextIsTheLinesBetweenItsOpeningAndClosingLine) {
    const QStringList editor = {"CARDS=3", "VISUAL=", "<A>=1,1,2,2", "RECTANGLE=1,<A>,#FF0000", "ENDVISUAL", "VISUAL="};
    TDeck deck;
    SetBlocks(deck, {{1, 4, ""}, {5, -1, ""}});
    EXPECT_EQ(deck.VisualBlocks().GetVisualBlockText(0, editor), "<A>=1,1,2,2\nRECTANGLE=1,<A>,#FF0000\n");
    // The second block has no closing line, so there is nothing to cut out, even though its start
    // is known. The open entry is empty for the same reason.
    EXPECT_EQ(deck.VisualBlocks().GetVisualBlockText(1, editor), "");
    EXPECT_EQ(deck.VisualBlocks().GetVisualBlockText(2, editor), "");
}

TEST(VisualBlocksTest, DefinitionsAboveTheFirstBlockAskForABuildBeforeTheVisualEditor) {
    struct TCase {
        QStringList Editor;
        bool Expected;
    };
    // Keywords are found in any letter case and behind leading blanks, as in "  icons=A,B". CARDS
    // and RECTANGLE lines above the block do not ask for a build.
    const TCase cases[] = {
        {{"CARDS=3", "  icons=A,B", "VISUAL=", "ENDVISUAL"}, true},
        {{"htmlkey=x,<b>", "VISUAL=", "ENDVISUAL"}, true},
        {{"ORIGIN=50,50", "VISUAL=", "ENDVISUAL"}, true},
        {{"CARDS=3", "RECTANGLE=1,0,0,1,1", "VISUAL=", "ENDVISUAL"}, false},
        // Only the lines above the block count.
        {{"VISUAL=", "ENDVISUAL", "INCLUDE=more.tvm"}, false},
    };
    for (const TCase& test : cases) {
        TDeck deck;
        const int start = static_cast<int>(test.Editor.indexOf(QStringLiteral("VISUAL=")));
        // In these rows the closing line directly follows the opening one, so its index is start +
        // 1.
        SetBlocks(deck, {{start, start + 1, ""}});
        EXPECT_EQ(deck.VisualBlocks().HasDeckLevelLines(test.Editor), test.Expected) << test.Editor.join(u'|').toStdString();
    }
    // With just the open entry there is no block for a line to stand above, so even an ICON line
    // gives false.
    TDeck withoutBlocks;
    SetBlocks(withoutBlocks, {});
    EXPECT_FALSE(withoutBlocks.VisualBlocks().HasDeckLevelLines(QStringList{"ICON=A,a.png"}));
}

TEST(VisualBlocksTest, LabelFunctionsAndOuterFramesKeepTheVisualEditorClosed) {
    struct TCase {
        const char* Name;
        QStringList Lines;
        bool HasLabelFunctions;
        bool UsesOuterFrames;
    };
    // Two questions are asked of each text. CALC counts as a label function, LABELRANGE by itself
    // does not. A frame counts as outer when the block uses it and its definition lies before or
    // after the block; names are compared without letter case, so <BOX> finds <box>.
    const TCase cases[] = {
        {"plain block", {"CARDS=3", "VISUAL=", "RECTANGLE=1-3,0,0,50%,50%,#FF0000", "ENDVISUAL"}, false, false},
        {"a label function", {"VISUAL=", "TEXT=1-3,CALC(1+2),0,0,50%,50%", "ENDVISUAL"}, true, false},
        {"LABELRANGE alone", {"VISUAL=", "RECTANGLE=LABELRANGE(kind,2),0,0,50%,50%,#FF0000", "ENDVISUAL"}, false,
         false},
        {"a frame from outside",
         {"<box>=10%,10%,30%,30%", "VISUAL=", "CIRCLE=1-3,<BOX>,#000000", "ENDVISUAL"}, false, true},
        {"a frame defined inside", {"VISUAL=", "<box>=10%,10%,30%,30%", "CIRCLE=1-3,<box>,#000000", "ENDVISUAL"},
         false, false},
        {"a frame named after the block", {"VISUAL=", "CIRCLE=1-3,<box>,#000000", "ENDVISUAL", "<Box>=0,0,10%,10%"},
         false, true},
    };
    for (const TCase& test : cases) {
        TDeck deck;
        // indexOf on a list compares whole entries, so "VISUAL=" cannot be mistaken for part of
        // another line.
        const int start = int(test.Lines.indexOf(QStringLiteral("VISUAL=")));
        const int end = int(test.Lines.indexOf(QStringLiteral("ENDVISUAL")));
        SetBlocks(deck, {{start, end, ""}});
        const TDeckVisualBlocks& blocks = deck.VisualBlocks();
        EXPECT_EQ(blocks.BlockHasLabelFunctions(0, test.Lines, TCommentStyle{}), test.HasLabelFunctions) << test.Name;
        EXPECT_EQ(blocks.BlockUsesOuterFrames(0, test.Lines), test.UsesOuterFrames) << test.Name;
        // The open entry for a new block has no lines to look at.
        EXPECT_FALSE(blocks.BlockHasLabelFunctions(1, test.Lines, TCommentStyle{})) << test.Name;
        EXPECT_FALSE(blocks.BlockUsesOuterFrames(1, test.Lines)) << test.Name;
    }
}

TEST(VisualBlocksTest, TheSelectionOfABlockIsFoundByItsLinesInTheText) {
    // The first block is written in small letters and the second in capitals, so the search has to
    // accept both.
    const QString text = QStringLiteral("RECTANGLE=1\nvisual=a\n<F>=1,1,1,1\nendvisual\nTEXT=x\nVISUAL=b\nLINE\nENDVISUAL");
    const int second = static_cast<int>(text.indexOf(QStringLiteral("VISUAL=b")));
    struct TCase {
        int Block;
        bool StartKnown;
        bool EndKnown;
        TVisualBlockSelection Expected;
    };
    // "RECTANGLE=1" and its line break take 12 characters, so the first block starts at 12. Its
    // three lines take 9 + 12 + 10 = 31. A block with neither end known is a new one: the
    // selection is empty, stands at the end of the text and asks for a new line. With a start but
    // no end nothing is selected, at 0.
    const TCase cases[] = {
        {0, true, true, {12, 31, false}},  // from "visual=a" to the line break after "endvisual"
        // The last line has no line break: the selection ends right after "ENDVISUAL".
        {1, true, true, {second, static_cast<int>(text.size()) - second, false}},
        {2, false, false, {static_cast<int>(text.size()), 0, true}},
        {2, true, false, {0, 0, false}},
    };
    for (const TCase& test : cases) {
        const TVisualBlockSelection selection =
            FindVisualBlockSelection(text, test.Block, test.StartKnown, test.EndKnown);
        EXPECT_EQ(selection.Start, test.Expected.Start) << "block " << test.Block;
        EXPECT_EQ(selection.Length, test.Expected.Length) << "block " << test.Block;
        EXPECT_EQ(selection.AfterNewLine, test.Expected.AfterNewLine) << "block " << test.Block;
    }
    // Confirms that the 12 and 31 written into the table above cut out the whole first block with
    // its last line break.
    EXPECT_EQ(text.mid(12, 31), "visual=a\n<F>=1,1,1,1\nendvisual\n");
}

class ReplaceVisualBlockTest : public ::testing::Test {
protected:
    TRecordingMainWindow MainWindow;
    TDeck Deck;
};

TEST_F(ReplaceVisualBlockTest, TheEditedBlockReplacesItsOldLinesOnly) {
    MainWindow.SetCurrentEditorText(
        QStringLiteral("CARDS=2\nVISUAL=HG\n<A>=1,1,1,1\nENDVISUAL\nTEXT=1,x\nVISUAL=\nLINE=1,0,0,1,1\nENDVISUAL"));
    SetBlocks(Deck, {{1, 3, "HG"}, {5, 7, ""}});
    // The parameters come from the deck's table and not from the editor, so the new opening line
    // becomes "VISUAL=GP, 5, 5" although the old one had none. They have to be set before the
    // block is written back.
    Deck.VisualBlocks().SetVisualBlockText(1, QStringLiteral("GP, 5, 5"));
    // The new text mixes line endings. They all arrive as plain line breaks, the empty line in the
    // middle is kept, and the final break does not leave an extra empty line before ENDVISUAL.
    ReplaceVisualBlock(Deck, MainWindow.CurrentEditorText(), 1,
                       QStringLiteral("<B>=2,2,2,2\r\n\r\nRECTANGLE=1,<B>,#FF0000\n"), &MainWindow);
    EXPECT_EQ(MainWindow.CurrentEditorText(),
              "CARDS=2\nVISUAL=HG\n<A>=1,1,1,1\nENDVISUAL\nTEXT=1,x\n"
              "VISUAL=GP, 5, 5\n<B>=2,2,2,2\n\nRECTANGLE=1,<B>,#FF0000\nENDVISUAL\n");
    EXPECT_EQ(MainWindow.CurrentEditorCaretLine(), 6);
}

TEST_F(ReplaceVisualBlockTest, ANewBlockGoesAfterAnEmptyLineAtTheEnd) {
    MainWindow.SetCurrentEditorText(QStringLiteral("CARDS=2\nRECTANGLE=1,0,0,1,1"));
    SetBlocks(Deck, {});
    // Index 0 is the open entry here, so no old lines are replaced. The editor's text has no line
    // break at its end, and one is put in so that VISUAL= does not run on from the RECTANGLE line.
    ReplaceVisualBlock(Deck, MainWindow.CurrentEditorText(), 0, QStringLiteral("<A>=1,1,1,1"), &MainWindow);
    EXPECT_EQ(MainWindow.CurrentEditorText(), "CARDS=2\nRECTANGLE=1,0,0,1,1\nVISUAL=\n<A>=1,1,1,1\nENDVISUAL\n");
    EXPECT_EQ(MainWindow.CurrentEditorCaretLine(), 3);
}

TEST_F(ReplaceVisualBlockTest, WithoutAnEditorNothingIsWritten) {
    MainWindow.SetCurrentEditorText(QStringLiteral("CARDS=2"));
    SetBlocks(Deck, {});
    // With no window the call returns without writing. The recording window was not passed, so its
    // text and caret must be as before.
    ReplaceVisualBlock(Deck, MainWindow.CurrentEditorText(), 0, QStringLiteral("<A>=1,1,1,1"), nullptr);
    EXPECT_EQ(MainWindow.CurrentEditorText(), "CARDS=2");
    EXPECT_EQ(MainWindow.CurrentEditorCaretLine(), 0);
}

// The generated block's frame lines, in order.
QStringList FrameLines(const QStringList& lines) {
    QStringList frames;
    for (const QString& line : lines)
        if (line.startsWith(u'<')) frames.append(line);
    return frames;
}

TEST(GenerateScriptFromFieldsTest, TwoShortFieldsGetARowEach) {
    TDeck deck;
    deck.AddLabel(QStringLiteral("[A]"), QStringLiteral("x|y"));
    deck.AddLabel(QStringLiteral("[B]"), QStringLiteral("hello"));
    // The mark that opens a comment is read from the deck, so the expected lines do not depend on
    // which mark is in use.
    const QString mark = deck.Run().Comments.Mark();
    // With the three switches off the text is black on white and no rectangles are drawn. Each
    // short field has its own row, 100 / 2 = 50% high.
    EXPECT_EQ(GenerateScriptFromFields(deck, QStringLiteral("HG, 5, 5"), false, false, false),
              QStringList({"VISUAL=HG, 5, 5", "<FRAME_A>=0%,0%,100%,50%", "<FRAME_B>=0%,50%,100%,50%",
                           "FONT=Arial,24,F,#000000,#FFFFFF", mark + "Field: A", "TEXT=\"1-{(A)}\",[A],<FRAME_A>",
                           "FONT=Arial,24,F,#000000,#FFFFFF", mark + "Field: B", "TEXT=\"1-{(B)}\",[B],<FRAME_B>",
                           "ENDVISUAL"}));
}

TEST(GenerateScriptFromFieldsTest, FieldsShareRowsByThreeAndLongTextsTakeADoubleRow) {
    struct TCase {
        QStringList Values;
        QStringList Frames;
    };
    const QString longText = QStringLiteral("a text of twenty chars");
    // Short fields share a row by three, at 33% of the width, and one left over takes the full
    // width. A short text and a long one make 1 + 2 = 3 rows of 33%, so the long one is 66% high.
    // Its second frame lies 2% inside on every side: 33+2 = 35 and 66-4 = 62.
    const TCase cases[] = {
        {{"a", "b", "c", "d"},
         {"<FRAME_F1>=0%,0%,33%,50%", "<FRAME_F2>=33%,0%,33%,50%", "<FRAME_F3>=66%,0%,33%,50%",
          "<FRAME_F4>=0%,50%,100%,50%"}},
        // A long text after a short one opens the next row and covers two of the three rows.
        {{"a", longText},
         {"<FRAME_F1>=0%,0%,100%,33%", "<FRAME_F2>=0%,33%,100%,66%", "<FRAME_F2_2>=2%,35%,96%,62%"}},
        {{longText}, {"<FRAME_F1>=0%,0%,100%,100%", "<FRAME_F1_2>=2%,2%,96%,96%"}},
        {{}, {}},
    };
    for (const TCase& test : cases) {
        TDeck deck;
        for (int index = 0; index < test.Values.size(); ++index)
            deck.AddLabel(QStringLiteral("[F%1]").arg(index + 1), test.Values[index]);
        // The block is closed by ENDVISUAL even when the deck has no labels and no frames come
        // out.
        const QStringList lines = GenerateScriptFromFields(deck, QString(), false, false, false);
        EXPECT_EQ(FrameLines(lines), test.Frames) << test.Values.join(u'|').toStdString();
        EXPECT_EQ(lines.last(), "ENDVISUAL");
    }
}

// A "REM_" label is not drawn but keeps its place: the caption field beside it takes half the row.
TEST(GenerateScriptFromFieldsTest, CaptionsPicturesAndLeftOutLabels) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString picture = folder.filePath(QStringLiteral("hero.png"));
    QImage(4, 4, QImage::Format_RGB32).save(picture);
    TDeck deck;
    deck.AddLabel(QStringLiteral("[LAB_Name]"), QStringLiteral("Ann"));
    deck.AddLabel(QStringLiteral("[REM_Note]"), QStringLiteral("not shown"));
    deck.AddLabel(QStringLiteral("[COPIES]"), QStringLiteral("2"));
    deck.AddLabel(QStringLiteral("[PIC]"), picture);
    // Entering COPIES as a multi field leaves it out altogether. Unlike the "REM_" label it takes
    // no place in the rows.
    deck.LinkFields().AddMultiField(QStringLiteral("COPIES"));
    const QStringList lines = GenerateScriptFromFields(deck, QString(), false, true, false);
    // The first row is 33% high and shared by two labels, hence the width of 50%. The caption
    // takes a third of that height, 11%, and the value the other 22%. The picture counts as two
    // rows, 66%.
    EXPECT_EQ(FrameLines(lines), QStringList({"<FRAME_LAB_Name>=0%,0%,50%,22%", "<FRAME_LAB_Name_L>=0%,22%,50%,11%",
                                              "<FRAME_PIC>=0%,33%,100%,66%"}));
    const QString text = lines.join(u'\n');
    // The caption is the label's name without "LAB_", in size 12, half the 24 of a field.
    EXPECT_TRUE(text.contains(QStringLiteral("FONT=Arial,12,F,#000000,#FFFFFF\nTEXT=,\"Name\",<FRAME_LAB_Name_L>")));
    EXPECT_TRUE(text.contains(QStringLiteral("RECTANGLE=\"1-{(PIC)}\",<FRAME_PIC>,#000000")));
    EXPECT_TRUE(text.contains(QStringLiteral("IMAGE=\"1-{(PIC)}\",[PIC],<FRAME_PIC>,0,P")));
    EXPECT_FALSE(text.contains(QStringLiteral("REM_")));
    EXPECT_FALSE(text.contains(QStringLiteral("COPIES")));
}

TEST(GenerateScriptFromFieldsTest, RandomColoursDifferClearlyInBrightness) {
    TDeck deck;
    deck.AddLabel(QStringLiteral("[A]"), QStringLiteral("x"));
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        // Seeding before each call makes the colours the same on every run, so a failure can be
        // repeated.
        deck.Run().Random.Seed(seed);
        const QStringList lines = GenerateScriptFromFields(deck, QString(), true, false, false);
        // With a single label the block has one frame line after the opening line, which puts FONT
        // at index 2.
        const QStringList font = lines[2].split(u',');  // FONT=Arial,24,F,text,background
        // The count is asserted because the items 3 and 4 are read below.
        ASSERT_EQ(font.size(), 5) << lines[2].toStdString();
        // Brightness is the strongest of the three channels on a scale from 0 to 100: #FF0000
        // gives 100 and #800000 gives 128 * 100 / 255, about 50.2.
        const auto value = [](const QString& color) {
            const TRgbBytes bytes = ColorToRgbBytes(HexToColor(color));
            return std::max({bytes.Red, bytes.Green, bytes.Blue}) * 100.0 / 255.0;
        };
        // Text and background have to be more than half of the scale apart, whichever of the two
        // is the brighter.
        EXPECT_GT(std::abs(value(font[3]) - value(font[4])), 50.0) << lines[2].toStdString();
    }
}

}  // namespace
}  // namespace tavomir
