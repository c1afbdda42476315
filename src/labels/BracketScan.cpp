/*
 * Finds the bracket in a text that has no partner, by jumping between occurrences of two
 * characters and counting depth. Each scan remembers the next place of either character and
 * searches again only once that place is passed. The positions asked for must therefore move one
 * way only, up in the forward scan and down in the backward one.
 */
#include "labels/BracketScan.h"

#include <algorithm>

namespace tavomir {

TForwardCharPairScan::TForwardCharPairScan(QStringView text, QChar first, QChar second)
    : FText(text), FFirst(first), FSecond(second) {}

qsizetype TForwardCharPairScan::Next(qsizetype from) {
    return std::min(NextOf(FFirst, FFirstAt, from), NextOf(FSecond, FSecondAt, from));
}

// A place found earlier stays the answer until the scan has passed it.
qsizetype TForwardCharPairScan::NextOf(QChar character, qsizetype& known, qsizetype from) const {
    if (known < from) {
        const qsizetype found = from < FText.size() ? FText.indexOf(character, from) : -1;
        // The text's length stands for "none left", so it loses every std::min and is not searched
        // for again.
        known = found < 0 ? FText.size() : found;
    }
    return known;
}

TBackwardCharPairScan::TBackwardCharPairScan(QStringView text, QChar first, QChar second)
    : FText(text), FFirst(first), FSecond(second), FFirstAt(text.size()), FSecondAt(text.size()) {}

qsizetype TBackwardCharPairScan::Previous(qsizetype upTo) {
    return std::max(PreviousOf(FFirst, FFirstAt, upTo), PreviousOf(FSecond, FSecondAt, upTo));
}

qsizetype TBackwardCharPairScan::PreviousOf(QChar character, qsizetype& known, qsizetype upTo) const {
    if (known > upTo) {
        // A negative start would count from the end of the text.
        known = upTo < 0 ? -1 : FText.lastIndexOf(character, upTo);
    }
    return known;
}

int FindUnclosedOpen(QStringView text, QChar opener, QChar closer) {
    TBackwardCharPairScan scan(text, opener, closer);
    int depth = 0;
    for (qsizetype index = scan.Previous(text.size() - 1); index >= 0; index = scan.Previous(index - 1)) {
        if (text[index] == closer) {
            ++depth;
        } else {
            // In "a(b(c)" the closer at 5 pairs with the opener at 3, so 1 is returned.
            if (depth == 0) return static_cast<int>(index);
            --depth;
        }
    }
    return -1;
}

int FindUnmatchedClose(QStringView text, QChar opener, QChar closer) {
    TForwardCharPairScan scan(text, opener, closer);
    int depth = 0;
    for (qsizetype index = scan.Next(0); index < text.size(); index = scan.Next(index + 1)) {
        if (text[index] == opener) {
            ++depth;
        } else {
            // In "(a))" the closer at 2 uses up the opener, so 3 is returned.
            if (depth == 0) return static_cast<int>(index);
            --depth;
        }
    }
    return -1;
}

}  // namespace tavomir
