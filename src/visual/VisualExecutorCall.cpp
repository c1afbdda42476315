// Executor calls of the visual editor.
#include "visual/VisualExecutorCall.h"

#include <exception>

#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "render/DirectiveExecutors.h"

namespace tavomir {

bool CallVisualExecutor(TVisualExecutor executor, TDeck& deck, TLog& log, QImage* target, const QString& parameters,
                        int cardNumber, bool force) {
    const TExecutorCall call{log, deck, deck.CardState(), target, parameters, cardNumber, force, 0};
    QString problem;
    try {
        return executor(call);
    } catch (const std::exception& error) {
        problem = QString::fromLocal8Bit(error.what());
    } catch (...) {
        problem = QStringLiteral("unknown error");
    }
    log.AddMessage(QStringLiteral("Object not drawn (%1): ").arg(problem) + parameters);
    return false;
}

}  // namespace tavomir
