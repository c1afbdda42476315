// The VISUAL block the visual editor opens for the main window's caret.
#include "deck/TDeck.h"

#include "deck/host/WindowRoles.h"

namespace tavomir {

int TDeck::FindVisualBlockAtCaret() const {
    const IBuildControls* controls = BoundWindowRoles().Build;
    const int caretLine = controls ? controls->CaretLineNumber() - 1 : 0;
    return FVisualBlocks.FindVisualBlockAtLine(caretLine);
}

}  // namespace tavomir
