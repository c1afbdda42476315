// The lines of a text as the script editor shows them.
#include "platform/TextLines.h"

namespace tavomir {

QStringList SplitScriptLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype position = 0; position < text.size(); ++position) {
        const QChar character = text[position];
        if (character != u'\r' && character != u'\n') continue;
        lines.append(text.mid(start, position - start));
        if (character == u'\r' && position + 1 < text.size() && text[position + 1] == u'\n') ++position;
        start = position + 1;
    }
    if (start < text.size()) lines.append(text.mid(start));
    return lines;
}

}  // namespace tavomir
