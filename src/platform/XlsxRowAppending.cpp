// Rows appended to a sheet of an XLSX or XLSM workbook in place (an XLS or ODS workbook through an
// XLSX copy): the archive is copied entry by entry, and only the parts the rows change are written
// anew (the sheet; the styles when a number needs a format they lack; for a new sheet also the
// workbook, its relations and the content types).

#include <algorithm>
#include <functional>
#include <set>

#include "platform/OfficeConversion.h"
#include "platform/WorkbookFiles.h"
#include "platform/WorkbookParts.h"
#include "platform/XlsxPartEdits.h"
#include "platform/ZipArchive.h"

namespace tavomir {

namespace {

const QString ContentTypesPart = QStringLiteral("[Content_Types].xml");

// Names the format refuses: empty, longer than 31 characters, with one of []:*?/\ or with an
// apostrophe at either end.
bool IsUsableSheetName(const QString& name) {
    if (name.isEmpty() || name.size() > 31 || name.startsWith(u'\'') || name.endsWith(u'\'')) return false;
    return std::none_of(name.cbegin(), name.cend(), [](QChar character) { return QStringView(u"[]:*?/\\").contains(character); });
}

// "Sheet" and the first number no sheet of the workbook is named with.
QString FreeSheetName(const TWorkbook& workbook) {
    for (qsizetype number = 1;; ++number) {
        const QString name = QStringLiteral("Sheet%1").arg(number);
        if (!workbook.FindSheet(name)) return name;
    }
}

template <typename T>
TResult<T> InPart(const QString& partName, const TResultBase& failed) {
    return TResult<T>::Failed(QStringLiteral("%1: %2").arg(partName, failed.Reason()));
}

class TXlsxRowAppender {
public:
    explicit TXlsxRowAppender(TWorkbookArchive& archive)
        : FArchive(archive), FWorkbookPart(XlsxWorkbookPartName(archive)), FRelations(ReadPartRelations(archive, FWorkbookPart)) {}

    // The entries the rows change, or why they cannot go in.
    TResult<QList<TZipEntry>> Entries(const TWorkbook& workbook, const QString& sheetName, const TWorksheet& rows);

private:
    // The part of the sheet the rows go into; the sheet is added when the workbook lacks it.
    TResult<QString> SheetPart(const TWorkbook& workbook, const QString& sheetName);
    TResult<QString> AddSheet(const TWorkbook& workbook, const QString& sheetName);
    TResult<TCellFormatIndexes> CellFormatsOf(const TWorksheet& rows);
    // The part as the edits so far left it.
    TResult<QByteArray> Part(const QString& partName);
    void SetPart(const QString& partName, const QByteArray& bytes);
    // Sets the part to what the edit made of it; false and the reason kept when it failed.
    bool Edit(const QString& partName, const std::function<TResult<QByteArray>(const QByteArray&)>& edit);

