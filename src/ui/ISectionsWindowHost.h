// ISectionsWindowHost: what the sections window needs of the main window: the script's lines,
// moving the editor to a line, the Validate and Build actions, and the cycle build.
#pragma once

#include "output/ISectionCycleHost.h"
#include "output/TSectionCycle.h"

namespace tavomir {

class ISectionsWindowHost : public ISectionScriptHost {
public:
    // Builds every section of the list alone in turn, switching them in the script's lines.
    virtual void CycleBuild(TSectionList& sections, TSectionCycleOptions options) = 0;
    // Moves the current editor's caret to the start of the 0-based line and focuses the editor.
    virtual void MoveCaretToLine(int lineIndex) = 0;
    // The caret's 0-based line in the current editor.
    virtual int CaretLine() const = 0;
    virtual void Validate() = 0;
    virtual void Build() = 0;
};

}  // namespace tavomir
