// Reading comment lines and inline comments by the comment style.
#include "vocabulary/ScriptMarkers.h"

namespace tavomir {

// Both readers get their marker from Mark(), and an empty one switches them off, so style 2
// without a custom mark finds no comments.
bool TCommentStyle::IsCommentLine(QStringView line) const {
    const QString mark = Mark();
    return !line.isEmpty() && !mark.isEmpty() && line.left(1) == mark;
}

QString TCommentStyle::Mark() const {
    switch (Style) {
        case 0: return QStringLiteral("'");
        case 1: return QStringLiteral(";");
        case 2: return CustomMark;
        default: return QString();
    }
}

QString TCommentStyle::CutInlineComment(const QString& line) const {
    if (!InlineComments) return line;
    const QString mark = Mark();
    if (mark.isEmpty()) return line;
    // Under style 1 "a;b;;c" gives "a;b": a single mark stays in the text.
    const qsizetype position = line.indexOf(mark + mark);
    return position < 0 ? line : line.first(position);
}

}  // namespace tavomir
