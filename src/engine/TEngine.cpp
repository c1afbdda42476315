// The script engine.
#include "engine/TEngine.h"

namespace tavomir {

TEngine::TEngine(TLog& log) : TFunctionEvaluator(log) {}

}  // namespace tavomir
