// Executor calls of the visual editor.
#include "visual/VisualExecutorCall.h"


#include "deck/TCardResult.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "render/DirectiveExecutors.h"

namespace tavomir {

bool CallVisualExecutor(TVisualExecutor executor, TDeck& deck, TLog& log, QImage* target, const QString& parameters,
                        int cardNumber, bool force) {
    TCardResult result;
    const TExecutorCall call{log, deck, deck.CardState(), result, target, parameters, cardNumber, force, 0};
    const TGuardedRun run = RunExecutorGuarded(executor, call);
    ApplyCardResult(deck, result);
    if (!run.Problem) return run.Applied;
    log.AddMessage(QStringLiteral("Object not drawn (%1): ").arg(*run.Problem) + parameters);
    return false;
}

}  // namespace tavomir
