// TLinkEditorWindow: the row, column, save, editor and RTF actions of the linked-data editors.
#include "ui/TLinkEditorWindow.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QToolBar>

#include "linking/ILinkGrid.h"
#include "linking/LinkCellRtf.h"
#include "linking/LinkRowSwitches.h"
#include "platform/FileReads.h"
#include "platform/ProcessRunner.h"
#include "ui/ILinkEditorHost.h"
#include "ui/TLinkGridModel.h"
#include "ui/TLinkGridView.h"

namespace tavomir {

// Carries out the commands behind the window's buttons. Those that change, save or hand over data
// first post the open cell and the memo, because record and column numbers may mean other cells
// afterwards; deleting a record drops the cell edit instead. Row commands then select a cell and
// bind the memo anew. Switching rows saves at once, while column changes only set the modified
// flag and leave the writing to a later save. The RTF command passes the memo's text through a
// file to an outside program and back into the current cell.
void TLinkEditorWindow::actRowInsertExecute() {
    grClient->PostEdit();
    PostMemo();
    // In an empty grid CurrentRecord is -1, and the new record goes in at 0.
    const int record = std::max(CurrentRecord(), 0);
    if (!FModel->InsertRecord(record)) return;
    SelectCell(record, FCurrentColumn);
    grClient->setFocus();
}

void TLinkEditorWindow::actRowDeleteExecute() {
    const int record = CurrentRecord();
    if (record < 0 || !FPrompts.Ask(QStringLiteral("Delete record?"))) return;
    // The open edit is dropped rather than posted, since its record is about to go.
    grClient->CancelEdit();
    // Unbinds the memo, so that a change of the current cell during the deletion cannot post the
    // old text into a neighbouring record.
    FMemoRecord = -1;
    if (!FModel->DeleteRecord(record)) return;
    // The record that moved up is selected, or the new last one: deleting record 4 of 0 to 4
    // selects 3. The memo is bound separately because the cell number may not have changed.
    SelectCell(std::min(record, FModel->rowCount() - 1), FCurrentColumn);
    BindMemo();
}

// Rows are switched in the file's order, and the switch is saved at once, so that the next
// validation sees it.
void TLinkEditorWindow::SwitchRows(TRowSwitch which, bool enabled) {
    grClient->PostEdit();
    PostMemo();
    // Dropping the sort can move the record, so its place in the file's order is used from here
    // on.
    const int record = DropSort(CurrentRecord());
    ILinkGrid& grid = FModel->Grid();
    TFileResult switched;
    switch (which) {
    case TRowSwitch::Current: switched = SwitchRecord(grid, record, enabled); break;
    case TRowSwitch::All: switched = SwitchAllRecords(grid, enabled); break;
    case TRowSwitch::OnlyCurrent:
        switched = SwitchAllRecords(grid, false);
        // Only when all rows could be switched off is the current one switched on again; otherwise
        // the first failure is the one reported.
        if (switched) switched = SwitchRecord(grid, record, true);
        break;
    }
    // Reloaded before the result is checked, so the grid shows the data as it now is even after a
    // switch that failed.
    ReloadKeepingCell(record, FCurrentColumn);
    if (!switched) {
        ShowFailure(switched.Reason());
        return;
    }
    // The save below clears this window's flag again on success, but the deck stays marked as
    // modified.
    SetModified(true);
    actSaveExecute();
}

void TLinkEditorWindow::actRangeCardExecute() {
    const int record = CurrentRecord();
    // The host counts cards from 1, so record 0 is card 1. Without records the range stays as it
    // is.
    if (record >= 0) FHost.SetRangeToCard(record + 1);
}

void TLinkEditorWindow::actUpdateListExecute() {
    // Posted first, so that values just typed are in the data when the lists are updated.
    grClient->PostEdit();
    PostMemo();
    FModel->UpdatePickLists();
}

bool TLinkEditorWindow::actSaveExecute() {
    grClient->PostEdit();
    PostMemo();
    // Without a file name nothing is written and the modified flag stays; this still counts as
    // success.
    if (FFileName.isEmpty()) return true;
    if (const TFileResult written = WriteData(); !written) {
        ShowFailure(written.Reason());
        return false;
    }
    // Reached only after a successful write; a failure leaves the flag set.
    FModified = false;
    return true;
}

void TLinkEditorWindow::actEditorExecute() {
    // A toggle, not a setter: ReadSettings relies on the first call hiding the memo.
    FEditorVisible = !FEditorVisible;
    dbmEdit->setVisible(FEditorVisible);
    navResult->setVisible(FEditorVisible);
    Action(QStringLiteral("actEditor"))->setText(FEditorVisible ? QStringLiteral("Hide editor") : QStringLiteral("Show editor"));
}

// Columns

void TLinkEditorWindow::actColumnInsertExecute() {
    grClient->PostEdit();
    PostMemo();
    const std::optional<TColumnParameters> parameters = FPrompts.ColumnParameters();
    if (!parameters) return;
    AddColumn(parameters->Name, parameters->Size);
    SetModified(true);
}

void TLinkEditorWindow::actColumnDeleteExecute() {
    // Posted before the column goes, because the later ones move up: without column 1, the former
    // column 2 answers to 1. Text posted here stays even if the dialog is cancelled.
    grClient->PostEdit();
    PostMemo();
    const std::optional<QString> column = FPrompts.ChooseColumn(QStringLiteral("Delete column"), ColumnTitles());
    if (!column) return;
    DeleteColumn(*column);
    SetModified(true);
}

void TLinkEditorWindow::actColumnRenameExecute() {
    grClient->PostEdit();
    PostMemo();
    const std::optional<QString> column = FPrompts.ChooseColumn(QStringLiteral("Rename column"), ColumnTitles());
    if (!column) return;
    const std::optional<QString> newName = FPrompts.InputText(QStringLiteral("Rename column"), QStringLiteral("Column name"), *column);
    // An empty name counts as a cancel.
    if (!newName || newName->isEmpty()) return;
    RenameColumn(*column, *newName);
    SetModified(true);
}

// The RTF editor

void TLinkEditorWindow::SetCurrentText(const QString& text) {
    const int record = CurrentRecord();
    if (record < 0 || FCurrentColumn >= FModel->columnCount()) return;
    FModel->setData(FModel->index(record, FCurrentColumn), text, Qt::EditRole);
    // The current cell has not moved, so no signal refreshes the memo; it is bound here to show
    // the text as the model now gives it.
    BindMemo();
}

// The program's window is minimized while the editor runs, so that the editor is seen; the
// editor gets the file as its one argument.
void TLinkEditorWindow::actEditorRTFExecute() {
    const QString editor = FHost.RtfEditorPath();
    if (const QString missing = MissingRtfEditorMessage(editor); !missing.isEmpty()) {
        FPrompts.Message(missing);
        return;
    }
    // Posted before the export, so the cell already holds the memo's text if the editor fails to
    // start.
    grClient->PostEdit();
    PostMemo();
    const QString rtfFile = CellRtfFileName();
    if (const TFileResult written = WriteFileReplacing(rtfFile, RtfFileText(dbmEdit->toPlainText()).toUtf8()); !written) {
        FPrompts.Message(written.Reason());
        return;
    }
    QWidget* program = FHost.ProgramWindow();
    if (program) program->showMinimized();
    const TProcessResult run = RunAndWait(RtfEditorCommand(editor, rtfFile));
    // Restored before the outcome is checked, so the window comes back even when the editor did
    // not start.
    if (program) program->showNormal();
    // Only a failed start ends the command here; after any other outcome the file is read back.
    if (run.Outcome == TProcessOutcome::NotStarted) {
        FPrompts.Message(run.ErrorText);
        return;
    }
    const std::optional<QByteArray> edited = ReadWholeFile(rtfFile);
    if (!edited) {
        FPrompts.Message(UnableToRead(rtfFile));
        return;
    }
    // The text goes to the current cell through the model, like an edit in the memo.
    SetCurrentText(CellTextOfRtf(QString::fromUtf8(*edited)));
}

}  // namespace tavomir
