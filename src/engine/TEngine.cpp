// The script engine.
#include "engine/TEngine.h"

#include "engine/IEngineWindows.h"

namespace tavomir {

TEngine::TEngine(TLog& log) : TFunctionEvaluator(log) {}

IVirtualTable& TEngine::Table() { return FWindows ? FWindows->Table() : FTableRecords; }

}  // namespace tavomir
