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
    if (line.isEmpty()) return false;
    const QStringView first = line.left(1);
    switch (Style) {
        case 0: return first == u"'";
        case 1: return first == u";";
        case 2: return first == CustomMark;
        default: return false;
    }
}

const TMarkerChars& CurrentMarkerChars() { return MarkerChars(); }
void SetCurrentMarkerChars(const TMarkerChars& markers) { MarkerChars() = markers; }
void ResetCurrentMarkerChars() { MarkerChars() = TMarkerChars(); }

const TCommentStyle& CurrentCommentStyle() { return CommentStyle(); }
void SetCurrentCommentStyle(const TCommentStyle& style) { CommentStyle() = style; }

}  // namespace tavomir
