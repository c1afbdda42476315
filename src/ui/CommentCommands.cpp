// The comment commands on a piece of the script's text.
#include "ui/CommentCommands.h"

#include <QList>

#include <algorithm>

namespace tavomir {

namespace {

// The positions where lines begin inside the text, last first, so that changing one keeps the
// positions before it.
QList<qsizetype> LineStartsLastFirst(const QString& text) {
    QList<qsizetype> starts;
    if (text.isEmpty()) return starts;
    starts.append(0);
    for (qsizetype position = 0; position + 1 < text.size(); ++position)
        if (text.at(position) == u'\n') starts.append(position + 1);
    std::reverse(starts.begin(), starts.end());
    return starts;
}

// The length of the comment mark the text begins with; 0 for none.
qsizetype CommentMarkLength(QStringView text, const TCommentMarks& marks) {
    if (text.startsWith(u'\'') || text.startsWith(u';')) return 1;
    if (!marks.CustomMark.isEmpty() && text.startsWith(marks.CustomMark)) return marks.CustomMark.size();
    return 0;
}

}  // namespace

bool StartsWithCommentMark(QStringView line, const TCommentMarks& marks) { return CommentMarkLength(line, marks) > 0; }

TCommentEdit AddCommentMarks(const QString& text, const TCommentMarks& marks) {
    TCommentEdit edit{text, false};
    if (marks.Mark.isEmpty()) return edit;
    const QList<qsizetype> starts = text.isEmpty() ? QList<qsizetype>{0} : LineStartsLastFirst(text);
    for (const qsizetype start : starts) edit.Text.insert(start, marks.Mark);
    edit.Changed = true;
    return edit;
}

TCommentEdit RemoveCommentMarks(const QString& text, const TCommentMarks& marks) {
    TCommentEdit edit{text, false};
    for (const qsizetype start : LineStartsLastFirst(text)) {
        const qsizetype length = CommentMarkLength(QStringView(edit.Text).sliced(start), marks);
        if (length == 0) continue;
        edit.Text.remove(start, length);
        edit.Changed = true;
    }
    return edit;
}

TCommentEdit ToggleCommentMarks(const QString& text, const TCommentMarks& marks) {
    const QList<qsizetype> starts = LineStartsLastFirst(text);
    const bool allCommented = !starts.isEmpty() && std::all_of(starts.cbegin(), starts.cend(), [&](qsizetype start) {
        return CommentMarkLength(QStringView(text).sliced(start), marks) > 0;
    });
    return allCommented ? RemoveCommentMarks(text, marks) : AddCommentMarks(text, marks);
}

}  // namespace tavomir
