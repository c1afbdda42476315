// TMainUserQuestions: message boxes over the main window, and the INPUT dialog that validation
// asks for.
#include "ui/TMainUserQuestions.h"

#include <QMessageBox>

#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "ui/IScriptPickers.h"
#include "ui/TInsertCommands.h"
#include "ui/TMainRunFlags.h"
#include "ui/TRunSwitches.h"
#include "ui/TfrmInput.h"
#include "ui/TfrmMain.h"

namespace tavomir {

// Puts questions, messages and the input dialog over the main window, with that window's
// visibility deciding whether anyone is asked. While it is hidden, the two question methods return
// the caller's batch answer, a message goes to the log and the input dialog gives a default
// result, so no modal box can halt the run. While it is shown, each call blocks until the user has
// closed the box.
bool TMainUserQuestions::AskYesNo(const QString& question, bool batchAnswer) {
    if (!FWindow.isVisible()) return batchAnswer;
    return QMessageBox::question(&FWindow, QStringLiteral("Tavomir"), question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

TAnswer TMainUserQuestions::AskYesNoCancel(const QString& question, TAnswer batchAnswer) {
    if (!FWindow.isVisible()) return batchAnswer;
    switch (QMessageBox::question(&FWindow, QStringLiteral("Tavomir"), question,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes: return TAnswer::Yes;
    case QMessageBox::No: return TAnswer::No;
    // Escape and the box's close button end here too, since Qt reports them as the Cancel button.
    default: return TAnswer::Cancel;
    }
}

void TMainUserQuestions::ShowMessage(const QString& text) {
    if (!FWindow.isVisible()) {
        FWindow.Log().AddMessage(text);
        return;
    }
    QMessageBox::information(&FWindow, QStringLiteral("Tavomir"), text);
}

// A hidden window (a run from the command line) asks nobody: the stored answers stand.
TInputAnswers TMainUserQuestions::ShowInputDialog(TDeck& deck, const std::vector<TInputRow>& rows, const QString& iniFile) {
    if (!FWindow.isVisible()) return {};
    TfrmInput dialog(&FWindow);
    dialog.SetRows(rows);
    dialog.SetIniFile(iniFile);
    dialog.SetDeck(&deck);
    dialog.SetModule(&FWindow.Module());
    dialog.SetPreviewBuild([this] { return FWindow.Switches().IsAutoBuild() && !FWindow.RunFlags().IsQuiet(); },
                           [this] { FWindow.actBuildCardExecute(); });
    // The lambda keeps a reference to the local dialog, so it must not be called after this method
    // returns.
    dialog.SetLabelPicker([this, &dialog](const TLabelPickRequest& request) -> std::optional<QString> {
        const std::optional<TLabelPick> pick = FWindow.Inserts().Pickers().PickLabel(&dialog, request);
        if (!pick) return std::nullopt;
        return pick->Text;
    });
    dialog.BuildRows();
    dialog.exec();
    // The return value of exec is not used: Confirmed alone decides, and a cancelled dialog hands
    // back neither values nor a build request.
    if (!dialog.Confirmed()) return {TInputOutcome::Cancelled, {}, false};
    return {TInputOutcome::Confirmed, dialog.Values(), dialog.BuildRequested()};
}

}  // namespace tavomir
