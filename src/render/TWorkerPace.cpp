// The pace of the cards workers draw, against the build's own thread drawing them in order.
#include "render/TWorkerPace.h"

#include <algorithm>

namespace tavomir {

TWorkerPace::TWorkerPace(TClock::time_point started, int windowCards)
    : FWindowCards(std::max(1, windowCards)), FWindowStart(started) {}

// A window's cards cost the build's thread the window's wall time less its waits for them; in
// order, that thread would have spent the cards' drawing and taking back, one after the other.
void TWorkerPace::NoteCard(TClock::time_point takenBack, const TCardTimes& times) {
    FInOrder += times.Drawing + times.TakingBack;
    FWaited += times.Waited;
    if (++FCards < FWindowCards) return;
    const TClock::duration wall = takenBack - FWindowStart;
    if (FWindows++ == 0) {
        FFirstWindow = wall;
    } else {
        FLaterWindows += wall;
        if (2 * (wall - FWaited) > FInOrder) FMayBeSlower = true;
    }
    FCards = 0;
    FInOrder = {};
    FWaited = {};
    FWindowStart = takenBack;
}

TWorkerPace::TClock::duration TWorkerPace::CardTime() const {
    if (FWindows > 1) return FLaterWindows / ((FWindows - 1) * FWindowCards);
    return FFirstWindow / FWindowCards;
}

}  // namespace tavomir
