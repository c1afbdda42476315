// The default questions and messages of the linked-data editors: the program's dialogs.
#include "ui/TLinkEditorPrompts.h"

#include <QInputDialog>
#include <QMessageBox>

#include "ui/TfrmEditLinkAdd.h"
#include "ui/TfrmEditLinkDel.h"

namespace tavomir {

// Fills the struct of callbacks with modal Qt dialogs that open when a callback is called, not
// when it is made. The lambdas keep the bare owner pointer, so they must not be called once that
// widget is gone. In the callbacks that return an optional, a dialog left without acceptance gives
// nothing, so the caller can tell a cancel from a value.
TLinkEditorPrompts TLinkEditorPrompts::Dialogs(QWidget* owner) {
    TLinkEditorPrompts prompts;
    prompts.Message = [owner](const QString& text) { QMessageBox::information(owner, QStringLiteral("Tavomir"), text); };
    prompts.Ask = [owner](const QString& question) {
        // Closing the box without choosing Yes counts as No.
        return QMessageBox::question(owner, QStringLiteral("Tavomir"), question, QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    };
    prompts.ColumnParameters = [owner]() -> std::optional<TColumnParameters> {
        TfrmEditLinkAdd dialog(owner);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return TColumnParameters{dialog.ColumnName(), dialog.ColumnSize()};
    };
    prompts.ChooseColumn = [owner](const QString& caption, const QStringList& columns) -> std::optional<QString> {
        TfrmEditLinkDel dialog(owner);
        dialog.setWindowTitle(caption);
        dialog.SetColumns(columns);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.ChosenColumn();
    };
    prompts.InputText = [owner](const QString& caption, const QString& prompt, const QString& text) -> std::optional<QString> {
        bool confirmed = false;
        // Cancel and an emptied field both come back as an empty string; only the flag tells them
        // apart.
        const QString answer = QInputDialog::getText(owner, caption, prompt, QLineEdit::Normal, text, &confirmed);
        if (!confirmed) return std::nullopt;
        return answer;
    };
    return prompts;
}

}  // namespace tavomir
