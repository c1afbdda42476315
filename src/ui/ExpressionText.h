// What the expression window shows for the text the user typed: label functions evaluated and
// braces expanded with the deck's counters and labels.
#pragma once

#include <QString>

namespace tavomir {

class TDeck;
class TFunctionEvaluator;

// The card-number marker becomes the card number first. Without a deck the text comes back with
// only that done; without an evaluator its label functions stay as written. An expression that
// cannot be evaluated gives whatever the evaluators leave.
QString EvaluateExpressionText(const QString& text, int cardNumber, TDeck* deck, TFunctionEvaluator* evaluator);

}  // namespace tavomir
