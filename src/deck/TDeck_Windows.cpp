// The deck as the main window shows it: the setters whose values also appear in the status bar,
// the tab, the range boxes, the tool buttons and the deck actions, the shown state of the deck's
// own windows, the card panel's height and the editor's appearance.
#include "deck/TDeck.h"

#include <QFileInfo>

#include <algorithm>

#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

namespace {

// The card panel leaves this much of the main window's height to the editor and the log.
constexpr int MainWindowReserve = 300;

}  // namespace

void TDeck::SetFileName(const QString& value) {
    FDocument.FileName = value;
    IDeckControls* window = BoundWindowRoles().Controls;
    if (window == nullptr) return;
    window->SetStatusPanel(0, value.isEmpty() ? QString() : QStringLiteral("Open folder"));
    window->SetStatusPanel(1, value);
    window->SetTabCaption(*this, QFileInfo(value).fileName());
}

void TDeck::SetStatusText(const QString& value) {
    FDocument.StatusText = value;
    if (IDeckControls* window = BoundWindowRoles().Controls) window->SetStatusPanel(2, value);
}

// An edit makes the deck need saving and throws away its validation and build; saving only
// clears the need to save.
void TDeck::SetModified(bool value) {
    FDocument.Modified = value;
    SetSaveNeeded(value);
    if (value) SetValidAndBuilt(false, false);
}

void TDeck::SetSaveNeeded(bool value) {
    FDocument.SaveNeeded = value;
    if (IDeckControls* window = BoundWindowRoles().Controls) window->UpdateDeckActions(*this);
}

void TDeck::SetValid(bool value) {
    FDocument.Valid = value;
    if (IDeckControls* window = BoundWindowRoles().Controls) window->UpdateDeckActions(*this);
}

void TDeck::SetBuilt(bool value) {
    FDocument.Built = value;
    if (IDeckControls* window = BoundWindowRoles().Controls) window->UpdateDeckActions(*this);
}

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

// A window closed by its own close button reports here too: its button is released, and a
// window already released is left alone.
void TDeck::MirrorWindowVisible(TDeckWindow window, bool visible) {
    if (!FDocument.UiBound) return;
    IDeckControls* controls = FWindowRoles.Controls;
    if (controls != nullptr && controls->IsWindowButtonDown(window) != visible) controls->SetWindowButtonDown(window, visible);
    if (FWindows && FWindows->HasWindow(window)) FWindows->SetWindowVisible(window, visible);
}

void TDeck::SetFirstCard(int value) {
    FCards.FirstCard = value;
    if (IRangeBoxes* window = BoundWindowRoles().RangeBoxes) window->SetRangeStart(QString::number(value));
}

void TDeck::SetLastCard(int value) {
    FCards.LastCard = value;
    if (IRangeBoxes* window = BoundWindowRoles().RangeBoxes) window->SetRangeEnd(QString::number(value));
}

// The card panel takes the card's proportions at the panel's width, but never so much of the
// main window that the editor disappears.
void TDeck::FitPreviewPanel() {
    IDeckControls* window = BoundWindowRoles().Controls;
    // A deck before its first settings reset has no card width to take proportions from.
    if (window == nullptr || FGeometry.CardWidth <= 0) return;
    const double height = window->CardPanelWidth() * FGeometry.CardHeight / FGeometry.CardWidth;
    const std::int64_t limit = window->MainWindowHeight() - MainWindowReserve;
    window->SetCardPanelHeight(static_cast<int>(std::min(RoundHalfEven(height), limit)));
}

void TDeck::ApplyEditorAppearance(const TEditorAppearance& appearance) {
    if (IEditorView* window = BoundWindowRoles().Editor) window->ApplyEditorAppearance(*this, appearance);
}

}  // namespace tavomir
