// Frames as scripts define and use them: frame lines and their errors, references with every
// kind of position code and mask written into lines, the deck's frame queries and selections,
// maze cells and walls, and the moves of FRAMETRANS.
#include <gtest/gtest.h>

#include <cmath>

#include "deck/CardFrameSelections.h"
#include "deck/TCardContext.h"
#include "deck/TCardResult.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "labels/MazeWalls.h"
#include "labels/TFunctionEvaluator.h"

namespace tavomir {
namespace {

// Carries the line reference set in SetUp. Bad frame lines and TransformFrames both report this
// text.
const char* const FrameSyntaxMessage =
    "12: Invalid frame definition, syntax: <name> = position x, position y, width, height";

// The default card, 6 x 9 cm; messages carry the line reference 12.
class FrameTest : public ::testing::Test {
protected:
    // The line reference has to match the 12 that FrameSyntaxMessage starts with.
    void SetUp() override {
        Deck.ResetDeckSettings();
        Deck.UpdatePixelSizes();
        Engine.SetLineReference(QStringLiteral("12"));
    }
    // A frame line "<name> = value".
    void FrameLine(const QString& name, const QString& value) { Engine.DefineFrameLine(Card, name, value); }
    // Goes past the frame line to DefineFrame, because a line has no place for a group. The
    // brackets are added here, so callers pass the bare name.
    void GroupFrame(const QString& name, const QString& value, const QString& group) {
        Engine.DefineFrame(Card, u'<' + name + u'>', value, true, group);
    }
    // Gives name, value and group as one text, so a single comparison covers all three. A frame
    // without a group ends in a bare slash, as in "A=9,9,9,9/".
    std::string Frame(int index) const {
        const TFrame& frame = Deck.CardState().Carried.Frames.GetFrame(index);
        return (frame.Name + u'=' + frame.JoinFrameValue() + u'/' + frame.Group).toStdString();
    }
    // A resolved coordinate text evaluated as a directive would: x values across the card, y
    // values down it, in turn.
    std::vector<double> Evaluate(const QString& coords) {
        // The axis matters for percentages: on the 6 x 9 cm card 50% is 3 at an even index and 4.5
        // at an odd one. Widths and heights follow the same alternation as positions.
        std::vector<double> values;
        const QStringList items = coords.split(u',');
        for (qsizetype index = 0; index < items.size(); ++index)
            values.push_back(index % 2 == 0 ? Deck.ParseCoordX(items[index]) : Deck.ParseCoordY(items[index]));
        return values;
    }

