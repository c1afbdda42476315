// Workbook files: XLSX and XLSM, ODS and XLS workbooks read into a TWorkbook, XLSX workbooks
// written from one, and rows appended to a sheet of an XLSX workbook in place. Readers take the file's content, not its extension, for its kind, and keep
// within bounds whatever the file claims: entries and inflated bytes of the archive, rows,
// columns and cells of the sheets.
#pragma once

#include <QString>

#include "platform/FileResult.h"
#include "platform/TWorkbook.h"

namespace tavomir {

struct TWorkbookLimits {
    static constexpr int MaxArchiveEntries = 10'000;
    static constexpr qint64 MaxEntryBytes = 64LL * 1024 * 1024;
    static constexpr int MaxRows = 1'048'576;
    static constexpr int MaxColumns = 16'384;
    static constexpr qint64 MaxCells = 1'000'000;
    static constexpr int MaxSheets = 1'000;
    static constexpr qsizetype MaxCellText = 1'000'000;
};

// The workbook, or why it could not be read ("file not found", "not a workbook", a bound passed).
TResult<TWorkbook> ReadWorkbookFile(const QString& fileName);

// Writes the workbook as XLSX through a temporary file beside the target that replaces it only
// once complete. Sheets keep their cells' values, number places, fonts and backgrounds.
TFileResult WriteWorkbookFile(const QString& fileName, const TWorkbook& workbook);

// Appends the rows (the cells of the worksheet given, its row 0 first) after the last row of the
// XLSX or XLSM workbook's sheet of that name (an XLS or ODS workbook converts to XLSX and back
// through LibreOffice, AppendRowsThroughOffice), found as TWorkbook::FindSheet finds it and added when
// missing. Only the parts the rows change are written anew: every other entry of the archive, and
// in those parts whatever the rows do not touch (formulas, merged cells, column widths, drawings,
// defined names), stays as it was. Text goes in as inline strings, numbers in their number
// formats. The file is replaced only once the new one is complete; a workbook that cannot be read
// is left alone.
TFileResult AppendRowsToWorkbookFile(const QString& fileName, const QString& sheetName, const TWorksheet& rows);

}  // namespace tavomir
