// The label-function evaluator: rewriting a text call by call, the dispatch by function number,
// and the steps that every label function shares.
#include "labels/TEngineCore.h"

#include <array>

#include "deck/TDeck.h"
#include "deck/TLog.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/CanExpandNow.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/TokenTools.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

using TLabelFnMethod = QString (TEngineCore::*)(TDeck&, const QString&);

// In function-number order: entry n - 1 is label function n.
const std::array<TLabelFnMethod, LABELFN_TRIMSTRING> LabelFnMethods = {
    &TEngineCore::LabelFnAutoLabel,   &TEngineCore::LabelFnAutoRange,   &TEngineCore::LabelFnCalc,
    &TEngineCore::LabelFnCaseString,  &TEngineCore::LabelFnColRgb,      &TEngineCore::LabelFnConcat,
    &TEngineCore::LabelFnConcat1,     &TEngineCore::LabelFnCooFrame,    &TEngineCore::LabelFnCooFrames,
    &TEngineCore::LabelFnCooIcon,     &TEngineCore::LabelFnDirFiles,    &TEngineCore::LabelFnEnvironment,
    &TEngineCore::LabelFnEval,        &TEngineCore::LabelFnExpand,      &TEngineCore::LabelFnFileRead,
    &TEngineCore::LabelFnFilter,      &TEngineCore::LabelFnFontName,    &TEngineCore::LabelFnGameIcons,
    &TEngineCore::LabelFnGradientSeq, &TEngineCore::LabelFnGroup,       &TEngineCore::LabelFnHtmlToAnsi,
    &TEngineCore::LabelFnImageCreate, &TEngineCore::LabelFnIndex,       &TEngineCore::LabelFnInfo,
    &TEngineCore::LabelFnInfoFields,  &TEngineCore::LabelFnInfoFile,    &TEngineCore::LabelFnInfoSheets,
    &TEngineCore::LabelFnJoin,        &TEngineCore::LabelFnJoinIf,      &TEngineCore::LabelFnLabelRange,
    &TEngineCore::LabelFnLabelString, &TEngineCore::LabelFnLabelSub,    &TEngineCore::LabelFnLength,
    &TEngineCore::LabelFnLookup,      &TEngineCore::LabelFnMeasure,     &TEngineCore::LabelFnPdfMerge,
    &TEngineCore::LabelFnPdfModule,   &TEngineCore::LabelFnPdfPages,    &TEngineCore::LabelFnProduct,
    &TEngineCore::LabelFnRangeAdd,    &TEngineCore::LabelFnRangeCount,  &TEngineCore::LabelFnRangeIns,
    &TEngineCore::LabelFnRangeInt,    &TEngineCore::LabelFnRangeLabel,  &TEngineCore::LabelFnRangeMerge,
    &TEngineCore::LabelFnRangeMul,    &TEngineCore::LabelFnRangeRem,    &TEngineCore::LabelFnRangeRep,
    &TEngineCore::LabelFnRangeRev,    &TEngineCore::LabelFnRangeSub,    &TEngineCore::LabelFnRangeTrans,
    &TEngineCore::LabelFnRepeat,      &TEngineCore::LabelFnReplace,     &TEngineCore::LabelFnRound,
    &TEngineCore::LabelFnSaveLabel,   &TEngineCore::LabelFnSchema,      &TEngineCore::LabelFnStringLabel,
    &TEngineCore::LabelFnStringSub,   &TEngineCore::LabelFnTagFrame,    &TEngineCore::LabelFnTokenize,
    &TEngineCore::LabelFnTokenizeSeq, &TEngineCore::LabelFnTranslate,   &TEngineCore::LabelFnTrimString,
};

}  // namespace

