// TDMExcelOEX: the spreadsheet module of data linking. It reads a sheet of an XLSX, XLSM, XLS or
// ODS workbook into rows of tab-separated linked values, with the cells' font colours,
// backgrounds, font names and sizes beside them, and writes workbooks: rows appended to a
// sheet, label lines as a sheet, new files with a header and sample rows.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "linking/TLinkedRows.h"
#include "platform/FileResult.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

struct TWorkbookCell;

// What ReadSheet makes of every cell: the link options LINKUNI, LINKFONT, LINKBOOL, LINKTAB,
// LINKNEW, LINKENCODE, LINKSTYLES and LINKREP.
struct TSheetReadRules {
    bool Unicode = true;
    bool FontTags = false;
    QString TrueText = QStringLiteral("True");
    QString FalseText = QStringLiteral("False");
    QString TabText;
    QString LineBreakText = QStringLiteral("#LINE#BREAK#");
    QString CodeChars;
    THtmlTags StyleTexts = DefaultHtmlTags();
    QList<QPair<QString, QString>> Replacements;
    bool RestoreLess = true;
    bool RestoreGreater = true;
};

struct TDeckLink;

// The rules the deck's link settings give; the replacements and restorations are the LINK
// line's own.
TSheetReadRules SheetReadRulesOfLink(const TDeckLink& link);

// The sheet's tab-separated rows, the header row first, and the four cell lists; or why it could
// not be read.
using TSheetRead = TResult<TLinkedSource>;

// A sheet's source before its rows: no rows, cells separated by tabs.
TLinkedSource TabSeparatedSource();

class TDMExcelOEX {
public:
    // A sheet far larger than any deck; its rows would fill the memory as texts.
    static constexpr qint64 MaxSheetArea = 5'000'000;

    // The sheet whose name equals the sheet name without regard to case (the first sheet for an
    // empty name). A sheet the workbook lacks gives no rows; a file that is no readable
    // workbook gives the reason.
    static TSheetRead ReadSheet(const QString& fileName, const QString& sheetName, const TSheetReadRules& rules);

    // Appends one row per comma-separated line to the sheet (added when missing), in place, so
    // everything else the workbook holds stays; without the append switch, or when the file does
    // not exist, into a new workbook. A value that reads as a number becomes a number cell
    // showing the decimals it was written with.
    static TFileResult WriteRows(const QStringList& lines, const QString& fileName, bool append, const QString& sheetName);
    // A new workbook from lines name=value, the value a "|" sequence: one column per line, the
    // name without brackets as its header, the elements below.
    static TFileResult SaveLabelsAsSheet(const QStringList& labelLines, const QString& fileName, const QString& sheetName);
    // A new workbook whose sheet ("Sheet1" when unnamed) holds the comma-separated header items
    // in its first row and ten sample rows that repeat them.
    static TFileResult CreateSheetFile(const QString& fileName, const QString& sheetName, const QString& header);
};

// A cell's value with its formatting as tags: runs in another font in font tags (with
// LINKFONT) or in the style texts of their font, then the cell's own bold, italic, strikeout,
// underline and vertical position around the text.
QString TaggedCellText(QString text, const TWorkbookCell& cell, const TSheetReadRules& rules);

}  // namespace tavomir
