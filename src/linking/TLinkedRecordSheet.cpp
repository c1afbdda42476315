// TLinkedRecordSheet: a linked workbook's sheet edited row by row for the linked-record window.
#include "linking/TLinkedRecordSheet.h"

#include <QFileInfo>

#include <cmath>
#include <limits>

#include "platform/FileOperations.h"
#include "platform/WorkbookFiles.h"
#include "platform/XlsxRowReplacing.h"
#include "vocabulary/IntegerText.h"

namespace tavomir {

namespace {

// The rows at and after the row move by the shift; a row moved onto by a removal is gone.
std::map<int, std::map<int, TWorkbookCell>> ShiftedRows(const std::map<int, std::map<int, TWorkbookCell>>& rows,
                                                        int fromRow, int shift) {
    std::map<int, std::map<int, TWorkbookCell>> shifted;
    // emplace leaves a row already stored under the same key, so whoever shifts rows up must first
    // erase the row before fromRow, as RemoveRow does.
    for (const auto& [row, cells] : rows) {
        if (row < fromRow) shifted.emplace(row, cells);
        else shifted.emplace(row + shift, cells);
    }
    return shifted;
}

// The bound keeps the cast to int in WholeNumberIn within range. 3.0 passes; 2.5, infinities and
// NaN do not.
bool IsWholeNumber(double number) { return std::isfinite(number) && number == std::trunc(number) && std::abs(number) < 2e9; }

}  // namespace

void TLinkedRecordSheet::SetSource(const QString& fileName, const QString& sheetName) {
    FFileName = fileName;
    FSheetName = sheetName;
}

const TWorksheet* TLinkedRecordSheet::Sheet() const {
    // The sheet is found by index each time, so no pointer into the list is kept. An index of -1
    // gives null, which IsLoaded reports as not loaded.
    return FSheetIndex >= 0 && FSheetIndex < FWorkbook.Sheets.size() ? &FWorkbook.Sheets[FSheetIndex] : nullptr;
}

TWorksheet* TLinkedRecordSheet::Sheet() {
    return const_cast<TWorksheet*>(std::as_const(*this).Sheet());
}

bool TLinkedRecordSheet::Load() {
    Unload();
    if (FFileName.isEmpty() || !QFileInfo(FFileName).isFile()) return false;
    TResult<TWorkbook> read = ReadWorkbookFile(FFileName);
    if (!read) {
        FLoadFailure = read.Reason();
        return false;
    }
    FWorkbook = std::move(read).Value();
    const TWorksheet* sheet = FWorkbook.FindSheet(FSheetName);
    // FSheetIndex is still -1 here, so the object counts as not loaded although the workbook was
    // read; LoadFailure stays empty.
    if (sheet == nullptr) return false;
    FSheetIndex = sheet - FWorkbook.Sheets.constData();
    ReadHeader();
    // Needs the column ReadHeader looked for, and comes before ReadCopies. The dropped name is not
    // looked for by a later Load unless SetMultiField gives it again.
    if (!FMultiField.isEmpty() && FMultiplierColumn < 0) FMultiField.clear();
    ReadCopies();
    return true;
}

void TLinkedRecordSheet::Unload() {
    FLoadFailure.clear();
    FWorkbook = TWorkbook();
    FSheetIndex = -1;
    FFields.clear();
    FCopies.clear();
    FMultiplierColumn = -1;
    FFirstChangedRow.reset();
    FLastChangedRow = 0;
    FRowOrigins = {};
}

void TLinkedRecordSheet::ReadHeader() {
    const int columnCount = Sheet()->ColumnCount();
    for (int column = 0; column < columnCount; ++column) {
        const QString caption = CellText(0, column);
        if (caption.isEmpty()) continue;
        // When several columns carry the multiplier's name, the last one counts and none of them
        // becomes a field.
        if (!FMultiField.isEmpty() && caption.toUpper() == FMultiField) FMultiplierColumn = column;
        else FFields.push_back({caption, column});
    }
}

void TLinkedRecordSheet::ReadCopies() {
    FCopies.clear();
    if (FMultiplierColumn < 0) return;
    // A row without a whole number counts 0 copies instead of being left out, so that index row -
    // 1 stays right for the rows after it.
    for (int row = 1; row <= DataRowCount(); ++row) FCopies.push_back(WholeNumberIn(row, FMultiplierColumn).value_or(0));
}

std::optional<int> TLinkedRecordSheet::RowOfCard(int cardNumber) const {
    if (cardNumber < 1) return std::nullopt;
    if (FMultiplierColumn < 0) {
        if (cardNumber > DataRowCount()) return std::nullopt;
        return cardNumber;
    }
    // Takes each row's copies off the card number until nothing remains. With copies {2, 0, 3},
    // card 3 goes 3, 1, 1, -2 and lands in row 3; a row with 0 copies is passed over because
    // remaining is still at least 1.
    qint64 remaining = cardNumber;
    for (std::size_t index = 0; index < FCopies.size(); ++index) {
        remaining -= FCopies[index];
        if (remaining <= 0) return int(index) + 1;
    }
    return std::nullopt;
}

QString TLinkedRecordSheet::CellText(int row, int column) const {
    const TWorksheet* sheet = Sheet();
    const TWorkbookCell* cell = sheet == nullptr ? nullptr : sheet->Cell(row, column);
    return cell == nullptr ? QString() : cell->Text;
}

bool TLinkedRecordSheet::SetCellText(int row, int column, const QString& text) {
    TWorksheet* sheet = Sheet();
    if (sheet == nullptr || row < 1 || text == CellText(row, column)) return false;
    const TWorkbookCell* old = sheet->Cell(row, column);
    TWorkbookCell cell = old != nullptr ? *old : FWorkbook.EmptyCell();
    bool isNumber = false;
    const double number = text.trimmed().toDouble(&isNumber);
    if (cell.Kind == TCellKind::Number && isNumber && std::isfinite(number)) {
        cell.Number = number;
        cell.Text = GeneralNumberText(number);
        // The typed text wins over the number: "007" reads as 7, whose own text differs, so the
        // cell becomes text and the block below stores "007" again.
        if (cell.Text != text) cell.Kind = TCellKind::Text;
    } else {
        cell.Kind = text.isEmpty() ? TCellKind::Empty : TCellKind::Text;
    }
    if (cell.Kind != TCellKind::Number) {
        cell.Text = text;
        cell.Number = 0;
        cell.NumberFormat.clear();
        cell.BuiltInFormat = 0;
        cell.Runs.clear();
    }
    sheet->SetCell(row, column, std::move(cell));
    MarkChanged(row, row);
    // RowOfCard works from FCopies, so a changed multiplier cell has to be counted anew.
    if (column == FMultiplierColumn) ReadCopies();
    return true;
}

std::optional<int> TLinkedRecordSheet::WholeNumberIn(int row, int column) const {
    const TWorksheet* sheet = Sheet();
    const TWorkbookCell* cell = sheet == nullptr ? nullptr : sheet->Cell(row, column);
    if (cell == nullptr) return std::nullopt;
    if (cell->Kind == TCellKind::Number) {
        if (!IsWholeNumber(cell->Number)) return std::nullopt;
        return int(cell->Number);
    }
    if (cell->Kind != TCellKind::Text) return std::nullopt;
    return ParseInteger(cell->Text.trimmed());
}

// A number cell keeps its kind and format; a text cell stays text.
void TLinkedRecordSheet::SetWholeNumber(int row, int column, int value) {
    // The cell must exist. AddCard and DeleteCard make sure of it by getting a number from
    // WholeNumberIn first.
    TWorkbookCell cell = *Sheet()->Cell(row, column);
    if (cell.Kind == TCellKind::Number) cell.Number = value;
    cell.Text = QString::number(value);
    cell.Runs.clear();
    Sheet()->SetCell(row, column, std::move(cell));
    MarkChanged(row, row);
    FCopies[std::size_t(row - 1)] = value;
}

bool TLinkedRecordSheet::AddCard(int cardNumber) {
    const std::optional<int> row = RowOfCard(cardNumber);
    if (!row) return false;
    if (FMultiplierColumn >= 0) {
        const std::optional<int> copies = WholeNumberIn(*row, FMultiplierColumn);
        // At the largest int one more copy would overflow, so the card is refused.
        if (!copies || *copies == std::numeric_limits<int>::max()) return false;
        SetWholeNumber(*row, FMultiplierColumn, *copies + 1);
        return true;
    }
    InsertRowCopy(*row);
    return true;
}

TCardDeletion TLinkedRecordSheet::DeletionOf(int cardNumber) const {
    const std::optional<int> row = RowOfCard(cardNumber);
    if (!row) return TCardDeletion::Nothing;
    if (FMultiplierColumn < 0) return TCardDeletion::RemoveRow;
    const std::optional<int> copies = WholeNumberIn(*row, FMultiplierColumn);
    if (!copies) return TCardDeletion::Nothing;
    // The last copy takes the row with it, so deleting cards does not leave a row with 0 copies
    // behind: 3 copies become 2, but 1 copy removes the row.
    return *copies == 1 ? TCardDeletion::RemoveRow : TCardDeletion::OneCopyLess;
}

bool TLinkedRecordSheet::DeleteCard(int cardNumber) {
    const TCardDeletion deletion = DeletionOf(cardNumber);
    // Holds a value in both cases that use it, since DeletionOf answers Nothing when the card has
    // no row.
    const std::optional<int> row = RowOfCard(cardNumber);
    switch (deletion) {
    case TCardDeletion::Nothing: return false;
    case TCardDeletion::OneCopyLess:
        SetWholeNumber(*row, FMultiplierColumn, *WholeNumberIn(*row, FMultiplierColumn) - 1);
        return true;
    case TCardDeletion::RemoveRow: RemoveRow(*row); return true;
    }
    return false;
}

// The copy goes right under the row, every cell with its kind, value, format and look.
void TLinkedRecordSheet::InsertRowCopy(int row) {
    TWorksheet& sheet = *Sheet();
    const auto source = sheet.Cells.find(row);
    // Copied out before sheet.Cells is replaced, which ends the life of the iterator. A row
    // without cells gives an empty map, and then no row is stored for the copy.
    std::map<int, TWorkbookCell> copy = source == sheet.Cells.end() ? std::map<int, TWorkbookCell>() : source->second;
    sheet.Cells = ShiftedRows(sheet.Cells, row + 1, 1);
    if (!copy.empty()) sheet.Cells.emplace(row + 1, std::move(copy));
    FRowOrigins.InsertCopy(row + 1, row);
    // The rows below have moved too, so the changed range runs from the new row to the end of the
    // sheet.
    MarkChanged(row + 1, std::numeric_limits<int>::max());
    ReadCopies();
}

void TLinkedRecordSheet::RemoveRow(int row) {
    TWorksheet& sheet = *Sheet();
    // Has to go before the shift, or the next row could not take its place in ShiftedRows.
    sheet.Cells.erase(row);
    sheet.Cells = ShiftedRows(sheet.Cells, row + 1, -1);
    FRowOrigins.Remove(row);
    MarkChanged(row, std::numeric_limits<int>::max());
    ReadCopies();
}

TFileResult TLinkedRecordSheet::Save() {
    if (Sheet() == nullptr) return TFileResult::Failed(UnableToWrite(FFileName, QStringLiteral("the workbook is not loaded")));
    // Without changes this succeeds and leaves the file alone, whatever its kind; the XLSX test
    // applies only when there is something to write.
    if (!FFirstChangedRow) return {};
    if (LowerFileExt(FFileName) != u".xlsx")
        return TFileResult::Failed(UnableToWrite(FFileName, QStringLiteral("only XLSX workbooks can be written")));
    TFileResult saved =
        ReplaceRowsInWorkbookFile(FFileName, FSheetName, *FFirstChangedRow, FLastChangedRow, *Sheet(), FRowOrigins);
    if (saved) {
        // Only a successful save forgets the changes, so after a failure the next Save tries the
        // same rows again. The file now matches memory, and row origins count from here.
        FFirstChangedRow.reset();
        FLastChangedRow = 0;
        FRowOrigins = {};
    }
    return saved;
}

}  // namespace tavomir
