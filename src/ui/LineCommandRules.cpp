// The text rules of the editor's line commands.
#include "ui/LineCommandRules.h"

namespace tavomir {

// Mixed case goes to upper first: "Abc" becomes "ABC", and the next call gives "abc".
QString ToggledCase(const QString& text) {
    const QString upper = text.toUpper();
    return text == upper ? text.toLower() : upper;
}

std::optional<TFontChange> CycleFontName(const QString& line, int caretColumn, const QStringList& fonts,
                                         bool forward) {
    if (fonts.isEmpty()) return std::nullopt;
    const int caret = std::clamp(caretColumn, 0, static_cast<int>(line.size()));
    int start = caret;
    while (start > 0 && line[start - 1] != u'=' && line[start - 1] != u',') --start;
    const qsizetype comma = line.indexOf(u',', caret);
    const int end = comma < 0 ? static_cast<int>(line.size()) : static_cast<int>(comma);
    const QString name = line.mid(start, end - start);
    qsizetype index = -1;
    for (qsizetype font = 0; font < fonts.size() && index < 0; ++font)
        if (fonts[font].compare(name, Qt::CaseInsensitive) == 0) index = font;
    // A name that is not in the list has no neighbour to move to, so the line stays unchanged.
    if (index < 0) return std::nullopt;
    const qsizetype count = fonts.size();
    // Adding count - 1 steps back without a negative index: from 0 of 3 fonts, (0 + 2) % 3 gives
    // 2, the last.
    const QString& replacement = fonts[(index + (forward ? 1 : count - 1)) % count];
    QString changed = line;
    changed.replace(start, end - start, replacement);
    // The caret keeps its distance from the start of the name, but goes no further than the end of
    // a shorter replacement.
    return TFontChange{changed, start + std::min(caret - start, static_cast<int>(replacement.size()))};
}

std::optional<QStringList> CommentLinesNamedLike(const QStringList& lines, int caretLine, bool add,
                                                 const QString& mark, const TCommentStyle& comments) {
    if (caretLine < 0 || caretLine >= lines.size()) return std::nullopt;
    const QString caretText = lines[caretLine].trimmed();
    const qsizetype equals = caretText.indexOf(u'=');
    if (equals < 0) return std::nullopt;
    // The "=" is left out and lines are matched by prefix, so a caret on a TEXT line also takes in
    // lines whose longer name begins with TEXT.
    const QString name = caretText.left(equals).toUpper();
    if (add && mark.isEmpty()) return std::nullopt;
    QStringList changed = lines;
    bool anyChange = false;
    for (QString& line : changed) {
        if (!line.trimmed().startsWith(name, Qt::CaseInsensitive)) continue;
        if (add) line.prepend(mark);
        else if (comments.IsCommentLine(line)) line.remove(0, 1);
        else continue;
        anyChange = true;
    }
    if (!anyChange) return std::nullopt;
    return changed;
}

std::pair<int, int> SelectedLineRange(int startLine, int endLine, int endColumn) {
    return {startLine, endColumn > 0 || endLine == startLine ? endLine + 1 : endLine};
}

}  // namespace tavomir
