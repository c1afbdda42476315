// The cards' starts worked out on the build's own thread.
#include "render/TCardStarts.h"

namespace tavomir {

TCardStarts::TCardStarts(TFunctionEvaluator& evaluator, const TDeck& deck, TDeckBuild* build,
                         const TCardState& deckState, const TBuildRun& run, const TDirectiveExecutors& executors,
                         std::vector<bool> firstPassLines, int lineCount, bool autoCounters)
    : FFirstPassLines(std::move(firstPassLines)),
      FState(deckState),
      FRun(QuietRun(run, FLog)),
      FLines(evaluator, deck, build, executors, FRun),
      FDrawing(deck, FState, build, FRun, FLines, autoCounters) {
    FLines.SetLineCount(lineCount);
    FLines.RunExecutorsOf(&FFirstPassLines);
}

// The passes log nothing and ask nobody: the workers' passes over the same lines do.
TBuildRun TCardStarts::QuietRun(const TBuildRun& run, TLog& log) {
    log.SetEnabled(false);
    TBuildRun quiet = run;
    quiet.Log = &log;
    quiet.Roles = {};
    return quiet;
}

TCardStart TCardStarts::Next(int card) {
    TCardStart start{FState.Carried, FState.Work.Fonts, {}, {}};
    FLines.KeepLabelFunctions(&start.LabelFunctions, &start.LabelFunctionResult);
    // The card's worker draws the card and does what its lines do outside it.
    TCardResult unused;
    unused.OutsideEffects = TOutsideEffects::Dropped;
    FDrawing.RunLines(card, unused);
    FLines.KeepLabelFunctions(nullptr, nullptr);
    return start;
}

TCardStart TCardStarts::TakeRest() { return {std::move(FState.Carried), FState.Work.Fonts, {}, {}}; }

}  // namespace tavomir