    TWorkbookArchive& FArchive;
    QString FWorkbookPart;
    QHash<QString, TPartRelation> FRelations;
    QList<TZipEntry> FEntries;
    QString FReason;
};

TResult<QByteArray> TXlsxRowAppender::Part(const QString& partName) {
    for (const TZipEntry& entry : FEntries)
        if (entry.Name == partName) return entry.Bytes;
    std::optional<QByteArray> bytes = FArchive.Read(partName);
    if (!bytes) return TResult<QByteArray>::Failed(FArchive.Error().isEmpty() ? QStringLiteral("entry <%1> missing").arg(partName) : FArchive.Error());
    return *std::move(bytes);
}

void TXlsxRowAppender::SetPart(const QString& partName, const QByteArray& bytes) {
    for (TZipEntry& entry : FEntries)
        if (entry.Name == partName) {
            entry.Bytes = bytes;
            return;
        }
    FEntries.append({partName, bytes});
}

bool TXlsxRowAppender::Edit(const QString& partName, const std::function<TResult<QByteArray>(const QByteArray&)>& edit) {
    const TResult<QByteArray> part = Part(partName);
    if (!part) {
        FReason = part.Reason();
        return false;
    }
    const TResult<QByteArray> edited = edit(part.Value());
    if (!edited) {
        FReason = QStringLiteral("%1: %2").arg(partName, edited.Reason());
        return false;
    }
    if (edited.Value() != part.Value()) SetPart(partName, edited.Value());
    return true;
}

TResult<QString> TXlsxRowAppender::SheetPart(const TWorkbook& workbook, const QString& sheetName) {
    const TWorksheet* found = workbook.FindSheet(sheetName);
    if (!found) return AddSheet(workbook, sheetName);
    // The readers list the workbook's sheet entries in order, whatever their kind.
    const qsizetype index = found - workbook.Sheets.constData();
    const TXmlPart workbookXml(FArchive.Read(FWorkbookPart));
    qsizetype position = 0;
    for (pugi::xml_node entry : Child(workbookXml.Root(), "sheets").children()) {
        if (!IsElement(entry, "sheet") || position++ != index) continue;
        const TPartRelation relation = FRelations.value(AttributeText(entry, "id"));
        if (relation.Type != u"worksheet") break;
        return relation.Target;
    }
    return TResult<QString>::Failed(QStringLiteral("sheet <%1> holds no cells").arg(found->Name));
}

TResult<QString> TXlsxRowAppender::AddSheet(const TWorkbook& workbook, const QString& sheetName) {
    const QString name = IsUsableSheetName(sheetName) ? sheetName : FreeSheetName(workbook);
    const QString folder = FWorkbookPart.section(u'/', 0, -2);
    const QString folderPrefix = folder.isEmpty() ? QString() : folder + u'/';
    QString target;
    for (qsizetype number = workbook.Sheets.size() + 1; target.isEmpty() || FArchive.Has(folderPrefix + target); ++number)
        target = QStringLiteral("worksheets/sheet%1.xml").arg(number);
    QString relationId;
    for (int number = 1; relationId.isEmpty() || FRelations.contains(relationId); ++number)
        relationId = QStringLiteral("rId%1").arg(number);
    const QString partName = folderPrefix + target;
    SetPart(partName, EmptySheetPart());
    const bool added =
        Edit(FWorkbookPart, [&](const QByteArray& part) { return AddSheetEntry(part, name, relationId); }) &&
        Edit(RelationsPartName(FWorkbookPart), [&](const QByteArray& part) {
            return AddRelation(part, relationId, QString::fromUtf16(WorksheetRelationType), target);
        }) &&
        Edit(ContentTypesPart, [&](const QByteArray& part) {
            return AddContentType(part, u'/' + partName, QString::fromUtf16(WorksheetContentType));
        });
    if (!added) return TResult<QString>::Failed(FReason);
    return partName;
}

TResult<TCellFormatIndexes> TXlsxRowAppender::CellFormatsOf(const TWorksheet& rows) {
    std::set<TNumberFormat> formats;
    for (const auto& [rowIndex, cells] : rows.Cells)
        for (const auto& [column, cell] : cells)
            if (const std::optional<TNumberFormat> format = NumberFormatOfCell(cell)) formats.insert(*format);
    QString stylesPart;
    for (const TPartRelation& relation : FRelations)
        if (relation.Type == u"styles") stylesPart = relation.Target;
    // Without styles the numbers go in unformatted.
    if (formats.empty() || stylesPart.isEmpty() || !FArchive.Has(stylesPart)) return TCellFormatIndexes();
    const TResult<QByteArray> styles = Part(stylesPart);
    if (!styles) return TResult<TCellFormatIndexes>::Failed(styles.Reason());
    TResult<TStylesEdit> edit = AddCellFormats(styles.Value(), formats);
    if (!edit) return InPart<TCellFormatIndexes>(stylesPart, edit);
    if (edit.Value().Edited) SetPart(stylesPart, *edit.Value().Edited);
    return std::move(edit.Value().Indexes);
}

TResult<QList<TZipEntry>> TXlsxRowAppender::Entries(const TWorkbook& workbook, const QString& sheetName, const TWorksheet& rows) {
    const TResult<QString> sheetPart = SheetPart(workbook, sheetName);
    if (!sheetPart) return TResult<QList<TZipEntry>>::Failed(sheetPart.Reason());
    const TResult<TCellFormatIndexes> formats = CellFormatsOf(rows);
    if (!formats) return TResult<QList<TZipEntry>>::Failed(formats.Reason());
    const auto appendRows = [&](const QByteArray& sheet) { return AppendRowsToSheet(sheet, rows, formats.Value()); };
    if (!Edit(sheetPart.Value(), appendRows)) return TResult<QList<TZipEntry>>::Failed(FReason);
    return FEntries;
}

}  // namespace

TFileResult AppendRowsToWorkbookFile(const QString& fileName, const QString& sheetName, const TWorksheet& rows) {
    // Read whole first: a workbook the readers refuse is no workbook to add to.
    const TResult<TWorkbook> read = ReadWorkbookFile(fileName);
    if (!read) return TFileResult::Failed(UnableToWrite(fileName, read.Reason()));
    // XLS and ODS workbooks take their rows through an XLSX copy, which comes back here.
    switch (WorkbookFormatOf(fileName)) {
    case TWorkbookFormat::Xls: return AppendRowsThroughOffice(fileName, TOfficeFormat::Xls, sheetName, rows);
    case TWorkbookFormat::Ods: return AppendRowsThroughOffice(fileName, TOfficeFormat::Ods, sheetName, rows);
    case TWorkbookFormat::Xlsx:
    case TWorkbookFormat::None: break;
    }
    TWorkbookArchive archive(fileName);
    if (!archive.Error().isEmpty() || !archive.Has(ContentTypesPart))
        return TFileResult::Failed(UnableToWrite(fileName, QStringLiteral("the file holds no XLSX workbook")));
    const TResult<QList<TZipEntry>> entries = TXlsxRowAppender(archive).Entries(read.Value(), sheetName, rows);
    if (!entries) return TFileResult::Failed(UnableToWrite(fileName, entries.Reason()));
    return WriteEntriesIntoZipFile(fileName, entries.Value());
}

}  // namespace tavomir
