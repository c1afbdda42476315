// The log memo and status label of a test: it keeps what the log showed, for the test to read.
#pragma once

#include <QStringList>

#include "deck/host/ILogView.h"

namespace tavomir {

class TRecordingLogView : public ILogView, public ILogStatusLabel {
public:
    QStringList Lines;
    QString StatusText;
    QString StatusHint;

    void AppendLine(const QString& line) override { Lines.append(line); }
    void ClearLines() override { Lines.clear(); }

    QString Text() const override { return StatusText; }
    void SetText(const QString& text) override { StatusText = text; }
    QString Hint() const override { return StatusHint; }
    void SetHint(const QString& hint) override { StatusHint = hint; }
};

}  // namespace tavomir
