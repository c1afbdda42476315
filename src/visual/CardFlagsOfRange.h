// The card switches of a visual object made from its range text.
#pragma once

#include <QString>

namespace tavomir {

class TDeck;

// One character per card 1..cardCount: '1' when the card lies in the range, '0' otherwise. A range
// holding braces is worked out first with the deck's counters and labels; an empty range holds
// every card.
QString CardFlagsOfRange(const QString& rangeText, int cardCount, TDeck& deck);

}  // namespace tavomir
