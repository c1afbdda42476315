// What every card starts from besides the fresh values of its card state: the carried tables that
// one card's lines fill and the next card must find empty.
#pragma once

namespace tavomir {

struct TCardState;

// Empties the snaps, FLAGS defaults and track lines of the card before (so a race track's links
// never join cards), and the HTML key colours, keys and images when the settings ask for it. EDGE,
// the BRUSH style and the CHROMAKEY colours carry over from card to card, and so do the counters
// and the IF, SELECT and FOR state. autoCounters is the main window's switch for the automatic
// increments.
void ResetCardTables(TCardState& state, bool autoCounters);

}  // namespace tavomir
