// Moving lines and selected text one line down or up.
#include "ui/LineMoves.h"

#include <algorithm>

namespace tavomir {

namespace {

// Cuts or swaps lines on a copy of the caller's text, so a refused move leaves the input as it
// was. MoveLines checks the caret and picks the path: MoveSelection orders the two ends, takes the
// text out and inserts it one line further, while MoveCaretLine swaps two neighbours. The helpers
// index the lines directly, so the points they get, the anchor included, must lie on existing
// lines.
std::pair<TTextPoint, TTextPoint> Ordered(const TTextPoint& a, const TTextPoint& b) {
    const bool aFirst = a.Line < b.Line || (a.Line == b.Line && a.Column <= b.Column);
    return aFirst ? std::pair{a, b} : std::pair{b, a};
}

int LineLength(const QStringList& lines, int line) { return static_cast<int>(lines[line].size()); }

// The text between two points, lines joined by "\n".
QString TextBetween(const QStringList& lines, const TTextPoint& start, const TTextPoint& end) {
    if (start.Line == end.Line) return lines[start.Line].mid(start.Column, end.Column - start.Column);
    QStringList parts{lines[start.Line].mid(start.Column)};
    for (int line = start.Line + 1; line < end.Line; ++line) parts.append(lines[line]);
    parts.append(lines[end.Line].left(end.Column));
    return parts.join(u'\n');
}

void RemoveBetween(QStringList& lines, const TTextPoint& start, const TTextPoint& end) {
    const QString joined = lines[start.Line].left(start.Column) + lines[end.Line].mid(end.Column);
    lines.erase(lines.begin() + start.Line + 1, lines.begin() + end.Line + 1);
    lines[start.Line] = joined;
}

// Inserts the text at the point; gives the point after it.
TTextPoint InsertAt(QStringList& lines, const TTextPoint& at, const QString& text) {
    const QString head = lines[at.Line].left(at.Column);
    const QString tail = lines[at.Line].mid(at.Column);
    QStringList pieces = text.split(u'\n');
    // A single piece lands behind the head, so the column of the point counts too: "xy" at column
    // 3 ends at column 5. With a line break the last piece starts its own line, and only its
    // length counts.
    const int lastColumn = static_cast<int>(pieces.last().size()) + (pieces.size() == 1 ? at.Column : 0);
    pieces.first().prepend(head);
    pieces.last().append(tail);
    lines[at.Line] = pieces.first();
    for (int piece = 1; piece < pieces.size(); ++piece) lines.insert(at.Line + piece, pieces[piece]);
    return {at.Line + static_cast<int>(pieces.size()) - 1, lastColumn};
}

std::optional<TLinesAndSelection> MoveSelection(const TLinesAndSelection& text, bool down) {
    const auto [start, end] = Ordered(text.Anchor, text.Caret);
    if (!down && start.Line == 0) return std::nullopt;
    TLinesAndSelection moved{text.Lines, {}, {}};
    const QString selected = TextBetween(moved.Lines, start, end);
    RemoveBetween(moved.Lines, start, end);
    // The line at start.Line survives the removal, so only the line below it can be lacking; it is
    // added before its length is taken.
    if (down && start.Line == moved.Lines.size() - 1) moved.Lines.append(QString());
    const int targetLine = start.Line + (down ? 1 : -1);
    const TTextPoint target{targetLine, std::min(start.Column, LineLength(moved.Lines, targetLine))};
    // Selecting "a" with its line break in "a", "b", "c" and moving down leaves "b", "c"; the
    // insert at {1,0} gives "b", "a", "c" and ends at {2,0}.
    const TTextPoint after = InsertAt(moved.Lines, target, selected);
    moved.Anchor = {target.Line, 0};
    moved.Caret = {after.Line, 0};
    return moved;
}

std::optional<TLinesAndSelection> MoveCaretLine(const TLinesAndSelection& text, bool down) {
    const int line = text.Caret.Line;
    if (!down && line == 0) return std::nullopt;
    TLinesAndSelection moved = text;
    if (down && line == moved.Lines.size() - 1) moved.Lines.append(QString());
    const int other = line + (down ? 1 : -1);
    moved.Lines.swapItemsAt(line, other);
    moved.Caret = {other, text.Caret.Column};
    // Both points stay equal, so the next move takes the caret line again.
    moved.Anchor = moved.Caret;
    return moved;
}

}  // namespace

std::optional<TLinesAndSelection> MoveLines(const TLinesAndSelection& text, bool down) {
    if (text.Lines.isEmpty() || text.Caret.Line < 0 || text.Caret.Line >= text.Lines.size()) return std::nullopt;
    return text.HasSelection() ? MoveSelection(text, down) : MoveCaretLine(text, down);
}

}  // namespace tavomir
