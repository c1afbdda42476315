// The comment commands of the editor on a piece of text: a comment mark put in front of every
// line, taken away, or toggled. They work on the selected text (or the caret line) alone, so that
// the editor replaces just that and its undo records one change.
#pragma once

#include <QString>

namespace tavomir {

// The marks that start a comment line: "'" and ";" always, and the custom mark.
struct TCommentMarks {
    QString Mark;        // what Add puts in front of a line
    QString CustomMark;  // the user's own mark; empty when none
};

// The changed text; the selection keeps its start and its end moves with the text's length.
struct TCommentEdit {
    QString Text;
    bool Changed = false;
};

// Whether the line (or the text from a line start) begins with a comment mark.
bool StartsWithCommentMark(QStringView line, const TCommentMarks& marks);

// The mark in front of every line that begins inside the text: its first character and each one
// after a line feed (a line feed at the very end starts no line of the text).
TCommentEdit AddCommentMarks(const QString& text, const TCommentMarks& marks);
// The comment mark taken from the front of every such line that has one.
TCommentEdit RemoveCommentMarks(const QString& text, const TCommentMarks& marks);
// Remove when every line is a comment line, else Add (which marks every line again, commented
// ones too).
TCommentEdit ToggleCommentMarks(const QString& text, const TCommentMarks& marks);

}  // namespace tavomir
