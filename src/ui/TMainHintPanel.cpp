// TMainHintPanel: which built-in hints are still to be shown, and showing them as strips.
#include "ui/TMainHintPanel.h"

#include <QThread>

#include "ui/BuiltInHints.h"
#include "ui/THintStrips.h"
#include "ui/TfrmMain.h"

namespace tavomir {

// Decides whether a built-in hint is still due and has the hint strips show it. Hints count from 1
// but HintsViewed from 0, so hint 3 reads entry 2. ShowHintPanel does not test whether a hint is
// pending, so callers ask first, as ShowFirstHint does.
bool TMainHintPanel::IsHintPending(int hintNumber) const {
    const TMainSettings& settings = FWindow.Settings();
    if (!settings.HintsEnabled || hintNumber < 1 || hintNumber > BuiltInHintCount) return false;
    return !settings.HintsViewed[std::size_t(hintNumber - 1)];
}

void TMainHintPanel::ShowHintPanel(int hintNumber) {
    if (QThread::currentThread() != FWindow.thread()) {
        // Widgets may be touched only on their own thread. The call is queued, so a worker goes on
        // without waiting and the strip may appear later.
        QMetaObject::invokeMethod(&FWindow, [this, hintNumber] { ShowHintPanel(hintNumber); }, Qt::QueuedConnection);
        return;
    }
    FWindow.HintStrips().Show(hintNumber);
}

void TMainHintPanel::ShowFirstHint() {
    if (IsHintPending(1)) ShowHintPanel(1);
}

void TMainHintPanel::ResetHints() { FWindow.Settings().HintsViewed.fill(false); }

}  // namespace tavomir
