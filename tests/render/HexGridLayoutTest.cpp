// The cells of a hex grid and the labels its flags write: with a side of s pixels the boxes are
// 2s wide, 1.5 s apart across, every second one s x sqrt(3) / 2 lower, and the first row starts
// s - s x sqrt(3) / 2 above the area so that its flat tops touch the area's top.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "render/HexGridLayout.h"

namespace tavomir {
namespace {

std::vector<THexCell> Cells(const THexGridArea& area) {
    std::vector<THexCell> cells;
    ForEachHexCell(area, [&](const THexCell& cell) { cells.push_back(cell); });
    return cells;
}

TEST(HexGridLayout, TheFirstRowStepsAcrossWithEverySecondCellLowered) {
    // Side 100: the first row's boxes start 13.4 pixels above the area, the lowered ones 73.2
    // pixels below its top.
    const std::vector<THexCell> cells = Cells({0, 0, 600, 200, 100});
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].Box(), QRect(0, -13, 200, 200));
    EXPECT_EQ(cells[1].Box(), QRect(150, 73, 200, 200));
    EXPECT_EQ(cells[2].Box(), QRect(300, -13, 200, 200));
    EXPECT_EQ(cells[1].Centre(), QPoint(250, 173));
    EXPECT_EQ(cells[2].LabelBox(), QRect(350, 87, 100, 100));
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(cells[std::size_t(index)].Number, index + 1);
        EXPECT_EQ(cells[std::size_t(index)].Column, index + 1);
        EXPECT_EQ(cells[std::size_t(index)].Row, 1);
    }
}

TEST(HexGridLayout, RowsAndCellsEndWhereTheNextBoxWouldPassTheArea) {
    // A fourth box needs the width to reach 450 + 200; a second row, 173.2 lower, needs the height
    // to reach 159.8 + 200.
    const struct {
        int Width;
        int Height;
        int Cells;
        int Rows;
    } cases[] = {{649, 200, 3, 1}, {650, 200, 4, 1}, {649, 359, 3, 1}, {649, 360, 6, 2}, {0, 0, 1, 1}, {50, 20, 1, 1}};
    for (const auto& entry : cases) {
        const std::vector<THexCell> cells = Cells({10, 20, entry.Width, entry.Height, 100});
        ASSERT_EQ(int(cells.size()), entry.Cells) << entry.Width << " x " << entry.Height;
        EXPECT_EQ(cells.back().Row, entry.Rows) << entry.Width << " x " << entry.Height;
        EXPECT_EQ(cells.front().Box().topLeft(), QPoint(10, 7));
    }
    const std::vector<THexCell> twoRows = Cells({0, 0, 649, 360, 100});
    EXPECT_EQ(twoRows[3].Box().topLeft(), QPoint(0, 160));
    EXPECT_EQ(twoRows[3].Number, 4);
    EXPECT_EQ(twoRows[3].Column, 1);
}

TEST(HexGridLayout, ASideThatRoundsToNoPixelGivesNoCell) {
    for (const double side : {0.0, -5.0, 0.49})
        EXPECT_TRUE(Cells({0, 0, 600, 600, side}).empty()) << side;
    EXPECT_FALSE(Cells({0, 0, 4, 4, 0.5}).empty());
}

// The labels of the cells by column and row.
std::map<std::pair<int, int>, QString> Labels(const QString& flags, const THexGridArea& area) {
    const THexLabels labels(flags, area);
    std::map<std::pair<int, int>, QString> byPlace;
    ForEachHexCell(area, [&](const THexCell& cell) { byPlace[{cell.Column, cell.Row}] = labels.CellLabel(cell); });
    return byPlace;
}

TEST(HexGridLayout, EachLabelLetterWritesOneLineInTheFlagsOrder) {
    // Side 10 over 200 x 100 pixels: room for trunc(200 / 20 + 1) = 11 columns and 6 rows, so
    // cell numbers pad to two digits (66) and columns and rows each to two. Cells are 15 pixels
    // apart across, 13 to a row (the last box from 180 to 200): the second row starts with cell 14.
    const THexGridArea area{0, 0, 200, 100, 10};
    const QString cr = QString(QChar(13));
    const struct {
        const char* Flags;
        int Column;
        int Row;
        QString Label;
    } cases[] = {
        {"CN", 1, 1, "0101" + cr + "1"},
        {"NC", 1, 1, "1" + cr + "0101"},
        {"C.", 1, 1, "1.1"},
        {"C", 12, 2, "1202"},
        {"C.-_", 3, 2, "3_2"},
        {"P", 5, 1, "05"},
        {"N", 2, 2, "15"},
        {"L", 2, 2, "O"},
        {"E", 3, 2, "C2"},
        {"LPE", 1, 3, "AA" + cr + "27" + cr + "A3"},
        {"2", 1, 1, "0102"},
        {"2-", 1, 1, "1-2"},
        {"2-", 1, 2, "1-4"},
        {"2-", 1, 3, "1-6"},
        {"2-", 2, 1, "2-3"},
        {"2-", 2, 2, "2-5"},
        {"2-", 2, 3, "2-7"},
        {"DX.", 1, 1, ""},
    };
    for (const auto& entry : cases) {
        const auto labels = Labels(QLatin1String(entry.Flags), area);
        ASSERT_TRUE(labels.count({entry.Column, entry.Row})) << entry.Flags;
        EXPECT_EQ(labels.at({entry.Column, entry.Row}).toStdString(), entry.Label.toStdString())
            << entry.Flags << " at column " << entry.Column << ", row " << entry.Row;
    }
    EXPECT_TRUE(THexLabels(u"DX."_qs, area).IsEmpty());
}

TEST(HexGridLayout, LettersCountOnPastZAndPaddingFollowsTheArea) {
    // Cell 27 of a grid with room for 100 cells and more: "AA", and the number padded to three
    // digits (trunc(300 / 20 + 1) = 16 columns by 11 rows is 176 cells).
    const THexGridArea area{0, 0, 300, 200, 10};
    const THexLabels labels(u"LP"_qs, area);
    THexCell cell;
    cell.Number = 27;
    EXPECT_EQ(labels.CellLabel(cell).toStdString(), "AA\r027");
    EXPECT_EQ(THexLabels(u"C"_qs, {0, 0, 40, 40, 10}).CellLabel(cell).toStdString(), "11");
}

}  // namespace
}  // namespace tavomir
