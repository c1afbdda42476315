// TDeck's lifecycle: construction in the order later steps rely on, and destruction that
// releases the windows before the card store they are bound to.
#include "deck/TDeck.h"

namespace tavomir {

TDeck::TDeck() {
    // The collections and the properties start at their member initialisers; the card range is
    // 1 to 1, the frame-reference padding 2 and the RENDER range empty from there.
    FWindows = CreateDeckWindows(*this);
    FHtmlImages = std::make_unique<TListHImage>();
    AddVisualBlock();
    ApplySettingDefaults();
    // From here on the user-interface setters may touch the main window.
    FDocument.UiBound = true;
    ClearFold();
}

TDeck::~TDeck() {
    ReleaseWindows();
    ClearPlaceholders();
    ClearImageCreateFiles();
}

void TDeck::ResetCounters() { Counters.Reset(); }

void TDeck::ReleaseWindows() {
    if (!FWindows) return;
    for (const TDeckWindow window : {TDeckWindow::Preview, TDeckWindow::CanvasView, TDeckWindow::Log})
        if (FWindows->HasWindow(window)) FWindows->ReleaseWindow(window);
    FWindows.reset();
}

}  // namespace tavomir
