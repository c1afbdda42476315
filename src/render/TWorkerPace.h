// Whether the cards that workers draw may come back slower than the build's own thread would draw
// them. Handing a card to a worker costs the build's thread the card's start (the first pass over
// its lines and a copy of the carried state), the hand-over and the card taken back; a card that
// takes less time to draw than that gains nothing from a worker, and a deck of such cards is drawn
// slower by workers than in order (100,000 empty cards took four times as long on eight workers).
// The workers' own times for a card run long while they share the processors, with each other
// and with other programs, so they only tell when a stretch drawn in order is worth trying.
#pragma once

#include <chrono>

namespace tavomir {

class TWorkerPace {
public:
    using TClock = std::chrono::steady_clock;

    // Few enough that a deck of cheap cards is handed back early, enough that one card does not
    // decide.
    static constexpr int WindowCards = 32;

    // The cards are judged a window at a time, the first from the time the workers started.
    explicit TWorkerPace(TClock::time_point started, int windowCards = WindowCards);

    // A card taken back from its worker at the time given, with the time the worker took to draw
    // it (without compressing it) and the build's thread to take it back (store, log, windows),
    // which it would spend on the card drawn in order too.
    void NoteCard(TClock::time_point takenBack, TClock::duration drawing, TClock::duration takingBack);
    // Once a window of cards came back less than twice as fast as the build's thread would have
    // drawn and taken them back by those times.
    bool MayBeSlower() const { return FMayBeSlower; }
    // The time between two cards coming back, over the windows after the first (in which the
    // workers started), or over the first while it is the only one.
    TClock::duration CardTime() const;

private:
    const int FWindowCards;
    int FCards = 0;
    TClock::time_point FWindowStart;
    TClock::duration FInOrder{};  // what the window's cards would have cost the build's thread
    int FWindows = 0;
    TClock::duration FFirstWindow{};
    TClock::duration FLaterWindows{};  // summed
    bool FMayBeSlower = false;
};

}  // namespace tavomir
