// How the visual editor calls a drawing or definition executor of the build for one object.
#pragma once

#include <QImage>
#include <QString>

namespace tavomir {

class TDeck;
class TLog;
struct TExecutorCall;
struct TWindowRoles;

using TVisualExecutor = bool (*)(const TExecutorCall& call);

// Calls the executor with the deck's card state, script line index 0 and the target (null for a
// definition that draws nothing). Forced, it draws whatever the line's range says. A failure
// nobody foresaw is logged and counts as not applied, as in a build. The executor reports through
// the window's roles when they are given.
bool CallVisualExecutor(TVisualExecutor executor, TDeck& deck, TLog& log, QImage* target, const QString& parameters,
                        int cardNumber, bool force, const TWindowRoles* roles = nullptr);

}  // namespace tavomir
