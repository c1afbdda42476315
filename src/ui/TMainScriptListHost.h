// TMainScriptListHost: the main window as the script list window sees it: its dialogs and
// questions, its tabs, and Validate and Build of the current tab followed by the list's output.
#pragma once

#include "ui/IScriptListHost.h"

namespace tavomir {

class TDeck;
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
    // Whether the output was written; the log tells which file and why not.
    bool WriteOutput(TDeck& deck, const QString& fileName, TScriptListOutput output, bool numberedByCount);

    TfrmMain& FMain;
};

}  // namespace tavomir
