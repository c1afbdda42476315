// Executors run outside a build, on the deck's own card state: the page and display outputs, the
// canvas file, the virtual table's counter rules. What the card's lines give the deck's lists
// joins them at once.
#pragma once

#include <QImage>
#include <QString>

namespace tavomir {

class TDeck;
class TLog;
struct TExecutorCall;

// Whether the executor applied; forced, it runs whatever the line's range says.
bool CallOnDeckState(bool (*executor)(const TExecutorCall& call), TLog& log, TDeck& deck, QImage* target,
                     const QString& parameters, int card, bool force, int lineIndex = 0);

}  // namespace tavomir
