// TfrmMain: the INPUT dialog that validation asks for, with the live preview through "Build card".
#include "ui/TfrmMain.h"

#include <QCheckBox>

#include "deck/TDeck.h"
#include "ui/TfrmInput.h"

namespace tavomir {

// A hidden window (a run from the command line) asks nobody: the stored answers stand.
TInputAnswers TfrmMain::ShowInputDialog(TDeck& deck, const std::vector<TInputRow>& rows, const QString& iniFile) {
    if (!isVisible()) return {};
    TfrmInput dialog(this);
    dialog.SetRows(rows);
    dialog.SetIniFile(iniFile);
    dialog.SetDeck(&deck);
    dialog.SetModule(FModule.get());
    dialog.SetPreviewBuild([this] { return chkAutoBuild->isChecked() && !FQuiet; }, [this] { actBuildCardExecute(); });
    dialog.BuildRows();
    dialog.exec();
    if (!dialog.Confirmed()) return {TInputOutcome::Cancelled, {}, false};
    return {TInputOutcome::Confirmed, dialog.Values(), dialog.BuildRequested()};
}

}  // namespace tavomir
