// The validation passes of TEngine in their fixed order, and the directive checker. A pass
// returns false to stop the run, after logging its own message.
#include "engine/TEngine.h"

#include <array>

#include "linking/LinkPass.h"
#include "linking/TValidationRun.h"

namespace tavomir {

namespace {

using TPassRun = bool (*)(TEngine& engine, TValidationRun& run);

// One run of the link pass. The deck's linked card count follows the largest count so far at
// once: the label pass after it reads it (AUTORANGE() hands out as many cards as there are rows),
// on the first validation of a script as on every later one.
bool RunLinks(TValidationRun& run, int step, bool first, int index) {
    const bool ok = ValidateLinks(run, step, first, run.LinkCounts[std::size_t(index)]);
    TEngine::KeepLinkedCardCount(run);
    return ok;
}

// The passes by number; the number also names the pass's intermediate dump.
constexpr std::array<TPassRun, TEngine::ValidationPassCount> ValidationPasses{{
    [](TEngine& engine, TValidationRun& run) { return engine.ScanScriptFirstPass(run); },
    [](TEngine& engine, TValidationRun& run) { return engine.ValidateVisualBlocks(run); },
    [](TEngine& engine, TValidationRun& run) { return engine.ValidateSections(run); },
    [](TEngine& engine, TValidationRun& run) { return engine.ExpandIncludes(run, TEngine::IncludesMayBeMissing); },
    [](TEngine& engine, TValidationRun& run) { return engine.ExpandFrameBlocks(run); },
    [](TEngine&, TValidationRun& run) { return RunLinks(run, 1, true, 0); },
    [](TEngine& engine, TValidationRun& run) { return engine.ExpandMacros(run); },
    [](TEngine&, TValidationRun& run) { return RunLinks(run, 1, false, 1); },
    [](TEngine& engine, TValidationRun& run) { return engine.AskInputs(run); },
    [](TEngine& engine, TValidationRun& run) { return engine.ValidateLabels(run, 1); },
    [](TEngine& engine, TValidationRun& run) { return engine.ExpandIncludes(run, TEngine::IncludesMustExist); },
    [](TEngine&, TValidationRun& run) { return RunLinks(run, 2, false, 2); },
}};

}  // namespace

bool TEngine::RunValidationPass(TValidationRun& run, int passNumber) {
    if (passNumber >= ValidationPassCount) return ValidateLabels(run, 2);
    return ValidationPasses[static_cast<std::size_t>(passNumber)](*this, run);
}

void TEngine::RunDirectiveChecker(TValidationRun& run) { CheckDirectiveParameters(run); }

}  // namespace tavomir
