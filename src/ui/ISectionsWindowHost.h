// ISectionsWindowHost: what the sections window needs of the main window besides the cycle
// build's services: moving the editor to a line, and the Validate and Build actions.
#pragma once

#include "output/ISectionCycleHost.h"

namespace tavomir {

class ISectionsWindowHost : public ISectionCycleHost {
public:
    // Moves the current editor's caret to the start of the 0-based line and focuses the editor.
    virtual void MoveCaretToLine(int lineIndex) = 0;
    // The caret's 0-based line in the current editor.
    virtual int CaretLine() const = 0;
    virtual void Validate() = 0;
    virtual void Build() = 0;
};

}  // namespace tavomir
