// FRAMELIST, FRAMESUB, FRAMECOUNT and the selections on grids (FRAMELINE, FRAMEDISK, FRAMERECT,
// FRAMETRI, FRAMEPATH): which frames each defines under the label's name, in which order, and
// the messages for frames of different groups and bad flags.
#include "FrameFunctionTestDeck.h"

#include <algorithm>
#include <set>

namespace tavomir {
namespace {

// Evaluates selection functions on small grids and turns the frames they store back into cell
// names, so that expected results read like a spreadsheet. Grid creates the source frames, Cells
// reads a result in stored order, and SortedCells serves where only the set of cells matters.
// Frames, messages and the valid flag carry over between calls within a test, so loops over cases
// delete the previous result or set the flag again first.
class FrameSelectionFunctionTest : public FrameFunctionTestDeck {
protected:
    // A grid of unit cells named by column letter and row: GA1, GB1 ...
    void Grid(int columns, int rows, const QString& name = QStringLiteral("g")) {
        // The tests rely on the E flag to give each cell a name of its own, such as ga1; without
        // it the cells share the label's name.
        Evaluate(u'[' + name + u']', QStringLiteral("FRAMEBOX(0, 0, %1, %2, 1, 1, E)").arg(columns).arg(rows));
    }
    // The names of the grid cells a function defined under the name, in order.
    std::vector<std::string> Cells(const QString& name) const {
        // Works only for unit cells at whole coordinates from 0, in up to 26 columns: a frame at
        // 2,0 gives 'A' + 2 and 0 + 1, so C1.
        std::vector<std::string> cells;
        for (const auto& frame : FrameRects(name))
            cells.push_back((QChar(u'A' + int(frame[0])) + QString::number(int(frame[1]) + 1)).toStdString());
        return cells;
    }
    // Which cells, in the order of their names.
    std::vector<std::string> SortedCells(const QString& name) const {
        // The set sorts the names and drops repeats, so a repeated cell shows only when the size
        // of Cells is compared as well.
        const std::vector<std::string> cells = Cells(name);
        const std::set<std::string> distinct(cells.begin(), cells.end());
        return {distinct.begin(), distinct.end()};
    }
};

TEST_F(FrameSelectionFunctionTest, ListTakesFramesInTheOrderAndStepsOfItsItems) {
    Grid(3, 2);
    // The plain order is row by row, and % makes it column by column. A leading - reverses the
    // whole list, $ every second row or column, and the pound sign each of them. &n keeps every
    // n-th frame of the resulting order: &2 takes B1, A2 and C2, and -g*&4 counts C2, B2, A2, C1
    // and keeps C1. &0 keeps all, and a range without frames adds nothing.
    const struct {
        const char* Call;
        std::vector<std::string> Cells;
    } cases[] = {
        {"FRAMELIST(ga1..ga2, gc2)", {"A1", "A2", "C2"}},
        {"FRAMELIST(g*)", {"A1", "B1", "C1", "A2", "B2", "C2"}},
        {"FRAMELIST(-g*)", {"C2", "B2", "A2", "C1", "B1", "A1"}},
        {"FRAMELIST(g*&2)", {"B1", "A2", "C2"}},
        {"FRAMELIST(-g*&4)", {"C1"}},
        {"FRAMELIST(<g*>&0)", {"A1", "B1", "C1", "A2", "B2", "C2"}},
        {"FRAMELIST($g*)", {"A1", "B1", "C1", "C2", "B2", "A2"}},
        {"FRAMELIST(\u00A3g*)", {"C1", "B1", "A1", "C2", "B2", "A2"}},
        {"FRAMELIST(%g*)", {"A1", "A2", "B1", "B2", "C1", "C2"}},
        {"FRAMELIST(%$g*)", {"A1", "A2", "B2", "B1", "C1", "C2"}},
        {"FRAMELIST(%\u00A3g*)", {"A2", "A1", "B2", "B1", "C2", "C1"}},
        {"FRAMELIST(ga10..ga8, gb1)", {"B1"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Call);
        // Results under one name add up, so the frames of the previous case would otherwise be
        // counted in this one.
        Deck.Frames().DeleteByName("L");
        // The pound sign is not ASCII, so the call is decoded as UTF-8 rather than byte by byte.
        Evaluate("[l]", QString::fromUtf8(testCase.Call));
        EXPECT_EQ(Cells("L"), testCase.Cells);
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(FrameSelectionFunctionTest, ListGivesTheCoordinatesAndNumbersOnRequest) {
    DefineFrame("A", "0,0,1,1");
    DefineFrame("B", "2,2,1,1");
    EXPECT_EQ(Evaluate("[l]", "FRAMELIST(a, b)"), "\"0,0,1,1|2,2,1,1\"");
    Grid(3, 2);
    // The + numbers the frames an item selects, not their places in the grid, and starts again at
    // 1 for the next item. B1, A2 and C2 become N1, N2 and N3, then frame A becomes a second N1.
    Evaluate("[n]", "FRAMELIST(+g*&2, +a)");
    EXPECT_EQ(Frames("N1"), (std::vector<std::string>{"N1=1,0,1,1", "N1=0,0,1,1"}));
    EXPECT_EQ(Frames("N3"), std::vector<std::string>{"N3=2,1,1,1"});
    // '[cell/]' replaces the frames called CELL.
    DefineFrame("CELL", "9,9,1,1");
    Evaluate("[cell/]", "FRAMELIST(a)");
    EXPECT_EQ(Frames("CELL"), std::vector<std::string>{"CELL=0,0,1,1"});
}

TEST_F(FrameSelectionFunctionTest, SubAndCount) {
    Grid(6, 6);
    Evaluate("[inner]", "FRAMEBOX(1, 1, 4, 4, 1, 1)");
    EXPECT_EQ(Evaluate("[ring]", "FRAMESUB(g*, inner)"), "g*inner");
    // The grid has 36 cells and the inner box covers 16 of them, which leaves 20.
    EXPECT_EQ(FrameRects("RING").size(), 20u);
    EXPECT_EQ(Cells("RING").front(), "A1");
    // The counts of the arguments are added even where their frames overlap: 36 + 16 + 20 = 72.
    EXPECT_EQ(Evaluate("[c]", "FRAMECOUNT(g*, <inner>, ring)"), "72");
    EXPECT_EQ(Evaluate("[c]", "FRAMECOUNT(missing)"), "0");
    // The count is only returned as text; no frame is stored under the label's name.
    EXPECT_TRUE(Frames("C").empty());
}

TEST_F(FrameSelectionFunctionTest, LinesRectanglesAndTriangles) {
    Grid(5, 5);
    const struct {
        const char* Call;
        std::vector<std::string> Cells;  // sorted
    } cases[] = {
        {"FRAMELINE(ga1, ge1)", {"A1", "B1", "C1", "D1", "E1"}},
        {"FRAMELINE(<ga1>, <ge5>)", {"A1", "B2", "C3", "D4", "E5"}},
        {"FRAMERECT(gb2, gc3)", {"B2", "B3", "C2", "C3"}},
        {"FRAMERECT(gc3, gb2)", {}},
        {"FRAMEDISK(gc3, gc4)", {"B3", "C2", "C3", "C4", "D3"}},
        // Inside the triangle only, on its edges only, both, neither.
        {"FRAMETRI(ga1, ge1, ga5, O)", {"B2", "B3", "C2"}},
        {"FRAMETRI(ga1, ge1, ga5, I)",
         {"A1", "A2", "A3", "A4", "A5", "B1", "B4", "C1", "C3", "D1", "D2", "E1"}},
        {"FRAMETRI(ga1, ge1, ga5)",
         {"A1", "A2", "A3", "A4", "A5", "B1", "B2", "B3", "B4", "C1", "C2", "C3", "D1", "D2", "E1"}},
        {"FRAMETRI(ga1, ge1, ga5, OI)", {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Call);
        Deck.Frames().DeleteByName("S");
        Evaluate("[s]", testCase.Call);
        EXPECT_EQ(SortedCells("S"), testCase.Cells);
        // Each cell once, however often the walk met it.
        EXPECT_EQ(Cells("S").size(), testCase.Cells.size());
    }
    EXPECT_TRUE(Messages().empty());
    // A line runs from its start to its end.
    Deck.Frames().DeleteByName("S");
    // Drawn from right to left, against the order of the grid, so the result cannot be in order
    // merely because the cells were stored that way.
    Evaluate("[s]", "FRAMELINE(gc3, ga3)");
    const std::vector<std::string> line = Cells("S");
    EXPECT_EQ(std::vector<std::string>(line.begin(), line.begin() + 3), (std::vector<std::string>{"C3", "B3", "A3"}));
}

// A frame equal to any frame of its name is not stored again: a grid evaluated twice keeps its
// cells once; frames of other groups or values under the name still add up.
TEST_F(FrameSelectionFunctionTest, FramesMetAgainAreNotStoredTwice) {
    Grid(3, 2);
    Grid(3, 2);
    EXPECT_EQ(FrameRects("GA1").size(), 1u);
    // Without E both cells are called BOX. The second call must recognise each of them, not just
    // the one stored last, for the count to stay at 2.
    Evaluate("[box]", "FRAMEBOX(0, 0, 2, 1, 1, 1)");
    Evaluate("[box]", "FRAMEBOX(0, 0, 2, 1, 1, 1)");
    EXPECT_EQ(FrameRects("BOX").size(), 2u);
    // The same name with other coordinates is a new frame, so the count rises to 3.
    DefineFrame("BOX", "5,5,1,1");
    EXPECT_EQ(FrameRects("BOX").size(), 3u);
}

TEST_F(FrameSelectionFunctionTest, DisksInHexagonStepsRingsAndLines) {
    Evaluate("[h]", "FRAMEHEX(0, 0, 10, 10, 1, C_)");
    // One step around a hexagon gives the centre and its six neighbours, 7 cells; C leaves the
    // centre out. H and O give the same count at this radius, so these cases do not tell them
    // apart.
    const struct {
        const char* Flags;
        std::size_t Count;
    } cases[] = {{"H", 7}, {"C", 6}, {"O", 7}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Flags);
        Deck.Frames().DeleteByName("D");
        Evaluate("[d]", QStringLiteral("FRAMEDISK(h3_3, h3_2, %1)").arg(testCase.Flags));
        EXPECT_EQ(FrameRects("D").size(), testCase.Count);
    }
}

TEST_F(FrameSelectionFunctionTest, PathsKeepOrDropTheirEndsAndUseUpFrames) {
    Grid(5, 5);
    // F drops the first cell of the path and L the last.
    const struct {
        const char* Call;
        std::vector<std::string> Cells;
    } cases[] = {
        {"FRAMEPATH(ga1, gc1)", {"A1", "B1", "C1"}},
        {"FRAMEPATH(ga1, gc1, F)", {"B1", "C1"}},
        {"FRAMEPATH(ga1, gc1, L)", {"A1", "B1"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Call);
        Deck.Frames().DeleteByName("P");
        Evaluate("[p]", testCase.Call);
        EXPECT_EQ(Cells("P"), testCase.Cells);
    }
    // Three paths that use up what they pass share only their ends.
    std::multiset<std::string> passed;
    // Each path must avoid what the earlier ones used up, so the grid is not made again in
    // between. A3 on the left border has the side neighbours A2, B3 and A4, enough for three
    // separate ways out.
    for (const QString name : {"P1", "P2", "P3"}) {
        Evaluate(u'[' + name + u']', "FRAMEPATH(ga3, ge3, D)");
        const std::vector<std::string> cells = Cells(name);
        // Stops the test before the ends are read and cut off below, which needs at least two
        // cells.
        ASSERT_GE(cells.size(), 2u) << name.toStdString();
        EXPECT_EQ(cells.front(), "A3");
        EXPECT_EQ(cells.back(), "E3");
        passed.insert(cells.begin() + 1, cells.end() - 1);
    }
    // The multiset keeps repeats and the set does not, so equal sizes mean that no inner cell was
    // passed twice.
    EXPECT_EQ(std::set<std::string>(passed.begin(), passed.end()).size(), passed.size());
}

TEST_F(FrameSelectionFunctionTest, FramesOfTwoGroupsAndBadFlagsDefineNothing) {
    Grid(3, 3);
    // This grid has the same coordinates as the first, so only the group tells ga1 from ka1.
    Grid(3, 3, "k");
    // A frame that does not exist gets the same message as one of another group, and for the
    // triangle a single foreign corner is enough.
    const struct {
        const char* Call;
        const char* Message;
    } cases[] = {
        {"FRAMELINE(ga1, kc1)", "7: FRAMELINE function must use frames from the same group"},
        {"FRAMEDISK(ga1, missing)", "7: FRAMEDISK function must use frames from the same group"},
        {"FRAMERECT(ga1, kc1)", "7: FRAMERECT function must use frames from the same group"},
        {"FRAMETRI(ga1, gc1, kc3)", "7: FRAMETRI function must use frames from the same group"},
        {"FRAMEPATH(ga1, kc1)", "7: FRAMEPATH function must use frames from the same group"},
        {"FRAMEDISK(ga1, gb1, Z)", "7: Invalid FRAMEDISK flags <Z>, only O/H/C/R/A are accepted"},
        {"FRAMETRI(ga1, gc1, ga3, X)", "7: Invalid FRAMETRI flags <X>, only I/O are accepted"},
        {"FRAMEPATH(ga1, gc1, Q)", "7: Invalid FRAMEPATH flags <Q>, only F/L/D/S/E/T are accepted"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Call);
        // Set again for each case, or the failure of the previous one would satisfy the check
        // below.
        Engine.SetValid(true);
        Evaluate("[x]", testCase.Call);
        EXPECT_EQ(Messages().back(), testCase.Message);
        EXPECT_FALSE(Engine.Valid());
        EXPECT_TRUE(Frames("X").empty());
    }
}

}  // namespace
}  // namespace tavomir
