// TfrmMain: the sections window's cycle build after Validate, and the script list's menu item.
#include "ui/TfrmMain.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "deck/TDeck.h"
#include "ui/TScriptFiles.h"
#include "ui/TfrmScriptList.h"
#include "ui/TfrmSections.h"

namespace tavomir {

// A SECTION line with the flag A asks for a cycle build after every validation while the sections
// window is shown; the cycle's own validations start none.
void TfrmMain::StartAutoCycleBuild() {
    TDeck* deck = CurrentDeck();
    if (FSectionsWindow == nullptr || !FSectionsWindow->IsShownToUser()) return;
    if (!deck->Flow().AutoCycleBuild || deck->Flow().CycleBuildRunning) return;
    FSectionsWindow->CycleBuildSections();
}

// The list runs its scripts in the current tab, so its changes are saved (or given up) first.
void TfrmMain::actScriptListExecute() {
    if (FScriptListWindow == nullptr || !FScriptFiles->AskSaveChanges(true, true)) return;
    FScriptListWindow->show();
    FScriptListWindow->raise();
}

void TfrmMain::CreateScriptListActions() {
    QAction* scriptList = MakeAction(QStringLiteral("actScriptList"), QStringLiteral("Script &list"),
                                   QKeySequence(Qt::ALT | Qt::Key_L));
    connect(scriptList, &QAction::triggered, this, &TfrmMain::actScriptListExecute);
    for (QAction* entry : menuBar()->actions())
        if (entry->menu() != nullptr && entry->text() == QStringLiteral("&File"))
            entry->menu()->insertAction(FActions[QStringLiteral("actExit")], scriptList);
}

}  // namespace tavomir
