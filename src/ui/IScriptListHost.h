// IScriptListHost: what the script list window needs of the main window: its file dialogs and
// questions, opening scripts in tabs, and running one listed script with an output.
#pragma once

#include <QString>
#include <QStringList>

#include "deck/host/WindowRoles.h"
#include "output/TScriptList.h"
#include "platform/TResult.h"

namespace tavomir {

class IScriptListHost {
public:
    virtual ~IScriptListHost() = default;
    virtual TResult<QString> AskListToOpen() = 0;
    virtual TResult<QString> AskListToSave() = 0;
    virtual TResult<QStringList> AskScriptsToAdd() = 0;
    virtual TAnswer AskYesNoCancel(const QString& question) = 0;
    virtual bool AskYesNo(const QString& question) = 0;
    virtual void ShowMessage(const QString& text) = 0;
    // Loads the script into the current tab, or into a new one.
    virtual void OpenScript(const QString& fileName, bool inNewTab) = 0;
    // The script files of the open tabs, in tab order.
    virtual QStringList OpenTabFileNames() const = 0;
    // Loads, validates and builds the script in the current tab and puts it out.
    virtual TListedScriptRun RunListedScript(const QString& fileName, TScriptListOutput output, bool numberedByCount) = 0;
};

}  // namespace tavomir
