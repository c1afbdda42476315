// The line loop of one card pass: comments skipped, one copy of a line per frame of a frame group
// it names, IF and SELECT followed, inline label functions and the ";" parameter syntax resolved,
// the line handed to its directive's executor, FOR and NEXT run, the counters given back when a
// directive did not apply, the time of each directive summed and drawn areas highlighted.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "render/DirectiveExecutors.h"
#include "render/TBuildRun.h"
#include "render/TLabelFunctionValues.h"

namespace tavomir {

class TDeck;
class TDeckBuild;
class TFunctionEvaluator;
struct TRunContext;

class TLineRunner {
public:
    // At most this many lines of a card get a highlight colour of their own.
    static constexpr int MaxHighlights = 28;
    // A loop that stepped this often asks whether to go on at each further NEXT.
    static constexpr int LoopQuestionSteps = 10000;

    // Work that does not depend on the card (the lines a partial build runs) is done here, once
    // per build. The lines read the deck and change only the pass's card state and result; build
    // is the build's own hold on the deck, null on a card worker.
    TLineRunner(TFunctionEvaluator& evaluator, const TDeck& deck, TDeckBuild* build,
                const TDirectiveExecutors& executors, TBuildRun& run);

    // Runs the script lines for the card (or the canvas) of the pass.
    void RunLines(TCardPass& pass);
    // The number of script lines a pass runs: all of them, or with "Partial" those up to the
    // editor's caret line.
    int LineCount() const { return FLineCount; }
    // A runner of a card worker runs the lines the build's own runner runs.
    void SetLineCount(int count) { FLineCount = count; }
    // The build's thread may keep what the label functions of a card's lines give apart from the
    // pass: the texts (kept) and what they give the deck's lists (keptResult); null keeps nothing
    // apart, and the lists' entries go to the pass's result. A card worker takes the texts from
    // what the build's thread kept for the card instead of evaluating them (null: a line with
    // label functions is an error on a worker).
    void KeepLabelFunctions(TLabelFunctionValues* kept, TCardResult* keptResult) {
        FKeptLabelFunctions = kept;
        FKeptLabelFunctionResult = keptResult;
    }
    void TakeLabelFunctions(const TLabelFunctionValues* handed) { FHandedLabelFunctions = handed; }
    // Only the executors of these script lines run (by line index); the others' lines count as
    // applied. Null runs every line.
    void RunExecutorsOf(const std::vector<bool>* lines) { FExecutedLines = lines; }

private:
    int PartialLineCount() const;
    void RefuseLoops(TCardPass& pass, int lineIndex);
    void RunLine(TCardPass& pass, int& lineIndex);
    QStringList FrameGroupCopies(TCardState& state, const QString& text);
    // A line's text taken apart, with what its parameters hold: the same on every card.
    struct TLineParts {
        QString Text;
        QString Name;
        QString Parameters;
        int PaddedMarks = 0;
        bool LabelFunctions = false;
        bool Semicolons = false;
        bool FrameNameMarker = false;  // the text holds the frame-name marker
        bool RowReferences = false;    // the text names linked rows by number
    };
    void RunCopy(TCardPass& pass, const QString& text, int copyIndex, int& lineIndex);
    TLineParts PartsOf(const TRunContext& run, const QString& text) const;
    // The parts of a script line's own text (lineIndex >= 0) are worked out once a build: the
    // text may hold a label's whole sequence, and cards share its parameters unchanged.
    const TLineParts& RememberedParts(const TRunContext& run, const QString& text, int lineIndex);
    QString EvaluateLabelFunctions(TCardPass& pass, int lineIndex, const QString& parameters);
    QString HandedLabelFunctions(int lineIndex, const QString& parameters) const;
    void RunFlowKeyword(TCardPass& pass, const QString& name, const QString& parameters);
    QString ApplySemicolonSyntax(TCardState& state, const QString& parameters, int card, int lineIndex);
    QString WithCardRows(TCardState& state, const QString& parameters, int card, int lineIndex) const;
    bool Dispatch(TCardPass& pass, int directiveNumber, const QString& parameters, int copyIndex, int& lineIndex);
    bool RunExecutor(const TDirectiveExecutor& executor, const TExecutorCall& call, int lineIndex);
    void RunFor(TCardState& state, const QString& parameters, int& lineIndex);
    void RunNext(TCardState& state, int& lineIndex);
    void HighlightDrawnArea(TCardState& state, const QString& text, int lineIndex);
    static void TintLastObjectRect(TCardState& state, std::uint32_t color);
    static QString EditorLineText(const TRunContext& run, int lineNumber);
    double EvaluateForValue(TCardState& state, const QString& parameter, int card);

    TFunctionEvaluator& FEvaluator;
    const TDeck& FDeck;
    TDeckBuild* FBuild;
    const TDirectiveExecutors& FExecutors;
    TBuildRun& FRun;
    int FLineCount = 0;
    std::vector<TLineParts> FLineParts;  // by line index
    bool FHighlightAll = false;
    bool FCanvasRealTime = false;
    TLabelFunctionValues* FKeptLabelFunctions = nullptr;
    TCardResult* FKeptLabelFunctionResult = nullptr;
    const TLabelFunctionValues* FHandedLabelFunctions = nullptr;
    const std::vector<bool>* FExecutedLines = nullptr;
};

}  // namespace tavomir
