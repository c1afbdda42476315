// The part of the script engine that label and frame functions work with: the log, the reference
// of the line in hand, the ok flag, and the evaluator that replaces label-function calls by their
// results.
#pragma once

#include <QString>
#include <QStringView>

#include "labels/LabelFunctionCalls.h"
#include "vocabulary/TStringListD.h"

namespace tavomir {

class TDeck;
class TLog;

class TEngineCore {
public:
    // Runaway guards: a function whose result holds its own call again (FILEREAD of a file that
    // reads itself) would otherwise rewrite for ever. Each rewriting rescans and rebuilds the
    // whole text, so a text that grows with every call also needs a bound on the characters
    // handled, or the stop would come only after minutes.
    static constexpr int MaxLabelFunctionRewritings = 100000;
    static constexpr qint64 MaxLabelFunctionWork = 500000000;

    explicit TEngineCore(TLog& log) : FLog(&log) {}
    virtual ~TEngineCore() = default;
    TEngineCore(const TEngineCore&) = delete;
    TEngineCore& operator=(const TEngineCore&) = delete;

    TLog& Log() const { return *FLog; }
    void SetLog(TLog& log) { FLog = &log; }
    // The origin of the script line in hand; every message of a label function carries it.
    const QString& LineReference() const { return FLineReference; }
    void SetLineReference(const QString& reference) { FLineReference = reference; }
    // The ok flag: cleared by every reported error, read by the callers after an evaluation.
    bool Valid() const { return FValid; }
    void SetValid(bool valid) { FValid = valid; }

    // The text with every complete call replaced by its result, innermost and leftmost first;
    // a result is scanned again, an incomplete call and what follows it stay as written.
    QString EvaluateLabelFunctions(TDeck& deck, const QString& text);
    // The text with the one call replaced by the result of its function.
    QString CallLabelFunction(TDeck& deck, const QString& text, const TLabelFunctionCall& call);

