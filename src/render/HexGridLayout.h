// Where the flat-topped hexagons of a hex grid fall in their area, cell by cell, and the label
// lines the grid's flags write into each cell.
#pragma once

#include <QRect>
#include <QString>

#include <functional>

namespace tavomir {

// The area a hex grid fills, in pixels, and the side of its hexagons in pixels (a real number).
struct THexGridArea {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    double Side = 0;
};

// One cell: its box of 2s x 2s (before rounding), its number over every cell drawn, and its
// column and row, both counted from 1.
struct THexCell {
    double Left = 0;
    double Top = 0;
    double Size = 0;
    int Number = 1;
    int Column = 1;
    int Row = 1;

    // The box with its corners rounded to whole pixels.
    QRect Box() const;
    // The centre dot's middle: the box's corner plus half its size, halves taken whole.
    QPoint Centre() const;
    // The lower half of the box, between a quarter and three quarters of its width: where the
    // cell's label stands.
    QRect LabelBox() const;
};

// The side below which a grid draws nothing: no side that rounds to 0 pixels steps from cell to
// cell.
inline constexpr double SmallestHexSide = 0.5;

// Calls visit for every cell in drawing order. Cells go row by row, 1.5 s apart within a row,
// every second one lowered by s x sqrt(3) / 2; rows are s x sqrt(3) apart and the first row's flat
// tops touch the area's top. A row ends when the next box would pass the area's right edge, and
// the grid when the next row would pass its bottom; the first cell is always drawn. A side below
// SmallestHexSide draws no cell.
void ForEachHexCell(const THexGridArea& area, const std::function<void(const THexCell&)>& visit);

// What a grid's flags ask its cells to be labelled with.
class THexLabels {
public:
    // The label letters L, N, P, C, 2 and E in the order they stand in the flags, the separator
    // of C and 2 (the last of ".", "-" and "_") and the widths numbers are padded to, from the
    // rows and columns the area has room for.
    THexLabels(const QString& flags, const THexGridArea& area);

    bool IsEmpty() const { return FLetters.isEmpty(); }
    // One line per label letter, joined by a carriage return.
    QString CellLabel(const THexCell& cell) const;

private:
    QString Line(QChar letter, const THexCell& cell) const;
    QString ColumnAndRow(int column, int row) const;

    QString FLetters;
    QString FSeparator;
    int FCellDigits = 1;
    int FCoordinateDigits = 1;
};

}  // namespace tavomir
