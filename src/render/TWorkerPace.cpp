// The pace of the cards workers draw, against the build's own thread drawing them in order.
#include "render/TWorkerPace.h"

#include <algorithm>

namespace tavomir {

TWorkerPace::TWorkerPace(TClock::time_point started, int windowCards)
    : FWindowCards(std::max(1, windowCards)), FWindowStart(started) {}

// A window's cards came back at the pace of its wall time; in order, the build's thread would
// have spent the cards' drawing and taking back, one after the other.
void TWorkerPace::NoteCard(TClock::time_point takenBack, TClock::duration drawing, TClock::duration takingBack) {
    FInOrder += drawing + takingBack;
    if (++FCards < FWindowCards) return;
    const TClock::duration wall = takenBack - FWindowStart;
    if (FWindows++ == 0) FFirstWindow = wall;
    else FLaterWindows += wall;
    if (2 * wall > FInOrder) FMayBeSlower = true;
    FCards = 0;
    FInOrder = {};
    FWindowStart = takenBack;
}

TWorkerPace::TClock::duration TWorkerPace::CardTime() const {
    if (FWindows > 1) return FLaterWindows / ((FWindows - 1) * FWindowCards);
    return FFirstWindow / FWindowCards;
}

}  // namespace tavomir
