// TScriptFiles: the current tab's script files: opening plain and zipped scripts, saving them,
// the save question, the New commands, the recent files with their menu, and the scripts of the
// tabs that the next start of the program opens again.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "platform/FileResult.h"
#include "platform/ScriptFileText.h"
#include "ui/SessionFiles.h"

class QMenu;

namespace tavomir {

class TDeck;
class TScriptEditor;
class TfrmMain;

class TScriptFiles : public QObject {
public:
    explicit TScriptFiles(TfrmMain& window);

    // "Open deck", "all", "Save" and "as".
    void CreateActions();
    // "Reopen deck >" pops up the recent files.
    void CreateRecentMenu();
    const TRecentFiles& RecentFiles() const { return FRecentFiles; }
    void ReadRecentFiles();
    void WriteRecentFiles();
    // On while a script is read into an editor, so that the change does not count as an edit.
    bool IsLoadingScript() const { return FLoadingScript; }

    void LoadScript(const QString& fileName);
    // False when the script has no name and none was chosen, or when it could not be written.
    bool SaveScript(const QString& proposedName = {});
    bool SaveScriptAs();
    void OpenScriptFile(const QString& fileName);
    void OpenAllScripts(const QString& folder);
    void actOpenExecute();
    // The scripts replace every tab: the first goes into the new deck CloseExtraTabs leaves, the
    // further ones into new tabs.
    void actOpenAllExecute();
    void AddRecentFile(const QString& fileName);
    // A recent folder opens all its scripts, a recent file in the current tab; one that is gone
    // leaves the menu.
    void RecentFileClick(const QString& fileName);
    // The save question for the current deck; true means go on. "No" gives resultOnNo. Unless
    // always, a command that goes to a fresh tab ("new_tab_new_open") does not ask.
    bool AskSaveChanges(bool resultOnNo, bool always);
    void actNewExecute();
    // A script made by the wizard or taken from the library is not saved yet.
    void NewDeckFromLines(const QStringList& lines);
    void actNewLibraryExecute();
    // A FOLDER line may have moved the working folder; a saved script's folder is its home again.
    bool actSaveExecute();
    bool actSaveAsExecute();
    // Save as under a new name; the file of the old name goes.
    void actRenameExecute();
    // Section "LW": the scripts of the tabs, one tab per entry, the first entry in the first tab;
    // an entry whose file is gone leaves its tab empty.
    void ReopenLastWork();
    void SaveLastWork();

private:
    // The reason is empty when the file was there but its text could not be had.
    TFileResult ReadPlainScript(TDeck& deck, const QString& fileName);
    // The archive is unpacked into a new folder of its own; the folder goes again when the
    // script cannot be found in it.
    TFileResult ReadZippedScript(TDeck& deck, const QString& archiveName);
    // The text goes into the tab's editor as a loaded script, not as the user's edit.
    void ShowScriptText(TDeck& deck, const TScriptText& script);
    // The script goes into the unpack folder first; the archive is then written anew with it
    // and every file the script uses, replacing the old archive only once complete.
    bool WriteZippedScript(TDeck& deck, TScriptEditor& editor);
    void ForgetUnpackFolder(TDeck& deck);
    // A card table kept in a file goes with its file; one in memory is emptied; the card list
    // goes with the cards.
    void EmptyCardStore(TDeck& deck);
    // One item per recent file, its caption with "&" doubled; Reopen is offered once there is one.
    void FillRecentMenu();
    // What the three New commands share before and after their own steps.
    void ClearCurrentDeck();
    void FinishClearedDeck();
    void ShowClearedDeck();
    // Without the template file the new script is empty.
    void LoadNewScriptTemplate(TDeck& deck);

    TfrmMain& FWindow;
    TRecentFiles FRecentFiles;
    QMenu* popMRU = nullptr;
    bool FLoadingScript = false;
};

}  // namespace tavomir
