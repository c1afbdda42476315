// Workbooks converted between the XLS, XLSX and ODS formats by LibreOffice, run headless as a
// converter: what the program's own readers and writers cannot do with an XLS or ODS workbook (the
// cells' fonts, colours and rich text of an XLS file, its formulas' last results, rows appended to
// either format) goes through an XLSX copy.
#pragma once

#include <QString>

#include "platform/FileResult.h"
#include "platform/TResult.h"

namespace tavomir {

class TWorksheet;

enum class TOfficeFormat { Xlsx, Xls, Ods };

// How long one conversion may take: the start of LibreOffice is most of it.
inline constexpr int OfficeConversionTimeLimitMs = 120'000;

// The LibreOffice program on the PATH ("soffice", else "libreoffice"); empty when there is none.
QString OfficeProgram();

// Converts a copy of the workbook into the folder, as a file named "workbook" with the format's
// extension; its path. LibreOffice runs from an argument vector with a profile of its own (so
// that it never hands the work to an office the user has open), in a private folder of the
// run's temporary folder, killed with everything it started when it passes the time limit.
// The reason names the file and what went wrong.
TResult<QString> ConvertWorkbookInto(const QString& fileName, TOfficeFormat format, const QString& folder,
                                     int timeLimitMs = OfficeConversionTimeLimitMs);

// An XLSX copy of the workbook in the run's private temporary folder, made once for each version
// of the file (its full path, modification time and size); a failure is remembered the same way,
// so a deck that links the file on every validation starts LibreOffice once.
TResult<QString> CachedXlsxCopy(const QString& fileName);

// Appends the rows to the XLS or ODS workbook: through an XLSX copy, which gets the rows in place
// and is converted back to the file's format; the file is replaced only by a complete result. A
// workbook with macros is refused, as the conversion would drop them.
TFileResult AppendRowsThroughOffice(const QString& fileName, TOfficeFormat format, const QString& sheetName,
                                    const TWorksheet& rows);

}  // namespace tavomir
