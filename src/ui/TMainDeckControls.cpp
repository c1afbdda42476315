// TMainDeckControls: the main window's controls that show a deck's state.
#include "ui/TMainDeckControls.h"

#include <QAction>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

#include "deck/TDeck.h"
#include "ui/TCardPanel.h"
#include "ui/TMainRunFlags.h"
#include "ui/TRunSwitches.h"
#include "ui/TfrmMain.h"

namespace tavomir {

// Mirrors a deck's state in the main window's actions, toggle buttons, tab caption and card panel,
// and passes the range boxes' texts in and out. No state is kept here beyond the window reference,
// so a getter reads the live widget and a setter changes it at once. UpdateDeckActions works
// everything out afresh from the deck's document. A call made while the lock is on, or for a deck
// that is not the current one, is dropped and not remembered, so it has to be called again after
// the lock is lifted or the tab changes.
void TMainDeckControls::UpdateDeckActions(const TDeck& deck) {
    if (FWindow.RunFlags().IsActionUpdateLocked() || &deck != FWindow.CurrentDeck()) return;
    const TDeckDocument& document = deck.Document();
    const auto enable = [this](const char* name, bool enabled) {
        // The actions are looked up by name, and a name without an action is passed over silently,
        // so a misspelt name shows only as an action that never changes.
        if (QAction* action = FWindow.Action(QString::fromLatin1(name))) action->setEnabled(enabled);
    };
    enable("actSave", document.SaveNeeded);
    enable("actBuild", document.Valid);
    enable("actPrint", document.Built);
    // The table needs both a built deck and its window, as the simulator does below, so these two
    // stay disabled until an update runs after the window exists.
    enable("actTable", document.Built && FWindow.TableWindow() != nullptr);
    enable("actGotoCard", document.Built);
    enable("actSimulator", document.Built && FWindow.SimulatorWindow() != nullptr);
    enable("actModTGC", document.Built);
    // The card store comes with its own window.
    TRunSwitches& switches = FWindow.Switches();
    switches.WindowButton(TDeckWindow::Preview)->setChecked(document.PreviewVisible);
    switches.WindowButton(TDeckWindow::CanvasView)->setChecked(document.CanvasViewVisible);
    switches.WindowButton(TDeckWindow::Log)->setChecked(document.LogVisible);
}

void TMainDeckControls::SetStatusPanel(int panel, const QString& text) { FWindow.SetStatusPanelText(panel, text); }

void TMainDeckControls::SetTabCaption(const TDeck& deck, const QString& caption) {
    QTabWidget& tabs = FWindow.Tabs();
    // A tab sheet that is null or no longer among the tabs gives -1, and the caption is then left
    // alone.
    const int tab = tabs.indexOf(qobject_cast<QWidget*>(deck.TabSheet()));
    if (tab >= 0) tabs.setTabText(tab, caption.isEmpty() ? QStringLiteral("(new)") : caption);
}

bool TMainDeckControls::IsWindowButtonDown(TDeckWindow window) const {
    return FWindow.Switches().WindowButton(window)->isChecked();
}

void TMainDeckControls::SetWindowButtonDown(TDeckWindow window, bool down) {
    FWindow.Switches().WindowButton(window)->setChecked(down);
}

int TMainDeckControls::CardPanelWidth() const { return FWindow.CardPanel().CardArea()->width(); }

// This sets a minimum, not a fixed height, so the layout may still make the card area taller. A
// negative height counts as 0.
void TMainDeckControls::SetCardPanelHeight(int height) { FWindow.CardPanel().CardArea()->setMinimumHeight(std::max(0, height)); }

int TMainDeckControls::MainWindowHeight() const { return FWindow.height(); }

void TMainDeckControls::RebindPreview() { FWindow.CardPanel().RebindPreview(); }

// One more than the present count, so 3 while two decks are counted; it is no running counter and
// drops when the count drops.
int TMainDeckControls::DeckNumber() const { return FWindow.DeckCount() + 1; }

QString TMainDeckControls::GetRangeStart() const { return FWindow.Switches().RangeStart(); }

QString TMainDeckControls::GetRangeEnd() const { return FWindow.Switches().RangeEnd(); }

void TMainDeckControls::SetRangeStart(const QString& text) { FWindow.Switches().SetRangeStart(text); }

void TMainDeckControls::SetRangeEnd(const QString& text) { FWindow.Switches().SetRangeEnd(text); }

}  // namespace tavomir
