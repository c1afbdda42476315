// Rows of a sheet of an XLSX workbook replaced in place: the edited rows go in, and everything
// else of the workbook (its other sheets, the rows above, formulas, column widths, merged cells,
// drawings, names) stays as it was.
#pragma once

#include <QString>

#include "platform/FileResult.h"
#include "platform/TWorkbook.h"
#include "platform/XlsxPartEdits.h"

namespace tavomir {

// Replaces the rows fromRow to lastRow (0-based; the rest of the sheet with INT_MAX) of the
// workbook's sheet (found as TWorkbook::FindSheet finds it) by the rows of the worksheet given in
// that span: changed cells, or with the rest of the sheet rows inserted or removed, the origins
// telling where each row stood. The rows keep the look (and, where they stay in place, the
// unchanged formulas) of their stored rows, as ReplaceRowsOfSheet says; no other row is touched.
// The file is replaced only once the new one is complete; a workbook that cannot be read, or a
// sheet it lacks, leaves it alone with the reason.
TFileResult ReplaceRowsInWorkbookFile(const QString& fileName, const QString& sheetName, int fromRow, int lastRow,
                                      const TWorksheet& rows, const TRowOrigins& origins = {});

}  // namespace tavomir
