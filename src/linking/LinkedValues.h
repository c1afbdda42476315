// Routines over linked values and linked files that the link pass, its readers and the
// validation share.
#pragma once

#include <QChar>
#include <QString>

#include "platform/FileResult.h"

namespace tavomir {

// A new CSV file for a linked file that is missing: eleven identical lines (a header line and
// ten sample rows that repeat it), each the comma-separated names of the header joined by the
// separator, a name quoted when it needs quotes. The reason when the file could not be written.
TFileResult CreateCsvFile(const QString& fileName, const QString& header, QChar separator);
// A new workbook with the sheet and the header's names as its first row; the reason when none
// was written.
TFileResult CreateSpreadsheetFile(const QString& fileName, const QString& sheetName, const QString& header);

}  // namespace tavomir
