// TfrmEditLink: the editor of a linked CSV or text file.
#include "ui/TfrmEditLink.h"

#include "linking/LinkColumnEdits.h"
#include "platform/FileOperations.h"
#include "platform/TempFiles.h"
#include "ui/TLinkGridModel.h"

namespace tavomir {

// Loads a text file's lines into FTable, shows them in the base window's grid and writes them back
// in the format they were read with. LoadFile sets FFormat and FCsvFile, which SaveFile relies on,
// so loading comes before saving. Column changes share EditColumns, which alters lines instead of
// the table and then loads the table anew.
TfrmEditLink::TfrmEditLink(ILinkEditorHost& host, QWidget* parent) : TLinkEditorWindow(host, parent) {
    AttachGrid(FTable);
}

TfrmEditLink::~TfrmEditLink() { DetachGrid(); }

void TfrmEditLink::ShowLines(const QStringList& lines) {
    FTable.Load(lines, FSeparator, FFieldNames);
    Model().ClearPickLists();
    ReloadKeepingCell(0, CurrentColumn());
}

TFileResult TfrmEditLink::LoadFile(const QString& fileName) {
    SetFileName(fileName);
    TResult<TLinkFileText> read = ReadLinkFileLines(fileName);
    if (!read) {
        ShowLines({});
        return TFileResult::Failed(read.Reason());
    }
    FFormat = read.Value().Format;
    FCsvFile = LowerFileExt(fileName) == u".csv";
    ShowLines(FCsvFile ? TLinkTable::CsvRecordLines(read.Value().Lines, FSeparator) : read.Value().Lines);
    Model().UpdatePickLists();
    return {};
}

TFileResult TfrmEditLink::SaveFile() {
    return WriteLinkFileLines(EditedFileName(), FCsvFile ? FTable.SavedCsvLines() : FTable.SavedLines(), FFormat);
}

void TfrmEditLink::EditColumns(const std::function<bool(TLinkFileLines&)>& edit) {
    const QString gridData = TempFilePath(QStringLiteral("griddata.txt"));
    // The edit gets copies of the lines and field names, so a refused edit or a failed write
    // leaves the table and FFieldNames as they were.
    TLinkFileLines file{FTable.SavedLines(), FSeparator, FFieldNames};
    if (const TFileResult written = WriteLinkFileLines(gridData, file.Lines, FFormat); !written) {
        Prompts().Message(written.Reason());
        return;
    }
    if (!edit(file)) return;
    if (const TFileResult written = WriteLinkFileLines(gridData, file.Lines, FFormat); !written) {
        Prompts().Message(written.Reason());
        return;
    }
    const TResult<TLinkFileText> reread = ReadLinkFileLines(gridData);
    if (!reread) {
        Prompts().Message(reread.Reason());
        return;
    }
    // Read before Load replaces the records; a negative number becomes 0 further down.
    const int record = CurrentRecord();
    FFieldNames = file.GivenFields;
    FTable.Load(reread.Value().Lines, FSeparator, FFieldNames);
    Model().ClearPickLists();
    ReloadKeepingCell(std::max(record, 0), CurrentColumn());
}

void TfrmEditLink::AddColumn(const QString& name, int size) {
    EditColumns([&](TLinkFileLines& file) {
        AddLinkColumn(file, name, size);
        return true;
    });
}

void TfrmEditLink::DeleteColumn(const QString& name) {
    EditColumns([&](TLinkFileLines& file) { return DeleteLinkColumn(file, name); });
}

void TfrmEditLink::RenameColumn(const QString& oldName, const QString& newName) {
    EditColumns([&](TLinkFileLines& file) { return RenameLinkColumn(file, oldName, newName); });
}

void TfrmEditLink::SortByColumn(int column) {
    FTable.SortByField(column);
    ReloadKeepingCell(CurrentRecord(), CurrentColumn());
    SetModified(true);
}

int TfrmEditLink::DropSort(int record) {
    // A negative sort field means no sort, so the record number already is the file's.
    if (FTable.SortField() < 0) return record;
    // Looked up before ClearSort, which ends the order the number refers to: if the top record
    // shown came from file record 4, DropSort(0) returns 4.
    const int fileIndex = FTable.FileIndex(record);
    FTable.ClearSort();
    return fileIndex;
}

}  // namespace tavomir
