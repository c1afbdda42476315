// The two windows the card panel's toggles show: the deck comparison ("Comp") and the linked-
// record window ("Edit"). The main window knows them by these calls only; until one is set the
// toggles say there is none.
#pragma once

class QWidget;

namespace tavomir {

class TDeck;

class IDeckCompareWindow {
public:
    virtual ~IDeckCompareWindow() = default;
    // One column per open deck, its cards drawn heightPerWidth times as high as wide.
    virtual void AddDeckColumn(TDeck& deck, double heightPerWidth) = 0;
    virtual void ShowWindow() = 0;
    // Hides the window and frees every column.
    virtual void HideWindow() = 0;
};

class IDirectEditWindow {
public:
    virtual ~IDirectEditWindow() = default;
    // False when the current script links no file the window can open.
    virtual bool LoadLinkFile() = 0;
    virtual void SetCardNumber(int cardNumber) = 0;
    virtual void ShowCardRecord() = 0;
    virtual void ShowWindow() = 0;
    // Hides the window and removes its field labels and edits.
    virtual void HideWindow() = 0;
    virtual bool IsShown() const = 0;
};

}  // namespace tavomir
