// The state of one build run.
#include "render/TBuildRun.h"

#include "deck/host/TLog.h"

namespace tavomir {

void StopAtRefusedCard(TBuildRun& run, int card, const QString& reason) {
    if (run.Log) run.Log->AddMessage(QStringLiteral("Card %1 not stored: %2").arg(card).arg(reason));
    run.StoreRefused = true;
}

}  // namespace tavomir
