// The VISUAL block the visual editor opens for the main window's caret.
#include "deck/TDeck.h"

#include "deck/host/IMainWindow.h"

namespace tavomir {

int TDeck::FindVisualBlockAtCaret() const {
    const int caretLine = FMainWindow && Document().UiBound ? FMainWindow->CaretLineNumber() - 1 : 0;
    return FVisualBlocks.FindVisualBlockAtLine(caretLine);
}

}  // namespace tavomir
