// The build's progress on standard error while it is a terminal.
#include "app/TConsoleProgress.h"

#include <unistd.h>

#include <cstdio>

namespace tavomir {

// Keeps one card counter line on the terminal: Show redraws it, Wipe erases it, and FLineOpen
// remembers whether there is one to erase. The log view and the main window must share one
// TConsoleProgress, or log lines would run into the counter.
TConsoleProgress::TConsoleProgress() : FShown(isatty(STDERR_FILENO) == 1) {}

void TConsoleProgress::Show(int position, int maximum) {
    if (!FShown || maximum <= 0) return;
    // The trailing escape erases what a longer earlier text left behind.
    std::fprintf(stderr, "\rCard %d of %d\x1b[K", position, maximum);
    std::fflush(stderr);
    FLineOpen = true;
}

void TConsoleProgress::Wipe() {
    if (!FLineOpen) return;
    std::fputs("\r\x1b[K", stderr);
    FLineOpen = false;
}

void TBatchLogView::AppendLine(const QString& line) {
    FProgress.Wipe();
    TConsoleLogView::AppendLine(line);
}

void TBatchMainWindow::SetProgress(TProgressBar bar, int position, int maximum) {
    if (bar == TProgressBar::Card) FProgress.Show(position, maximum);
}

void TBatchMainWindow::ShowProgress(TProgressBar bar, bool shown) {
    if (bar == TProgressBar::Card && !shown) FProgress.Wipe();
}

}  // namespace tavomir
