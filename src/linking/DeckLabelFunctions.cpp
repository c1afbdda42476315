// Label functions on the deck's own card state.
#include "linking/DeckLabelFunctions.h"

#include "deck/TCardContext.h"
#include "deck/TCardResult.h"
#include "deck/TDeck.h"
#include "labels/TFunctionEvaluator.h"

namespace tavomir {

QString EvaluateLabelFunctionsOnDeck(TFunctionEvaluator& evaluator, TDeck& deck, const QString& text) {
    TCardResult result;
    const QString evaluated = evaluator.EvaluateLabelFunctions({deck, deck.CardState(), result}, text);
    ApplyCardResult(deck, result);
    return evaluated;
}

}  // namespace tavomir
