// The steps that label functions share around their own computation.
#include "labels/LabelFunctionSkeleton.h"

#include "labels/TBoundedText.h"
#include "labels/TFunctionEvaluator.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

int LabelFnIntegerOr(const QString& text, int fallback) { return ParseInteger(text.trimmed()).value_or(fallback); }

const QString& CyclicItem(const TStringListD& sequence, qsizetype index) {
    return sequence[static_cast<int>(index % sequence.Count())];
}

QString ArgumentOrEmpty(const TStringListD& arguments, int index) {
    return index < arguments.Count() ? arguments[index] : QString();
}

TCheckedArguments CheckedArguments(TFunctionEvaluator& evaluator, TDeck& deck, int number, QStringView acceptedCounts,
                                   const QString& argumentText) {
    TCheckedArguments checked{evaluator.SplitLabelFnArguments(deck, argumentText)};
    checked.Accepted = evaluator.CheckLabelFnArgumentCount(number, checked.Arguments, acceptedCounts, argumentText);
    return checked;
}

QString FinishLabelFnResult(TFunctionEvaluator& evaluator, int number, const QString& argumentText,
                            const TBoundedText& result, const TStringListD& arguments) {
    if (!result.Overflowed()) return QuoteIfNeeded(result.Text());
    evaluator.ReportLabelFnTooLarge(number, argumentText);
    return TFunctionEvaluator::LabelFnErrorResult(arguments);
}

}  // namespace tavomir
