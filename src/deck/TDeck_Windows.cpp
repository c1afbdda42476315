// The deck's document flags and card range, and the shown state of the deck's own windows. The
// main window shows these too, but the deck knows no window: whoever changes them refreshes it
// (deck/host/DeckWindowView.h).
#include "deck/TDeck.h"

namespace tavomir {

void TDeck::SetFileName(const QString& value) { FDocument.FileName = value; }

void TDeck::SetStatusText(const QString& value) { FDocument.StatusText = value; }

// An edit makes the deck need saving and throws away its validation and build; saving only
// clears the need to save.
void TDeck::SetModified(bool value) {
    FDocument.Modified = value;
    SetSaveNeeded(value);
    if (value) SetValidAndBuilt(false, false);
}

void TDeck::SetSaveNeeded(bool value) { FDocument.SaveNeeded = value; }

void TDeck::SetValid(bool value) { FDocument.Valid = value; }

void TDeck::SetBuilt(bool value) { FDocument.Built = value; }

void TDeck::SetPreviewVisible(bool value) {
    FDocument.PreviewVisible = value;
    MirrorWindowVisible(TDeckWindow::Preview, value);
}

void TDeck::SetCanvasViewVisible(bool value) {
    FDocument.CanvasViewVisible = value;
    MirrorWindowVisible(TDeckWindow::CanvasView, value);
}

void TDeck::SetLogVisible(bool value) {
    FDocument.LogVisible = value;
    MirrorWindowVisible(TDeckWindow::Log, value);
}

// A window closed by its own close button reports here too; a released window is left alone.
void TDeck::MirrorWindowVisible(TDeckWindow window, bool visible) {
    if (!FDocument.UiBound) return;
    if (FWindows && FWindows->HasWindow(window)) FWindows->SetWindowVisible(window, visible);
}

void TDeck::SetFirstCard(int value) { FCards.FirstCard = value; }

void TDeck::SetLastCard(int value) { FCards.LastCard = value; }

}  // namespace tavomir
