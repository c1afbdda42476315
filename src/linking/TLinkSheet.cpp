// TLinkSheet: a sheet of a linked workbook edited in place.
#include "linking/TLinkSheet.h"

#include <QFileInfo>

#include <map>

#include "platform/WorkbookFiles.h"
#include "vocabulary/NumberTexts.h"

namespace tavomir {

namespace {

// Keeps one sheet of a workbook in memory as a grid of records and writes the whole workbook back
// to its file with each edit it accepts. Open has to come first: it fills the workbook, the counts
// and the writable flag that the other methods rely on. Sheet row 0 holds the field names, so
// record n lives in row n + 1. SetValue, InsertRecord and DeleteRecord change the cells, call
// Write, and put the old cells back when the write fails.
QString TableSheetName(QString sheetName) {
    if (sheetName.endsWith(u'$')) sheetName.chop(1);
    return sheetName;
}

}  // namespace

TFileResult TLinkSheet::Open(const QString& fileName, const QString& sheetName) {
    FFileName = fileName;
    FWorkbook = TWorkbook();
    FRecordCount = 0;
    FFieldCount = 0;
    FWritable = false;
    TResult<TWorkbook> read = ReadWorkbookFile(fileName);
    if (!read) return TFileResult::Failed(read.Reason());
    FWorkbook = std::move(read).Value();
    const TWorksheet* sheet = FWorkbook.FindSheet(TableSheetName(sheetName));
    if (sheet == nullptr) {
        FWorkbook = TWorkbook();
        return TFileResult::Failed(QStringLiteral("No sheet <%1> in <%2>").arg(sheetName, fileName));
    }
    // The name of the sheet that was found is kept, not the one asked for, because Sheet() looks
    // the sheet up by it on each call.
    FSheetName = sheet->Name;
    FFieldCount = sheet->ColumnCount();
    // Row 0 is the header, so 5 rows give 4 records; a sheet without rows gives 0, not -1.
    FRecordCount = std::max(sheet->RowCount() - 1, 0);
    FWritable = QFileInfo(fileName).suffix().compare(QStringLiteral("xlsx"), Qt::CaseInsensitive) == 0;
    return {};
}

TWorksheet* TLinkSheet::Sheet() { return FWorkbook.FindSheet(FSheetName); }
const TWorksheet* TLinkSheet::Sheet() const { return FWorkbook.FindSheet(FSheetName); }

QString TLinkSheet::FieldName(int field) const {
    const TWorkbookCell* cell = Sheet() ? Sheet()->Cell(0, field) : nullptr;
    return cell ? cell->Text : QString();
}

QString TLinkSheet::Value(int record, int field) const {
    const TWorkbookCell* cell = Sheet() ? Sheet()->Cell(record + 1, field) : nullptr;
    return cell ? cell->Text : QString();
}

TWorkbookCell TLinkSheet::EditedCell(const TWorkbookCell& old, const QString& text) {
    TWorkbookCell cell = old;
    cell.Runs.clear();
    cell.Text = text;
    if (text.isEmpty()) {
        cell.Kind = TCellKind::Empty;
        return cell;
    }
    // Only a cell that was a number can come out as one: "12" typed into a text or empty cell goes
    // on to the text branch below.
    if (old.Kind == TCellKind::Number) {
        if (const std::optional<double> number = ParsePointFloat(text)) {
            cell.Number = *number;
            cell.Text = GeneralNumberText(*number);
            return cell;
        }
    }
    cell.Kind = TCellKind::Text;
    cell.NumberFormat.clear();
    cell.BuiltInFormat = 0;
    return cell;
}

TFileResult TLinkSheet::RefusedWrite() const {
    return TFileResult::Failed(QStringLiteral("only .xlsx workbooks are written by the editor"));
}

TFileResult TLinkSheet::Write() { return WriteWorkbookFile(FFileName, FWorkbook); }

// The workbook on disk and in memory stay alike: a failed write puts the old cell back.
TFileResult TLinkSheet::SetValue(int record, int field, const QString& value) {
    if (record < 0 || record >= FRecordCount || field < 0 || field >= FFieldCount || !Sheet()) return {};
    if (!FWritable) return RefusedWrite();
    const TWorkbookCell* current = Sheet()->Cell(record + 1, field);
    // A copy, since SetCell replaces the cell that current points to and a failed write needs the
    // old one.
    const TWorkbookCell old = current ? *current : FWorkbook.EmptyCell();
    Sheet()->SetCell(record + 1, field, EditedCell(old, value));
    TFileResult written = Write();
    if (!written) Sheet()->SetCell(record + 1, field, old);
    return written;
}

void TLinkSheet::ShiftRows(int firstRow, int step) {
    std::map<int, std::map<int, TWorkbookCell>> shifted;
    // The rows go into a new map, so a moved row cannot land on one that has yet to move. With
    // step -1 the row before firstRow must be gone already, else it would be overwritten;
    // DeleteRecord erases it first.
    for (auto& [row, cells] : Sheet()->Cells) shifted[row >= firstRow ? row + step : row] = std::move(cells);
    Sheet()->Cells = std::move(shifted);
}

TFileResult TLinkSheet::InsertRecord(int record) {
    if (!Sheet()) return {};
    if (!FWritable) return RefusedWrite();
    record = std::clamp(record, 0, FRecordCount);
    const auto before = Sheet()->Cells;
    // For record 0 the rows from 1 on move down: the header stays in place and row 1 is left
    // without cells.
    ShiftRows(record + 1, 1);
    if (TFileResult written = Write(); !written) {
        Sheet()->Cells = before;
        return written;
    }
    ++FRecordCount;
    return {};
}

TFileResult TLinkSheet::DeleteRecord(int record) {
    if (record < 0 || record >= FRecordCount || !Sheet()) return {};
    if (!FWritable) return RefusedWrite();
    const auto before = Sheet()->Cells;
    Sheet()->Cells.erase(record + 1);
    ShiftRows(record + 2, -1);
    if (TFileResult written = Write(); !written) {
        Sheet()->Cells = before;
        return written;
    }
    --FRecordCount;
    return {};
}

}  // namespace tavomir
