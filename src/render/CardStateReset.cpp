// The deck's tables that every card starts empty.
#include "render/CardStateReset.h"

#include "deck/TDeck.h"

namespace tavomir {

namespace {

void ResetHtmlKeys(TDeck& deck) {
    if (deck.Run().Settings.ResetHtmlKeys) {
        deck.Resources().ResetHtmlKeys();
        deck.OutputTables().ClearHtmlKeys();
        deck.ClearHtmlImages();
    }
}

}  // namespace

void ResetCardTables(TDeck& deck, bool autoCounters) {
    deck.Icons().ClearIcons();
    deck.Frames().ClearSnaps();
    deck.Run().Counters.ManualCounters = !autoCounters;
    deck.Icons().ClearIconAreas();
    ResetHtmlKeys(deck);
    deck.OutputTables().ClearFlagDefaults();
    deck.Tracks().ClearTracks();
}

}  // namespace tavomir
