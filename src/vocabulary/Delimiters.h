// Finding pairs of delimiters in a text: the innermost block, a block outside quotes, text outside
// quotes, and whether a stretch stands inside an enclosing pair. Positions are 1-based, and 0
// means none.
#pragma once

#include <QString>
#include <QStringView>

namespace tavomir {

// 1-based positions of an opener and its closer; 0 where there is none.
struct TDelimiterPair {
    int Open = 0;
    int Close = 0;
    bool Found() const { return Open > 0 && Close > 0; }
    bool operator==(const TDelimiterPair&) const = default;
};

// The last opener before the first closer that follows an opener, and that closer.
TDelimiterPair FindDelimiterPair(QStringView text, QStringView opener, QStringView closer);
// The same for one-character delimiters outside quotes.
TDelimiterPair FindDelimiterPairOutside(QStringView text, QChar opener, QChar closer);

// Searching outside double quotes, for every caller that needs a position: a double quote opens a
// quoted stretch and the next one closes it ('"a""b"' is two stretches; nothing escapes a quote).
// The first position from start on at which sub begins outside quotes; 0 when there is none. The scan takes start to
// stand outside quotes: pass 1, or the position after a match found outside quotes. A quote
// that sub begins with is found where it opens a stretch.
int PosOutsideQuotes(QStringView sub, QStringView text, int start = 1);
// Whether the stretch from left to right stands inside an unmatched opener ... closer pair.
bool IsEnclosedBy(QStringView text, int leftPosition, int rightPosition, QChar closer, QChar opener);

}  // namespace tavomir
