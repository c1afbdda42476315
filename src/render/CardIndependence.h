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

#include <vector>

namespace tavomir {

class TDeck;
struct TCarriedState;

struct TCardDependence {
    // Why the cards are drawn in order, for the build's log; empty when they may be drawn apart.
    // "line 12 (ELLIPSE) ..." names the first line that keeps them in order, by its place in the
    // script, and what it does.
    QString InOrder;
    // By script line index, the lines whose executors the build's first pass runs for every card
    // in card order before workers draw the cards: the lines that set values and draw nothing
    // (counters, colour variables, the pen, fonts, origins, tags ...), and the drawing lines that
    // step counters, draw random numbers or move colour variables on as they read them. What they
    // leave is where the next card starts.
    std::vector<bool> FirstPassLines;
};

// Who draws the cards apart: the workers of one process, each card from the start the first pass
// gives it, or the child copies of a THREADS build, each a range of cards from the start its own
// first pass over the cards before the range gives it, while the parent runs the TAVOMIR lines
// before them and makes the copies of COPYCARD, DUPLEX and FOLD after them.
enum class TCardsApart { Workers, ChildCopies };

// The check over the first lineCount script lines of the deck, from the carried state (its
// labels, markers and settings).
TCardDependence JudgeCardDependence(const TDeck& deck, const TCarriedState& carried, int lineCount,
                                    TCardsApart apart = TCardsApart::Workers);

}  // namespace tavomir
