// The log of a run without a display: every shown line and status text goes to standard error.
#include "deck/host/TConsoleLogView.h"

#include <QTextStream>

#include <cstdio>

#include "vocabulary/ControlCharacters.h"

namespace tavomir {

// A script's control characters would act on the terminal: they are written as visible codes.
void TConsoleLogView::AppendLine(const QString& line) { QTextStream(stderr) << ShowControlCharacters(line) << '\n'; }

void TConsoleLogView::SetText(const QString& text) {
    FText = text;
    if (!text.isEmpty()) AppendLine(text);
}

}  // namespace tavomir
