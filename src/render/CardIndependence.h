// Whether the cards of a build may be drawn side by side and give the very pixels, log lines and
// files that one card after the other gives. Much of what a card's lines leave behind (counters,
// colour variables, the random generator, the pen, the fonts of the bitmaps, IF, SELECT and FOR
// state) is read by the next card. The lines that only set values run first, for every card in
// card order, and hand each card the state the cards before it left; so the cards may be drawn
// apart when no drawing line writes what a later line reads: the last colour, remembered
// positions, counters stepped by reading them, the random generator, the drawn areas, the HTML key
// counts. The check knows the drawing directives it lets through and the parameters that keep
// their lines from writing any of that: plain numbers, percentages, colours, fills, flags and
// texts, with braces that only count the items of labels and label functions that only compute
// texts.
#pragma once

#include <QString>

namespace tavomir {

class TDeck;
class TDirectiveExecutors;
struct TCarriedState;

// The executors of the directives whose lines set values and draw nothing (counters, colour
// variables, the pen, fonts, origins, tags ...): they are run for every card in card order before
// workers draw the cards, and what they leave is where the next card starts.
TDirectiveExecutors ValueSetters(const TDirectiveExecutors& executors);

// Empty when the first lineCount script lines of the deck may draw its cards apart, starting from
// the carried state (its labels, markers and settings); otherwise why not, for the build's log:
// "line 12 (EDGE) ..." names the first line that keeps the cards in order, by its place in the
// script, and what it does.
QString CardDependence(const TDeck& deck, const TCarriedState& carried, int lineCount);

}  // namespace tavomir
