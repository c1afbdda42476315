// The evaluator of label and frame functions: it replaces their calls in a text by their results,
// and carries what the functions work with: the log, the reference of the line in hand, the ok
// flag. The functions themselves are registered by number (LabelFunctions.h, FrameFunctions.h).
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <utility>

#include "deck/host/WindowRoles.h"
#include "labels/FrameFunctionConventions.h"
#include "labels/LabelFunctionCalls.h"
#include "platform/FileResult.h"
#include "vocabulary/TLabel.h"
#include "vocabulary/TStringListD.h"

namespace tavomir {

class TDeck;
struct TCardContext;
class TLog;

// One frame-function call in hand: the label it defines, the name of its frames, its arguments.
struct TFrameFnCall {
    TFrameFunction Function = FRAMEFN_NONE;
    QString LabelName;  // as written, with its square brackets: "[grid]"
    QString FrameName;  // the label's name without brackets, upper-cased where the function says
    TStringListD Arguments;
    QString Value;  // the whole label value the call stands in, for the syntax message
};

// The text that replaces the call; not completed when an error stopped the function before it
// defined its frames.
struct TFrameFnResult {
    QString Text;
    bool Completed = true;
};

class TFunctionEvaluator {
public:
    // Runaway guards: a function whose result holds its own call again (FILEREAD of a file that
    // reads itself) would otherwise rewrite for ever. Each rewriting rescans and rebuilds the
    // whole text, so a text that grows with every call also needs a bound on the characters
    // handled, or the stop would come only after minutes.
    static constexpr int MaxLabelFunctionRewritings = 100000;
    static constexpr qint64 MaxLabelFunctionWork = 500000000;

    explicit TFunctionEvaluator(TLog& log) : FLog(&log) {}
    virtual ~TFunctionEvaluator() = default;
    TFunctionEvaluator(const TFunctionEvaluator&) = delete;
    TFunctionEvaluator& operator=(const TFunctionEvaluator&) = delete;

    TLog& Log() const { return *FLog; }
    // The characters one evaluation may handle; FILTER's comparisons of each element with the
    // elements before it draw on the same bound.
    qint64 MaxWork() const { return FMaxRewritingWork; }
    void SetLog(TLog& log) { FLog = &log; }
    // The origin of the script line in hand; every message of a label function carries it.
    const QString& LineReference() const { return FLineReference; }
    void SetLineReference(const QString& reference) { FLineReference = reference; }
    // The labels of the linked fields a validation made, by bracketed name in any case: a line
    // that names them may grow past the line bound, which is for the lines a user writes.
    // A linked field's label comes with the rows the link pass read; a label defined from such
    // a label has none yet, and keeps the rows it was given before.
    void ClearLinkedLabels() { FLinkedLabels.clear(); }
    void AddLinkedLabel(const QString& bracketedName, TLabelRows rows = {}) {
        TLabelRows& known = FLinkedLabels[bracketedName.toUpper()];
        if (rows) known = std::move(rows);
    }
    bool IsLinkedLabel(const QString& bracketedName) const { return FLinkedLabels.contains(bracketedName.toUpper()); }
    TLabelRows LinkedRows(const QString& bracketedName) const { return FLinkedLabels.value(bracketedName.toUpper()); }

    // The roles of the validation or build in hand, through which label functions report progress,
    // ask the game-icon window and read the script counters; none outside a step
    // (TStepRolesScope).
    const TWindowRoles& StepRoles() const { return FStepRoles; }

    // The ok flag: cleared by every reported error, read by the callers after an evaluation.
    bool Valid() const { return FValid; }
    void SetValid(bool valid) { FValid = valid; }

    // The text with every complete call replaced by its result, innermost and leftmost first;
    // a result is scanned again, an incomplete call and what follows it stay as written.
    QString EvaluateLabelFunctions(const TCardContext& card, const QString& text);
    // The text with the one call replaced by the result of its function.
    QString CallLabelFunction(const TCardContext& card, const QString& text, const TLabelFunctionCall& call);

    // Frames (TFunctionEvaluator_Frames.cpp). Every named frame enters the deck through DefineFrame:
    // the frame lines of a script ("<name>" and x, y, width, height, and a tag as a fifth value)
    // and every frame function. Errors are logged with the line reference and clear the ok flag.
    void DefineFrame(const TCardContext& card, const QString& nameText, const QString& valueText, bool append,
                     const QString& group);
    // A frame line: "<name>" adds a frame, "</name>" changes the first frame of that name.
    void DefineFrameLine(const TCardContext& card, const QString& nameText, const QString& valueText);
    // The frame enclosed by the four walls of a maze cell, and a frame equal to one wall (side 1
    // top, 2 right, 3 bottom, 4 left); column and row from 1; nothing when a wall is missing.
    void DefineMazeCellFrame(const TCardContext& card, const QStringList& wallFrames, int width, int height, int column,
                             int row, const QString& name, bool append, const QString& group);
    void DefineMazeWallFrame(const TCardContext& card, const QStringList& wallFrames, int width, int height, int column,
                             int row, int side, const QString& name, bool append, const QString& group);
    // FRAMETRANS on one frame: moved by the offsets, then by the flag resized (S, C), mirrored
    // (H, V, M), rotated (R) or kept (N); the new coordinate text, empty after an error.
    QString TransformFrames(const TCardContext& card, const QString& frameValue, const QString& offsetX,
                            const QString& offsetY, const QString& flag, const QString& changeX, const QString& changeY,
                            const QString& angle);

