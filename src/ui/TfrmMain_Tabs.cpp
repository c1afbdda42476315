// TfrmMain: the tab commands' wiring, removing a tab with its deck, the decks' file names, the
// deck windows of the tab shown, and the keys the window keeps while it is active.
#include "ui/TfrmMain.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include "deck/TDeck.h"
#include "deck/host/DeckWindowView.h"
#include "deck/host/IDeckWindows.h"
#include "ui/TDirectiveWizards.h"
#include "ui/TLeftBar.h"
#include "ui/TLinkEditors.h"
#include "ui/TMainDeckControls.h"
#include "ui/TMainSessions.h"
#include "ui/TPeripheryCommands.h"
#include "ui/TScriptEditor.h"
#include "ui/TScriptFiles.h"
#include "ui/TTabStrip.h"
#include "ui/TfrmPlaceholders.h"

namespace tavomir {

// The tab commands, and the commands whose actions exist from the window's first lines on,
// switched on here.
void TfrmMain::CreateTabActions() {
    FTabStrip->CreateActions();
    const auto enable = [this](const QString& name, const QString& caption, auto slot, const QKeySequence& keys) {
        QAction* action = FActions.at(name);
        action->setText(caption);
        action->setShortcut(keys);
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    enable(QStringLiteral("actNew"), QStringLiteral("&New deck"), [this] { FScriptFiles->actNewExecute(); },
           QKeySequence(Qt::ALT | Qt::Key_N));
    enable(QStringLiteral("actNewWizard"), QStringLiteral("wiz"), [this] { FWizards->actNewWizardExecute(); },
           QKeySequence(Qt::ALT | Qt::Key_W))
        ->setToolTip(QStringLiteral("Open wizard"));
    enable(QStringLiteral("actNewLibrary"), QStringLiteral("Library"), [this] { FScriptFiles->actNewLibraryExecute(); }, {});
    enable(QStringLiteral("actInfo"), QStringLiteral("&Info"), [this] { FPeriphery->actInfoExecute(); }, {});
    FActions.at(QStringLiteral("actSaveAs"))->setToolTip(QStringLiteral("Save as"));
}

// The tab goes first, with its editor, then its deck; the later tabs' tags go down with the list.
void TfrmMain::RemoveCurrentTab() {
    const int position = pcEdit->currentIndex();
    const int deckIndex = FTabs.Close(position);
    if (deckIndex < 0) return;
    QWidget* sheet = pcEdit->widget(position);
    {
        const QSignalBlocker quiet(pcEdit);
        pcEdit->removeTab(position);
        delete sheet;
        if (FPlaceholdersWindow != nullptr) FPlaceholdersWindow->ForgetDeck(&FDecks.GetDeck(deckIndex));
        FLinkEditors->CloseDeckEditors(FDecks.GetDeck(deckIndex));
        FSessions->Remove(FDecks.GetDeck(deckIndex));
        ForgetStatusOf(FDecks.GetDeck(deckIndex));
        FDecks.Delete(deckIndex);
    }
    pcEditChange();
}

QString TfrmMain::GetTabFileNames() const {
    QStringList names;
    for (int position = 0; position < FTabs.Count(); ++position)
        names.append(Deck(FTabs.TagAt(position)).Document().FileName);
    return names.join(u'\n');
}

// A deck's preview, canvas and log keep their switches while its tab is in the background, but
// only the tab in front shows its windows: the buttons say nothing of another deck's, and its card
// and log are not this deck's. The buttons show the switches of the tab in front.
void TfrmMain::ShowWindowsOfDeck(TDeck& deck) {
    for (int index = 0; index < FDecks.Count(); ++index)
        if (TDeck& other = FDecks.GetDeck(index); &other != &deck) HideWindowsOf(other);
    deck.SetPreviewVisible(deck.Document().PreviewVisible);
    deck.SetCanvasViewVisible(deck.Document().CanvasViewVisible);
    deck.SetLogVisible(deck.Document().LogVisible);
    FControls->UpdateDeckActions(deck);
    FitCardPanel(FControls.get(), deck);
}

// The windows go out of sight; the deck's switches stay as they were, to show them again.
void TfrmMain::HideWindowsOf(const TDeck& deck) {
    IDeckWindows* windows = deck.Windows();
    if (windows == nullptr) return;
    for (const TDeckWindow window : {TDeckWindow::Preview, TDeckWindow::CanvasView, TDeckWindow::Log})
        if (windows->HasWindow(window)) windows->SetWindowVisible(window, false);
}

void TfrmMain::ReleaseDocumentKeys(TScriptEditor& editor) const {
    for (const char* name : {"actTabAdd", "actTabVersion", "actTabDel", "actSave", "actNew", "actNewWizard"}) {
        const QKeySequence keys = FActions.at(QString::fromLatin1(name))->shortcut();
        if (keys.isEmpty()) continue;
        const int key = keys[0].toCombined();
        QsciCommand* command = editor.standardCommands()->boundTo(key);
        if (command == nullptr) continue;
        if (command->key() == key) command->setKey(0);
        else command->setAlternateKey(0);
    }
}

// Other windows of the program take these keys while the main window is not active.
void TfrmMain::ApplyFunctionKeys(bool active) {
    const std::pair<const char*, Qt::Key> keys[] = {
        {"actHelp", Qt::Key_F1}, {"actModify", Qt::Key_F2}, {"actVisualKey", Qt::Key_F3}, {"actVisual", Qt::Key_F4}};
    for (const auto& [name, key] : keys)
        if (QAction* action = Action(QString::fromLatin1(name))) action->setShortcut(active ? QKeySequence(key) : QKeySequence());
}

void TfrmMain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) ApplyFunctionKeys(isActiveWindow());
    if (event->type() == QEvent::WindowStateChange) ForgetTileOnceMaximized();
    QMainWindow::changeEvent(event);
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    ForgetTileOnceMaximized();
    FitSidePanels();
    FStatusPanels[0]->setFixedWidth(FLeftBar->Panel()->width());
    if (TDeck* deck = CurrentDeck()) FitCardPanel(FControls.get(), *deck);
}

}  // namespace tavomir
