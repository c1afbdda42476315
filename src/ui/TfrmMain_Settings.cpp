// TfrmMain: the window's settings read at creation and written at destruction, and the log of the
// run.
#include "ui/TfrmMain.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QSplitter>
#include <QTabWidget>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "platform/FormPlacement.h"
#include "platform/SettingsFile.h"
#include "ui/TCaretContext.h"
#include "ui/TLogMemo.h"
#include "ui/TMainDeckControls.h"
#include "ui/TRunSwitches.h"
#include "ui/TScriptFiles.h"
#include "ui/TWindowConfiguration.h"
#include "ui/TScriptEditor.h"

namespace tavomir {

void TfrmMain::ApplySettings() {
    FSwitches->ApplySettings(FSettings);
    meLog->parentWidget()->resize(meLog->parentWidget()->width(), FSettings.LogHeight);
    if (auto* splitter = qobject_cast<QSplitter*>(meLog->parentWidget()->parentWidget()))
        splitter->setSizes({std::max(height() - FSettings.LogHeight, 100), FSettings.LogHeight});
    FitSidePanels();
    TDeck& deck = *CurrentDeck();
    deck.SetPreviewVisible(FSettings.ShowPreview);
    deck.SetCanvasViewVisible(FSettings.ShowCanvas);
    deck.SetLogVisible(FSettings.LogVisible);
    FControls->UpdateDeckActions(deck);
    for (int index = 0; index < FDecks.Count(); ++index) FConfiguration->ApplyEditorSettings(*Editor(index));
    FCaret->ConnectHintStrip();
}

// The settings the user changed with the window's own controls are taken from them. A write
// refused goes to the log, which "writelog" keeps after the window.
void TfrmMain::WriteSettings() {
    FSwitches->WriteSettings(FSettings);
    FSettings.LogHeight = meLog->parentWidget()->height();
    const bool noIniSave = FModule->NoIniSave();
    if (!noIniSave) {
        if (const TFileResult placed = SaveFormPlacement(*this, QString::fromUtf16(MainFormSection)); !placed)
            FLog->AddMessage(QStringLiteral("Window placement not saved: %1").arg(placed.Reason()));
        FScriptFiles->WriteRecentFiles();
        FScriptFiles->SaveLastWork();
    }
    if (const TFileResult written = FSettings.Write(noIniSave); !written)
        FLog->AddMessage(QStringLiteral("Window settings not saved: %1").arg(written.Reason()));
}

// "writelog": the whole log of the run, named with the instance tag of a child copy, as batch
// runs write it. The program is ending: a refused write has nobody left to tell.
void TfrmMain::SaveRunLog() {
    if (const QString fileName = FModule->RunLogFileName(); !fileName.isEmpty()) (void)FLog->SaveToFile(fileName);
}

}  // namespace tavomir
