// The directive checker as the last pass of TEngine's validation.
#include "engine/TDirectiveChecker.h"
#include "engine/TEngine.h"

namespace tavomir {

void TEngine::CheckDirectiveParameters(TValidationRun& run) {
    TDirectiveChecker checker(*this, run);
    checker.CheckDirectiveParameters();
}

}  // namespace tavomir
