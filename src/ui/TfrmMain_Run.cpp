// TfrmMain: Validate and Build, saving before a build, Cancel, and the table and simulator windows.
#include "ui/TfrmMain.h"

#include <QApplication>
#include <QTabWidget>

#include "render/BuildWithinMemory.h"
#include "render/TBuildDriver.h"
#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "engine/TEngine.h"
#include "ui/TCardPanel.h"
#include "ui/TMainDeckControls.h"
#include "ui/TMainEditorView.h"
#include "ui/TScriptFiles.h"
#include "ui/TSidePanels.h"
#include "ui/TfrmSimulator.h"
#include "ui/TfrmTable.h"

namespace tavomir {

void TfrmMain::actValidateExecute() {
    ValidateCurrentDeck();
    StartAutoCycleBuild();
}

bool TfrmMain::ValidateCurrentDeck() {
    TDeck* deck = CurrentDeck();
    const bool buildAfter = FEngine->ValidateDeck(*deck, FEditorView->CurrentEditorText()).BuildAfter;
    FSidePanels->RefreshSidePanels();
    if (!buildAfter) return false;
    actBuildExecute();
    return true;
}

void TfrmMain::actBuildExecute() {
    TDeck* deck = CurrentDeck();
    if (!deck->Document().Valid) return;
    if (!SaveBeforeBuild()) return;
    const int cardNumber = deck->CardStore().GetCurrentCardNum();
    TBuildDriver driver(*FEngine, *FLog, FExecutors, FSteps);
    driver.SetShowProgress(FEngine->ShowProgress());
    BuildDeckWithinMemory(driver, *deck, *FLog);
    deck->CardStore().LocateCard(cardNumber);
    FCardPanel->RefreshNavigation(true);
    if (FTableWindow != nullptr && FTableWindow->isVisible()) FTableWindow->RefreshCardImages();
    FControls->UpdateDeckActions(*deck);
    FSidePanels->RefreshSidePanels();
    if (FPrintAfterBuild) {
        FPrintAfterBuild = false;
        actPrintExecute();
    }
    if (FSettings.BeepBuild) QApplication::beep();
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
