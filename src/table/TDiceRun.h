// TDiceRun: the dice page of the hand simulator. It evaluates the items of a dice expression
// ("D|2D6", the counters A to J that DICE made dice) many times with the deck's counters and
// labels and reports how often each integer result came up.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include "platform/TResult.h"
#include "table/TSimulationReport.h"

namespace tavomir {

class TDeck;

class TDiceRun {
public:
    // The items of an expression: split at "|" as string lists are, trimmed, empty ones left out.
    static QStringList Items(const QString& expression);
    static QString NoExpressionMessage() { return QStringLiteral("You must specify an expression"); }

    // With no round action every item is evaluated samples times; with one, the action runs
    // before each of the samples rounds (validating and building the script again) and every
    // item is evaluated once a round. Fails for an empty expression and for no samples.
    static TResult<TSimulationReport> Run(TDeck& deck, const QString& expression, long long samples,
                                          const std::function<void()>& beforeRound = {});
};

}  // namespace tavomir
