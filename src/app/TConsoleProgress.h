// The build's progress on standard error while it is a terminal: one line, redrawn in place, that
// log lines wipe before they are printed so that the two never share a line.
#pragma once

#include "deck/host/TConsoleLogView.h"
#include "deck/host/THeadlessMainWindow.h"

namespace tavomir {

class TConsoleProgress {
public:
    // Shows progress only when standard error is a terminal.
    TConsoleProgress();
    explicit TConsoleProgress(bool shown) : FShown(shown) {}

    void Show(int position, int maximum);
    // Wipes the progress line, if one is shown.
    void Wipe();

private:
    bool FShown = false;
    bool FLineOpen = false;
};

// The log of a batch run: each line on standard error, after the progress line is wiped.
class TBatchLogView : public TConsoleLogView {
public:
    explicit TBatchLogView(TConsoleProgress& progress) : FProgress(progress) {}
    void AppendLine(const QString& line) override;

private:
    TConsoleProgress& FProgress;
};

// The main window of a batch run: headless, with the card progress shown on the terminal.
class TBatchMainWindow : public THeadlessMainWindow {
public:
    explicit TBatchMainWindow(TConsoleProgress& progress) : FProgress(progress) {}
    void SetProgress(TProgressBar bar, int position, int maximum) override;
    void ShowProgress(TProgressBar bar, bool shown) override;

private:
    TConsoleProgress& FProgress;
};

}  // namespace tavomir
