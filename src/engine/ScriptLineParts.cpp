// The reading of one script line that every validation pass shares.
#include "engine/ScriptLineParts.h"

#include "deck/TDMBase.h"
#include "linking/TrimUnlessMarked.h"
#include "vocabulary/ScriptMarkers.h"

namespace tavomir {

namespace {

// The mark of the comment style in force; a style the program does not know has none.
bool InlineCommentsOn() {
    const TDMBase* base = DMBase();
    return base == nullptr || base->InlineComments();
}

}  // namespace

TScriptLineParts SplitScriptLine(const QString& line) {
    TScriptLineParts parts;
    const qsizetype equals = line.indexOf(u'=');
    parts.HasEquals = equals >= 0;
    const QStringView text(line);
    parts.Name = TrimUnlessMarked(parts.HasEquals ? text.first(equals) : text).trimmed().toUpper();
    if (parts.HasEquals) parts.Value = TrimUnlessMarked(text.sliced(equals + 1));
    return parts;
}

bool IsScriptCommentLine(const QString& line) { return CurrentCommentStyle().IsCommentLine(line); }

QString CutInlineComment(const QString& line) {
    if (!InlineCommentsOn()) return line;
    const QString mark = CurrentCommentStyle().Mark();
    if (mark.isEmpty()) return line;
    const qsizetype position = line.indexOf(mark + mark);
    return position < 0 ? line : line.first(position);
}

}  // namespace tavomir
