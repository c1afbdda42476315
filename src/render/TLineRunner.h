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

namespace tavomir {

class TDeck;
class TFunctionEvaluator;

class TLineRunner {
public:
    // At most this many lines of a card get a highlight colour of their own.
    static constexpr int MaxHighlights = 28;
    // A loop that stepped this often asks whether to go on at each further NEXT.
    static constexpr int LoopQuestionSteps = 10000;

    // Work that does not depend on the card (the lines a partial build runs) is done here, once
    // per build.
    TLineRunner(TFunctionEvaluator& evaluator, TDeck& deck, const TDirectiveExecutors& executors, TBuildRun& run);

    // Runs the script lines for the card (or the canvas) of the pass.
    void RunLines(TCardPass& pass);
    // The number of script lines a pass runs: all of them, or with "Partial" those up to the
    // editor's caret line.
    int LineCount() const { return FLineCount; }
    // A runner on a drawing copy of the deck runs the lines the build's own runner runs.
    void SetLineCount(int count) { FLineCount = count; }

private:
    int PartialLineCount() const;
    void RunLine(TCardPass& pass, int& lineIndex);
    QStringList FrameGroupCopies(const QString& text);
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
    TLineParts PartsOf(const QString& text) const;
    // The parts of a script line's own text (lineIndex >= 0) are worked out once a build: the
    // text may hold a label's whole sequence, and cards share its parameters unchanged.
    const TLineParts& RememberedParts(const QString& text, int lineIndex);
    bool RunFlowKeyword(const QString& name, const QString& parameters);
    QString ApplySemicolonSyntax(const QString& parameters, int card, int lineIndex);
    QString WithCardRows(const QString& parameters, int card, int lineIndex) const;
    bool Dispatch(TCardPass& pass, int directiveNumber, const QString& parameters, int copyIndex, int& lineIndex);
    bool RunExecutor(const TDirectiveExecutor& executor, const TExecutorCall& call, int lineIndex);
    void RunFor(const QString& parameters, int& lineIndex);
    void RunNext(int& lineIndex);
    void HighlightDrawnArea(const QString& text, int lineIndex);
    void TintLastObjectRect(std::uint32_t color);
    QString EditorLineText(int lineNumber) const;
    double EvaluateForValue(const QString& parameter, int card);

    TFunctionEvaluator& FEvaluator;
    TDeck& FDeck;
    const TDirectiveExecutors& FExecutors;
    TBuildRun& FRun;
    int FLineCount = 0;
    std::vector<TLineParts> FLineParts;  // by line index
    bool FHighlightAll = false;
    bool FCanvasRealTime = false;
};

}  // namespace tavomir
