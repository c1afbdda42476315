// The log lines a window has not shown yet.
#include "deck/host/TPendingLogLines.h"

#include <utility>

namespace tavomir {

void TPendingLogLines::AppendLine(const QString& line) {
    const std::lock_guard lock(FLock);
    FPending.Lines.append(line);
}

void TPendingLogLines::ClearLines() {
    const std::lock_guard lock(FLock);
    FPending = TBatch{true, {}};
}

TPendingLogLines::TBatch TPendingLogLines::TakeLines() {
    const std::lock_guard lock(FLock);
    return std::exchange(FPending, TBatch{});
}

}  // namespace tavomir
