// Moving the caret line, or the selected text, one line down or up (Shift+Alt+Down and Up), as a
// transformation of the editor's lines.
#pragma once

#include <QStringList>

#include <optional>

namespace tavomir {

// A place in the text: 0-based line and column.
struct TTextPoint {
    int Line = 0;
    int Column = 0;
    friend bool operator==(const TTextPoint&, const TTextPoint&) = default;
};

// The lines with the selection (Anchor to Caret; the same point when nothing is selected).
struct TLinesAndSelection {
    QStringList Lines;
    TTextPoint Anchor;
    TTextPoint Caret;
    bool HasSelection() const { return !(Anchor == Caret); }
};

// Without a selection the caret line changes places with its neighbour and the caret goes with
// it; moving down from the last line first adds an empty line below. With a selection its text
// is taken out and put back one line further at the caret's column, and the lines it then covers
// are selected from column 0 to column 0, so that whole selected lines move as a block. Nothing
// when there is no line above to move to.
std::optional<TLinesAndSelection> MoveLines(const TLinesAndSelection& text, bool down);

}  // namespace tavomir
