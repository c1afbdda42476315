// Finding pairs of delimiters in a text.
#include "vocabulary/Delimiters.h"

#include <algorithm>

namespace tavomir {

TDelimiterPair FindDelimiterPair(QStringView text, QStringView opener, QStringView closer) {
    // Both delimiters are compared over the opener's length, as the script's block forms expect.
    const qsizetype width = opener.size();
    if (width == 0) return {};
    const QStringView closerKey = closer.left(width);
    int open = 0;
    for (qsizetype index = 0; index + width <= text.size(); ++index) {
        const QStringView here = text.mid(index, width);
        if (here == opener) {
            open = static_cast<int>(index + 1);
        } else if (open > 0 && here == closerKey) {
            return {open, static_cast<int>(index + 1)};
        }
    }
    return {open, 0};
}

// The first closer after the first opener, and the last opener before that closer; closers
// before the first opener do not count.
TDelimiterPair FindDelimiterPairOutside(QStringView text, QChar opener, QChar closer) {
    const QStringView openerText(&opener, 1);
    int open = PosOutsideQuotes(openerText, text);
    if (open == 0) return {};
    const int close = PosOutsideQuotes(QStringView(&closer, 1), text, open + 1);
    for (int next = PosOutsideQuotes(openerText, text, open + 1); next != 0 && (close == 0 || next < close);
         next = PosOutsideQuotes(openerText, text, next + 1))
        open = next;
    return {open, close};
}

int PosOutsideQuotes(QStringView sub, QStringView text, int start) {
    if (sub.isEmpty()) return 0;
    bool quoted = false;
    for (qsizetype index = std::max(start, 1) - 1; index < text.size(); ++index) {
        if (!quoted && text.sliced(index).startsWith(sub)) return static_cast<int>(index + 1);
        if (text[index] == u'"') quoted = !quoted;
    }
    return 0;
}

bool IsEnclosedBy(QStringView text, int leftPosition, int rightPosition, QChar closer, QChar opener) {
    if (!text.contains(opener) || !text.contains(closer)) return false;
    bool openerFound = false;
    for (int depth = 0, index = leftPosition - 2; index >= 0 && index < text.size(); --index) {
        if (text[index] == closer) ++depth;
        else if (text[index] == opener && depth-- == 0) {
            openerFound = true;
            break;
        }
    }
    if (!openerFound) return false;
    for (qsizetype depth = 0, index = rightPosition; index >= 0 && index < text.size(); ++index) {
        if (text[index] == opener) ++depth;
        else if (text[index] == closer && depth-- == 0) return true;
    }
    return false;
}

}  // namespace tavomir
