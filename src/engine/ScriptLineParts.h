// The reading of one script line that every validation pass shares: comment lines, inline
// comments, and the split into a directive name and its value.
#pragma once

#include <QString>

namespace tavomir {

// A line split at its first "=": the name trimmed and upper-cased, the value trimmed except for
// the blanks a group marker keeps. A line without "=" is all name.
struct TScriptLineParts {
    QString Name;
    QString Value;
    bool HasEquals = false;
};

TScriptLineParts SplitScriptLine(const QString& line);

// Whether the current comment style makes the line a comment.
bool IsScriptCommentLine(const QString& line);

// The line cut before the inline comment mark (the comment mark written twice) while inline
// comments are on; otherwise the line as it is.
QString CutInlineComment(const QString& line);

}  // namespace tavomir
