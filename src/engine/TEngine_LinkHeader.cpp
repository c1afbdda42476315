// The column names of a linked data file, read the way LINK reads the file, for INFOFIELDS; and
// the workbook SAVELABEL writes, through the same workbook module.
#include <QFileInfo>

#include "deck/TDeck.h"
#include "engine/TEngine.h"
#include "linking/LinkedTextReader.h"
#include "linking/LinkedValues.h"
#include "linking/TDMExcelADO.h"
#include "linking/TDMExcelOEX.h"
#include "platform/FileReads.h"
#include "vocabulary/LinkTexts.h"
#include "vocabulary/TStringListD.h"

namespace tavomir {

namespace {

struct THeaderRow {
    QString Text;
    QChar Separator = u'\t';
};

// The first row of a workbook's sheet, its cells separated by tabs; nothing when the file is
// no readable workbook.
std::optional<THeaderRow> WorkbookHeaderRow(const TDeckLink& link, const QString& fileName, const QString& sheetName) {
    const TSheetReadRules rules = SheetReadRulesOfLink(link);
    const bool throughDatabase = link.LinkAdo && IsExcelFile(fileName);
    const TSheetRead read = throughDatabase ? TDMExcelADO::ReadSheet(fileName, sheetName, rules)
                                            : TDMExcelOEX::ReadSheet(fileName, sheetName, rules);
    if (!read || read.Value().Rows.isEmpty()) return std::nullopt;
    return THeaderRow{read.Value().Rows.first(), u'\t'};
}

// The first row of a text file: with LINKCSV=ANSI the line as it stands and LINKSEP between
// its cells, otherwise the CSV record in the file's encoding with tabs between its cells.
std::optional<THeaderRow> TextHeaderRow(const TDeckLink& link, const QString& fileName) {
    const std::optional<QByteArray> bytes = ReadWholeFile(fileName);
    if (!bytes) return std::nullopt;
    if (link.CsvEncoding == CSV_ANSI) {
        const QStringList rows = AnsiRowsOfBytes(*bytes, link.LinkEncodeCsvChars);
        if (rows.isEmpty()) return std::nullopt;
        return THeaderRow{rows.first(), QChar(link.LinkSeparator)};
    }
    const TResult<QStringList> rows = CsvRowsOfText(DecodeLinkedText(*bytes, link.CsvEncoding), CsvCellRulesOfLink(link));
    if (!rows || rows.Value().isEmpty()) return std::nullopt;
    return THeaderRow{rows.Value().first(), u'\t'};
}

}  // namespace

void TEngine::ReadLinkFileHeader(const TDeck& deck, const QString& fileName, QStringList& names,
                                 const QString& sheetName) {
    if (!QFileInfo::exists(fileName)) return;
    const TDeckLink& link = deck.Link();
    const std::optional<THeaderRow> header = IsSpreadsheetFile(fileName) ? WorkbookHeaderRow(link, fileName, sheetName)
                                                                         : TextHeaderRow(link, fileName);
    if (!header) return;
    TStringListD cells(header->Separator);
    cells.SetDelimitedText(header->Text);
    for (const QString& cell : cells)
        if (!names.contains(cell, Qt::CaseInsensitive)) names.append(cell);
}

TFileResult TEngine::WriteWorkbookRows(const QStringList& rows, const QString& fileName, const QString& sheetName) {
    return TDMExcelOEX::WriteRows(rows, fileName, false, sheetName);
}

}  // namespace tavomir
