// Row arithmetic of the button bars, tag-list card numbers and log-line targets.
#include "ui/SidePanelRules.h"

#include <algorithm>

namespace tavomir {

int SidePanelShownWidth(int wantedWidth, int neededWidth, int windowWidth, int designedWindowWidth) {
    int shown = wantedWidth;
    // Each pixel the window lacks takes twice its share from the panels, so that the editor, the
    // one column that stretches, keeps its part of a narrow window.
    if (windowWidth < designedWindowWidth && designedWindowWidth > 0)
        shown = static_cast<int>(static_cast<long long>(wantedWidth) * (2LL * windowWidth - designedWindowWidth)
                                 / designedWindowWidth);
    return std::max(shown, neededWidth);
}

TPanelRowPlace PanelRowPlace(int panelHeight, int rowTag) {
    const int row = panelHeight / PanelRowCount;
    const int margin = panelHeight / 150;
    const int top = margin + row * (rowTag - 1);
    if (rowTag == PanelRowCount) return {top, panelHeight - (PanelRowCount - 1) * row - 2 * margin};
    return {top, row - 2 * margin};
}

std::optional<int> TagListCardNumber(const QString& line) {
    bool isNumber = false;
    const int card = line.mid(line.lastIndexOf(u' ') + 1).toInt(&isNumber);
    if (!isNumber) return std::nullopt;
    return card;
}

// log line -> line number ":" text ["<" value ">" text]
std::optional<TLogLineTarget> LogLineTarget(const QString& logLine, int lineCount) {
    const qsizetype colon = logLine.indexOf(u':');
    if (colon < 0) return std::nullopt;
    bool isNumber = false;
    const int lineNumber = logLine.left(colon).trimmed().toInt(&isNumber);
    if (!isNumber || lineNumber < 1 || lineNumber > lineCount) return std::nullopt;
    TLogLineTarget target{lineNumber, {}};
    const qsizetype open = logLine.indexOf(u'<');
    const qsizetype close = logLine.indexOf(u'>');
    if (open >= 0 && close > open) target.Value = logLine.mid(open + 1, close - open - 1).toLower();
    return target;
}

qsizetype FindLogValue(const QString& scriptText, const QString& lineText, const QString& value) {
    if (value.isEmpty()) return -1;
    const qsizetype lineStart = scriptText.indexOf(lineText);
    if (lineStart < 0) return -1;
    return scriptText.indexOf(value, lineStart, Qt::CaseInsensitive);
}

}  // namespace tavomir
