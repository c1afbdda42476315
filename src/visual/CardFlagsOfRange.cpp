// Card switches from a range text.
#include "visual/CardFlagsOfRange.h"

#include <climits>

#include "deck/TDeck.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

QString CardFlagsOfRange(const QString& rangeText, int cardCount, TDeck& deck) {
    const QString range = HasBraces(rangeText)
                              ? ExpandBraces(rangeText, deck.Run().Counters, &deck.Labels(), false, deck.Run())
                              : rangeText;
    QString flags;
    flags.reserve(qMax(cardCount, 0));
    // The range alone decides: the count only bounds the switches, so an empty range is every card.
    for (int cardNumber = 1; cardNumber <= cardCount; ++cardNumber)
        flags.append(CardInRange(range, cardNumber, INT_MAX) ? u'1' : u'0');
    return flags;
}

}  // namespace tavomir
