// TfrmMain: what the link pass asks of the window, and the watch that validates and builds again
// when a linked file changes.
#include "ui/TfrmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QTimer>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"

namespace tavomir {

namespace {

constexpr int LinkWatchInterval = 1000;

}  // namespace

// The watch stays off until a validation meets LINKAUTO=ON.
void TfrmMain::CreateLinkWatch() {
    timLinkAuto = new QTimer(this);
    timLinkAuto->setInterval(LinkWatchInterval);
    connect(timLinkAuto, &QTimer::timeout, this, &TfrmMain::timLinkAutoTimer);
}

bool TfrmMain::IsTestLinkFirst() const { return chkTestLink->isChecked(); }

bool TfrmMain::IsTestLinkDisabled() const { return chkTestLinkDis->isChecked(); }

void TfrmMain::SetLinkWatchEnabled(bool enabled) {
    if (enabled) timLinkAuto->start();
    else timLinkAuto->stop();
}

bool TfrmMain::IsLinkWatchEnabled() const { return timLinkAuto->isActive(); }

void TfrmMain::SetLinkWatchInterval(int milliseconds) { timLinkAuto->setInterval(milliseconds); }

// The timer is off while its own validation runs, so that a slow run is not started twice, and it
// runs again afterwards even when that validation met LINKAUTO=OFF: only the user's own validation
// ends the watch. A build in progress is left alone; the next tick looks again.
void TfrmMain::timLinkAutoTimer() {
    timLinkAuto->stop();
    if (!FModule->Running() && CurrentDeck()->HaveWatchedFilesChanged()) {
        if (FActions[QStringLiteral("actValidate")]->isEnabled()) actValidateExecute();
        ProcessMessages();
        if (FActions[QStringLiteral("actBuild")]->isEnabled()) actBuildExecute();
    }
    ProcessMessages();
    timLinkAuto->start();
}

}  // namespace tavomir
