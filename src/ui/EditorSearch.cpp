// The search bar's search in the script's whole text.
#include "ui/EditorSearch.h"

#include <algorithm>

namespace tavomir {

// Finds and replaces text in one string, and converts between offsets in that string and line and
// column points. Both searches first look on their own side of the given position and then in the
// whole text, and the status tells which of the two succeeded. The offsets count one character for
// each line break, so the string must be the lines joined with "\n" for offsets and points to
// agree.
TSearchHit SearchTextForward(const QString& text, const QString& searched, int from) {
    if (searched.isEmpty()) return {-1, TSearchStatus::Found};
    const qsizetype ahead = text.indexOf(searched, std::max(from, 0), Qt::CaseInsensitive);
    if (ahead >= 0) return {static_cast<int>(ahead), TSearchStatus::Found};
    const qsizetype fromTop = text.indexOf(searched, 0, Qt::CaseInsensitive);
    if (fromTop >= 0) return {static_cast<int>(fromTop), TSearchStatus::Wrapped};
    return {};
}

TSearchHit SearchTextBackward(const QString& text, const QString& searched, int selectionStart) {
    if (searched.isEmpty()) return {-1, TSearchStatus::Found};
    // At 0 nothing can start earlier, and the -1 passed on would make lastIndexOf search from the
    // end, giving a wrapped hit as a plain one.
    if (selectionStart > 0) {
        const qsizetype before = text.lastIndexOf(searched, selectionStart - 1, Qt::CaseInsensitive);
        if (before >= 0) return {static_cast<int>(before), TSearchStatus::Found};
    }
    const qsizetype last = text.lastIndexOf(searched, -1, Qt::CaseInsensitive);
    if (last >= 0) return {static_cast<int>(last), TSearchStatus::Wrapped};
    return {};
}

QString SearchStatusText(TSearchStatus status) {
    switch (status) {
    case TSearchStatus::Wrapped: return QStringLiteral("wrapped");
    case TSearchStatus::NotFound: return QStringLiteral("not found");
    case TSearchStatus::Found: break;
    }
    return {};
}

TReplacedText ReplaceAllIgnoringCase(const QString& text, const QString& searched, const QString& replacement) {
    TReplacedText replaced;
    // An empty search text would match without moving on, and the loop below would never end.
    if (searched.isEmpty()) {
        replaced.Text = text;
        return replaced;
    }
    qsizetype copiedUpTo = 0;
    // The search goes on in the original text behind the occurrence, so inserted text is not
    // searched again: "a" replaced by "aa" ends normally.
    for (qsizetype found = text.indexOf(searched, 0, Qt::CaseInsensitive); found >= 0;
         found = text.indexOf(searched, found + searched.size(), Qt::CaseInsensitive)) {
        replaced.Text += QStringView(text).mid(copiedUpTo, found - copiedUpTo);
        replaced.Text += replacement;
        copiedUpTo = found + searched.size();
        ++replaced.Count;
    }
    replaced.Text += QStringView(text).mid(copiedUpTo);
    return replaced;
}

QString ReplacedMessage(int count, bool inSelection) {
    return QStringLiteral("Replaced ") + QString::number(count) + QStringLiteral(" occurrence") +
           (count == 1 ? QString() : QStringLiteral("s")) +
           (inSelection ? QStringLiteral(" in the selected text") : QStringLiteral(" in all the text"));
}

int TextOffsetOfPoint(const QStringList& lines, TTextPoint point) {
    if (lines.isEmpty()) return 0;
    int offset = 0;
    const int line = std::clamp(point.Line, 0, static_cast<int>(lines.size()) - 1);
    for (int i = 0; i < line; ++i) offset += static_cast<int>(lines[i].size()) + 1;
    return offset + std::clamp(point.Column, 0, static_cast<int>(lines[line].size()));
}

TTextPoint TextPointOfOffset(const QStringList& lines, int offset) {
    int line = 0;
    while (line + 1 < lines.size() && offset > lines[line].size()) {
        offset -= static_cast<int>(lines[line].size()) + 1;
        ++line;
    }
    return {line, std::max(offset, 0)};
}

}  // namespace tavomir
