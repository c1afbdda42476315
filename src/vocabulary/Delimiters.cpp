// Finding pairs of delimiters in a text.
#include "vocabulary/Delimiters.h"

#include <algorithm>

namespace tavomir {

// The text is searched, not walked a character at a time: build runs meet long label values
// (a linked column's whole sequence) on every line of every card.
TDelimiterPair FindDelimiterPair(QStringView text, QStringView opener, QStringView closer) {
    // Both delimiters are compared over the opener's length, as the script's block forms expect;
    // a closer shorter than the opener never matches.
    const qsizetype width = opener.size();
    if (width == 0) return {};
    const QStringView closerKey = closer.left(width);
    const bool closerCounts = closerKey.size() == width;
    qsizetype opening = text.indexOf(opener);
    if (opening < 0) return {};
    qsizetype from = opening + 1;
    qsizetype closing = closerCounts ? text.indexOf(closerKey, from) : -1;
    while (true) {
        // Where the two meet, the place counts as an opener.
        const qsizetype nextOpening = text.indexOf(opener, from);
        if (closing >= 0 && closing < from) closing = text.indexOf(closerKey, from);
        if (closing >= 0 && (nextOpening < 0 || closing < nextOpening))
            return {static_cast<int>(opening + 1), static_cast<int>(closing + 1)};
        if (nextOpening < 0) return {static_cast<int>(opening + 1), 0};
        opening = nextOpening;
        from = opening + 1;
    }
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
