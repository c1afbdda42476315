// Whether the cards that workers draw may come back slower than the build's own thread would draw
// them. Handing a card to a worker costs the build's thread the card's start (the first pass over
// its lines and a copy of the carried state), the hand-over and the card taken back; a card that
// takes less time to draw than that gains nothing from a worker, and a deck of such cards is drawn
// slower by workers than in order (100,000 empty cards took four times as long on eight workers).
// Two measures may each mislead: the workers' own times for a card run long while they share the
// processors, with each other and with other programs, and the first window holds the workers'
// start and their cold caches. So the first window decides nothing, and a later one suggests a
// stretch drawn in order only when the time the build's thread spent on its cards, handing them
// out and taking them back (the window's wall time less the time it waited for a worker), is more
// than half of what the workers' times say drawing them in order would have cost that thread.
// While the build's thread waits, the workers are what holds the build back, not the hand-over;
// and the thread's own time stretches with the processors' sharing as the workers' times do.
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

    // One card taken back from its worker at the time given: the time the worker took to draw it
    // (without compressing it), the time the build's thread waited for it to be drawn, and the
    // time that thread took to take it back (store, log, windows), which it would spend on the
    // card drawn in order too.
    struct TCardTimes {
        TClock::duration Drawing{};
        TClock::duration Waited{};
        TClock::duration TakingBack{};
    };
    void NoteCard(TClock::time_point takenBack, const TCardTimes& times);
    // Once a window after the first cost the build's thread, besides its waits, more than half of
    // what drawing and taking back its cards would have cost that thread by those times.
    bool MayBeSlower() const { return FMayBeSlower; }
    // The time between two cards coming back, over the windows after the first (in which the
    // workers started), or over the first while it is the only one.
    TClock::duration CardTime() const;

private:
    const int FWindowCards;
    int FCards = 0;
    TClock::time_point FWindowStart;
    TClock::duration FInOrder{};  // what the window's cards would have cost the build's thread
    TClock::duration FWaited{};   // what the build's thread spent waiting for the window's cards
    int FWindows = 0;
    TClock::duration FFirstWindow{};
    TClock::duration FLaterWindows{};  // summed
    bool FMayBeSlower = false;
};

}  // namespace tavomir
