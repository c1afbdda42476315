// The parameters of one executor call.
#include "build/TExecutorParameters.h"

#include <cmath>

#include "deck/TDeck.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

// Reads one executor call's parameters for its card. The constructor splits the comma text and
// takes the card range from Raw(0), which Applies tests the card against. ForCard reduces an item
// to the card's element, and Number evaluates that as a double.
QString ExpandDeckBraces(TDeck& deck, const QString& text) {
    if (!HasBraces(text)) return text;
    return ExpandBraces(text, deck.Counters, &deck.Labels(), false, deck.Run());
}

TExecutorParameters::TExecutorParameters(const TExecutorCall& call) : FCall(call) {
    FItems.SetCommaText(call.Parameters);
    FRange = call.Deck.ExpandCardRange(Raw(0));
    FByCardNumber = call.Deck.IsBaseRangeOn(call.LineIndex);
}

bool TExecutorParameters::Applies() const {
    return FCall.Force || CardInRange(FRange, FCall.Card, FCall.Deck.Cards().CardTotal);
}

QString TExecutorParameters::ForCard(int index) const {
    // The sequence is reduced before braces are expanded, so only the chosen element's braces are
    // worked out.
    const QString element = ExpandSequence(FRange, Raw(index), FCall.Card, FByCardNumber);
    return ExpandDeckBraces(FCall.Deck, element);
}

double TExecutorParameters::Number(int index) const {
    const QString text = ForCard(index);
    if (text.isEmpty()) return 0;
    const double value = FCall.Deck.EvaluateWithCounters(text);
    // A NaN result becomes 0, just like empty text.
    return std::isnan(value) ? 0 : value;
}

}  // namespace tavomir
