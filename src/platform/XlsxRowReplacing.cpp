// Rows of a sheet of an XLSX workbook replaced in place: the archive is copied entry by entry, and
// only the sheet (and the styles, when a number needs a format they lack) is written anew.
#include "platform/XlsxRowReplacing.h"


#include <set>

#include "platform/WorkbookFiles.h"
#include "platform/WorkbookParts.h"
#include "platform/XlsxPartEdits.h"
#include "platform/ZipArchive.h"

namespace tavomir {

namespace {

const QString ContentTypesPart = QStringLiteral("[Content_Types].xml");

// The entry of the sheet with that index among the workbook's sheets; empty when it is no
// worksheet (a chart sheet) or not found.
QString SheetPartName(TWorkbookArchive& archive, qsizetype sheetIndex) {
    const QString workbookPart = XlsxWorkbookPartName(archive);
    const QHash<QString, TPartRelation> relations = ReadPartRelations(archive, workbookPart);
    const TXmlPart workbookXml(archive.Read(workbookPart));
    qsizetype position = 0;
    for (pugi::xml_node entry : Child(workbookXml.Root(), "sheets").children()) {
        if (!IsElement(entry, "sheet") || position++ != sheetIndex) continue;
        const TPartRelation relation = relations.value(AttributeText(entry, "id"));
        return relation.Type == u"worksheet" ? relation.Target : QString();
    }
    return {};
}

// The styles part with the formats the rows' numbers need; its entry when it changed.
TResult<TCellFormatIndexes> CellFormatsOf(TWorkbookArchive& archive, int fromRow, int lastRow, const TWorksheet& rows,
                                          QList<TZipEntry>& entries) {
    std::set<TNumberFormat> formats;
    for (const auto& [row, cells] : rows.Cells)
        for (const auto& [column, cell] : cells)
            if (const std::optional<TNumberFormat> format = NumberFormatOfCell(cell); format && row >= fromRow && row <= lastRow)
                formats.insert(*format);
    QString stylesPart;
    for (const TPartRelation& relation : ReadPartRelations(archive, XlsxWorkbookPartName(archive)))
        if (relation.Type == u"styles") stylesPart = relation.Target;
    if (formats.empty() || stylesPart.isEmpty() || !archive.Has(stylesPart)) return TCellFormatIndexes();
    const std::optional<QByteArray> styles = archive.Read(stylesPart);
    if (!styles) return TResult<TCellFormatIndexes>::Failed(archive.Error());
    TResult<TStylesEdit> edit = AddCellFormats(*styles, formats);
    if (!edit) return TResult<TCellFormatIndexes>::Failed(stylesPart + QStringLiteral(": ") + edit.Reason());
    if (edit.Value().Edited) entries.append({stylesPart, *edit.Value().Edited});
    return std::move(edit.Value().Indexes);
}

// The rows in the span with the stored sheet they replace and where each row stood in it.
struct TReplacedRows {
    int FromRow = 0;
    int LastRow = 0;
    const TWorksheet& Rows;
    const TWorksheet& Stored;
    const TRowOrigins& Origins;
};

TResult<QList<TZipEntry>> ChangedEntries(TWorkbookArchive& archive, qsizetype sheetIndex, const TReplacedRows& replaced) {
    const int fromRow = replaced.FromRow;
    const int lastRow = replaced.LastRow;
    const TWorksheet& rows = replaced.Rows;
    const QString sheetPart = SheetPartName(archive, sheetIndex);
    if (sheetPart.isEmpty() || !archive.Has(sheetPart))
        return TResult<QList<TZipEntry>>::Failed(QStringLiteral("the sheet holds no cells"));
    QList<TZipEntry> entries;
    const TResult<TCellFormatIndexes> formats = CellFormatsOf(archive, fromRow, lastRow, rows, entries);
    if (!formats) return TResult<QList<TZipEntry>>::Failed(formats.Reason());
    const std::optional<QByteArray> sheet = archive.Read(sheetPart);
    if (!sheet) return TResult<QList<TZipEntry>>::Failed(archive.Error());
    const TResult<QByteArray> edited =
        ReplaceRowsOfSheet(*sheet, fromRow, lastRow, rows, formats.Value(), replaced.Stored, replaced.Origins);
    if (!edited) return TResult<QList<TZipEntry>>::Failed(sheetPart + QStringLiteral(": ") + edited.Reason());
    entries.append({sheetPart, edited.Value()});
    return entries;
}

}  // namespace

TFileResult ReplaceRowsInWorkbookFile(const QString& fileName, const QString& sheetName, int fromRow, int lastRow,
                                      const TWorksheet& rows, const TRowOrigins& origins) {
    // Read whole first: a workbook the readers refuse is no workbook to change.
    const TResult<TWorkbook> read = ReadWorkbookFile(fileName);
    if (!read) return TFileResult::Failed(UnableToWrite(fileName, read.Reason()));
    const TWorksheet* sheet = read.Value().FindSheet(sheetName);
    if (sheet == nullptr) return TFileResult::Failed(UnableToWrite(fileName, QStringLiteral("no sheet <%1>").arg(sheetName)));
    TWorkbookArchive archive(fileName);
    if (!archive.Error().isEmpty() || !archive.Has(ContentTypesPart))
        return TFileResult::Failed(UnableToWrite(fileName, QStringLiteral("the file holds no XLSX workbook")));
    const TReplacedRows replaced{std::max(0, fromRow), lastRow, rows, *sheet, origins};
    const TResult<QList<TZipEntry>> entries = ChangedEntries(archive, sheet - read.Value().Sheets.constData(), replaced);
    if (!entries) return TFileResult::Failed(UnableToWrite(fileName, entries.Reason()));
    return WriteEntriesIntoZipFile(fileName, entries.Value());
}

}  // namespace tavomir
