// TScriptTextLines: a deck's script held as lines of text in memory.
#include "session/TScriptTextLines.h"

#include "deck/TDeck.h"
#include "platform/TextLines.h"

namespace tavomir {

TScriptTextLines::TScriptTextLines(TDeck& deck, const QString& scriptText)
    : FDeck(deck), FLines(SplitScriptLines(scriptText)) {}

void TScriptTextLines::ReplaceScriptLine(int index, const QString& text) {
    if (index < 0 || index >= FLines.size()) return;
    FLines[index] = text;
    FDeck.SetModified(true);
}

TCommentStyle TScriptTextLines::CommentStyle() const { return FDeck.Run().Comments; }

}  // namespace tavomir
