// TMainDeckControls: the controls of the main window that show a deck's state (the command
// states, the status bar, its tab's caption, the toggles of its windows, the card panel) and the
// range boxes below the card; the window's commands and the tab's session refresh them after a
// change.
#pragma once

#include "deck/host/WindowRoles.h"

namespace tavomir {

class TfrmMain;

class TMainDeckControls : public IDeckControls, public IRangeBoxes {
public:
    explicit TMainDeckControls(TfrmMain& window) : FWindow(window) {}
    // The window the controls belong to, for the deck's own windows.
    TfrmMain& Window() const { return FWindow; }

    // Only the deck of the tab in front shows in the actions, and not while the simulator holds them.
    void UpdateDeckActions(const TDeck& deck) override;
    void SetStatusPanel(int panel, const QString& text) override;
    void SetTabCaption(const TDeck& deck, const QString& caption) override;
    bool IsWindowButtonDown(TDeckWindow window) const override;
    void SetWindowButtonDown(TDeckWindow window, bool down) override;
    int CardPanelWidth() const override;
    void SetCardPanelHeight(int height) override;
    int MainWindowHeight() const override;
    void RebindPreview() override;
    int DeckNumber() const override;

    QString GetRangeStart() const override;
    QString GetRangeEnd() const override;
    void SetRangeStart(const QString& text) override;
    void SetRangeEnd(const QString& text) override;

private:
    TfrmMain& FWindow;
};

}  // namespace tavomir
