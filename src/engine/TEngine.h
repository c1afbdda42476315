// The script engine: one instance held by the main window, working on the deck it is given.
#pragma once

#include "labels/TEngineCore.h"

namespace tavomir {

// Everything the engine learns about a script lives in the deck; the engine itself carries only
// the log, the line in hand and the ok flag (in its core) for the passes and functions it runs.
class TEngine : public TEngineCore {
public:
    explicit TEngine(TLog& log);
};

}  // namespace tavomir
