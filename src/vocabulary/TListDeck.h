// The open decks, one per script tab in tab order; closing a tab deletes its deck.
#pragma once

#include "vocabulary/TOwningList.h"

namespace tavomir {

class TDeck;

// Deleting or clearing needs the complete TDeck where it happens (the main window).
class TListDeck : public TOwningList<TDeck> {
public:
    TDeck& GetDeck(int index) const { return Item(index); }
};

}  // namespace tavomir
