// The virtual table's entries kept without a window.
#include "engine/TTableRecords.h"

namespace tavomir {

void TTableRecords::Reset(TDeck& deck) {
    Deck = &deck;
    Decks.clear();
    Tokens.clear();
    Draws.clear();
}

}  // namespace tavomir
