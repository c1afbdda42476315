// TMainBuildControls: what a build reads from the main window and shows in it besides its
// progress: the build counts, the taskbar's progress, the Partial and Highlight switches, the
// caret line, the editor's highlights and the deck's real-time canvas.
#pragma once

#include "deck/host/WindowRoles.h"

namespace tavomir {

class TfrmMain;

class TMainBuildControls : public IBuildControls {
public:
    explicit TMainBuildControls(TfrmMain& window) : FWindow(window) {}

    void CountBuild() override;
    bool IsSilentRun() const override { return false; }
    void RevealCardImage() override {}
    bool UsesTaskbarProgress() const override { return FTaskbarProgressAvailable; }
    // Whether the desktop offers a taskbar progress, found once as the window is made.
    void SetTaskbarProgressAvailable(bool available) { FTaskbarProgressAvailable = available; }
    void SetTaskbarProgress(int state, int position, int maximum) override;
    bool IsPartialBuild() const override;
    int CaretLineNumber() const override;
    bool IsHighlightAll() const override;
    bool AutoCountersEnabled() const override;
    // The text area is a child of the editor's frame and repaints on its own; the line colours of
    // the build's highlights are painted with it.
    void RepaintEditor() override;
    void ShowRendering(bool) override {}
    bool IsCanvasRealTime(const TDeck& deck) const override;
    void ShowCanvas(const TDeck& deck, const QImage& canvas) override;

private:
    TfrmMain& FWindow;
    bool FTaskbarProgressAvailable = false;
};

}  // namespace tavomir
