// TfrmMain: Validate and Build through the tab's session, saving before a build, Cancel, and the
// table and simulator windows.
#include "ui/TfrmMain.h"

#include <QApplication>
#include <QTabWidget>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "engine/TEngine.h"
#include "session/TDeckSession.h"
#include "ui/TCardPanel.h"
#include "ui/TMainEditorView.h"
#include "ui/TMainRunFlags.h"
#include "ui/TScriptFiles.h"
#include "ui/TSidePanels.h"
#include "ui/TfrmSimulator.h"
#include "ui/TfrmTable.h"

namespace tavomir {

void TfrmMain::actValidateExecute() {
    ValidateCurrentDeck();
    StartAutoCycleBuild();
}

// The editor's text; a build the INPUT dialog asked for has run when the answer is true.
bool TfrmMain::ValidateCurrentDeck() {
    return CurrentSession().Validate(FEditorView->CurrentEditorText()).Build.has_value();
}

void TfrmMain::actBuildExecute() { CurrentSession().Build(); }

// Before a build the scripts are saved (autosave); after each validation and build the window
// shows what changed, and a build may print or beep.
TSessionHooks TfrmMain::SessionHooks() {
    TSessionHooks hooks;
    hooks.BeforeBuild = [this] { return SaveBeforeBuild(); };
    hooks.AfterValidation = [this] { FSidePanels->RefreshSidePanels(); };
    hooks.AfterBuild = [this] {
        FCardPanel->RefreshNavigation(true);
        // Validation notes a TABLE line only while the table is hidden: a script that deals cards
        // opens it with the cards it just built; a shown table takes the new pictures. The quiet
        // builds of one card (auto build, the visual editor's) leave a closed table closed.
        if (FTableWindow != nullptr && FTableWindow->isVisible()) FTableWindow->RefreshCardImages();
        else if (CurrentDeck()->Flow().HasTable && !FRunFlags->IsQuiet()) actTableExecute();
        FSidePanels->RefreshSidePanels();
        if (FPrintAfterBuild) {
            FPrintAfterBuild = false;
            actPrintExecute();
        }
        if (FSettings.BeepBuild) QApplication::beep();
    };
    return hooks;
}

void TfrmMain::actStopExecute() { FModule->SetRunning(false); }

void TfrmMain::actTableExecute() {
    if (FTableWindow == nullptr || !CurrentDeck()->Document().Built) return;
    FTableWindow->show();
    FTableWindow->PrepareTable();
}

void TfrmMain::actSimulatorExecute() {
    if (FSimulatorWindow == nullptr) return;
    FSimulatorWindow->SetDeck(CurrentDeck());
    FSimulatorWindow->show();
    FSimulatorWindow->raise();
}

// With "autosave" the current script is saved, or with "autosavetabs" every tab's; a save that
// did not happen (no name chosen, or a failed write) means no build.
bool TfrmMain::SaveBeforeBuild() {
    if (!FModule->AutoSave()) return true;
    if (FDecks.Count() == 1 || !FModule->AutoSaveTabs()) return FScriptFiles->SaveScript();
    const int activeTab = pcEdit->currentIndex();
    bool allSaved = true;
    for (int tab = 0; tab < pcEdit->count(); ++tab) {
        pcEdit->setCurrentIndex(tab);
        pcEditChange();
        if (allSaved) allSaved = FScriptFiles->SaveScript();
    }
    pcEdit->setCurrentIndex(activeTab);
    pcEditChange();
    return allSaved;
}

}  // namespace tavomir
