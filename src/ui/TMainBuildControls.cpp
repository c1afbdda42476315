// TMainBuildControls: the main window's switches and views as a build reads and updates them.
#include "ui/TMainBuildControls.h"

#include "deck/TDeck.h"
#include "platform/TaskbarProgress.h"
#include "ui/TDeckWindows.h"
#include "ui/TMainRunFlags.h"
#include "ui/TRunSwitches.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmCanvas.h"
#include "ui/TfrmMain.h"

namespace tavomir {

// Answers a build's questions from the window's switches, settings and current editor, and passes
// its results on to the window. Nothing but the taskbar flag is stored here, so each call reads
// the present state. The calls that use the current editor need one to be open.
void TMainBuildControls::CountBuild() { FWindow.RunFlags().CountBuild(); }

void TMainBuildControls::SetTaskbarProgress(int state, int position, int maximum) {
    // Without a taskbar progress on this desktop the call does nothing, so a caller need not ask
    // first.
    if (!FTaskbarProgressAvailable) return;
    (void)SetTaskbarProgressState(state);
    (void)SetTaskbarProgressValue(position, maximum);
}

bool TMainBuildControls::IsPartialBuild() const { return FWindow.Switches().IsPartialBuild(); }

bool TMainBuildControls::IsHighlightAll() const { return FWindow.Switches().IsHighlightAll(); }

int TMainBuildControls::CaretLineNumber() const {
    int line = 0;
    int index = 0;
    FWindow.CurrentEditor()->getCursorPosition(&line, &index);
    // The editor counts lines from 0 and the build from 1: a caret on the top line gives 1.
    return line + 1;
}

bool TMainBuildControls::AutoCountersEnabled() const { return FWindow.Settings().AutoCounters; }

void TMainBuildControls::RepaintEditor() { FWindow.CurrentEditor()->viewport()->update(); }

bool TMainBuildControls::IsCanvasRealTime(const TDeck& deck) const {
    const auto* windows = dynamic_cast<const TDeckWindows*>(deck.Windows());
    // A deck may have no windows, windows of another kind or no canvas view; each case answers
    // false instead of failing.
    return windows != nullptr && windows->CanvasView() != nullptr && windows->CanvasView()->IsRealTime();
}

void TMainBuildControls::ShowCanvas(const TDeck& deck, const QImage& canvas) {
    const auto* windows = dynamic_cast<const TDeckWindows*>(deck.Windows());
    if (windows != nullptr && windows->CanvasView() != nullptr) windows->CanvasView()->ShowCanvas(canvas);
}

}  // namespace tavomir
