// Finding pairs of delimiters in a text: the innermost block, a block outside quoted zones, a
// character outside quotes, and whether a stretch stands inside an enclosing pair.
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
// The same for one-character delimiters, skipping every zone from a zone start to the next zone end.
TDelimiterPair FindDelimiterPairOutside(QStringView text, QChar opener, QChar closer, QChar zoneEnd,
                                        QChar zoneStart);
// First position from start on at which the character stands outside pairs of the quote.
int PosOutsideQuoteChar(QChar character, QStringView text, QChar quote, int start);
// Whether the stretch from left to right stands inside an unmatched opener ... closer pair.
bool IsEnclosedBy(QStringView text, int leftPosition, int rightPosition, QChar closer, QChar opener);

}  // namespace tavomir