// Each pass finds one complete call, replaces it and searches the new text from its start, because
// a result may hold calls or complete one around it. The ok flag is not reset here: a caller that
// wants a verdict on this text alone must set it to true first.
QString TEngineCore::EvaluateLabelFunctions(TDeck& deck, const QString& text) {
    if (text.isEmpty()) return text;
    QString result = text;
    // Sums the text length before each rewriting, as a measure of the characters scanned and
    // copied. At the default bound, a text that stays 50,000 characters long passes 10,000
    // rewritings and stops at the next.
    qint64 work = 0;
    for (int rewritings = 0;; ++rewritings) {
        const TLabelFunctionCall call = FindNextFunctionCall(result);
        if (!call.IsComplete()) return result;
        work += result.size();
        // The guards are tested only once another complete call is found, so a text with exactly
        // the permitted number of calls still finishes without an error. With a limit of 2, the
        // second call is replaced and a third one is refused.
        if (rewritings == FMaxRewritings || work > FMaxRewritingWork) {
            // The original text is appended after arg() has run, so a "%1" in the script is not
            // taken for a placeholder. The message shows that text rather than the rewritten one,
            // which may have grown very long.
            ReportLabelFnError(QStringLiteral("Label functions stopped after %1 calls, a result may hold its own "
                                              "call again: ").arg(rewritings) + text);
            // The text comes back as far as it was rewritten, with the refused call still in it.
            return result;
        }
        result = CallLabelFunction(deck, result, call);
    }
}

// OpenPosition is the index just after "(" and ClosePosition the index just after ")". In
// "aF(12)b", with the name "F(", they are 3 and 6: the argument text is "12", the prefix length is
// 3 - 2 = 1, and "a" and "b" are kept around the result.
QString TEngineCore::CallLabelFunction(TDeck& deck, const QString& text, const TLabelFunctionCall& call) {
    const QString argumentText = text.mid(call.OpenPosition, call.ClosePosition - call.OpenPosition - 1);
    const QString functionResult = DispatchLabelFunction(deck, call.Number, argumentText);
    // The name's length counts its "(", so the part in front ends just before the name.
    const qsizetype prefixLength = call.OpenPosition - LabelFunctionName(call.Number).size();
    return text.left(prefixLength) + functionResult + text.mid(call.ClosePosition);
}

QString TEngineCore::DispatchLabelFunction(TDeck& deck, int number, const QString& argumentText) {
    // A number outside the table gives an empty text without a message. The test must come before
    // the subtraction below, as 0 would become a huge unsigned index.
    if (number < 1 || number > LABELFN_TRIMSTRING) return QString();
    return (this->*LabelFnMethods[static_cast<std::size_t>(number - 1)])(deck, argumentText);
}

// The split comes before the expansion, so a comma that an expansion brings in stays inside its
// argument and does not change the argument count.
TStringListD TEngineCore::SplitLabelFnArguments(TDeck& deck, const QString& argumentText, bool decodeCodes) {
    TStringListD arguments;
    arguments.SetCommaText(argumentText);
    // The loop variable is a reference, so expanded texts overwrite the list entries. An argument
    // that cannot be expanded yet keeps its braces.
    for (QString& argument : arguments.Items())
        if (CanExpandNow(deck.Counters, argument))
            argument = ExpandBraces(argument, deck.Counters, &deck.LabelNames, &deck.LabelValues, decodeCodes, deck.Run());
    return arguments;
}

// Only reports the problem: on false the calling function must itself stop and return its error
// result. The message quotes the argument text from before splitting and expansion.
bool TEngineCore::CheckLabelFnArgumentCount(int number, const TStringListD& arguments, QStringView acceptedCounts,
                                            const QString& argumentText) {
    if (RangeListContains(acceptedCounts, arguments.Count())) return true;
    ReportLabelFnSyntaxError(number, argumentText);
    return false;
}

void TEngineCore::ReportLabelFnSyntaxError(int number, const QString& argumentText) {
    ReportLabelFnError(FunctionSyntaxError(LabelFunctionSyntax(number)) + argumentText);
}

// The flag stays false after the first error, whatever succeeds later, until a caller sets it
// again.
void TEngineCore::ReportLabelFnError(const QString& message) {
    FLog->AddLineMessage(message, FLineReference);
    SetValid(false);
}

// Joins without a separator, so "1" and "2" become "12". Quoting comes last because it has to
// judge the joined text as a whole. Nothing is logged here; the error must have been reported
// before.
QString TEngineCore::LabelFnErrorResult(const TStringListD& arguments) {
    return QuoteIfNeeded(RemoveLineBreaks(arguments.Items().join(QString())));
}

// Writes to the log directly instead of through ReportLabelFnError, which would clear the ok flag
// and make the script count as faulty. chopped(1) drops the "(" that ends the name.
QString TEngineCore::LabelFnNotYetAvailable(int number) {
    FLog->AddLineMessage(QStringLiteral("The label function ") + LabelFunctionName(number).chopped(1) +
                             QStringLiteral(" is not available in this version"),
                         FLineReference);
    return QString();
}

}  // namespace tavomir
