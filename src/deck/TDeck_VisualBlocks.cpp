// The VISUAL block the visual editor opens for the main window's caret.
#include "deck/TDeck.h"

namespace tavomir {

int TDeck::FindVisualBlockAtCaret(int caretLineNumber) const {
    return FVisualBlocks.FindVisualBlockAtLine(caretLineNumber > 0 ? caretLineNumber - 1 : 0);
}

}  // namespace tavomir
