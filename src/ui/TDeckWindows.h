// TDeckWindows: the windows a deck of the main window owns. The log window is a real one; the
// card preview and the canvas view keep only their shown state here.
#pragma once

#include <QPointer>

#include <array>

#include "deck/host/IDeckWindows.h"

namespace tavomir {

class TDeck;
class TfrmLog;
class TfrmMain;

class TDeckWindows : public IDeckWindows {
public:
    TDeckWindows(TDeck& deck, TfrmMain& mainWindow);
    ~TDeckWindows() override;
    TDeckWindows(const TDeckWindows&) = delete;
    TDeckWindows& operator=(const TDeckWindows&) = delete;

    bool HasWindow(TDeckWindow window) const override;
    void SetWindowVisible(TDeckWindow window, bool visible) override;
    void ReleaseWindow(TDeckWindow window) override;
    void ShowTraces(const TTraceTexts& texts) override;
    // The log window's tabs shown again, so that the per-card texts follow the current card.
    void RefreshLog();

private:
    struct TWindowState {
        bool Present = true;
        bool Visible = false;
    };

    static std::size_t Slot(TDeckWindow window) { return static_cast<std::size_t>(window); }

    QPointer<TfrmLog> FLog;
    std::array<TWindowState, 3> FWindows;
};

// From now on the decks of a main window get their windows from here; other decks (batch runs
// without a main window, drawing copies, decks made off the windows' thread) keep the
// windowless stand-ins.
void InstallDeckWindowsFactory();

}  // namespace tavomir
