// The XLS reader through FreeXL: the sheets' values. FreeXL gives no fonts or colours, so the
// cells carry the format's default font; formula cells come back empty.
#include <freexl.h>

#include <QFile>

#include "platform/WorkbookFiles.h"
#include "platform/WorkbookParts.h"

namespace tavomir {

namespace {

struct TFreeXlClose {
    void operator()(const void* handle) const { freexl_close(handle); }
};

TCellFont XlsDefaultFont() {
    TCellFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = 10;
    return font;
}

TWorkbookCell CellOf(const FreeXL_CellValue& value, const TCellFont& font) {
    TWorkbookCell cell;
    cell.Font = font;
    switch (value.type) {
    case FREEXL_CELL_INT:
        cell.Kind = TCellKind::Number;
        cell.Number = value.value.int_value;
        break;
    case FREEXL_CELL_DOUBLE:
        cell.Kind = TCellKind::Number;
        cell.Number = value.value.double_value;
        break;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        cell.Text = QString::fromUtf8(value.value.text_value);
        if (!cell.Text.isEmpty()) cell.Kind = TCellKind::Text;
        return cell;
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        if (const std::optional<double> dayNumber = DayNumberOfIsoText(QString::fromUtf8(value.value.text_value))) {
            cell.Kind = TCellKind::Date;
            cell.Number = *dayNumber;
            cell.Text = DayNumberText(*dayNumber);
        }
        return cell;
    default: return cell;
    }
    cell.Text = GeneralNumberText(cell.Number);
    return cell;
}

bool ReadSheet(const void* handle, unsigned short sheetIndex, TWorksheet& sheet, TCellBudget& budget,
               const TCellFont& font) {
    const char* name = nullptr;
    if (freexl_get_worksheet_name(handle, sheetIndex, &name) != FREEXL_OK ||
        freexl_select_active_worksheet(handle, sheetIndex) != FREEXL_OK)
        return false;
    sheet.Name = QString::fromUtf8(name ? name : "");
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) return false;
    rows = std::min(rows, unsigned(TWorkbookLimits::MaxRows));
    for (unsigned int row = 0; row < rows; ++row) {
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(handle, row, column, &value) != FREEXL_OK) continue;
            TWorkbookCell cell = CellOf(value, font);
            if (cell.Kind == TCellKind::Empty) continue;
            if (!budget.Take()) return true;
            sheet.SetCell(int(row), column, std::move(cell));
        }
    }
    return true;
}

}  // namespace

bool ReadXlsWorkbook(const QString& fileName, TWorkbook& workbook, QString& reason) {
    const void* rawHandle = nullptr;
    const int opened = freexl_open(QFile::encodeName(fileName).constData(), &rawHandle);
    std::unique_ptr<const void, TFreeXlClose> handle(rawHandle);
    unsigned int sheetCount = 0;
    if (opened != FREEXL_OK || freexl_get_info(rawHandle, FREEXL_BIFF_SHEET_COUNT, &sheetCount) != FREEXL_OK) {
        reason = QStringLiteral("not a readable XLS workbook (error %1)").arg(opened);
        return false;
    }
    workbook.DefaultFont = XlsDefaultFont();
    TCellBudget budget;
    for (unsigned int sheetIndex = 0; sheetIndex < std::min(sheetCount, unsigned(TWorkbookLimits::MaxSheets)); ++sheetIndex) {
        TWorksheet& sheet = workbook.Sheets.emplace_back();
        if (!ReadSheet(rawHandle, static_cast<unsigned short>(sheetIndex), sheet, budget, workbook.DefaultFont)) {
            workbook.Sheets.removeLast();
            continue;
        }
        if (budget.Exhausted()) {
            reason = QStringLiteral("more than %1 cells").arg(TWorkbookLimits::MaxCells);
            return false;
        }
    }
    return true;
}

}  // namespace tavomir
