// TMainBuildProgress: the main window's busy state and progress bars.
#include "ui/TMainBuildProgress.h"

#include <QAction>
#include <QCoreApplication>
#include <QProgressBar>

#include <algorithm>

#include "deck/TDMBase.h"
#include "ui/TCardPanel.h"
#include "ui/TLeftBar.h"
#include "ui/TMainRunFlags.h"
#include "ui/TRunSwitches.h"
#include "ui/TfrmMain.h"

namespace tavomir {

// Locks the window's controls for long work and drives its progress bars. SetBuildBusy is called
// with true at the start and false at the end, and the progress calls come in between. The zip
// calls also let waiting events run, so that the bars move while the work holds the thread.
void TMainBuildProgress::SetBuildBusy(bool busy, bool cancellable) {
    FWindow.LeftBar().Panel()->setEnabled(!busy);
    FWindow.Switches().Panel()->setEnabled(!busy);
    if (busy) FWindow.CardPanel().EnableNavigation(false);
    else FWindow.CardPanel().RefreshNavigation(false);
    if (!FWindow.RunFlags().IsQuiet()) {
        FWindow.LeftBar().PlaceCancelButton();
        FWindow.Action(QStringLiteral("actStop"))->setVisible(cancellable);
        FWindow.LeftBar().ShowCancelButton(cancellable);
    }
    // The module counts as running only for cancellable work, not for all busy work; the
    // linked-file watch reads this state before it starts a run.
    FWindow.Module().SetRunning(cancellable);
}

void TMainBuildProgress::EnableLiveControls(bool enabled) { FWindow.Switches().EnableLiveControls(enabled); }

void TMainBuildProgress::SetProgress(TProgressBar bar, int position, int maximum) {
    QProgressBar& progress = FWindow.ProgressBar(bar);
    // The maximum goes first because the bar ignores a value outside its range. Position 120 of
    // 100 shows 100, and a negative maximum is taken as 0.
    progress.setMaximum(std::max(maximum, 0));
    progress.setValue(std::clamp(position, 0, std::max(maximum, 0)));
}

void TMainBuildProgress::ShowProgress(TProgressBar bar, bool shown) { FWindow.ProgressBar(bar).setVisible(shown); }

void TMainBuildProgress::ShowZipProgress(bool shown) {
    QProgressBar& progress = FWindow.ProgressBar(TProgressBar::Card);
    // A maximum of 0, with the minimum also 0, makes Qt show a moving busy bar; 100 restores a
    // normal range.
    progress.setMaximum(shown ? 0 : 100);
    progress.setVisible(shown);
    FWindow.CardPanel().ShowZipMeters(shown);
    if (shown) ProcessMessages();
}

void TMainBuildProgress::SetZipProgress(int archivePercent, int filePercent) {
    FWindow.CardPanel().SetZipMeters(archivePercent, filePercent);
    ProcessMessages();
}

// Handlers of waiting events run inside this call, so state may have changed when it returns.
void TMainBuildProgress::ProcessMessages() { QCoreApplication::processEvents(); }

}  // namespace tavomir
