// The two windows the card panel's toggles show: the deck comparison ("Comp") and the linked-
// record window ("Edit"). The main window knows them by these calls only; until one is set the
// toggles say there is none.
#pragma once

#include <QString>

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
    // The workbook the link pass read last (none: empty) with its sheet, and its LINKMULTI field.
    virtual void SetLinkFile(const QString& fileName, const QString& sheetName) = 0;
    virtual void SetMultiField(const QString& fieldName) = 0;
    // False when the current script links no file the window can open.
    virtual bool LoadLinkFile() = 0;
    virtual void SetCardNumber(int cardNumber) = 0;
    virtual void ShowCardRecord() = 0;
    virtual void ShowWindow() = 0;
    // Hides the window and removes its field labels and edits.
    virtual void HideWindow() = 0;
    virtual bool IsShown() const = 0;
};

// What the linked-record window asks of the main window.
class IDirectEditHost {
public:
    virtual ~IDirectEditHost() = default;
    // With "Auto build" on, every change is written at once and the card rebuilt quietly.
    virtual bool IsAutoBuild() const = 0;
    virtual void RefreshAfterDirectEdit() = 0;
    // "Build card", after changes kept for a while were written.
    virtual void BuildCardAfterDirectEdit() = 0;
    // The window was closed by the user: the "Edit" toggle goes up.
    virtual void DirectEditClosed() = 0;
    // The current deck's work folder, where a picture's name needs no folder.
    virtual QString DirectEditWorkFolder() const = 0;
};

}  // namespace tavomir
