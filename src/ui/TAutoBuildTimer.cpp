// TAutoBuildTimer: the wait between the last edit of a script and the automatic "Build card".
#include "ui/TAutoBuildTimer.h"

#include <utility>

namespace tavomir {

TAutoBuildTimer::TAutoBuildTimer(std::function<void()> build, QObject* parent)
    : QObject(parent), FBuild(std::move(build)) {
    FTimer.setSingleShot(true);
    // A coarse timer may fire a twentieth early: the build would come before the second is over.
    FTimer.setTimerType(Qt::PreciseTimer);
    connect(&FTimer, &QTimer::timeout, this, &TAutoBuildTimer::Elapsed);
}

void TAutoBuildTimer::Edited(bool autoBuild, bool quiet) {
    if (!autoBuild || quiet) return;
    FTimer.stop();
    FTimer.setInterval(DelayMs);
    FTimer.start();
}

// Stopped before the build, so that an edit the build makes can start a new wait.
void TAutoBuildTimer::Elapsed() {
    FTimer.stop();
    if (FBuild) FBuild();
}

}  // namespace tavomir
