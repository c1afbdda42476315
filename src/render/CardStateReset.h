// What every card starts from: the drawing, text and output state that one card's lines may
// change and the next card must not inherit.
#pragma once

namespace tavomir {

class TDeck;

// Puts the deck's per-card state back to its defaults before a card's lines run. EDGE, the BRUSH
// style and the CHROMAKEY colours carry over from card to card; so do the counters and the IF,
// SELECT and FOR state. autoCounters is the main window's switch for the automatic increments.
void ResetCardState(TDeck& deck, bool autoCounters);

}  // namespace tavomir
