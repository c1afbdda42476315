// The log of a run without a display: every shown line and status text goes to standard error.
#include "deck/TConsoleLogView.h"

#include <QTextStream>

#include <cstdio>

namespace tavomir {

void TConsoleLogView::AppendLine(const QString& line) { QTextStream(stderr) << line << '\n'; }

void TConsoleLogView::SetText(const QString& text) {
    FText = text;
    if (!text.isEmpty()) AppendLine(text);
}

}  // namespace tavomir
