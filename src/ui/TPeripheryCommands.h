// TPeripheryCommands: the commands around the script: the reference manual, the differences from
// the saved file, the script's folder from the status bar, "Tile windows", the about box and the
// check for a newer program version.
#pragma once

#include <QObject>
#include <QString>

class QMenu;

namespace tavomir {

class TfrmMain;

class TPeripheryCommands : public QObject {
public:
    explicit TPeripheryCommands(TfrmMain& window);

    // Its commands, the status bar's click and whether the desktop offers a taskbar progress.
    void CreateActions();
    // The copy and periphery entries of the menu bar's menus.
    void AddMenuItems(QMenu& fileMenu, QMenu& editMenu);
    void actReferenceExecute();
    // The saved file's lines against the editor's, the differences in the log below a separator.
    void actScriptDiffExecute();
    // The script's folder, or the data folder while the script has no file, in the desktop's
    // file manager.
    void sbMainClick();
    // The screen's free area: the main window on its left half and the table on its right half
    // when the table is shown, else the main window on all of it; a maximised window gets its
    // normal state back first.
    void actTileWindowsExecute();
    void actInfoExecute();
    // Fetches "Tavomir.ver" from the maker's site and compares its first line with the program's
    // version: the caption tells the outcome, or the user is asked to visit the site.
    void CheckProgramVersion();
    // The version the check compares; the application's version unless set.
    void SetProgramVersionText(const QString& version) { FProgramVersionText = version; }
    QString ProgramVersionText() const;

private:
    // False after the user declined the download or it failed (the failure is shown).
    bool FetchReferenceManual(const QString& fileName);

    TfrmMain& FWindow;
    QString FProgramVersionText;
};

}  // namespace tavomir
