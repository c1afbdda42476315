// TThreadCmd: starting the one command and freeing the thread.
#include "ui/TThreadCmd.h"

#include <QDir>

#include "platform/ProcessRunner.h"

namespace tavomir {

TThreadCmd::TThreadCmd() { connect(this, &QThread::finished, this, &QObject::deleteLater); }

void TThreadCmd::run() {
    if (FProgram.isEmpty() || FParameters.isEmpty()) return;
    StartDetached(TProcessCommand{FProgram, FParameters, QDir::currentPath(), {}, {}});
}

}  // namespace tavomir
