// Executor calls of the visual editor.
#include "visual/VisualExecutorCall.h"

#include "deck/TCardResult.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "deck/host/WindowRoles.h"
#include "render/DirectiveExecutors.h"

namespace tavomir {

// Runs one executor under a guard and carries its card result into the deck and, with roles, to
// the window. It returns whether the run was applied, or false after logging the problem.
bool CallVisualExecutor(TVisualExecutor executor, TDeck& deck, TLog& log, QImage* target, const QString& parameters,
                        int cardNumber, bool force, const TWindowRoles* roles) {
    TCardResult result;
    TExecutorCall call{log, deck, deck.CardState(), result, target, parameters, cardNumber, force, 0};
    call.Roles = roles;
    const TGuardedRun run = RunExecutorGuarded(executor, call);
    // Done before the problem is tested, so whatever the result holds reaches the deck after a
    // failed run too.
    ApplyCardResult(deck, result);
    // Quiet roles still get the hints but no validation.
    if (roles != nullptr) ShowCardResult(result, roles->Hints, roles->IsQuiet() ? nullptr : roles->Validation);
    if (!run.Problem) return run.Applied;
    log.AddMessage(QStringLiteral("Object not drawn (%1): ").arg(*run.Problem) + parameters);
    return false;
}

}  // namespace tavomir
