// TDMExcelOEX: workbooks written. Workbooks are written in the XLSX format, under a temporary name
// that then replaces the file, so a failure leaves it as it was. Rows appended to an XLSX or XLSM
// workbook go into it in place: its other sheets and rows, and all the reader does not know of
// (formulas, merged cells, column widths, charts, pictures, names), stay. XLS and ODS workbooks
// take their rows through LibreOffice's XLSX copy, converted back.
#include "linking/TDMExcelOEX.h"

#include <QFileInfo>

#include <cmath>

#include "platform/FileOperations.h"
#include "platform/WorkbookFiles.h"
#include "vocabulary/ListHelpers.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TStringListD.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

constexpr int SampleRowCount = 10;

// A value that reads as a real number becomes a number cell showing as many decimals as it
// was written with (none for a whole number); any other value a text cell.
TWorkbookCell CellOfValue(const QString& value, const TCellFont& font) {
    TWorkbookCell cell;
    cell.Font = font;
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (isNumber && std::isfinite(number)) {
        cell.Kind = TCellKind::Number;
        cell.Number = number;
        const qsizetype point = value.indexOf(u'.');
        const QString fraction = point < 0 ? QString() : value.mid(point + 1);
        const auto decimals = std::count_if(fraction.cbegin(), fraction.cend(), [](QChar c) { return c.isDigit(); });
        cell.NumberFormat = decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimals, u'0');
        cell.Text = GeneralNumberText(number);
    } else if (!value.isEmpty()) {
        cell.Kind = TCellKind::Text;
        cell.Text = value;
    }
    return cell;
}

TWorkbookCell TextCell(const QString& text, const TCellFont& font) {
    TWorkbookCell cell;
    cell.Font = font;
    cell.Kind = text.isEmpty() ? TCellKind::Empty : TCellKind::Text;
    cell.Text = text;
    return cell;
}

// XLSX content goes into ".xlsx" files, and into new ".xls" and ".xlsm" files (which the
// readers take by content); a workbook of another format is never overwritten by it.
QString WhyNotWritable(const QString& fileName) {
    const QString extension = LowerFileExt(fileName);
    if (extension == u".xlsx") return {};
    if ((extension == u".xls" || extension == u".xlsm") && !QFileInfo::exists(fileName)) return {};
    return QStringLiteral("only XLSX workbooks can be written");
}

// Rows go into an existing workbook of any format the readers know: in place into XLSX and
// XLSM workbooks, through LibreOffice into XLS and ODS workbooks.
QString WhyNoRowsAppended(const QString& fileName) {
    const QString extension = LowerFileExt(fileName);
    for (const char16_t* known : {u".xlsx", u".xlsm", u".xls", u".ods"})
        if (extension == QStringView(known)) return {};
    return QStringLiteral("rows can be appended to XLSX, XLSM, XLS and ODS workbooks only");
}

TFileResult Save(const QString& fileName, const TWorkbook& workbook) {
    if (const QString reason = WhyNotWritable(fileName); !reason.isEmpty())
        return TFileResult::Failed(UnableToWrite(fileName, reason));
    return WriteWorkbookFile(fileName, workbook);
}

TWorksheet& AddSheet(TWorkbook& workbook, const QString& sheetName) {
    TWorksheet& sheet = workbook.Sheets.emplace_back();
    sheet.Name = sheetName;
    return sheet;
}

// One row of cells per comma-separated line, the first line row 0.
TWorksheet RowsOfLines(const QStringList& lines, const TCellFont& font) {
    TWorksheet rows;
    int row = 0;
    for (const QString& line : lines) {
        TStringListD values;
        values.SetCommaText(line);
        for (int column = 0; column < values.Count(); ++column) {
            const TWorkbookCell cell = CellOfValue(values[column], font);
            if (cell.Kind != TCellKind::Empty) rows.SetCell(row, column, cell);
        }
        ++row;
    }
    return rows;
}

}  // namespace

TFileResult TDMExcelOEX::WriteRows(const QStringList& lines, const QString& fileName, bool append, const QString& sheetName) {
    if (append && QFileInfo::exists(fileName)) {
        if (const QString reason = WhyNoRowsAppended(fileName); !reason.isEmpty())
            return TFileResult::Failed(UnableToWrite(fileName, reason));
        // The cells take the workbook's default font there.
        return AppendRowsToWorkbookFile(fileName, sheetName, RowsOfLines(lines, TCellFont()));
    }
    TWorkbook workbook;
    AddSheet(workbook, sheetName).Cells = RowsOfLines(lines, workbook.DefaultFont).Cells;
    return Save(fileName, workbook);
}

TFileResult TDMExcelOEX::SaveLabelsAsSheet(const QStringList& labelLines, const QString& fileName, const QString& sheetName) {
    TWorkbook workbook;
    TWorksheet& sheet = AddSheet(workbook, sheetName);
    int column = 0;
    for (const QString& line : labelLines) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0) continue;
        sheet.SetCell(0, column, TextCell(StripOuterBrackets(line.left(equals)), workbook.DefaultFont));
        const TStringListD elements = SplitSequence(line.mid(equals + 1));
        for (int element = 0; element < elements.Count(); ++element) {
            const TWorkbookCell cell = CellOfValue(elements[element], workbook.DefaultFont);
            if (cell.Kind != TCellKind::Empty) sheet.SetCell(element + 1, column, cell);
        }
        ++column;
    }
    return Save(fileName, workbook);
}

TFileResult TDMExcelOEX::CreateSheetFile(const QString& fileName, const QString& sheetName, const QString& header) {
    TWorkbook workbook;
    TWorksheet& sheet = AddSheet(workbook, sheetName.isEmpty() ? QStringLiteral("Sheet1") : sheetName);
    TStringListD items(u',');
    items.SetDelimitedText(header);
    for (int row = 0; row <= SampleRowCount; ++row)
        for (int column = 0; column < items.Count(); ++column)
            sheet.SetCell(row, column, TextCell(items[column], workbook.DefaultFont));
    return Save(fileName, workbook);
}

}  // namespace tavomir
