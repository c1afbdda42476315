// TfrmMain: the export and upload modules on the current deck (Screentop, Tabletop Simulator,
// The Game Crafter), the "Export" pop-up and the modules' settings files.
#include <QAction>
#include <QMenu>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "session/TDeckSession.h"
#include "table/TSggSettings.h"
#include "table/TTgcSettings.h"
#include "table/TTgcUpload.h"
#include "table/TTtsSettings.h"
#include "ui/MenuPlaces.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TfrmMain.h"
#include "ui/TfrmModSGG.h"
#include "ui/TfrmModTGC.h"
#include "ui/TfrmModTTS.h"

namespace tavomir {

// The Game Crafter needs a built deck; UpdateDeckActions enables it.
void TfrmMain::CreateModuleActions() {
    const auto bind = [this](const QString& name, const QString& caption, void (TfrmMain::*slot)()) {
        QAction* action = MakeAction(name, caption);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    bind(QStringLiteral("actModTTS"), QStringLiteral("Tabletop Simulator"), &TfrmMain::actModTTSExecute);
    bind(QStringLiteral("actModSGG"), QStringLiteral("Screentop"), &TfrmMain::actModSGGExecute);
    bind(QStringLiteral("actModTGC"), QStringLiteral("The Game Crafter"), &TfrmMain::actModTGCExecute)->setEnabled(false);
    bind(QStringLiteral("actExport"), QStringLiteral("Export"), &TfrmMain::actExportExecute);
}

void TfrmMain::actModTTSExecute() {
    TfrmModTTS dialog(CurrentSession(), *FModule, *FUser, GetTtsIniFileName(), this);
    dialog.exec();
}

void TfrmMain::actModSGGExecute() {
    TDeckSession& session = CurrentSession();
    TfrmModSGG dialog(session.Deck(), session.TableRecords(), *FUser, GetSggIniFileName(), this);
    dialog.exec();
}

// The window opens without a question about a browser control's emulation: no browser control
// on this system reads it. The window gets one deck per DECK line of the virtual table that
// this tab's last validation left.
void TfrmMain::actModTGCExecute() {
    TDeckSession& session = CurrentSession();
    TDeck& deck = session.Deck();
    TfrmModTGC dialog(deck, *FModule, *FUser, TgcSettingsFileName(), this);
    for (const TDeckTGC& upload : TgcDecksOfTable(session.TableRecords().Decks, deck.Cards().CardCount))
        dialog.AddDeck(upload);
    dialog.exec();
}

void TfrmMain::actExportExecute() { PopupBelowActionButton(*FActions.at(QStringLiteral("actExport")), *popExport); }

QString TfrmMain::GetTtsIniFileName() const { return tavomir::GetTtsIniFileName(CurrentDeck()->Document().FileName); }

QString TfrmMain::GetSggIniFileName() const { return tavomir::GetSggIniFileName(CurrentDeck()->Document().FileName); }

}  // namespace tavomir
