// The expression window's evaluation, apart from the window.
#include "ui/ExpressionText.h"

#include "deck/TDeck.h"
#include "linking/DeckLabelFunctions.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

// Works in a fixed order, each step on the result of the one before: card number, label functions,
// braces.
QString EvaluateExpressionText(const QString& text, int cardNumber, TDeck* deck, TFunctionEvaluator* evaluator) {
    // Without a deck the default marker character is used, so the card number is still filled in.
    const QChar cardMarker = deck ? deck->Run().Markers.CardNumberChar : TMarkerChars{}.CardNumberChar;
    QString result = QString(text).replace(cardMarker, QString::number(cardNumber));
    if (deck == nullptr) return result;
    if (evaluator != nullptr && HasLabelFunction(result, true, deck->Run().Comments))
        result = StripOuterQuotes(EvaluateLabelFunctionsOnDeck(*evaluator, *deck, result));
    return ExpandBraces(result, deck->Run().Counters, &deck->Labels(), false, deck->Run());
}

}  // namespace tavomir
