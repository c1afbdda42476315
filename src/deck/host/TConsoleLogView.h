// The log of a run without a display: every shown line and status text goes to standard error,
// control characters written as visible codes.
#pragma once

#include "deck/host/ILogView.h"

namespace tavomir {

class TConsoleLogView : public ILogView, public ILogStatusLabel {
public:
    void AppendLine(const QString& line) override;
    void ClearLines() override {}

    QString Text() const override { return FText; }
    // The newest status text is printed like a log line.
    void SetText(const QString& text) override;
    QString Hint() const override { return FHint; }
    void SetHint(const QString& hint) override { FHint = hint; }

private:
    QString FText;
    QString FHint;
};

}  // namespace tavomir
