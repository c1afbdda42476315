// TMainLinkWindow: the main window's side of the link pass.
#include "ui/TMainLinkWindow.h"

#include "ui/TCardPanel.h"
#include "ui/TLinkWatch.h"
#include "ui/TRunSwitches.h"
#include "ui/TSidePanels.h"
#include "ui/TfrmMain.h"

namespace tavomir {

// Gives the link pass access to the link-test switches, the data versions, the linked-record
// window and the watch of linked files. The calls go straight to the switches, side panels, card
// panel or link watch, which hold the state; the class itself keeps only the list of downloaded
// copies.
bool TMainLinkWindow::IsTestLinkFirst() const { return FWindow.Switches().IsTestLinkFirst(); }

bool TMainLinkWindow::IsTestLinkDisabled() const { return FWindow.Switches().IsTestLinkDisabled(); }

int TMainLinkWindow::CheckedVersionIndex() const { return FWindow.SidePanels().CheckedVersionIndex(); }

void TMainLinkWindow::LoadVersionList(const TDeck& deck) { FWindow.SidePanels().LoadVersionList(deck); }

void TMainLinkWindow::SetDirectEditFile(const QString& fileName, const QString& sheetName) {
    FWindow.CardPanel().SetDirectEditFile(fileName, sheetName);
}

void TMainLinkWindow::SetDirectEditMultiField(const QString& fieldName) { FWindow.CardPanel().SetDirectEditMultiField(fieldName); }

void TMainLinkWindow::SetLinkWatchEnabled(bool enabled) { FWindow.LinkWatch().SetEnabled(enabled); }

}  // namespace tavomir
