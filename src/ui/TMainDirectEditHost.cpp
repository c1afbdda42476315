// TMainDirectEditHost: the main window's side of the linked-record window.
#include "ui/TMainDirectEditHost.h"

#include "deck/TDeck.h"
#include "ui/TCardPanel.h"
#include "ui/TRunSwitches.h"
#include "ui/TfrmMain.h"

namespace tavomir {

// Answers the linked-record window by passing its requests on to the main window's switches, build
// action and card panel. Nothing is stored here, so an answer holds only for the moment of the
// call.
bool TMainDirectEditHost::IsAutoBuild() const { return FWindow.Switches().IsAutoBuild(); }

void TMainDirectEditHost::RefreshAfterDirectEdit() { FWindow.RefreshAfterDirectEdit(); }

void TMainDirectEditHost::BuildCardAfterDirectEdit() { FWindow.actBuildCardExecute(); }

void TMainDirectEditHost::DirectEditClosed() { FWindow.CardPanel().DirectEditClosed(); }

QString TMainDirectEditHost::DirectEditWorkFolder() const {
    const TDeck* deck = FWindow.CurrentDeck();
    // Without a current deck the folder is an empty string.
    return deck == nullptr ? QString() : deck->Document().WorkFolder;
}

}  // namespace tavomir
