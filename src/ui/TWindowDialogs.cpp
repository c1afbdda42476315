// The shared file dialogs and the colour picker.
#include "ui/TWindowDialogs.h"

#include <QFileDialog>

#include <Qsci/qsciscintilla.h>

#include "deck/TDeck.h"
#include "ui/TfrmColor.h"

namespace tavomir {

// Shows file dialogs and the colour picker on behalf of an owner widget. DialogNameFilters() turns
// "Texts|*.a;*.b" into "Texts (*.a *.b)" and drops a last caption that has no patterns.
// ExecuteFileDialog() loads the caller's state into the dialog and writes the choice back only
// after acceptance, while PickColor() passes its request on to the colour form.
QStringList DialogNameFilters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype index = 0; index + 1 < parts.size(); index += 2) {
        QString patterns = parts.at(index + 1);
        patterns.replace(u';', u' ');
        filters.append(QStringLiteral("%1 (%2)").arg(parts.at(index), patterns.simplified()));
    }
    return filters;
}

bool TWindowDialogs::ExecuteFileDialog(TFileDialogKind kind, TFileDialogState& state) {
    QFileDialog dialog(FOwner);
    const QStringList nameFilters = DialogNameFilters(state.Filter);
    dialog.setNameFilters(nameFilters);
    // FilterIndex counts from 1 and the list from 0, so index 2 selects entry 1. An index outside
    // the list leaves the dialog's own preselection.
    if (state.FilterIndex >= 1 && state.FilterIndex <= nameFilters.size())
        dialog.selectNameFilter(nameFilters.at(state.FilterIndex - 1));
    dialog.setDirectory(state.InitialDir);
    dialog.setDefaultSuffix(state.DefaultExt);
    if (kind == TFileDialogKind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(state.AllowMultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }
    if (!state.FileName.isEmpty()) dialog.selectFile(state.FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    state.Files = dialog.selectedFiles();
    state.FileName = state.Files.first();
    // A filter that is not found gives -1 and so is stored as 0, which the range test above
    // ignores next time.
    state.FilterIndex = static_cast<int>(nameFilters.indexOf(dialog.selectedNameFilter())) + 1;
    return true;
}

// The deck's script editor, when there is one, shows the colour live while the dialog is open.
std::optional<QString> TWindowDialogs::PickColor(const QString& colorText, const TDeck* editorDeck) {
    // The cast gives null when the deck's editor is of another type, and the colour form then gets
    // no editor.
    QsciScintilla* editor = editorDeck != nullptr ? qobject_cast<QsciScintilla*>(editorDeck->Editor()) : nullptr;
    return TfrmColor::PickColor(FOwner, colorText, editor);
}

}  // namespace tavomir
