// TCardContext: the card a label function, a frame function or a check works on: the deck, read
// only, the card's state, which it reads and changes, and the card's result, which collects what
// the deck's run-wide lists take from it. Validation hands the deck's own state and applies the
// result to the deck; a build hands the state and the result of the card pass in hand.
#pragma once

namespace tavomir {

class TDeck;
struct TCardResult;
struct TCardState;

struct TCardContext {
    const TDeck& Deck;
    TCardState& State;
    TCardResult& Result;
};

}  // namespace tavomir
