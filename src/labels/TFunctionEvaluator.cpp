// The label-function evaluator: rewriting a text call by call, the call of the function registered
// under its number, and the steps that every label function shares.
#include "labels/TFunctionEvaluator.h"

#include "deck/TCardContext.h"
#include "deck/TCardState.h"
#include "deck/host/TLog.h"
#include "labels/LabelFunctions.h"
#include "labels/TBoundedText.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/CanExpandNow.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/TokenTools.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

// Rewrites a text one function call at a time: the next complete call is found, its function is
// run through its number, and the result is spliced in before the whole text is searched again.
// Functions split and expand their arguments, check how many there are and report problems through
// the shared steps here. Errors end in one log line and a cleared ok flag, which nothing here sets
// again, so a caller resets it before an evaluation whose outcome it wants to read.
QString TFunctionEvaluator::EvaluateLabelFunctions(const TCardContext& card, const QString& text) {
    if (text.isEmpty()) return text;
    QString result = text;
    qint64 work = 0;
    for (int rewritings = 0;; ++rewritings) {
        const TLabelFunctionCall call = FindNextFunctionCall(result);
        if (!call.IsComplete()) return result;
        work += result.size();
        // The check comes before the call, so at most FMaxRewritings calls run. With the default
        // work bound, a text that stays at 1,000,000 characters stops after 500 calls, and the
        // text reached so far is returned with its remaining calls.
        if (rewritings == FMaxRewritings || work > FMaxRewritingWork) {
            ReportLabelFnError(QStringLiteral("Label functions stopped after %1 calls, a result may hold its own "
                                              "call again: ").arg(rewritings) + text);
            return result;
        }
        result = CallLabelFunction(card, result, call);
    }
}

QString TFunctionEvaluator::CallLabelFunction(const TCardContext& card, const QString& text,
                                              const TLabelFunctionCall& call) {
    // OpenPosition lies just after the "(" and ClosePosition just after the ")". For a function
    // named "ABC(" in "xABC(1,2)y" they are 5 and 9: the arguments are the 3 characters "1,2", the
    // prefix is 5 - 4 = 1 character, and "y" follows.
    const QString argumentText = text.mid(call.OpenPosition, call.ClosePosition - call.OpenPosition - 1);
    const QString functionResult = DispatchLabelFunction(card, call.Number, argumentText);
    // The name's length counts its "(", so the part in front ends just before the name.
    const qsizetype prefixLength = call.OpenPosition - LabelFunctionName(call.Number).size();
    return text.left(prefixLength) + functionResult + text.mid(call.ClosePosition);
}

QString TFunctionEvaluator::DispatchLabelFunction(const TCardContext& card, int number, const QString& argumentText) {
    return LabelFunctionBody(number)(*this, card, argumentText);
}

void TFunctionEvaluator::ReadLinkFileHeader(const TDeck&, const QString&, QStringList&, const QString&) {}

TFileResult TFunctionEvaluator::WriteWorkbookRows(const QStringList&, const QString& fileName, const QString&) {
    return TFileResult::Failed(UnableToWrite(fileName, QStringLiteral("no workbook writer in this run")));
}

TStringListD TFunctionEvaluator::SplitLabelFnArguments(const TCardContext& card, const QString& argumentText,
                                                       bool decodeCodes) {
    TStringListD arguments;
    arguments.SetCommaText(argumentText);
    TRunContext& run = card.State.Carried.Run;
    // Expansion comes after the split, so a comma in an expanded value makes no further argument
    // and the count stays as written.
    for (QString& argument : arguments.Items())
        if (CanExpandNow(run.Counters, argument))
            argument = ExpandBraces(argument, run.Counters, &card.State.Carried.Labels.List(), decodeCodes, run);
    return arguments;
}

bool TFunctionEvaluator::CheckLabelFnArgumentCount(int number, const TStringListD& arguments,
                                                   QStringView acceptedCounts, const QString& argumentText) {
    if (RangeListContains(acceptedCounts, arguments.Count())) return true;
    ReportLabelFnSyntaxError(number, argumentText);
    return false;
}

void TFunctionEvaluator::ReportLabelFnSyntaxError(int number, const QString& argumentText) {
    ReportLabelFnError(FunctionSyntaxError(LabelFunctionSyntax(number)) + argumentText);
}

void TFunctionEvaluator::ReportLabelFnError(const QString& message) {
    FLog->AddLineMessage(message, FLineReference);
    SetValid(false);
}

void TFunctionEvaluator::ReportLabelFnRefusal(const QString& message) {
    // A refusal is an error first, then also counted; the count is separate from the ok flag and
    // lasts until TakeLinesRefused.
    ReportLabelFnError(message);
    CountLineRefused();
}

void TFunctionEvaluator::ReportLabelFnTooLarge(int number, const QString& argumentText) {
    // The registered name ends with "(", which is cut off here. The argument text is filled in
    // last, so that a "%1" a user wrote in it is not taken for a placeholder.
    ReportLabelFnRefusal(QStringLiteral("Label function %1 makes a text longer than %2 characters: %3")
                           .arg(LabelFunctionName(number).chopped(1))
                           .arg(TBoundedText::MaxSize)
                           .arg(argumentText));
}

QString TFunctionEvaluator::LabelFnErrorResult(const TStringListD& arguments) {
    return QuoteIfNeeded(RemoveLineBreaks(arguments.Items().join(QString())));
}

}  // namespace tavomir