    // The label functions: each takes the text between the call's parentheses and returns the
    // text that replaces the call; problems go to the log and clear the ok flag.
    QString LabelFnAutoLabel(TDeck& deck, const QString& argumentText);
    QString LabelFnAutoRange(TDeck& deck, const QString& argumentText);
    QString LabelFnCalc(TDeck& deck, const QString& argumentText);
    QString LabelFnCaseString(TDeck& deck, const QString& argumentText);
    QString LabelFnColRgb(TDeck& deck, const QString& argumentText);
    QString LabelFnConcat(TDeck& deck, const QString& argumentText);
    QString LabelFnConcat1(TDeck& deck, const QString& argumentText);
    QString LabelFnCooFrame(TDeck& deck, const QString& argumentText);
    QString LabelFnCooFrames(TDeck& deck, const QString& argumentText);
    QString LabelFnCooIcon(TDeck& deck, const QString& argumentText);
    QString LabelFnDirFiles(TDeck& deck, const QString& argumentText);
    QString LabelFnEnvironment(TDeck& deck, const QString& argumentText);
    QString LabelFnEval(TDeck& deck, const QString& argumentText);
    QString LabelFnExpand(TDeck& deck, const QString& argumentText);
    QString LabelFnFileRead(TDeck& deck, const QString& argumentText);
    QString LabelFnFilter(TDeck& deck, const QString& argumentText);
    QString LabelFnFontName(TDeck& deck, const QString& argumentText);
    QString LabelFnGameIcons(TDeck& deck, const QString& argumentText);
    QString LabelFnGradientSeq(TDeck& deck, const QString& argumentText);
    QString LabelFnGroup(TDeck& deck, const QString& argumentText);
    QString LabelFnHtmlToAnsi(TDeck& deck, const QString& argumentText);
    QString LabelFnImageCreate(TDeck& deck, const QString& argumentText);
    QString LabelFnIndex(TDeck& deck, const QString& argumentText);
    QString LabelFnInfo(TDeck& deck, const QString& argumentText);
    QString LabelFnInfoFields(TDeck& deck, const QString& argumentText);
    QString LabelFnInfoFile(TDeck& deck, const QString& argumentText);
    QString LabelFnInfoSheets(TDeck& deck, const QString& argumentText);
    QString LabelFnJoin(TDeck& deck, const QString& argumentText);
    QString LabelFnJoinIf(TDeck& deck, const QString& argumentText);
    QString LabelFnLabelRange(TDeck& deck, const QString& argumentText);
    QString LabelFnLabelString(TDeck& deck, const QString& argumentText);
    QString LabelFnLabelSub(TDeck& deck, const QString& argumentText);
    QString LabelFnLength(TDeck& deck, const QString& argumentText);
    QString LabelFnLookup(TDeck& deck, const QString& argumentText);
    QString LabelFnMeasure(TDeck& deck, const QString& argumentText);
    QString LabelFnPdfMerge(TDeck& deck, const QString& argumentText);
    QString LabelFnPdfModule(TDeck& deck, const QString& argumentText);
    QString LabelFnPdfPages(TDeck& deck, const QString& argumentText);
    QString LabelFnProduct(TDeck& deck, const QString& argumentText);
    QString LabelFnRangeAdd(TDeck& deck, const QString& argumentText);
    QString LabelFnRangeCount(TDeck& deck, const QString& argumentText);
    QString LabelFnRangeIns(TDeck& deck, const QString& argumentText);
    QString LabelFnRangeInt(TDeck& deck, const QString& argumentText);
    QString LabelFnRangeLabel(TDeck& deck, const QString& argumentText);
    QString LabelFnRangeMerge(TDeck& deck, const QString& argumentText);
    QString LabelFnRangeMul(TDeck& deck, const QString& argumentText);
    QString LabelFnRangeRem(TDeck& deck, const QString& argumentText);
    QString LabelFnRangeRep(TDeck& deck, const QString& argumentText);
    QString LabelFnRangeRev(TDeck& deck, const QString& argumentText);
    QString LabelFnRangeSub(TDeck& deck, const QString& argumentText);
    QString LabelFnRangeTrans(TDeck& deck, const QString& argumentText);
    QString LabelFnRepeat(TDeck& deck, const QString& argumentText);
    QString LabelFnReplace(TDeck& deck, const QString& argumentText);
    QString LabelFnRound(TDeck& deck, const QString& argumentText);
    QString LabelFnSaveLabel(TDeck& deck, const QString& argumentText);
    QString LabelFnSchema(TDeck& deck, const QString& argumentText);
    QString LabelFnStringLabel(TDeck& deck, const QString& argumentText);
    QString LabelFnStringSub(TDeck& deck, const QString& argumentText);
    QString LabelFnTagFrame(TDeck& deck, const QString& argumentText);
    QString LabelFnTokenize(TDeck& deck, const QString& argumentText);
    QString LabelFnTokenizeSeq(TDeck& deck, const QString& argumentText);
    QString LabelFnTranslate(TDeck& deck, const QString& argumentText);
    QString LabelFnTrimString(TDeck& deck, const QString& argumentText);

protected:
    // Calls label function 1..63. Virtual only so that tests can check the rewriting with
    // functions of their own.
    virtual QString DispatchLabelFunction(TDeck& deck, int number, const QString& argumentText);

    // The steps every label function shares.
    // Steps 1 and 2: the arguments split at "," (quotes keep commas), each one expanded now
    // unless it waits for the card being built; character codes are decoded on request.
    TStringListD SplitLabelFnArguments(TDeck& deck, const QString& argumentText, bool decodeCodes = false);
    // Step 3: whether the number of arguments is one of the accepted counts (a range text such
    // as "2-5" or "1,3"); when it is not, the syntax error is logged and the ok flag cleared.
    bool CheckLabelFnArgumentCount(int number, const TStringListD& arguments, QStringView acceptedCounts,
                                   const QString& argumentText);
    // "Incorrect function  syntax <...> : " with the call's argument text as written.
    void ReportLabelFnSyntaxError(int number, const QString& argumentText);
    // Any message of a label function: one log line with the line reference, the ok flag cleared.
    void ReportLabelFnError(const QString& message);
    // The usual result after an error: the arguments run together, without line breaks, quoted
    // when needed.
    static QString LabelFnErrorResult(const TStringListD& arguments);

    // The runaway guards in force; tests lower them.
    int FMaxRewritings = MaxLabelFunctionRewritings;
    qint64 FMaxRewritingWork = MaxLabelFunctionWork;

private:
    QString LabelFnNotYetAvailable(int number);

    TLog* FLog;
    QString FLineReference;
    bool FValid = true;
};

}  // namespace tavomir
