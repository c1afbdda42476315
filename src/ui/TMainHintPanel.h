// TMainHintPanel: the built-in hints as the core asks for them, shown as strips above the main
// window's editor while "hints_enabled" is on and until the user dismisses them.
#pragma once

#include "deck/host/WindowRoles.h"

namespace tavomir {

class TfrmMain;

class TMainHintPanel : public IHintPanel {
public:
    explicit TMainHintPanel(TfrmMain& window) : FWindow(window) {}

    bool IsHintPending(int hintNumber) const override;
    // A build may run a card on a worker thread; the strip is made on the window's own.
    void ShowHintPanel(int hintNumber) override;
    // Hint 1, while pending: the first showing of the window brings it.
    void ShowFirstHint();
    // All twenty hints count as not dismissed.
    void ResetHints();

private:
    TfrmMain& FWindow;
};

}  // namespace tavomir
