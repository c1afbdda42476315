// TMainScriptListHost: the script list window's view of the main window.
#include "ui/TMainScriptListHost.h"

#include "deck/TDMBase.h"
#include "output/EndOfBuildOutputs.h"
#include "session/TDeckSession.h"
#include "ui/TMainEditorView.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TScriptFiles.h"
#include "ui/TfrmMain.h"

namespace tavomir {

// Serves the script list window with the main window's file dialogs, questions, tabs and script
// runs. The dialogs come from the window's module and the questions from its user object, while
// opening and running both go through LoadScript and so act on the current tab. A listed run then
// takes its text from that tab's editor and its result from that tab's session.
TResult<QString> TMainScriptListHost::AskListToOpen() { return FMain.Module().OpenScriptListDialog(); }

TResult<QString> TMainScriptListHost::AskListToSave() { return FMain.Module().SaveScriptListDialog(); }

TResult<QStringList> TMainScriptListHost::AskScriptsToAdd() { return FMain.Module().OpenScriptsDialog(); }

TAnswer TMainScriptListHost::AskYesNoCancel(const QString& question) {
    return FMain.User().AskYesNoCancel(question, TAnswer::Cancel);
}

bool TMainScriptListHost::AskYesNo(const QString& question) { return FMain.User().AskYesNo(question, false); }

void TMainScriptListHost::ShowMessage(const QString& text) { FMain.User().ShowMessage(text); }

void TMainScriptListHost::OpenScript(const QString& fileName, bool inNewTab) {
    // The tab is added before loading because the script goes into the current tab; without it the
    // script lands in the tab already in front.
    if (inNewTab) FMain.actTabAddExecute();
    FMain.ScriptFiles().LoadScript(fileName);
}

QStringList TMainScriptListHost::OpenTabFileNames() const {
    QStringList names = FMain.GetTabFileNames().split(u'\n');
    // Splitting an empty text still gives one empty name, so without this line a window with no
    // named tab would report a blank file.
    names.removeAll(QString());
    return names;
}

// The script is read into the current tab and runs through its session, which also prints it on
// the default printer.
TListedScriptRun TMainScriptListHost::RunListedScript(const QString& fileName, TScriptListOutput output,
                                                      bool numberedByCount) {
    // Loading comes first because the run below reads the current editor; the other way round it
    // would run the text of the script before.
    FMain.ScriptFiles().LoadScript(fileName);
    TListedOutput listed;
    listed.ScriptFile = fileName;
    listed.Kind = output;
    listed.NumberedByCount = numberedByCount;
    listed.Pdf = SettingsPdfRequest(FMain.Module(), QString(), QString(), false);
    // The callback is only stored here and is called from within the run. It captures this host,
    // which therefore has to outlive the request.
    listed.AfterValidation = [this] { FMain.StartAutoCycleBuild(); };
    return FMain.CurrentSession().RunListedScript(FMain.EditorView().CurrentEditorText(), listed);
}

}  // namespace tavomir
