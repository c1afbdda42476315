// The text rules of the editor's line commands: case change, font cycling, the comment buttons'
// right click and the lines that "Delete line/block" removes.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "vocabulary/ScriptMarkers.h"

namespace tavomir {

// Lower case when the text is all upper case already, else upper case.
QString ToggledCase(const QString& text);

// A font name replaced in its line, and the column the caret keeps within it.
struct TFontChange {
    QString Line;
    int CaretColumn = 0;
};

// The font name at the caret (0-based column) is the text after the nearest "=" or "," left of
// the caret (or the line's start) up to the nearest "," at or right of it (or the line's end).
// When it is one of the fonts (letter case ignored), it becomes the next font (the previous one
// backwards), going round at either end. Nothing when it is no font of the list.
std::optional<TFontChange> CycleFontName(const QString& line, int caretColumn, const QStringList& fonts,
                                         bool forward);

// The comment buttons' right click: the name is the caret line's trimmed text before "=" (upper
// case); every line whose trimmed text begins with it gets the comment mark in front (add), or,
// when it is a comment line, loses its first character (remove). Nothing when the caret line has
// no "=" or no line changes.
std::optional<QStringList> CommentLinesNamedLike(const QStringList& lines, int caretLine, bool add,
                                                 const QString& mark, const TCommentStyle& comments);

// The lines (0-based, first and one past the last) that "Delete line/block" removes for a
// selection from startLine to endLine (endColumn is where it ends on endLine): the selected
// lines, but not a last line that the selection reaches only at its column 0.
std::pair<int, int> SelectedLineRange(int startLine, int endLine, int endColumn);

}  // namespace tavomir
