// Whether the cards of a build may be drawn side by side, each from its own copy of the carried
// card state over the one deck, and give the very pixels, log lines and files that one card after
// the other gives. Most of what a card's lines leave behind (remembered positions, the last colour,
// counters, the random generator, the pen, the fonts of the bitmaps, IF and FOR state) may be read
// by the next card; the check allows only scripts whose lines cannot read any of it: a small set of
// drawing directives whose parameters are plain numbers, plain colours and plain texts.
#pragma once

#include <QString>

namespace tavomir {

class TDeck;
struct TCarriedState;

// Empty when the first lineCount script lines of the deck may draw its cards apart, starting from
// the carried state (its labels, markers and settings); otherwise why not (for the tests and the
// developer: users see no difference but the time).
QString CardDependence(const TDeck& deck, const TCarriedState& carried, int lineCount);

}  // namespace tavomir