    // Frame functions (TFunctionEvaluator_FrameFunctions.cpp): the label's value with every call of
    // the 21 frame functions replaced, looked for one function after the other in a fixed order.
    QString EvaluateFrameFunctions(const TCardContext& card, const QString& labelName, const QString& value);

    // The steps every label function shares.
    // Steps 1 and 2: the arguments split at "," (quotes keep commas), each one expanded now
    // unless it waits for the card being built; character codes are decoded on request.
    TStringListD SplitLabelFnArguments(const TCardContext& card, const QString& argumentText, bool decodeCodes = false);
    // Step 3: whether the number of arguments is one of the accepted counts (a range text such
    // as "2-5" or "1,3"); when it is not, the syntax error is logged and the ok flag cleared.
    bool CheckLabelFnArgumentCount(int number, const TStringListD& arguments, QStringView acceptedCounts,
                                   const QString& argumentText);
    // "Incorrect function  syntax <...> : " with the call's argument text as written.
    void ReportLabelFnSyntaxError(int number, const QString& argumentText);
    // Any message of a label function: one log line with the line reference, the ok flag cleared.
    void ReportLabelFnError(const QString& message);
    // The message of a limit of the program that refused a label function: as an error, and the
    // line counted as refused until whoever applies the evaluation takes the count.
    void ReportLabelFnRefusal(const QString& message);
    void CountLineRefused() { ++FLinesRefused; }
    // The lines refused since the count was last taken, which starts again from 0: a validation
    // adds them to the deck's count, a card pass to the card's result.
    int TakeLinesRefused() { return std::exchange(FLinesRefused, 0); }
    // A result that would pass the size bound of one script line (TBoundedText): a refusal.
    void ReportLabelFnTooLarge(int number, const QString& argumentText);
    // The usual result after an error: the arguments run together, without line breaks, quoted
    // when needed.
    static QString LabelFnErrorResult(const TStringListD& arguments);

    // The checks the frame functions share; each reports its problem and clears the ok flag.
    // The flag text (upper-cased) holds only the function's letters and blanks, or braces.
    bool CheckFrameFnFlags(TFrameFunction function, const QString& flags);
    // The named frames all belong to the group of the first; a missing frame has no group.
    bool CheckFramesInOneGroup(const TCardContext& card, TFrameFunction function, const QStringList& frameNames);
    // The usual result after an error: the joined arguments, the function not completed.
    static TFrameFnResult FrameFnErrorResult(const TFrameFnCall& call);

    // The column names of the first row of a linked data file (of the named sheet of a workbook),
    // read with the deck's link settings, each added to the names unless the names hold it
    // already (letter case aside). A missing file adds nothing. The link readers sit above the
    // label functions, so the script engine provides them; this evaluator reads no file.
    virtual void ReadLinkFileHeader(const TDeck& deck, const QString& fileName, QStringList& names,
                                    const QString& sheetName);

    // SAVELABEL's workbook: the comma-separated rows as the one sheet of a new workbook, numbers
    // becoming number cells, through a temporary file that replaces the file only once complete.
    // The workbook writer sits with the link readers, so the script engine provides it; this
    // evaluator writes no workbook and says so.
    virtual TFileResult WriteWorkbookRows(const QStringList& rows, const QString& fileName, const QString& sheetName);

protected:
    // Call the function registered under the number. Virtual only so that tests can check the
    // evaluators with functions of their own.
    virtual QString DispatchLabelFunction(const TCardContext& card, int number, const QString& argumentText);
    virtual TFrameFnResult DispatchFrameFunction(const TCardContext& card, TFrameFnCall& call);

    // The runaway guards in force; tests lower them.
    int FMaxRewritings = MaxLabelFunctionRewritings;
    qint64 FMaxRewritingWork = MaxLabelFunctionWork;

private:
    friend class TStepRolesScope;

    // One round of a frame function's loop; false when the loop ends.
    bool EvaluateNextFrameFunctionCall(const TCardContext& card, const TFrameFunctionInfo& function,
                                       const QString& labelName, QString& value);
    void ApplyFrameReplaceRule(const TCardContext& card, const QString& frameName);

    TLog* FLog;
    QString FLineReference;
    QHash<QString, TLabelRows> FLinkedLabels;  // by upper-case name
    bool FValid = true;
    int FLinesRefused = 0;
    TWindowRoles FStepRoles;
};

// The roles of one validation or build handed to the evaluator for the step's duration; the
// roles it had before come back at the end, so that a step run inside another (the validation a
// build starts) leaves the outer step's roles in place.
class TStepRolesScope {
public:
    TStepRolesScope(TFunctionEvaluator& evaluator, const TWindowRoles& roles)
        : FEvaluator(evaluator), FOuter(evaluator.FStepRoles) {
        FEvaluator.FStepRoles = roles;
    }
    ~TStepRolesScope() { FEvaluator.FStepRoles = FOuter; }
    TStepRolesScope(const TStepRolesScope&) = delete;
    TStepRolesScope& operator=(const TStepRolesScope&) = delete;

private:
    TFunctionEvaluator& FEvaluator;
    TWindowRoles FOuter;
};

}  // namespace tavomir
