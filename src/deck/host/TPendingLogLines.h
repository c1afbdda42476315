// The log lines a window has not shown yet: the log hands them over on any thread, and the
// window takes them on its own thread, on its timer, to append them to its memo in one go.
#pragma once

#include <QStringList>

#include <mutex>

#include "deck/host/ILogView.h"

namespace tavomir {

class TPendingLogLines : public ILogView {
public:
    // What the memo must do since the last take: empty itself first when Cleared, then append
    // the lines in order.
    struct TBatch {
        bool Cleared = false;
        QStringList Lines;
    };

    void AppendLine(const QString& line) override;
    // The pending lines are dropped, and the next batch tells the memo to empty itself.
    void ClearLines() override;
    // Everything pending, leaving nothing behind.
    TBatch TakeLines();

private:
    std::mutex FLock;
    TBatch FPending;
};

}  // namespace tavomir
