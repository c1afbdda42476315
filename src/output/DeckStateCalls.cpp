// Executors run outside a build on the deck's own card state.
#include "output/DeckStateCalls.h"

#include "deck/TCardResult.h"
#include "deck/TDeck.h"
#include "render/DirectiveExecutors.h"

namespace tavomir {

bool CallOnDeckState(bool (*executor)(const TExecutorCall& call), TLog& log, TDeck& deck, QImage* target,
                     const QString& parameters, int card, bool force, int lineIndex) {
    TCardResult result;
    const bool applied = executor(TExecutorCall{log, deck, deck.CardState(), result, target, parameters, card, force,
                                                lineIndex});
    ApplyCardResult(deck, result);
    return applied;
}

}  // namespace tavomir