    TLog Log;
    // Deck and Result are declared before Card because members are built in this order and Card is
    // made from them.
    TDeck Deck;
    TCardResult Result;
    TCardContext Card{Deck, Deck.CardState(), Result};
    TFunctionEvaluator Engine{Log};
};

// A name may occur more than once. Repeating it with the same four values, whatever the case or
// spacing, adds nothing, while different values add a second frame under that name.
TEST_F(FrameTest, FrameLinesStoreReplaceAndTag) {
    FrameLine("<A>", "1,2,3,4");
    FrameLine("<a>", " 1 , 2,3 ,4");
    ASSERT_EQ(Deck.Frames().Count(), 1);
    FrameLine("<A>", "5,6,7,8");
    ASSERT_EQ(Deck.Frames().Count(), 2);
    // A line "</A> = ..." replaces the first frame of that name.
    FrameLine(" </A>", "9,9,9,9");
    // The replacement stays at index 0, and the second A keeps its own values.
    EXPECT_EQ(Frame(0), "A=9,9,9,9/");
    EXPECT_EQ(Frame(1), "A=5,6,7,8/");
    // The name is what stands between the brackets, and the words around it are ignored. A fifth
    // value becomes the tag of the frame and not part of its coordinates.
    FrameLine("x <gold> y", "1,2,3,4,the word gold");
    EXPECT_EQ(Frame(2), "GOLD=1,2,3,4/");
    EXPECT_EQ(Deck.FrameTags().GetFrameTag("GOLD"), "the word gold");
    FrameLine("<V>", "{A+1}, 50%, x, 1");  // values stay texts until used
    EXPECT_EQ(Frame(3), "V={A+1},50%,x,1/");
    EXPECT_TRUE(Engine.Valid());
    EXPECT_TRUE(Log.KeptLines().isEmpty());
}

TEST_F(FrameTest, BadFrameLinesAreReported) {
    // Three values are too few and six too many, five being the form with a tag. The other names
    // lack both brackets, lack the closing one or have them reversed.
    for (const auto& [name, value] : {std::pair{"<B>", "1,2,3"}, {"<B>", "1,2,3,4,5,6"}, {"B", "1,2,3,4"},
                                      {"<B", "1,2,3,4"}, {">B<", "1,2,3,4"}}) {
        SCOPED_TRACE(std::string(name) + " = " + value);
        // Log and validity are reset for each case, so that an error left by the previous one
        // can't satisfy the checks.
        Log.Clear();
        Engine.SetValid(true);
        FrameLine(name, value);
        EXPECT_FALSE(Engine.Valid());
        ASSERT_FALSE(Log.KeptLines().isEmpty());
        EXPECT_EQ(Log.KeptLines().back().toStdString(), FrameSyntaxMessage);
    }
    EXPECT_EQ(Deck.Frames().Count(), 0);
}

// Text is the exact expression that the reference resolves to, and Values is what it amounts to in
// centimetres. Empty Values mark a reference that resolves to nothing.
struct TReferenceCase {
    const char* Reference;
    const char* Text;
    std::vector<double> Values;
};

// Frame A is 1, 2, 3, 4 and P is given in percent of the 6 x 9 cm card.
TEST_F(FrameTest, ReferencesResolveAtEveryKindOfPositionCode) {
    FrameLine("<A>", "1,2,3,4");
    FrameLine("<P>", "10%,20%,50%,50%");
    // For "A,CC,1,2" a 1 x 2 piece is centred in A: x is 1 + (3 - 1) / 2 = 2 and y is 2 + (4 - 2)
    // / 2 = 3. A doubled percent sign measures the frame, so 50%% of the width 3 is 1.5. A single
    // one measures the card, so the 3% in "A%" is 0.18. Codes that start with P give points
    // without a size.
    const std::vector<TReferenceCase> cases = {
        {"a", "1,2,3,4", {1, 2, 3, 4}},
        {"A%", "1%,2%,3%,4%", {0.06, 0.18, 0.18, 0.36}},
        {"A,TL,1,2", "1,2,(1),(2)", {1, 2, 1, 2}},
        {"A,CC,1,2", "(1+(3-(1))/2),(2+(4-(2))/2),(1),(2)", {2, 3, 1, 2}},
        {"A, br ,1,2", "(1+3-(1)),(2+4-(2)),(1),(2)", {3, 4, 1, 2}},
        {"A,TC,50%%,1", "(1+(3-((((3)*50)/100)))/2),2,((((3)*50)/100)),(1)", {1.75, 2, 1.5, 1}},
        {"A,HR,1", "(1+3-(1)),2,(1),4", {3, 2, 1, 4}},
        {"A,HC,1", "(1+(3-(1))/2),2,(1),4", {2, 2, 1, 4}},
        {"A,CW,2", "1,(2+(4-(2))/2),3,(2)", {1, 3, 3, 2}},
        {"A,BW,25%%", "1,(2+4-((((4)*25)/100))),3,((((4)*25)/100))", {1, 5, 3, 1}},
        {"A,PCC", "(1+3/2),(2+4/2)", {2.5, 4}},
        {"A,PTL,PBR", "1,2,(1+3),(2+4)", {1, 2, 4, 6}},
        {"A,HBR", "(1+3),2,1,(2+4),(1+3),(2+4)", {4, 2, 1, 6, 4, 6}},
        {"A,TTC", "(1+3/2),2,(1+3),(2+4),1,(2+4)", {2.5, 2, 4, 6, 1, 6}},
        {"A,EG", "1,(2+4),(1+3),2", {1, 6, 4, 2}},
        {"P,CC,1,1", "(10%+(50%-(1))/2),(20%+(50%-(1))/2),(1),(1)", {1.6, 3.55, 1, 1}},
        {"P,PBR", "(10%+50%),(20%+50%)", {3.6, 6.3}},
        {"<0,0,2,2>,CC,1,1", "(0+(2-(1))/2),(0+(2-(1))/2),(1),(1)", {0.5, 0.5, 1, 1}},
        {"NOSUCH,CC,1,1", "", {}},
    };
    for (const TReferenceCase& testCase : cases) {
        SCOPED_TRACE(testCase.Reference);
        const QString text = Deck.ResolveFrameReference(testCase.Reference);
        EXPECT_EQ(text.toStdString(), testCase.Text);
        // There is nothing to evaluate for an unknown frame, whose text has just been checked to
        // be empty.
        if (testCase.Values.empty()) continue;
        const std::vector<double> values = Evaluate(text);
        ASSERT_EQ(values.size(), testCase.Values.size());
        // Percentages and halves go through floating point, hence the tolerance.
        for (std::size_t index = 0; index < values.size(); ++index) EXPECT_NEAR(values[index], testCase.Values[index], 1e-9);
    }
    EXPECT_TRUE(Deck.FrameReferenceLog().References().empty());  // single frames are not logged
}

// The order of these calls matters, since each piece takes room from the frame that the next one
// no longer gets.
TEST_F(FrameTest, SnappedPiecesStackOnOneCard) {
    FrameLine("<A>", "0,0,4,8");
    EXPECT_EQ(Evaluate(Deck.ResolveFrameReference("A,TS,2")), std::vector<double>({0, 0, 4, 2}));
    // The first piece used the top 2 of the height 8, so this one starts at y = 2 and ends at 5.
    EXPECT_EQ(Evaluate(Deck.ResolveFrameReference("A,TS,3")), std::vector<double>({0, 2, 4, 3}));
    // A height of 0 asks for what is left: 8 - 5 = 3, starting at y = 5.
    EXPECT_EQ(Evaluate(Deck.ResolveFrameReference("A,BS,0")), std::vector<double>({0, 5, 4, 3}));
    // Forgetting the snapped pieces makes the whole frame free again, so the next piece is back at
    // the top.
    Deck.Frames().ClearSnaps();
    EXPECT_EQ(Evaluate(Deck.ResolveFrameReference("A,TS,3")), std::vector<double>({0, 0, 4, 3}));
}

TEST_F(FrameTest, MasksSelectCountAndConsume) {
    // The coordinates are all the same because masks look at names. The names differ, so four
    // frames are stored.
    for (const char* name : {"A1", "A2", "A3", "B1"}) FrameLine(u'<' + QString::fromLatin1(name) + u'>', "1,1,1,1");
    // Makes {B} in a mask stand for 2, so that "A{B}" selects A2.
    Deck.Run().Counters.Counters[1].Value = 2;  // B
    const struct {
        const char* Mask;
        int Count;
    } cases[] = {{"A*", 3}, {"a?", 3}, {"[AB]1", 2}, {"*1", 2}, {"A{B}", 1}, {"2!A*", 2}, {"2~*", 2}, {"C*", 0}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Mask);
        EXPECT_EQ(Deck.CountFrames(testCase.Mask), testCase.Count);
    }
    EXPECT_EQ(Deck.Frames().Count(), 4);  // selecting consumes nothing
    // Unlike the counts above, this call takes what 1! selects out of the deck: A1 goes, and A2,
    // A3 and B1 remain.
    EXPECT_EQ(Deck.CountFrameMatches("1!A*"), 1);
    EXPECT_EQ(Deck.CountFrames("A*"), 2);  // a reference does
    EXPECT_EQ(Deck.Frames().GetFrameRefs(), QStringList({"<A2>", "<A3>", "<B1>"}));
}

// One field of every entry of the reference log, in log order.
QStringList LoggedReferences(const TDeck& deck, QString TFrameReference::*field) {
    // The member pointer chooses the field, so one helper reads names, coordinates, texts and
    // first frames alike.
    QStringList values;
    for (const TFrameReference& entry : deck.FrameReferenceLog().References()) values.append(entry.*field);
    return values;
}

TEST_F(FrameTest, SeveralFramesArePaddedAndLogged) {
    FrameLine("<A1>", "1,1,1,1");
    FrameLine("<A2>", "2,1,1,1");
    FrameLine("<A3>", "3,1,1,1");
    // With several matches the text is that of the first frame, and the spaces around the commas
    // mark it. The width of the spaces grows by one for each such reference: two here, then three,
    // then four.
    EXPECT_EQ(Deck.ResolveFrameReference("A*"), "1  ,  1  ,  1  ,  1");
    // A1 is already in the returned text, so the log holds just the other two.
    EXPECT_EQ(LoggedReferences(Deck, &TFrameReference::Coords), QStringList({"2,1,1,1", "3,1,1,1"}));
    EXPECT_EQ(LoggedReferences(Deck, &TFrameReference::Name), QStringList({"A2", "A3"}));
    // Each entry names the first frame by its coordinates and name, which ties it to the reference
    // it belongs to.
    EXPECT_EQ(LoggedReferences(Deck, &TFrameReference::First), QStringList({"1,1,1,1¦A1", "1,1,1,1¦A1"}));
    EXPECT_EQ(LoggedReferences(Deck, &TFrameReference::Text), QStringList({"", ""}));
    EXPECT_EQ(Deck.ResolveFrameReference("A*,PTL"), "1   ,   1");
    // A reference with a braced expression marks the size unknown and logs every frame.
    Deck.Flow().FrameReferenceText = "a{x}";
    EXPECT_EQ(Deck.ResolveFrameReference("A*"), "1    ,    1    ,    \" 000 \"    ,    \" 000 \"");
    // Two entries from each of the first two references and three from the last, which logs A1 as
    // well.
    EXPECT_EQ(Deck.FrameReferenceLog().References().size(), 7u);
    EXPECT_EQ(Deck.FrameReferenceLog().References().back().Text, "A{X}");
    // Skips the four entries of the earlier references.
    EXPECT_EQ(LoggedReferences(Deck, &TFrameReference::Name).mid(4), QStringList({"A1", "A2", "A3"}));
    Deck.ClearFrames();
    EXPECT_TRUE(Deck.FrameReferenceLog().References().empty());
    // Clearing the frames also sets the padding back to its first width.
    EXPECT_EQ(Deck.Flow().FrameRefPadding, 2);
}

TEST_F(FrameTest, NthFrameOrPlaceholder) {
    // The x of each frame equals its number, so a result shows which frame was chosen.
    for (const char* name : {"A1", "A2", "A3"}) FrameLine(u'<' + QString::fromLatin1(name) + u'>', QString(name).mid(1) + ",0,1,1");
    EXPECT_EQ(Deck.GetFrameCoords(2, "A*", false), "2,0,1,1");
    // With the last argument true the number wraps round the three matches: 5 comes to 2.
    EXPECT_EQ(Deck.GetFrameCoords(5, "<A*>", true), "2,0,1,1");
    EXPECT_EQ(Deck.GetFrameCoords(5, "A*", false), "-10,-10,-10,-10");
    // Frames are numbered from 1, so 0 finds none. The placeholder has as many numbers as the
    // position code would give: two for PCC, six for TTL.
    EXPECT_EQ(Deck.GetFrameCoords(0, "A*, pcc", false), "-10,-10");
    EXPECT_EQ(Deck.GetFrameCoords(1, "X, ttl", true), "-10,-10,-10,-10,-10,-10");
}

// A 5 x 5 grid of unit squares C<column><row> in the group "grid", and a square in another.
class FrameSelectionTest : public FrameTest {
protected:
    // The base SetUp comes first, so the frames are defined on a deck that is already reset. Rows
    // form the outer loop, which gives the row by row order seen in the expected selections.
    void SetUp() override {
        FrameTest::SetUp();
        for (int row = 1; row <= 5; ++row)
            for (int column = 1; column <= 5; ++column)
                GroupFrame(Cell(column, row), QStringLiteral("%1,%2,1,1").arg(column - 1).arg(row - 1), "grid");
        // Covers the same square as C33, which lets the tests tell frames apart by group where
        // position can't.
        GroupFrame("ALONE", "2,2,1,1", "other");
    }
    static QString Cell(int column, int row) { return QStringLiteral("C%1%2").arg(column).arg(row); }
    // The selections return coordinate texts and not names, so the expected lists are built from
    // these. C11 is "0,0,1,1".
    static QString Entry(int column, int row) { return QStringLiteral("%1,%2,1,1").arg(column - 1).arg(row - 1); }
};

TEST_F(FrameSelectionTest, FramesOnALine) {
    // The end frame is appended even when the walk reached it already.
    QStringList row = FramesOnLine(Deck.CardState(), "C11", "C51");
    EXPECT_EQ(row.back(), Entry(5, 1));
    // Removed before comparing, because the end frame can stand in the list twice.
    row.removeDuplicates();
    EXPECT_EQ(row, QStringList({Entry(1, 1), Entry(2, 1), Entry(3, 1), Entry(4, 1), Entry(5, 1)}));
    EXPECT_EQ(FramesOnLine(Deck.CardState(), "C11", "C33"), QStringList({Entry(1, 1), Entry(2, 2), Entry(3, 3)}));
    // Frames with one centre have no steps between them.
    EXPECT_EQ(FramesOnLine(Deck.CardState(), "C33", "ALONE"), QStringList({Entry(3, 3), "2,2,1,1"}));
    EXPECT_TRUE(FramesOnLine(Deck.CardState(), "C11", "NOSUCH").isEmpty());
}

TEST_F(FrameSelectionTest, FramesInADiskARectangleAndATriangle) {
    // The second frame sets the radius by the distance between the centres, here 1, which reaches
    // the cell itself and its four direct neighbours. ALONE has the same centre as C33 but belongs
    // to another group and is left out.
    EXPECT_EQ(FramesInDisk(Deck.CardState(), "C33", "C34", false, false, false, false),
              QStringList({Entry(3, 2), Entry(2, 3), Entry(3, 3), Entry(4, 3), Entry(3, 4)}));
    // A radius of 2 reaches 13 cell centres, those exactly 2 away included.
    EXPECT_EQ(FramesInDisk(Deck.CardState(), "C33", "C35", false, false, false, false).size(), 13);
    EXPECT_EQ(FramesInRect(Deck.CardState(), "C22", "C33"),
              QStringList({Entry(2, 2), Entry(3, 2), Entry(2, 3), Entry(3, 3)}));
    // The start frame must be the upper left corner; swapped corners select nothing.
    EXPECT_TRUE(FramesInRect(Deck.CardState(), "C33", "C22").isEmpty());
    // Centres on an edge don't count. The long side runs where x + y = 5, so C33 with its centre
    // (2.5, 2.5) is left out, while C32 with 2.5 + 1.5 = 4 is inside.
    EXPECT_EQ(FramesInTriangle(Deck.CardState(), "C11", "C51", "C15"),
              QStringList({Entry(2, 2), Entry(3, 2), Entry(2, 3)}));
    EXPECT_TRUE(FramesInTriangle(Deck.CardState(), "C11", "C51", "NOSUCH").isEmpty());
}

TEST_F(FrameSelectionTest, RectangleMarginsComeFromTheStartFrame) {
    // The margin is a tenth of the start frame's size, which is why the two frames differ so much:
    // 0.1 gives 0.01 and 3 gives 0.3.
    GroupFrame("SMALL", "0.45,0.45,0.1,0.1", "grid");
    GroupFrame("LARGE", "1,1,3,3", "grid");
    GroupFrame("NEAR", "2.15,2.15,1,1", "grid");
    // Margins of 0.01 around the centres (0.5, 0.5) and (2.5, 2.5); the large frame's 0.3
    // would take in the centre (2.65, 2.65) as well.
    const QStringList selected = FramesInRect(Deck.CardState(), "SMALL", "LARGE");
    // Nine grid cells with centres from 0.5 to 2.5 on both axes, and the two corner frames
    // themselves.
    EXPECT_EQ(selected.size(), 11);
    EXPECT_TRUE(selected.contains(Entry(3, 3)));
    EXPECT_TRUE(selected.contains("1,1,3,3"));
    EXPECT_FALSE(selected.contains("2.15,2.15,1,1"));
}

TEST_F(FrameSelectionTest, PatternRepeatsOverTheGrid) {
    // A pattern of two cells side by side, filtered to its left cell, laid over the top row.
    GroupFrame("PAT", "0,0,1,1", "pattern");
    GroupFrame("PAT", "1,0,1,1", "pattern");
    GroupFrame("KEEP", "0,0,1,1", "pattern");
    // Starting at -1 shows that the call sets all three, since none of the expected values is
    // negative.
    int maxColumn = -1, maxRow = -1, maxRound = -1;
    const TKeyedList<TObjIntTri> found =
        FramesInPattern(Deck.CardState(), "C?1", "PAT", "KEEP", maxColumn, maxRow, maxRound);
    // The pattern is 2 wide, so its left cell falls on x = 0, 2 and 4, which are columns 1, 3 and
    // 5 of the grid.
    ASSERT_EQ(found.Count(), 3);
    EXPECT_EQ(found.Key(0), Entry(1, 1));
    EXPECT_EQ(found.Key(1), Entry(3, 1));
    EXPECT_EQ(found.Key(2), Entry(5, 1));
    // Columns count the repeats of the pattern from 1 and not the cells: the second repeat holds
    // C31.
    EXPECT_EQ(found.Object(1)->First, 2);  // column
    EXPECT_EQ(found.Object(2)->Third, 3);  // round
    EXPECT_EQ(maxColumn, 3);
    EXPECT_EQ(maxRow, 0);
    EXPECT_EQ(maxRound, 3);
}

TEST(MazeWallsTest, WallsOfATwoByOneMaze) {
    // Two top walls, three vertical ones and two bottom ones, numbered in that order from 0.
    EXPECT_EQ(MazeWallCount(2, 1), 7);
    const int cellWalls[] = {MazeWallNumber(2, 0, 0, MAZE_TOP), MazeWallNumber(2, 0, 0, MAZE_RIGHT),
                             MazeWallNumber(2, 0, 0, MAZE_BOTTOM), MazeWallNumber(2, 0, 0, MAZE_LEFT)};
    // Columns and rows count from 0 here. The first cell has wall 0 above, 5 below, and the
    // vertical walls 2 and 3 on its left and right.
    EXPECT_EQ(std::vector<int>(std::begin(cellWalls), std::end(cellWalls)), std::vector<int>({0, 3, 5, 2}));
    EXPECT_EQ(MazeWallNumber(2, 1, 0, MAZE_TOP), 1);
    EXPECT_EQ(MazeWallNumber(2, 1, 0, MAZE_RIGHT), 4);
    EXPECT_EQ(MazeWallNumber(2, 1, 0, MAZE_BOTTOM), 6);
}

TEST_F(FrameTest, MazeCellsAndWallsBecomeFrames) {
    // Walls 0.1 thick around two cells 1 wide: top walls, vertical walls, bottom walls.
    const QStringList walls = {"0,0,1.1,0.1",   "1,0,1.1,0.1",   "0,0,0.1,1.1", "1,0,0.1,1.1",
                               "2,0,0.1,1.1",   "0,1,1.1,0.1",   "1,1,1.1,0.1"};
    // Cells count from 1 here. The second cell is the space between its walls: its left wall ends
    // at 1.1 and its right one starts at 2, which leaves a width of 0.9, and the height works out
    // the same way.
    Engine.DefineMazeCellFrame(Card, walls, 2, 1, 2, 1, "<M>", true, "maze");
    // The right wall of the first cell is wall 3, taken over with its own coordinates.
    Engine.DefineMazeWallFrame(Card, walls, 2, 1, 1, 1, MAZE_RIGHT, "<W>", true, "maze");
    // Six walls don't fit a 2 x 1 maze, which needs seven, so no frame is made.
    Engine.DefineMazeCellFrame(Card, walls.mid(0, 6), 2, 1, 2, 1, "<LOST>", true, "maze");
    // Column 3 lies outside a maze of two columns, so no frame is made here either.
    Engine.DefineMazeCellFrame(Card, walls, 2, 1, 3, 1, "<OUT>", true, "maze");
    ASSERT_EQ(Deck.Frames().Count(), 2);
    EXPECT_EQ(Frame(0), "M=1.1,0.1,0.9,0.9/maze");
    EXPECT_EQ(Frame(1), "W=1,0,0.1,1.1/maze");
}

// The numbers are texts because an offset may be a percentage and a change may name a counter. An
// empty Expected means that the frame is refused.
struct TTransformCase {
    const char* Frame;
    const char* OffsetX;
    const char* Flag;
    const char* ChangeX;
    const char* ChangeY;
    const char* Angle;
    const char* Expected;
};

TEST_F(FrameTest, TransformsMoveResizeMirrorAndRotate) {
    // Lets the case with "A" as its change read the counter: the height 4 grows by 3 to 7.
    Deck.Run().Counters.Counters[0].Value = 3;  // A
    // C resizes around the centre: a width of 4 + 2 moves x from 1 to 0. H mirrors at x = 5, so
    // the right edge 3 becomes the left edge 7. R turns around the given point, which leaves a
    // frame centred on it where it was. N ignores the changes and applies just the offset, where
    // 50% is half the card width, 3.
    const std::vector<TTransformCase> cases = {
        {"1,1,4,4", "0", "C", "2", "0", "0", "0,1,6,4"},
        {"1,1,2,2", "0", "H", "5", "0", "0", "7,1,2,2"},
        {"1,1,2,2", "0", "R", "2", "2", "90", "1,1,2,2"},
        {"0,0,2,2", "0", "R", "0", "0", "90", "-2,0,2,2"},
        {"1,1,4,4", "0", "S", "-1", "A", "0", "1,1,3,7"},
        {"1,1,2,2", "0", "V", "0", "5", "0", "1,7,2,2"},
        {"1,1,2,2", "0", "M", "5", "5", "0", "7,7,2,2"},
        {"1,1,2,2", "0.5", "N", "9", "9", "0", "1.5,1,2,2"},
        {"1,1,2,2", "50%", "N", "0", "0", "0", "4,1,2,2"},
        {"1,1,2,2", "1", "X", "0", "0", "0", "2,1,0,0"},
        {"1,1,2", "0", "N", "0", "0", "0", ""},
    };
    for (const TTransformCase& testCase : cases) {
        SCOPED_TRACE(std::string(testCase.Frame) + " " + testCase.Flag);
        EXPECT_EQ(Engine
                      .TransformFrames(Card, testCase.Frame, testCase.OffsetX, "0", testCase.Flag, testCase.ChangeX,
                                       testCase.ChangeY, testCase.Angle)
                      .toStdString(),
                  testCase.Expected);
    }
    EXPECT_FALSE(Engine.Valid());
    // The last case, a frame with three values, is the single one that reports an error.
    EXPECT_EQ(Log.KeptLines().size(), 1);
    EXPECT_EQ(Log.KeptLines().front().toStdString(), FrameSyntaxMessage);
}

}  // namespace
}  // namespace tavomir
