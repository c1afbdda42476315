// The carried tables that every card starts empty.
#include "render/CardStateReset.h"

#include "deck/TCardState.h"

namespace tavomir {

namespace {

// Puts the carried tables back to their per-card start; the HTML data sits in three objects, which
// are cleared together or not at all.
void ResetHtmlKeys(TCarriedState& carried) {
    if (carried.Run.Settings.ResetHtmlKeys) {
        carried.Resources.ResetHtmlKeys();
        carried.OutputTables.ClearHtmlKeys();
        carried.HtmlImages.Clear();
    }
}

}  // namespace

void ResetCardTables(TCardState& state, bool autoCounters) {
    TCarriedState& carried = state.Carried;
    carried.Frames.ClearSnaps();
    // Stored inverted: the switch on means manual counters off.
    carried.Run.Counters.ManualCounters = !autoCounters;
    ResetHtmlKeys(carried);
    carried.OutputTables.ClearFlagDefaults();
    carried.Tracks.ClearTracks();
}

}  // namespace tavomir
