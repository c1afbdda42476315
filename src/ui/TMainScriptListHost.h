// TMainScriptListHost: the main window as the script list window sees it: its dialogs and
// questions, its tabs, and the current tab's session, which validates and builds each listed
// script and writes the list's output.
#pragma once

#include "ui/IScriptListHost.h"

namespace tavomir {

class TfrmMain;

class TMainScriptListHost : public IScriptListHost {
public:
    explicit TMainScriptListHost(TfrmMain& main) : FMain(main) {}

    TResult<QString> AskListToOpen() override;
    TResult<QString> AskListToSave() override;
    TResult<QStringList> AskScriptsToAdd() override;
    TAnswer AskYesNoCancel(const QString& question) override;
    bool AskYesNo(const QString& question) override;
    void ShowMessage(const QString& text) override;
    void OpenScript(const QString& fileName, bool inNewTab) override;
    QStringList OpenTabFileNames() const override;
    TListedScriptRun RunListedScript(const QString& fileName, TScriptListOutput output, bool numberedByCount) override;

private:
    TfrmMain& FMain;
};

}  // namespace tavomir
