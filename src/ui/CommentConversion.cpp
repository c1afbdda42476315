// Converting the comment mark that starts each comment line.
#include "ui/CommentConversion.h"

namespace tavomir {

// Goes through the text once and swaps each leading mark in place, one character for one, so the
// text keeps its length and its line ends.
TCommentConversion ConvertCommentLines(const QString& text, QChar from, QChar to) {
    TCommentConversion conversion{text, 0};
    bool atLineStart = true;
    for (qsizetype index = 0; index < conversion.Text.size(); ++index) {
        const QChar character = conversion.Text.at(index);
        if (character == u'\n') {
            atLineStart = true;
            continue;
        }
        if (!atLineStart || character.unicode() <= u' ') continue;
        // The first visible character settles the line, so the mark in "a ' b" stays.
        atLineStart = false;
        if (character != from) continue;
        conversion.Text[index] = to;
        ++conversion.ChangedLines;
    }
    return conversion;
}

}  // namespace tavomir
