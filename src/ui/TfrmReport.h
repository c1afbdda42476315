// TfrmReport ("Card preview"): the window that shows the current card of a deck's card store at
// a zoom or fitted to the window, steps through the cards with its buttons, keys and the wheel,
// measures positions on the card (the hint, Ctrl+click to the line that drew there, Alt+click
// writing the position into the script) and saves the card as PNG.
#pragma once

#include <array>

#include "ui/TCardNavigator.h"
#include "ui/TZoomedPictureWindow.h"

class QToolButton;

namespace tavomir {

class TDeck;
class TfrmMain;

class TfrmReport : public TZoomedPictureWindow {
    Q_OBJECT
public:
    // The window of the deck, placed as "form_rep" remembers, stretched as "preview_stretch" says.
    TfrmReport(TDeck& deck, TfrmMain& mainWindow);

    // The picture sized for the zoom or the window, and the caption.
    void UpdatePreviewZoom();
    void UpdateCaption();
    // The four buttons enabled as the card store allows; with notify the main window's card
    // panel follows (it keeps the linked-record window in step), without it only this window.
    void UpdateNavigation(bool notify);
    // The bottom panel's buttons share its width in quarters.
    void LayoutBottomButtons();
    void Navigate(TNavigationStep step);
    void dbiPreviewDblClick();
    void dbiPreviewMouseMove(QPoint mouse, Qt::KeyboardModifiers keys);
    void dbiPreviewMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers keys, QPoint mouse);
    // The deck is going: from now on the window touches it no more.
    void ForgetDeck() { FDeck = nullptr; }
    // The deck was emptied in place (a script loaded into its tab, a new deck): the caption is the
    // window's own name until a card of the deck it now is comes to be shown.
    void ForgetShownCard();

protected:
    void ShowPicture() override { UpdatePreviewZoom(); }
    void WindowClosed() override;
    void btnSaveClick() override;
    bool IsPreviewedKey(int key) const override;
    void KeyUp(int key) override;
    bool WheelTurned(int turn) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The card shown now: the store's current card, none while the store is empty.
    void ShowCurrentCard();
    // "Card" and the card's size in pixels, with the size shown when fitted; the window's own name
    // while the card was forgotten and the store is still empty.
    QString CaptionFor(const TPictureFit& fit);

    TDeck* FDeck;
    bool FCardForgotten = false;
    QWidget* pnBottom = nullptr;
    std::array<QToolButton*, 4> FNavigationButtons{};
};

}  // namespace tavomir
