// The program-wide marker characters and comment style.
#include "vocabulary/ScriptMarkers.h"

namespace tavomir {

namespace {

TMarkerChars& MarkerChars() {
    static TMarkerChars markers;
    return markers;
}

TCommentStyle& CommentStyle() {
    static TCommentStyle style;
    return style;
}

}  // namespace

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

const TMarkerChars& CurrentMarkerChars() { return MarkerChars(); }
void SetCurrentMarkerChars(const TMarkerChars& markers) { MarkerChars() = markers; }
void ResetCurrentMarkerChars() { MarkerChars() = TMarkerChars(); }

const TCommentStyle& CurrentCommentStyle() { return CommentStyle(); }
void SetCurrentCommentStyle(const TCommentStyle& style) { CommentStyle() = style; }

}  // namespace tavomir
