// TWorkbook: the cells of a spreadsheet workbook.
#include "platform/TWorkbook.h"

#include <QDate>

namespace tavomir {

// Goes from the highest row down and stops at the first holding a value; stored cells of kind
// Empty do not count. A value in row 0 and only Empty cells in row 4 give 1.
int TWorksheet::RowCount() const {
    for (auto row = Cells.rbegin(); row != Cells.rend(); ++row)
        for (const auto& [column, cell] : row->second)
            if (cell.Kind != TCellKind::Empty) return row->first + 1;
    return 0;
}

int TWorksheet::ColumnCount() const {
    int count = 0;
    for (const auto& [rowIndex, row] : Cells)
        for (auto cell = row.rbegin(); cell != row.rend(); ++cell)
            if (cell->second.Kind != TCellKind::Empty) {
                // Rows end at different columns, so each is searched from its right end and the
                // widest wins.
                count = std::max(count, cell->first + 1);
                break;
            }
    return count;
}

const TWorkbookCell* TWorksheet::Cell(int row, int column) const {
    const auto rowCells = Cells.find(row);
    if (rowCells == Cells.end()) return nullptr;
    const auto cell = rowCells->second.find(column);
    return cell == rowCells->second.end() ? nullptr : &cell->second;
}

// Replaces a cell already there. The reference stays valid while other cells are added, as map
// nodes do not move.
TWorkbookCell& TWorksheet::SetCell(int row, int column, TWorkbookCell cell) {
    return Cells[row][column] = std::move(cell);
}

const TWorksheet* TWorkbook::FindSheet(const QString& sheetName) const {
    if (Sheets.isEmpty()) return nullptr;
    if (sheetName.isEmpty()) return &Sheets.first();
    // Searched from the back, so of several equal names the last is found.
    for (qsizetype index = Sheets.size() - 1; index >= 0; --index)
        if (Sheets[index].Name.compare(sheetName, Qt::CaseInsensitive) == 0) return &Sheets[index];
    return nullptr;
}

TWorksheet* TWorkbook::FindSheet(const QString& sheetName) {
    // The cast is sound because this object is itself not const.
    return const_cast<TWorksheet*>(std::as_const(*this).FindSheet(sheetName));
}

TWorkbookCell TWorkbook::EmptyCell() const {
    TWorkbookCell cell;
    cell.Font = DefaultFont;
    return cell;
}

QString WrittenNumberFormat(const TWorkbookCell& cell) {
    if (!cell.NumberFormat.isEmpty() || cell.BuiltInFormat > 0 || cell.Kind != TCellKind::Date) return cell.NumberFormat;
    // A whole day number has no time of day: 45292 is written as a date, 45292.5 with its time.
    return cell.Number == double(qint64(cell.Number)) ? QStringLiteral("yyyy-mm-dd") : QStringLiteral("yyyy-mm-dd hh:mm:ss");
}

double DateToDayNumber(int year, int month, int day) {
    // 1 January 1900 gives 2. A date that does not exist, such as 31 February, gives 0.
    return double(QDate(1899, 12, 30).daysTo(QDate(year, month, day)));
}

QString GeneralNumberText(double number) {
    if (number == 0) return QStringLiteral("0");  // no "-0"
    // Fifteen digits hide binary rounding: 0.1 + 0.2 shows as 0.3.
    return QString::number(number, 'g', 15);
}

}  // namespace tavomir
