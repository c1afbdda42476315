// Where the message log shows itself: the lines of the log memo and the status label.
#pragma once

#include <QString>

namespace tavomir {

// The log memo's lines. The log calls these under its lock on whichever thread wrote the line,
// in the order the lines were added; a memo that may only change on its window's thread takes
// them through TPendingLogLines and shows them on its own timer.
class ILogView {
public:
    virtual ~ILogView() = default;
    virtual void AppendLine(const QString& line) = 0;
    virtual void ClearLines() = 0;
};

// The status label: the newest status text, and as its hint the earlier ones.
class ILogStatusLabel {
public:
    virtual ~ILogStatusLabel() = default;
    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
    virtual QString Hint() const = 0;
    virtual void SetHint(const QString& hint) = 0;
};

}  // namespace tavomir
