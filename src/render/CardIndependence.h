// Whether the cards of a build may be drawn side by side, each from its own copy of the carried
// card state over the one deck, and give the very pixels, log lines and files that one card after
// the other gives. Most of what a card's lines leave behind (remembered positions, the last colour,
// counters, the random generator, the pen, the fonts of the bitmaps, IF and FOR state) may be read
// by the next card. The check knows, for the drawing directives and the pen settings it lets
// through, which of that carried state each reads and writes, and allows a script when no line
// reads a part that some line writes before the card's own lines set it; their parameters are
// plain numbers, percentages, colours, words and texts.
#pragma once

#include <QString>

namespace tavomir {

class TDeck;
struct TCarriedState;

// Empty when the first lineCount script lines of the deck may draw its cards apart, starting from
// the carried state (its labels, markers and settings); otherwise why not, for the build's log:
// "line 12 (EDGE) ..." names the first line that keeps the cards in order, by its place in the
// script, and what it does.
QString CardDependence(const TDeck& deck, const TCarriedState& carried, int lineCount);

}  // namespace tavomir
