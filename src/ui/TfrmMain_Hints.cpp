// TfrmMain: the built-in hints the engine and the window show as strips above the editor.
#include "ui/TfrmMain.h"

#include <QShowEvent>
#include <QThread>

#include "ui/BuiltInHints.h"
#include "ui/THintStrips.h"

namespace tavomir {

bool TfrmMain::IsHintPending(int hintNumber) const {
    if (!FSettings.HintsEnabled || hintNumber < 1 || hintNumber > BuiltInHintCount) return false;
    return !FSettings.HintsViewed[std::size_t(hintNumber - 1)];
}

// A build may run a card on a worker thread; the strip is made on the window's own.
void TfrmMain::ShowHintPanel(int hintNumber) {
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, hintNumber] { ShowHintPanel(hintNumber); }, Qt::QueuedConnection);
        return;
    }
    FHintStrips->Show(hintNumber);
}

void TfrmMain::DismissHintPanel(QPushButton* button) { FHintStrips->Dismiss(button); }

void TfrmMain::CloseHintPanels() { FHintStrips->CloseAll(); }

void TfrmMain::ResetHints() { FSettings.HintsViewed.fill(false); }

QStringList TfrmMain::ShownHintTexts() const { return FHintStrips->ShownTexts(); }

void TfrmMain::FormShow() {
    if (IsHintPending(1)) ShowHintPanel(1);
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (event->spontaneous() || FShownOnce) return;
    FShownOnce = true;
    FormShow();
}

}  // namespace tavomir
