// TDeckWindows: the windows a deck of the main window owns: the card preview, the canvas view and
// the log window.
#pragma once

#include <QPointer>

#include "deck/host/IDeckWindows.h"

namespace tavomir {

class TDeck;
class TfrmCanvas;
class TfrmLog;
class TfrmMain;
class TfrmReport;

class TDeckWindows : public IDeckWindows {
public:
    TDeckWindows(TDeck& deck, TfrmMain& mainWindow);
    ~TDeckWindows() override;
    TDeckWindows(const TDeckWindows&) = delete;
    TDeckWindows& operator=(const TDeckWindows&) = delete;

    bool HasWindow(TDeckWindow window) const override;
    void SetWindowVisible(TDeckWindow window, bool visible) override;
    void ReleaseWindow(TDeckWindow window) override;
    bool ShowsTraces() const override { return true; }
    void ShowTraces(const TTraceTexts& texts) override;
    // The log window's tabs shown again, so that the per-card texts follow the current card.
    void RefreshLog();
    // The card preview follows the store's current card, its buttons what the store allows.
    void RefreshPreview();
    // The deck was emptied in place: the preview names no card until it shows one again.
    void ForgetShownCard();
    // The windows themselves; none once released.
    TfrmReport* Preview() const;
    TfrmCanvas* CanvasView() const;
    TfrmLog* LogWindow() const;

private:
    QPointer<TfrmReport> FPreview;
    QPointer<TfrmCanvas> FCanvas;
    QPointer<TfrmLog> FLog;
};

// The windows of a deck the main window made for a tab; off the windows' thread the windowless
// stand-ins. Other decks (batch runs, tools, tests) keep the stand-ins they are made with.
std::unique_ptr<IDeckWindows> MakeDeckWindows(TDeck& deck, TfrmMain& mainWindow);

}  // namespace tavomir
