// What every card starts from besides its card state: the deck's tables that one card's lines
// fill and the next card must find empty.
#pragma once

namespace tavomir {

class TDeck;

// Empties the icons, snaps, icon areas, FLAGS defaults and track lines of the card before (so
// a race track's links never join cards), and the HTML key colours when the settings ask for it. The card state itself starts afresh by assignment (see
// FreshCardState); EDGE, the BRUSH style and the CHROMAKEY colours carry over from card to card,
// and so do the counters and the IF, SELECT and FOR state. autoCounters is the main window's
// switch for the automatic increments.
void ResetCardTables(TDeck& deck, bool autoCounters);

}  // namespace tavomir
