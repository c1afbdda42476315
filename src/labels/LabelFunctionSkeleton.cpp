// The steps that label functions share around their own computation.
#include "labels/LabelFunctionSkeleton.h"

#include "deck/CardCoordinates.h"
#include "deck/TCardContext.h"
#include "deck/TCardState.h"
#include "deck/TDeck.h"
#include "labels/TBoundedText.h"
#include "labels/TFunctionEvaluator.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

// Gives label function bodies one way to read arguments in the context of their card and to return
// a result. A body calls CheckedArguments first and goes on only if Accepted is true. It then
// collects its text in a TBoundedText and passes that to FinishLabelFnResult, which picks the
// quoted text or the error result.
QString ExpandBracesForCard(const TCardContext& card, const QString& text, bool decodeCodes) {
    TRunContext& run = card.State.Carried.Run;
    return ExpandBraces(text, run.Counters, &card.State.Carried.Labels.List(), decodeCodes, run);
}

double ParseCardCoordX(const TCardContext& card, const QString& text) {
    return ParseCoordX(card.Deck.Geometry(), card.State, text);
}

double ParseCardCoordY(const TCardContext& card, const QString& text) {
    return ParseCoordY(card.Deck.Geometry(), card.State, text);
}

int LabelFnIntegerOr(const QString& text, int fallback) { return ParseInteger(text.trimmed()).value_or(fallback); }

const QString& CyclicItem(const TStringListD& sequence, qsizetype index) {
    // The remainder wraps the index: with 3 items, index 4 gives item 1. An empty sequence would
    // divide by zero, so callers must rule it out.
    return sequence[static_cast<int>(index % sequence.Count())];
}

QString ArgumentOrEmpty(const TStringListD& arguments, int index) {
    return index < arguments.Count() ? arguments[index] : QString();
}

TCheckedArguments CheckedArguments(TFunctionEvaluator& evaluator, const TCardContext& card, int number,
                                   QStringView acceptedCounts, const QString& argumentText) {
    // The split comes first because the count is checked on its result. The arguments stay filled
    // in even when refused, since callers build the error result from them.
    TCheckedArguments checked{evaluator.SplitLabelFnArguments(card, argumentText)};
    checked.Accepted = evaluator.CheckLabelFnArgumentCount(number, checked.Arguments, acceptedCounts, argumentText);
    return checked;
}

QString FinishLabelFnResult(TFunctionEvaluator& evaluator, int number, const QString& argumentText,
                            const TBoundedText& result, const TStringListD& arguments) {
    // Text collected before an overflow is dropped, never returned cut short.
    if (!result.Overflowed()) return QuoteIfNeeded(result.Text());
    evaluator.ReportLabelFnTooLarge(number, argumentText);
    return TFunctionEvaluator::LabelFnErrorResult(arguments);
}

}  // namespace tavomir
