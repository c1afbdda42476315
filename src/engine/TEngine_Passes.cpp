// The validation passes of TEngine in their fixed order, and the directive checker. A pass
// returns false to stop the run, after logging its own message.
#include "engine/TEngine.h"

#include <array>

#include "linking/LinkPass.h"
#include "linking/TValidationRun.h"

namespace tavomir {

namespace {

using TPassRun = bool (*)(TEngine& engine, TValidationRun& run);

// The passes by number; the number also names the pass's intermediate dump.
constexpr std::array<TPassRun, TEngine::ValidationPassCount> ValidationPasses{{
    [](TEngine& engine, TValidationRun& run) { return engine.ScanScriptFirstPass(run); },
    [](TEngine& engine, TValidationRun& run) { return engine.ValidateVisualBlocks(run); },
    [](TEngine& engine, TValidationRun& run) { return engine.ValidateSections(run); },
    [](TEngine& engine, TValidationRun& run) { return engine.ExpandIncludes(run, TEngine::IncludesMayBeMissing); },
    [](TEngine& engine, TValidationRun& run) { return engine.ExpandFrameBlocks(run); },
    [](TEngine&, TValidationRun& run) { return ValidateLinks(run, 1, true, run.LinkCounts[0]); },
    [](TEngine& engine, TValidationRun& run) { return engine.ExpandMacros(run); },
    [](TEngine&, TValidationRun& run) { return ValidateLinks(run, 1, false, run.LinkCounts[1]); },
    [](TEngine& engine, TValidationRun& run) { return engine.AskInputs(run); },
    [](TEngine& engine, TValidationRun& run) { return engine.ValidateLabels(run, 1); },
    [](TEngine& engine, TValidationRun& run) { return engine.ExpandIncludes(run, TEngine::IncludesMustExist); },
    [](TEngine&, TValidationRun& run) { return ValidateLinks(run, 2, false, run.LinkCounts[2]); },
}};

}  // namespace

bool TEngine::RunValidationPass(TValidationRun& run, int passNumber) {
    if (passNumber >= ValidationPassCount) return ValidateLabels(run, 2);
    return ValidationPasses[static_cast<std::size_t>(passNumber)](*this, run);
}

void TEngine::RunDirectiveChecker(TValidationRun& run) { CheckDirectiveParameters(run); }

}  // namespace tavomir
