// The cells of a hex grid and their labels.
#include "render/HexGridLayout.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "vocabulary/NumberTexts.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// Walks an area hexagon by hexagon, handing each cell to the caller's function, and builds a
// cell's label text from flag letters. Positions are kept as real numbers while walking and
// rounded when a cell is asked for its box, centre or label box, so rounding errors do not add up
// across the grid. The labels take their number widths from the area beforehand, without walking
// the cells.
const double HalfRoot3 = std::sqrt(3.0) / 2;

int DigitCount(std::int64_t value) { return static_cast<int>(QString::number(value).size()); }

QString Padded(std::int64_t value, int digits) { return QStringLiteral("%1").arg(value, digits, 10, QLatin1Char('0')); }

// How many boxes of 2s fit along a length, one more, taken whole: the rows or columns numbers
// are padded for.
std::int64_t BoxesAlong(int length, double side) {
    const double boxes = std::trunc(length / (2 * side) + 1);
    // The cap of 1e9 keeps rows times columns within 64 bits. A length of 100 with side 10 gives
    // 100 / 20 + 1 = 6.
    return boxes < 1 || !std::isfinite(boxes) ? 1 : static_cast<std::int64_t>(std::min(boxes, 1e9));
}

}  // namespace

QRect THexCell::Box() const {
    const int left = RoundHalfEvenInt(Left), top = RoundHalfEvenInt(Top);
    // Both edges are rounded and the size is their difference: Left 0.4 with Size 3.2 runs from 0
    // to 4, so the width is 4.
    return QRect(left, top, RoundHalfEvenInt(Left + Size) - left, RoundHalfEvenInt(Top + Size) - top);
}

QPoint THexCell::Centre() const {
    const QRect box = Box();
    return {box.left() + box.width() / 2, box.top() + box.height() / 2};
}

QRect THexCell::LabelBox() const {
    const double side = Size / 2;
    const int left = RoundHalfEvenInt(Left + side / 2), top = RoundHalfEvenInt(Top + side);
    return QRect(left, top, RoundHalfEvenInt(Left + 1.5 * side) - left, RoundHalfEvenInt(Top + Size) - top);
}

void ForEachHexCell(const THexGridArea& area, const std::function<void(const THexCell&)>& visit) {
    const double side = area.Side;
    // Written as a negated comparison so that a side that is not a number is turned away too.
    if (!(side >= SmallestHexSide) || !std::isfinite(side)) return;
    const double right = double(area.Left) + area.Width, bottom = double(area.Top) + area.Height;
    THexCell cell;
    cell.Size = 2 * side;
    // The box is 2s high but the hexagon s x sqrt(3), so the box starts above the area: 1.34
    // pixels for side 10.
    double rowTop = area.Top - (side - side * HalfRoot3);
    double left = area.Left;
    for (;;) {
        cell.Left = left;
        cell.Top = cell.Column % 2 == 0 ? rowTop + side * HalfRoot3 : rowTop;
        visit(cell);
        ++cell.Number;
        const double nextLeft = left + 1.5 * side;
        // With side 10 and an area from 0 to 100, boxes start at 0, 15, 30, 45, 60 and 75; one at
        // 90 would end at 110, so the row has six cells.
        if (right >= nextLeft + 2 * side) {
            left = nextLeft;
            ++cell.Column;
            continue;
        }
        rowTop += 2 * side * HalfRoot3;
        if (bottom < rowTop + 2 * side) return;
        left = area.Left;
        cell.Column = 1;
        ++cell.Row;
    }
}

THexLabels::THexLabels(const QString& flags, const THexGridArea& area) {
    for (const QChar letter : flags) {
        if (QStringLiteral("LNPC2E").contains(letter)) FLetters += letter;
        else if (QStringLiteral(".-_").contains(letter)) FSeparator = letter;
    }
    if (!(area.Side >= SmallestHexSide)) return;
    const std::int64_t rows = BoxesAlong(area.Height, area.Side), columns = BoxesAlong(area.Width, area.Side);
    FCellDigits = DigitCount(rows * columns);
    FCoordinateDigits = std::max(DigitCount(rows), DigitCount(columns));
}

QString THexLabels::CellLabel(const THexCell& cell) const {
    QStringList lines;
    for (const QChar letter : FLetters) lines.append(Line(letter, cell));
    return lines.join(QChar(13));
}

QString THexLabels::Line(QChar letter, const THexCell& cell) const {
    switch (letter.unicode()) {
        case u'L': return SpreadsheetColumnName(cell.Number);
        case u'N': return QString::number(cell.Number);
        case u'P': return Padded(cell.Number, FCellDigits);
        case u'C': return ColumnAndRow(cell.Column, cell.Row);
        // The interlaced row counts the half rows that the lowered columns fall in.
        case u'2': return ColumnAndRow(cell.Column, 2 * cell.Row + (cell.Column % 2 == 0 ? 1 : 0));
        default: return SpreadsheetColumnName(cell.Column) + QString::number(cell.Row);
    }
}

// With a separator the numbers stand as they are; without one they are padded to the same width
// so that the column can be told from the row.
QString THexLabels::ColumnAndRow(int column, int row) const {
    if (!FSeparator.isEmpty()) return QString::number(column) + FSeparator + QString::number(row);
    // At a width of two digits, column 3 and row 12 give "0312".
    return Padded(column, FCoordinateDigits) + Padded(row, FCoordinateDigits);
}

}  // namespace tavomir
