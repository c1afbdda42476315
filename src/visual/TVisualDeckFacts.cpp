// The deck's facts the visual editor writes its block by.
#include "visual/TVisualDeckFacts.h"

#include "deck/TDeck.h"

namespace tavomir {

TVisualDeckFacts TVisualDeckFacts::Of(const TDeck& deck, const TCommentStyle& comments) {
    TVisualDeckFacts facts;
    facts.CardCountFixed = deck.Cards().CardCountFixed;
    facts.LinkedCardCount = deck.Cards().LinkedCardCount;
    facts.Comments = comments;
    facts.OriginPercentX = deck.CardState().Origin.OriginPercentX;
    facts.OriginPercentY = deck.CardState().Origin.OriginPercentY;
    return facts;
}

}  // namespace tavomir
