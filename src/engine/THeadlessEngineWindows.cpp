// THeadlessEngineWindows: the virtual table's records stay the engine's own.
#include "engine/THeadlessEngineWindows.h"

#include "engine/TEngine.h"

namespace tavomir {

IVirtualTable& THeadlessEngineWindows::Table() { return FEngine.TableRecords(); }

}  // namespace tavomir
