// Routines over linked values and linked files that the link pass, its readers and the
// validation share.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include "platform/FileResult.h"

namespace tavomir {

// A new CSV file for a linked file that is missing: eleven identical lines (a header line and
// ten sample rows that repeat it), each the comma-separated names of the header joined by the
// separator, a name quoted when it needs quotes. The reason when the file could not be written.
TFileResult CreateCsvFile(const QString& fileName, const QString& header, QChar separator);
// A new workbook with the sheet and the header's names as its first row; the reason when none
// was written.
TFileResult CreateSpreadsheetFile(const QString& fileName, const QString& sheetName, const QString& header);

// File kinds by extension, any letter case: ".txt" and ".csv"; the workbooks ".xls", ".xlsx",
// ".xlsm" and ".ods"; ".xlsx" and ".xlsm"; ".conn", a text file whose first line connects to a
// database.
bool IsCsvFile(const QString& fileName);
bool IsSpreadsheetFile(const QString& fileName);
bool IsXlsxFile(const QString& fileName);
bool IsConnFile(const QString& fileName);
// A picture a dropped or linked name can stand for: no wildcard, and ".bmp", ".png", ".gif",
// ".jpg" or ".jpeg", with the switch also ".tif" and ".tiff".
bool IsImageFileName(const QString& fileName, bool withTiff);

// A spreadsheet key as the sheet service hands it out: letters, digits, "-" and "_" only. Any
// other text is refused before it reaches an address or a file name.
bool IsGoogleSheetKey(const QString& key);
// The service's public export address of the sheet as a workbook; the key percent-encoded.
inline constexpr char16_t GoogleSheetService[] = u"https://docs.google.com";
QString GoogleSheetExportUrl(const QString& key, const QString& serviceAddress);
// The name of the kept copy of a downloaded sheet: from a hash of the key, so that no key
// can choose where the file goes; the instance tag keeps child copies apart.
QString GoogleSheetCacheName(const QString& key, const QString& instanceTag);

// Column names as a database reports them, made fit for label names: double quotes, commas,
// semicolons, square brackets and braces removed, blanks turned into "_".
QString SanitizeFieldName(QString name);

// One cell's text as a linked value: line feeds become the line-break text, carriage returns
// go, "&lt;" and "&gt;" turn back into "<" and ">" where asked, and double quote, comma,
// semicolon and each code character become their codes.
QString ConvertLinkedValue(QString text, const QString& lineBreakText, const QString& codeChars, bool restoreGreater,
                           bool restoreLess);

// Drops the last rows while they hold nothing but the separator (an empty row included); the
// number of rows left.
int TrimSeparatorRows(QStringList& rows, QChar separator);

// Each element e becomes two: (e or empty, e or empty) by the two switches.
QStringList SplitSequenceRows(const QStringList& elements, bool keepFirst, bool keepSecond);

}  // namespace tavomir
