// TLinkWatch: the timer that looks at the linked files' dates.
#include "ui/TLinkWatch.h"

#include <QAction>
#include <QTimer>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "ui/TMainBuildProgress.h"
#include "ui/TfrmMain.h"

namespace tavomir {

namespace {

constexpr int LinkWatchInterval = 1000;

}  // namespace

TLinkWatch::TLinkWatch(TfrmMain& window) : FWindow(window), timLinkAuto(new QTimer(this)) {
    timLinkAuto->setInterval(LinkWatchInterval);
    connect(timLinkAuto, &QTimer::timeout, this, &TLinkWatch::timLinkAutoTimer);
}

void TLinkWatch::SetEnabled(bool enabled) {
    if (enabled) timLinkAuto->start();
    else timLinkAuto->stop();
}

bool TLinkWatch::IsEnabled() const { return timLinkAuto->isActive(); }

void TLinkWatch::SetInterval(int milliseconds) { timLinkAuto->setInterval(milliseconds); }

// The timer is off while its own validation runs, so that a slow run is not started twice, and it
// runs again afterwards even when that validation met LINKAUTO=OFF: only the user's own validation
// ends the watch. A build in progress is left alone; the next tick looks again.
void TLinkWatch::timLinkAutoTimer() {
    timLinkAuto->stop();
    if (!FWindow.Module().Running() && FWindow.CurrentDeck()->HaveWatchedFilesChanged()) {
        if (FWindow.Action(QStringLiteral("actValidate"))->isEnabled()) FWindow.actValidateExecute();
        FWindow.Progress().ProcessMessages();
        if (FWindow.Action(QStringLiteral("actBuild"))->isEnabled()) FWindow.actBuildExecute();
    }
    FWindow.Progress().ProcessMessages();
    timLinkAuto->start();
}

}  // namespace tavomir
