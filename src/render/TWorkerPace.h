// Whether the cards that workers draw come back faster than the build's own thread would draw
// them. Handing a card to a worker costs the build's thread the card's start (the first pass over
// its lines and a copy of the carried state), the hand-over and the card taken back; a card that
// takes less time to draw than that gains nothing from a worker, and a deck of such cards is drawn
// slower by workers than in order (100,000 empty cards took four times as long on eight workers).
#pragma once

#include <chrono>

namespace tavomir {

class TWorkerPace {
public:
    using TClock = std::chrono::steady_clock;

    // Few enough that a deck of cheap cards is handed back early, enough that one card does not
    // decide.
    static constexpr int DefaultWindowCards = 32;

    // The cards are judged a window at a time, the first from the time the workers started.
    explicit TWorkerPace(TClock::time_point started, int windowCards = DefaultWindowCards);

    // A card taken back from its worker at the time given, with the time the worker took to draw
    // it (without compressing it) and the build's thread to take it back (store, log, windows),
    // which it would spend on the card drawn in order too.
    void NoteCard(TClock::time_point takenBack, TClock::duration drawing, TClock::duration takingBack);
    // Once a window of cards came back slower than the build's thread would have drawn and taken
    // them back itself: the rest are better drawn in order.
    bool InOrderFaster() const { return FInOrderFaster; }

private:
    const int FWindowCards;
    int FCards = 0;
    TClock::time_point FWindowStart;
    TClock::duration FInOrder{};  // what the window's cards would have cost the build's thread
    bool FInOrderFaster = false;
};

}  // namespace tavomir
